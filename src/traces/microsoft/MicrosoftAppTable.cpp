/*
 * Holds the constant tables that drive the Microsoft trace collector: how each application is
 * detected, its tree node id and icon, and the registry keys, values and files that record recent
 * use. kApps is the entry point. A row outside Office carries its items directly, while an Office
 * row can point to an OfficeApp, whose rows are chosen by version code. Two lookups translate
 * between a registry sub-key name, the version code and the text shown after the application's
 * name. All tables have static storage, so the spans and pointers handed out stay valid for the
 * whole run.
 */
#include "traces/microsoft/MicrosoftAppTable.h"

#include <QString>

namespace msapps {

namespace {

// ---- names ----
constexpr TraceNames kRecentFileList{{u"Recent File List", u"最近使ったファイルリスト", u"Liste des fichiers récents",
                                      u"Liste der letzten Dateien", u"Lista de archivos recientes", u"Elenco file recenti",
                                      u"Lijst met recente bestanden"}};
// The seven texts of a TraceNames stand in a fixed order: English, Japanese, French, German,
// Spanish, Italian, Dutch. The position alone tells the language, so a new entry has to keep that
// order.
constexpr TraceNames kRecentPlaceList{{u"Recent Place List", u"最近使った場所リスト", u"Liste des lieux récents",
                                       u"Liste der letzten Orte", u"Lista de lugares recientes", u"Elenco dei luoghi recenti",
                                       u"Lijst met recente plaatsen"}};
constexpr TraceNames kRecentTemplateList{{u"Recent Template List", u"最近使ったテンプレートリスト",
                                          u"Liste des modèles récents", u"Liste der letzten Vorlagen",
                                          u"Lista de plantillas recientes", u"Elenco modelli recenti",
                                          u"Lijst met recente sjablonen"}};
constexpr TraceNames kUserMruList{{u"User MRU List", u"ユーザーMRUリスト", u"Liste des MRU des utilisateurs",
                                   u"Benutzer MRU-Liste", u"Lista de MRU de usuario", u"Elenco MRU utente",
                                   u"Gebruikerslijst MRU"}};
constexpr TraceNames kDefaultCollectionList{{u"Default Collection List", u"既定のコレクションリスト",
                                             u"Liste des collections par défaut", u"Standardsammlungsliste",
                                             u"Lista de colecciones predeterminadas", u"Elenco raccolte predefinite",
                                             u"Lijst met standaardcollecties"}};
constexpr TraceNames kAddClipCollection{{u"Add Clip Collection", u"クリップコレクションの追加",
                                         u"Ajout de collection de clips", u"Clipsammlung hinzufügen",
                                         u"Agregar colección de clips", u"Aggiungi raccolta clip", u"Clipcollectie toevoegen"}};
constexpr TraceNames kRecentFolderList{{u"Recent Folder List", u"最近使ったフォルダーリスト", u"Liste des dossiers récents",
                                        u"Liste der letzten Ordner", u"Lista de carpetas recientes", u"Elenco cartelle recenti",
                                        u"Lijst met recente mappen"}};
constexpr TraceNames kRecentlyAddedPictures{{u"Recently Added pictures", u"最近追加された画像",
                                             u"Images ajoutées récemment", u"Zuletzt hinzugefügte Bilder",
                                             u"Imágenes añadidas recientemente", u"Immagini aggiunte di recente",
                                             u"Onlangs toegevoegde afbeeldingen"}};
constexpr TraceNames kSettingWizard{{u"Setting Wizard", u"設定ウィザード", u"Assistant de paramétrage",
                                     u"Einstellungsassistent", u"Asistente de configuración",
                                     u"Procedura guidata impostazioni", u"Instellingenwizard"}};
constexpr TraceNames kImportAudio{{u"Import Audio Directory", u"オーディオのインポートフォルダー",
                                   u"Dossier d'importation audio", u"Audio-Importordner",
                                   u"Directorio de importación de audio", u"Cartella di importazione audio",
                                   u"Importmap audio"}};
constexpr TraceNames kImportVideo{{u"Import Video Directory", u"ビデオのインポートフォルダー",
                                   u"Dossier d'importation vidéo", u"Video-Importordner",
                                   u"Directorio de importación de vídeo", u"Cartella di importazione video",
                                   u"Importmap video"}};
constexpr TraceNames kImportImage{{u"Import Image Directory", u"画像のインポートフォルダー",
                                   u"Dossier d'importation d'images", u"Bild-Importordner",
                                   u"Directorio de importación de imágenes", u"Cartella di importazione immagini",
                                   u"Importmap afbeeldingen"}};
constexpr TraceNames kRecentProject{{u"Recent Project", u"最近のプロジェクト", u"Projet récent", u"Letztes Projekt",
                                     u"Proyecto reciente", u"Progetto recente", u"Recent project"}};
constexpr TraceNames kMediaTab{{u"Media Tab", u"メディアタブ", u"Onglet Média", u"Medienregisterkarte", u"Pestaña Medios",
                                u"Scheda Media", u"Tabblad Media"}};
// Shared by the Photo Gallery and Media Player items, so a changed text shows up under both
// applications.
constexpr TraceNames kRecentFile{{u"Recent File", u"最近のファイル", u"Fichier récent  ", u"Letzte Datei",
                                  u"Archivo reciente", u"File recenti", u"Recent bestand"}};
constexpr TraceNames kWallPaper{{u"WallPaper", u"壁紙", u"Fond d'écran", u"Hintergrundbild", u"Fondo de pantalla", u"Sfondo",
                                 u"Bureaubladachtergrond"}};
constexpr TraceNames kCameraPath{{u"Camera Path", u"カメラのパス", u"Chemin de l'appareil photo", u"Kamerapfad",
                                  u"Ruta de la cámara", u"Percorso fotocamera", u"Camerapad"}};
constexpr TraceNames kScannerPath{{u"Scanner Path", u"スキャナーのパス", u"Chemin du scanner", u"Scannerpfad",
                                   u"Ruta del escáner", u"Percorso scanner", u"Scannerpad"}};
constexpr TraceNames kOpticalPath{{u"Optical Path", u"光学メディアのパス", u"Chemin du support optique",
                                   u"Pfad optischer Medien", u"Ruta de medios ópticos", u"Percorso supporti ottici",
                                   u"Pad optische media"}};
constexpr TraceNames kDestination{{u"Destination", u"保存先", u"Destination", u"Ziel", u"Destino", u"Destinazione",
                                   u"Bestemming"}};
constexpr TraceNames kRecentUrl{{u"Recent URl", u"最近のURL", u"URL récente", u"Letzte URL", u"URL reciente", u"URL recenti",
                                 u"Recente URL"}};
constexpr TraceNames kDataBase{{u"DataBase", u"データベース", u"Base de données ", u"Datenbank ", u"Base de datos",
                                u"Banca dati", u"Databank"}};

// Key texts come in two forms. Outside Office they start at "Software" because the key base is
// empty; in the Office tables they start with a backslash because they are appended to a version
// key: "SOFTWARE\Microsoft\Office\12.0" + "\Word\File MRU".
constexpr Location key(const char16_t *text) { return {Step::Key, text}; }
// Only this step fills `pattern`; the other helpers leave it null, and addLocations reads it for
// Step::Values alone.
constexpr Location values(const char16_t *text, const char16_t *pattern) { return {Step::Values, text, pattern}; }
// The text has to start with a backslash, since it is appended to the profile's Roaming folder
// without a separator. The same holds for local() and the Local folder.
constexpr Location roaming(const char16_t *text) { return {Step::RoamingFile, text}; }
constexpr Location local(const char16_t *text) { return {Step::LocalFile, text}; }

// ---- applications outside Office: keys of the profile's hive and files of its folders ----
const Item kSettingsWizardItems[] = {
    {1, kSettingWizard, {key(u"Software\\Microsoft\\OfficeProfileWizard\\11.0\\RecentFileList\\OPS")}},
};
// A Values step yields one location per matching value, so each recent file gets its own entry. If
// the key does not exist for a profile, the step adds nothing.
const Item kSnapshotViewerItems[] = {
    {1, kRecentFileList, {values(u"Software\\Microsoft\\Snapshot Viewer\\Recent File List", u"File*")}},
};
// A Key step names the key as a whole. Unlike a Values step, addLocations hands it on without
// first checking that the key exists.
const Item kWordPadItems[] = {
    {1, kRecentFileList, {key(u"Software\\Microsoft\\Windows\\CurrentVersion\\Applets\\Wordpad\\Recent File List")}},
};
// The trailing "\*" is part of the text and is passed on unchanged; addLocations does not expand
// it.
const Item kPaintItems[] = {
    {1, kRecentFileList, {key(u"Software\\Microsoft\\Windows\\CurrentVersion\\Applets\\Paint\\Recent File List\\*")}},
};
const Item kManagementConsoleItems[] = {
    {1, kRecentFileList, {key(u"Software\\Microsoft\\Microsoft Management Console\\Recent File List")}},
};
// Several locations in one item are all added, not tried until one fits. Item 4 thus gathers the
// project lists of both Movie Maker generations below one node, and item 5 pairs a registry key
// with a file in the Local folder.
const Item kMovieMakerItems[] = {
    {1, kImportAudio, {key(u"Software\\Microsoft\\MM20\\ImportDirAudio")}},
    {2, kImportVideo, {key(u"Software\\Microsoft\\MM20\\ImportDirVideo")}},
    {3, kImportImage, {key(u"Software\\Microsoft\\MM20\\ImportDirStills")}},
    {4, kRecentProject, {key(u"Software\\Microsoft\\MM20\\Recent Document List\\*"),
                         key(u"Software\\Microsoft\\Windows Live\\Movie Maker\\Recent\\*")}},
    {5, kMediaTab, {key(u"Software\\Microsoft\\MM20\\MediaTabName"), local(u"\\Microsoft\\Movie Maker\\MEDIATAB0.DAT")}},
};
// A macro and not a constant, because only adjacent string literals are joined at compile time:
// KVF_ACQ u"Camera" becomes one literal ending in "\Photo Acquisition\Camera". It is undefined
// again right after the table.
#define KVF_ACQ u"Software\\Microsoft\\Windows\\CurrentVersion\\Photo Acquisition\\"
// Items 3 and 5 use all four places of Item::locations, so a fifth location there would not
// compile unless the array in the header grows. The shorter lists are ended by the default
// Step::None of the next element.
const Item kPhotoGalleryItems[] = {
    {1, kRecentFile, {values(u"Software\\Microsoft\\Windows Photo Gallery\\Library\\PreviewPane\\LabelAssignment", u"MRU*")}},
    {2, kWallPaper, {roaming(u"\\Microsoft\\Windows Photo Gallery\\Windows Photo Gallery\\Wallpaper.jpg"),
                     roaming(u"\\Microsoft\\Windows Live Photo Gallery\\Photo Gallery Wallpaper.jpg")}},
    {3, kCameraPath, {values(KVF_ACQ u"Camera", u"Filename*"), values(KVF_ACQ u"Camera", u"Template*"),
                      values(KVF_ACQ u"Camera", u"RootDirectory*"),
                      key(u"Software\\Microsoft\\Windows Live\\Photo Acquisition\\Camera\\*")}},
    {4, kScannerPath, {values(KVF_ACQ u"Scanner", u"Filename*"), values(KVF_ACQ u"Scanner", u"Template*"),
                       values(KVF_ACQ u"Scanner", u"RootDirectory*")}},
    {5, kOpticalPath, {values(KVF_ACQ u"OpticalMedia", u"Filename*"), values(KVF_ACQ u"OpticalMedia", u"Template*"),
                       values(KVF_ACQ u"OpticalMedia", u"RootDirectory*"),
                       key(u"Software\\Microsoft\\Windows Live\\Photo Acquisition\\OpticalMedia\\*")}},
    {6, kDestination, {key(KVF_ACQ u"DestinationMru"),
                       key(u"Software\\Microsoft\\Windows Live\\Photo Acquisition\\DestinationMru\\*")}},
};
#undef KVF_ACQ
// The offsets 1 to 3 are added to the id of the user node, so they have to stay unique within this
// table. The order of the rows is the order in which the nodes are added.
const Item kMediaPlayerItems[] = {
    {1, kRecentFile, {key(u"Software\\Microsoft\\MediaPlayer\\Player\\RecentFileList*")}},
    {2, kRecentUrl, {key(u"Software\\Microsoft\\MediaPlayer\\Player\\RecentURLList*")}},
    {3, kDataBase, {local(u"\\Microsoft\\Media Player\\*")}},
};

// ---- Office: keys below the profile's version key, per version code ----
const VersionItem kWordItems[] = {
    {11, {1, kRecentFileList, {key(u"\\Word\\Data\\Settings")}}},
    {12, {1, kRecentFileList, {values(u"\\Word\\File MRU", u"Item*")}}},
    {14, {1, kRecentFileList, {values(u"\\Word\\File MRU", u"Item*")}}},
    {14, {2, kRecentPlaceList, {values(u"\\Word\\Place MRU", u"Item*")}}},
    {15, {1, kRecentFileList, {values(u"\\Word\\File MRU", u"Item*")}}},
    {15, {2, kRecentPlaceList, {values(u"\\Word\\Place MRU", u"Item*")}}},
    {15, {3, kRecentTemplateList, {values(u"\\Word\\Recent Templates", u"Template*")}}},
    {15, {4, kUserMruList, {key(u"\\Word\\User MRU\\*")}}},
    {16, {1, kRecentFileList, {values(u"\\Word\\File MRU", u"Item*"), key(u"\\Word\\Recent Templates\\*")}}},
    {16, {2, kRecentPlaceList, {values(u"\\Word\\Place MRU", u"Item*"), key(u"\\Word\\Recent Templates\\*"),
                                key(u"\\Word\\File MRU")}}},
    {16, {3, kRecentTemplateList, {key(u"\\Word\\Recent Templates\\*")}}},
    {16, {4, kUserMruList, {key(u"\\Word\\User MRU\\*")}}},
};
// Each row is one child node for one version; rows with the same code together form the children
// of that version's node. For code 14 that gives offsets 1 and 2, for code 11 only offset 1. The
// oldest version keeps its files in "Recent Files" as "File*" values, the later ones in "File MRU"
// as "Item*" values.
const VersionItem kExcelItems[] = {
    {11, {1, kRecentFileList, {values(u"\\Excel\\Recent Files", u"File*")}}},
    {12, {1, kRecentFileList, {values(u"\\Excel\\File MRU", u"Item*")}}},
    {14, {1, kRecentFileList, {values(u"\\Excel\\File MRU", u"Item*")}}},
    {14, {2, kRecentPlaceList, {values(u"\\Excel\\Place MRU", u"Item*")}}},
    {15, {1, kRecentFileList, {values(u"\\Excel\\File MRU", u"Item*")}}},
    {15, {2, kRecentPlaceList, {values(u"\\Excel\\Place MRU", u"Item*")}}},
    {15, {3, kRecentTemplateList, {values(u"\\Excel\\Recent Templates", u"Item*")}}},
    {15, {4, kUserMruList, {key(u"\\Excel\\User MRU\\*")}}},
    {16, {1, kRecentFileList, {values(u"\\Excel\\File MRU", u"Item*"), key(u"\\Excel\\User MRU\\*")}}},
    {16, {2, kRecentPlaceList, {values(u"\\Excel\\Place MRU", u"Item*"), key(u"\\Excel\\User MRU\\*"),
                                key(u"\\Excel\\File MRU")}}},
    {16, {3, kRecentTemplateList, {key(u"\\Excel\\Recent Templates\\*")}}},
    {16, {4, kUserMruList, {key(u"\\Excel\\User MRU\\*")}}},
};
// The rows for 15 and 16 name the templates key under more than one category. That does not clash,
// because the collector starts a new path list for each row, so the key simply appears below each
// of those nodes.
const VersionItem kPowerPointItems[] = {
    {11, {1, kRecentFileList, {values(u"\\PowerPoint\\Recent File List", u"File*")}}},
    {12, {1, kRecentFileList, {values(u"\\PowerPoint\\File MRU", u"Item*")}}},
    {14, {1, kRecentFileList, {values(u"\\PowerPoint\\File MRU", u"Item*")}}},
    {14, {2, kRecentPlaceList, {values(u"\\PowerPoint\\Place MRU", u"Item*")}}},
    {15, {1, kRecentFileList, {values(u"\\PowerPoint\\File MRU", u"Item*"), key(u"\\PowerPoint\\Recent Templates\\*")}}},
    {15, {2, kRecentPlaceList, {values(u"\\PowerPoint\\Place MRU", u"Item*"), key(u"\\PowerPoint\\Recent Templates\\*")}}},
    {15, {3, kRecentTemplateList, {values(u"\\PowerPoint\\Recent Templates", u"Template*")}}},
    {15, {4, kUserMruList, {key(u"\\PowerPoint\\User MRU\\*")}}},
    {16, {1, kRecentFileList, {values(u"\\PowerPoint\\File MRU", u"Item*"), key(u"\\PowerPoint\\Recent Templates\\*")}}},
    {16, {2, kRecentPlaceList, {values(u"\\PowerPoint\\Place MRU", u"Item*"), key(u"\\PowerPoint\\Recent Templates\\*"),
                                key(u"\\PowerPoint\\File MRU")}}},
    {16, {3, kRecentTemplateList, {key(u"\\PowerPoint\\Recent Templates\\*")}}},
    {16, {4, kUserMruList, {key(u"\\PowerPoint\\User MRU\\*")}}},
};
// Publisher moves to "File MRU" with code 14, where Word, Excel and PowerPoint already use it for
// code 12. The switch has to be checked per application and can't be copied from a neighbouring
// table.
const VersionItem kPublisherItems[] = {
    {11, {1, kRecentFileList, {values(u"\\Publisher\\Recent File List", u"File*")}}},
    {12, {1, kRecentFileList, {values(u"\\Publisher\\Recent File List", u"File*")}}},
    {14, {1, kRecentFileList, {values(u"\\Publisher\\File MRU", u"Item*")}}},
    {15, {1, kRecentFileList, {values(u"\\Publisher\\File MRU", u"Item*")}}},
    {15, {2, kRecentPlaceList, {values(u"\\Publisher\\Place MRU", u"Item*")}}},
    {15, {3, kRecentTemplateList, {values(u"\\Publisher\\Recent Templates", u"Template*")}}},
    {15, {4, kUserMruList, {key(u"\\Publisher\\User MRU\\*")}}},
    {16, {1, kRecentFileList, {values(u"\\Publisher\\File MRU", u"Item*"), key(u"\\Publisher\\Recent Templates\\*")}}},
    {16, {2, kRecentPlaceList, {values(u"\\Publisher\\Place MRU", u"Item*"), key(u"\\Publisher\\Recent Templates\\*"),
                                key(u"\\Publisher\\File MRU")}}},
    {16, {3, kRecentTemplateList, {key(u"\\Publisher\\Recent Templates\\*")}}},
    {16, {4, kUserMruList, {key(u"\\Publisher\\User MRU\\*")}}},
};
// For 11 and 12 the recent files are values inside the general "Settings" key, so the "MRU*"
// pattern is what picks them out. An offset has no fixed meaning across versions: 3 is the user
// MRU list for code 15 but the template list for code 16.
const VersionItem kAccessItems[] = {
    {11, {1, kRecentFileList, {values(u"\\Access\\Settings", u"MRU*")}}},
    {12, {1, kRecentFileList, {values(u"\\Access\\Settings", u"MRU*")}}},
    {14, {1, kRecentFileList, {values(u"\\Access\\File MRU", u"Item*")}}},
    {15, {1, kRecentFileList, {values(u"\\Access\\File MRU", u"Item*")}}},
    {15, {2, kRecentPlaceList, {values(u"\\Access\\Place MRU", u"Item*")}}},
    {15, {3, kUserMruList, {key(u"\\Access\\User MRU\\*")}}},
    {16, {1, kRecentFileList, {values(u"\\Access\\File MRU", u"Item*"), key(u"\\Access\\Internet\\Recent Templates\\*")}}},
    {16, {2, kRecentPlaceList, {values(u"\\Access\\Place MRU", u"Item*"), key(u"\\Access\\Internet\\Recent Templates\\*"),
                                key(u"\\Access\\File MRU")}}},
    {16, {3, kRecentTemplateList, {key(u"\\Access\\Internet\\Recent Templates\\*")}}},
    {16, {4, kUserMruList, {key(u"\\Access\\User MRU\\*")}}},
};
// Offset 2 is the template list here, while in the Word or Excel table it is the place list. The
// rows for 14 and 15 have equal texts and still lead to different keys, because the version is
// part of the key base put in front of them.
const VersionItem kInfoPathItems[] = {
    {11, {1, kRecentFileList, {values(u"\\InfoPath\\Recent File List", u"File*")}}},
    {12, {1, kRecentFileList, {values(u"\\InfoPath\\Recent File List", u"File*")}}},
    {14, {1, kRecentFileList, {values(u"\\InfoPath\\Designer File MRU", u"Item*")}}},
    {14, {2, kRecentTemplateList, {values(u"\\InfoPath\\Recent Templates", u"Template*")}}},
    {15, {1, kRecentFileList, {values(u"\\InfoPath\\Designer File MRU", u"Item*")}}},
    {15, {2, kRecentTemplateList, {values(u"\\InfoPath\\Recent Templates", u"Template*")}}},
};
// Prefix of the files in the Roaming folder. These texts are not appended to a version key, so
// each use has to spell out the version itself, as in KVF_ONENOTE u"14.0\\Preferences.dat".
#define KVF_ONENOTE u"\\Microsoft\\OneNote\\"
// There is no row for code 11, in step with kOneNote below, which takes that bit out of its mask.
// The first item of code 16 looks at the preferences files of both 16.0 and 15.0.
const VersionItem kOneNoteItems[] = {
    {12, {1, kRecentFileList, {roaming(KVF_ONENOTE u"12.0\\Preferences.dat")}}},
    {14, {1, kRecentFileList, {values(u"\\OneNote\\RecentNotebooks", u"Item*"), roaming(KVF_ONENOTE u"14.0\\Preferences.dat")}}},
    {15, {1, kRecentFileList, {values(u"\\OneNote\\RecentNotebooks", u"Item*")}}},
    {15, {2, kRecentPlaceList, {values(u"\\OneNote\\Place MRU", u"Item*")}}},
    {15, {3, kUserMruList, {key(u"\\OneNote\\User MRU\\*")}}},
    {16, {1, kRecentFileList, {values(u"\\OneNote\\RecentNotebooks", u"Item*"), roaming(KVF_ONENOTE u"16.0\\Preferences.dat"),
                               roaming(KVF_ONENOTE u"15.0\\Preferences.dat")}}},
    {16, {2, kRecentPlaceList, {values(u"\\OneNote\\Place MRU", u"Item*"), roaming(KVF_ONENOTE u"16.0\\Preferences.dat"),
                                key(u"\\OneNote\\RecentNotebooks")}}},
    {16, {3, kUserMruList, {key(u"\\OneNote\\User MRU\\*")}}},
};
#undef KVF_ONENOTE
// Starts with a backslash since it goes below the Office version key, so the one text gives a
// different key for each of the three versions.
#define KVF_CLIPS u"\\Common\\Open Find\\Add Clips to Organizer\\Settings\\*"
// Codes 11 and 12 name the same file, mstore10.mgc. With both versions present, both nodes list
// that one file of the profile; only code 14 has a file of its own.
const VersionItem kClipOrganizerItems[] = {
    {11, {1, kDefaultCollectionList, {roaming(u"\\Microsoft\\Clip Organizer\\mstore10.mgc")}}},
    {11, {2, kAddClipCollection, {key(KVF_CLIPS)}}},
    {12, {1, kDefaultCollectionList, {roaming(u"\\Microsoft\\Clip Organizer\\mstore10.mgc")}}},
    {12, {2, kAddClipCollection, {key(KVF_CLIPS)}}},
    {14, {1, kDefaultCollectionList, {roaming(u"\\Microsoft\\Clip Organizer\\mstore14.mgc")}}},
    {14, {2, kAddClipCollection, {key(KVF_CLIPS)}}},
};
#undef KVF_CLIPS
#define KVF_OIS u"\\Common\\Open Find\\Microsoft Office Picture Manager\\Settings\\*"
// The catalogue's path holds no version, so all three versions point to the same file in the Local
// folder, while the KVF_OIS key differs per version.
const VersionItem kPictureManagerItems[] = {
    {11, {1, kRecentFolderList, {local(u"\\Microsoft\\OIS\\OIScatalog.cag")}}},
    {11, {2, kRecentlyAddedPictures, {key(KVF_OIS)}}},
    {12, {1, kRecentFolderList, {local(u"\\Microsoft\\OIS\\OIScatalog.cag")}}},
    {12, {2, kRecentlyAddedPictures, {key(KVF_OIS)}}},
    {14, {1, kRecentFolderList, {local(u"\\Microsoft\\OIS\\OIScatalog.cag")}}},
};
#undef KVF_OIS

// Bit n stands for version code n: 2048 + 4096 + 16384 + 32768 + 65536 = 120832. There is no bit
// 13, as Office went from 12 to 14.
constexpr uint32_t kAllVersions = version(11) | version(12) | version(14) | version(15) | version(16);
// 2048 + 4096 + 16384 = 22528. For an application with this mask, a 15.0 or 16.0 folder still uses
// up a number in CollectOffice but gets no node.
constexpr uint32_t kOldVersions = version(11) | version(12) | version(14);

// The mask and the rows work together: the mask decides whether a version gets a node at all, the
// rows decide which children that node has. A new version therefore needs both its bit and its
// rows.
const OfficeApp kAccess{u"MSACCESS.EXE", u"ACCESS", kAllVersions, kAccessItems};
// The stem is joined with versionSuffix(): code 12 gives "Excel" + " 2007".
const OfficeApp kExcel{u"EXCEL.EXE", u"Excel", kAllVersions, kExcelItems};
const OfficeApp kInfoPath{u"INFOPATH.EXE", u"InfoPath", kAllVersions, kInfoPathItems};
// Clearing bit 11 turns 120832 into 118784, so a 2003 folder never gets a OneNote node.
const OfficeApp kOneNote{u"ONENOTE.EXE", u"OneNote", kAllVersions & ~version(11), kOneNoteItems};
const OfficeApp kPowerPoint{u"POWERPNT.EXE", u"PowerPoint", kAllVersions, kPowerPointItems};
const OfficeApp kPublisher{u"MSPUB.EXE", u"Publisher", kAllVersions, kPublisherItems};
const OfficeApp kWord{u"WINWORD.EXE", u"Word", kAllVersions, kWordItems};
const OfficeApp kClipOrganizer{u"MSTORE.EXE", u"Clip Organizer", kOldVersions, kClipOrganizerItems};
// Reached through pictureManager() and not through kApps, whose Picture Manager row has no
// OfficeApp.
const OfficeApp kPictureManager{u"OIS.EXE", u"Picture Manager", kOldVersions, kPictureManagerItems};

// The order matters beyond the look of the tree. Word has to come before the OfficeTool and
// OfficeTool11 rows, because they search in the key that Word's detection leaves behind. Picture
// Manager, 311000, has to stay the last row that needs the Office versions, since CollectTraces
// drops their list after it. The ids 307000 and 311000 are compared literally in the collector, so
// renumbering here means changing them there too.
const App kApps[] = {
    {u"MS-ACCESS", 301000, u"MS-Access.ico", Rule::Office, u"\\Access\\InstallRoot", u"MSACCESS.EXE", &kAccess, {}},
    {u"MS-Excel", 302000, u"MS-Excel.ico", Rule::Office, u"\\Excel\\InstallRoot", u"EXCEL.EXE", &kExcel, {}},
    {u"MS-InfoPath", 303000, u"MS-infopath.ico", Rule::Office, u"\\InfoPath\\InstallRoot", u"INFOPATH.EXE", &kInfoPath, {}},
    {u"MS-OneNote", 304000, u"MS-Onenote.ico", Rule::Office, u"\\OneNote\\InstallRoot", u"ONENOTE.EXE", &kOneNote, {}},
    {u"MS-PowerPoint", 305000, u"MS-powerpoint.ico", Rule::Office, u"\\PowerPoint\\InstallRoot", u"POWERPNT.EXE",
     &kPowerPoint, {}},
    {u"MS-Publisher", 306000, u"MS-publisher.ico", Rule::Office, u"\\Publisher\\InstallRoot", u"MSPUB.EXE", &kPublisher, {}},
    {u"MS-Word", 307000, u"MS-Word.ico", Rule::Office, u"\\Word\\InstallRoot", u"WINWORD.EXE", &kWord, {}},
    {u"MS-ClipOrganiser", 308000, u"MS Clip Orgnizer.ico", Rule::OfficeTool, nullptr, u"MSTORE.EXE", &kClipOrganizer, {}},
    {u"MS-Save My Setting Wizard", 309000, u"Setting Wizard.ico", Rule::OfficeTool11, nullptr, u"REFIEBAR.DLL", nullptr,
     kSettingsWizardItems},
    {u"MS-SnapShot Viewer", 310000, u"MS Access Snapshot.ico", Rule::OfficeTool11, nullptr, u"MSACCESS.EXE", nullptr,
     kSnapshotViewerItems},
    {u"MS-Picture Manager", 311000, u"Picture Manager.ico", Rule::OfficeTool, nullptr, u"OIS.EXE", nullptr, {}},
    {u"MS-WordPad", 312000, u"Word-pad.ico", Rule::WordPad, nullptr, nullptr, nullptr, kWordPadItems},
    {u"MS-Paint", 313000, u"MS-paint.ico", Rule::Paint, nullptr, nullptr, nullptr, kPaintItems},
    {u"MS-Management Console", 314000, u"MS Management Console.ico", Rule::ManagementConsole, nullptr, nullptr, nullptr,
     kManagementConsoleItems},
    {u"MS-Movie Maker", 315000, u"Movie Maker.ico", Rule::MovieMaker, nullptr, nullptr, nullptr, kMovieMakerItems},
    {u"MS-Photo Gallery", 316000, u"Photo Gallery.ico", Rule::PhotoGallery, nullptr, nullptr, nullptr, kPhotoGalleryItems},
    {u"MS-Window Media Player", 317000, u"Media Player.ico", Rule::MediaPlayer, nullptr, nullptr, nullptr, kMediaPlayerItems},
};

// One row serves both lookups below, so sub-key, code and suffix can't drift apart. A version
// missing here gets code 0 and is passed over by CollectOffice, even if its program file exists.
struct VersionName {
    const char16_t *subKey;
    // Also the bit number in OfficeApp::versions, so it has to stay below 32, the width of the
    // mask that version() shifts into.
    int code;
    const char16_t *suffix;
};
const VersionName kVersions[] = {
    {u"11.0", 11, u" 2003"}, {u"12.0", 12, u" 2007"}, {u"14.0", 14, u" 2010"}, {u"15.0", 15, u" 2013"}, {u"16.0", 16, u""},
};

} // namespace

// The span points straight at kApps; nothing is copied and the caller owns nothing.
std::span<const App> apps() { return kApps; }

const OfficeApp &pictureManager() { return kPictureManager; }

// Compares the whole name, case included: "15.0" gives 15, while "Common" or "15.0 " gives 0.
int versionCode(const QString &subKey)
{
    for (const VersionName &v : kVersions)
        if (subKey == QStringView(v.subKey))
            return v.code;
    // 0 can stand for "no version" because no row uses it; callers have to test for it before they
    // pass the code to version(), where it would become bit 0.
    return 0;
}

// The reverse lookup, by code: 14 gives " 2010". The leading blank belongs to the suffix, so the
// caller joins it to the stem without a separator.
QString versionSuffix(int code)
{
    for (const VersionName &v : kVersions)
        if (v.code == code)
            return QString::fromUtf16(v.suffix);
    // An unknown code adds no text, which leaves the bare stem as the name.
    return {};
}

} // namespace msapps
