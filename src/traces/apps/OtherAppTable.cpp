/*
 * Holds the fixed data that drives the search for other applications' traces: what each
 * application is called, how its installation is detected and which files and registry keys make
 * up its categories. The table at the end ties these together, one row per application, and apps()
 * is the way to reach it from outside. Category rows start from a base such as the roaming folder
 * or the user's hive; the Entry, Install and Store bases take their values from
 * OtherAppTraces::prepare for the profile at hand. Nothing here reads the disk or registry, and
 * the data is constant.
 */
#include "traces/apps/OtherAppTable.h"

#include "traces/TraceRecords.h"

namespace otherapps {

namespace {

// The texts stand in a fixed language order: English, Japanese, French, German, Spanish, Italian,
// Dutch. The position alone tells the language, so a new text must keep the order. A shorter list
// still compiles and leaves the remaining places value-initialised, which en() below relies on.
// The literals hold accented and Japanese letters, so the compiler must read the source as UTF-8.
// Six applications share this name, from WinRAR to Acrobat Reader; Snagit and Adobe Acrobat use an
// English-only one instead.
constexpr TraceNames kRecentFileList{{u"Recent File List", u"最近使ったファイルリスト", u"Liste des fichiers récents",
                                      u"Liste der letzten Dateien", u"Lista de archivos recientes", u"Elenco file recenti",
                                      u"Lijst met recente bestanden"}};
constexpr TraceNames kRecentArchiveList{{u"Recent Archive List", u"最近のアーカイブ一覧", u"Liste des archives récentes",
                                         u"Aktuelle Archivliste", u"Lista de archivos recientes", u"Elenco archivi recenti",
                                         u"Recente archieflijst"}};
constexpr TraceNames kRecentExtractionPath{{u"Recent Extraction Path", u"最近の抽出パス", u"Chemin d'extraction récent",
                                            u"Letzter Extraktionspfad", u"Ruta de extracción reciente",
                                            u"Percorso di estrazione recente", u"Recent extractie pad"}};
constexpr TraceNames kDownloadInformation{{u"Download Information", u"ダウンロード情報",
                                           u"Informations sur les téléchargements", u"Informationen zum Herunterladen",
                                           u"Información de descargas", u"Informazioni sui download", u"Download Informatie"}};
// Shared by Java, BS Player, PaintShop Pro, iTunes and Winamp, so a change here shows in all five.
// Nero has its own copy, which differs only by a blank after the Spanish text.
constexpr TraceNames kCache{{u"Cache", u"キャッシュ", u"Cache", u"Zwischenspeicher", u"Caché", u"Cache", u"Cache"}};
// BS Player's name. Winamp uses kPlaylists below, which differs from this one only in the English
// text.
constexpr TraceNames kPlayList{{u"PlayList", u"プレイリスト", u"Listes de lecture", u"Wiedergabelisten",
                                u"Listas de reproducción", u"Playlist", u"Afspeellijsten"}};
constexpr TraceNames kRecentFile{{u"Recent File", u"最近のファイル", u"Fichier récent", u"Letzte Datei", u"Archivo reciente",
                                  u"File recenti", u"Recent bestand"}};
constexpr TraceNames kBookMarks{{u"BookMarks", u"ブックマーク", u"Signets", u"Lesezeichen", u"Marcadores", u"Segnalibri",
                                 u"Bladwijzers"}};
constexpr TraceNames kFavorites{{u"Favorites", u"お気に入り", u"Favoris", u"Favoriten", u"Favoritos", u"Preferiti",
                                 u"Favorieten"}};
constexpr TraceNames kWallPaper{{u"WallPaper", u"壁紙", u"Fond d'écran", u"Hintergrundbild", u"Fondo de pantalla", u"Sfondo",
                                 u"Behang"}};
constexpr TraceNames kCatalog{{u"Catalog", u"カタログ", u"Catalogue", u"Katalog", u"Catálogo", u"Catalogo", u"Catalogus"}};
constexpr TraceNames kSaveSearch{{u"Save Search", u"保存された検索", u"Recherche sauvegardée", u"Gespeicherte Suche",
                                  u"Búsqueda guardada", u"Ricerca salvata", u"Opgeslagen zoekopdrachten"}};
constexpr TraceNames kPrivateData{{u"Private Data", u"プライベートデータ", u"Données privées", u"Private Daten",
                                   u"Datos privados", u"Dati privati", u"Privé gegevens"}};
constexpr TraceNames kMediaInformation{{u"Media Information", u"メディア情報", u"Informations sur les médias",
                                        u"Media Information", u"Información sobre los medios", u"Informazioni sui media",
                                        u"Media Informatie"}};

// Shared by WinAce, Nero, DAP and iTunes; RealPlayer's log category uses the English-only form
// instead.
constexpr TraceNames kLog{{u"Log", u"ログ", u"Journal", u"Protokoll", u"Registro", u"Registro", u"Log"}};
// Used by Photoshop alone. IrfanView's category has the same English text but goes through en(),
// so translating one leaves the other as it is.
constexpr TraceNames kRecentFileSetting{{u"Recent File & Setting", u"最近使ったファイルや設定", u"Fichier et paramètres récents",
                                         u"Letzte Datei und Einstellungen", u"Archivo reciente y configuración",
                                         u"File recenti e impostazioni", u"Recent bestand en instellingen"}};
constexpr TraceNames kRecentUsedDirectory{{u"Recent Used Directory", u"最近使ったディレクトリ", u"Répertoire récemment utilisé",
                                           u"Kürzlich verwendetes Verzeichnis", u"Directorio de uso reciente",
                                           u"Elenco degli utenti recenti", u"Recent bestand en instellingen"}};
// Nero's own texts: the trailing blanks belong to them.
constexpr TraceNames kNeroCache{{u"Cache", u"キャッシュ", u"Cache", u"Zwischenspeicher", u"Caché ", u"Cache", u"Cache"}};
// The blanks at the end differ by language: two in French, Spanish and Italian, one in German,
// none in the others. Trimming them changes the displayed name.
constexpr TraceNames kNeroDataBase{{u"DataBase", u"データベース", u"Base de données  ", u"Datenbank ", u"Base de datos  ",
                                    u"Database  ", u"Database"}};
constexpr TraceNames kDownloadFileList{{u"Download FileList", u"ダウンロードファイル一覧", u"Liste des fichiers à télécharger",
                                        u"Dateiliste herunterladen", u"Descargar lista de archivos",
                                        u"Elenco dei file da scaricare", u"Download Bestandenlijst"}};
constexpr TraceNames kTemporary{{u"Temporary", u"テンポラリー", u"Temporaire", u"Vorübergehend", u"Temporal", u"Temporaneo",
                                 u"Tijdelijk"}};
constexpr TraceNames kDownloads{{u"Downloads", u"ダウンロード", u"Téléchargements", u"Herunterladen", u"Descargas",
                                 u"Scaricamento", u"Downloads"}};
constexpr TraceNames kFileListSetting{{u"File List & Setting", u"ファイルと設定", u"Liste de fichiers et paramètres",
                                       u"Dateiliste und Einstellungen", u"Lista de archivos y configuración",
                                       u"Elenco file e impostazioni", u"Bestandslijst en instellingen"}};
constexpr TraceNames kPluginSetting{{u"Plugin Setting", u"プラグイン設定", u"Paramètres des plugins", u"Plugin-Einstellung",
                                     u"Configuración de plugins", u"Impostazione dei plugin", u"Plugin instelling"}};
constexpr TraceNames kAutoSave{{u"AutoSave", u"自動保存", u"Sauvegarde automatique", u"Automatisch speichern",
                                u"Guardar automáticamente", u"Salvataggio automatico", u"Automatisch opslaan"}};
// Kept apart from kNeroDataBase, whose English spelling and trailing blanks differ. Only the
// German text here is not "Database".
constexpr TraceNames kPspDatabase{{u"Database", u"Database", u"Database", u"Datenbank", u"Database", u"Database", u"Database"}};
constexpr TraceNames kThumbnails{{u"Thumbnails", u"サムネイル", u"Vignettes", u"Vorschaubilder", u"Miniaturas", u"Miniature",
                                  u"Miniaturen"}};
constexpr TraceNames kScriptMru{{u"Script MRU", u"Script MRU", u"Script MRU", u"Skript MRU", u"Script MRU", u"Script MRU",
                                 u"Script MRU"}};
constexpr TraceNames kCookies{{u"Cookies", u"クッキー", u"Cookies", u"Cookies", u"Cookies", u"Cookie", u"Cookies"}};
constexpr TraceNames kPreferences{{u"Preferences", u"環境設定", u"Préférences", u"Voreinstellungen", u"Preferencias",
                                   u"Preferenze", u"Voorkeuren"}};
constexpr TraceNames kLocalStorage{{u"Local Storage", u"ローカルストレージ", u"Stockage local", u"Lokaler Speicher",
                                    u"Almacenamiento local", u"Memorizzazione locale", u"Lokale opslag"}};
constexpr TraceNames kTracklist{{u"Tracklist", u"トラックリスト", u"Tracklist", u"Titelliste", u"Lista de canciones",
                                 u"Lista tracce", u"Tracklist"}};
constexpr TraceNames kPlaylists{{u"Playlists", u"プレイリスト", u"Listes de lecture", u"Wiedergabelisten",
                                 u"Listas de reproducción", u"Playlist", u"Afspeellijsten"}};
constexpr TraceNames kArt{{u"Art", u"アート", u"Art", u"Kunst", u"Arte", u"Arte", u"Kunst"}};
constexpr TraceNames kOtherData{{u"Other Data", u"その他のデータ", u"Autres données", u"Andere Daten", u"Otros datos",
                                 u"Altri dati", u"Andere gegevens"}};
// For Acrobat Reader; Adobe Acrobat's category of the same English name stays untranslated through
// en().
constexpr TraceNames kRecentFolder{{u"Recent Folder", u"最近使ったフォルダ", u"Dossier récent", u"Letzter Ordner",
                                    u"Carpeta reciente", u"Cartella recente", u"Recente map"}};
// Shown in English in every language.
constexpr TraceNames en(const char16_t *text) { return TraceNames{{text}}; }

using enum Base;
// Short forms for the location rows. Those rows are initialised by position, so a row that sets a
// field after the kind must write the kind as well, as Snagit's tray file does with Kind::Plain.
constexpr Kind kFiles = Kind::Files;
constexpr Kind kValues = Kind::Values;

// ---- categories ----
const Category kWinRar[] = {
    {1, kRecentFileList, {{UserKey, u"\\Software\\WinRAR\\ArcHistory\\*"}}},
    {2, kRecentArchiveList, {{UserKey, u"\\Software\\WinRAR\\DialogEditHistory\\ArcName\\*"}}},
    {3, kRecentExtractionPath, {{UserKey, u"\\Software\\WinRAR\\DialogEditHistory\\ExtrPath\\*"}}},
};
// The MRU key itself; the files it names (checked, see the preparation); the action log of the
// install folder and of its VirtualStore copy.
const Category kWinAce[] = {
    {1, kLog, {{UserKey, u"\\Software\\e-merge\\WinAce\\2.0\\MRU Items"}, {EntryFolder, u""},
               {Install, u"\\action.log"}, {Store, u"\\WinAce\\action.log"}}},
};
// The version-less profile first, then each profile folder found.
const Category kOpenOffice[] = {
    {1, kRecentFileList, {{Roaming, u"\\OpenOffice.org2\\user\\registrymodifications.xcu"},
                          {EntryFolder, u"\\user\\registrymodifications.xcu"}}},
    {2, en(u"Cache"), {{Roaming, u"\\OpenOffice.org2\\user\\uno_packages\\cache\\*"},
                       {EntryFolder, u"\\user\\uno_packages\\cache\\*"}}},
    {3, en(u"User Setting"), {{Roaming, u"\\OpenOffice.org2\\user\\registrymodifications.xcu"},
                              {Roaming, u"\\OpenOffice.org2\\user\\config\\*"},
                              {EntryFolder, u"\\user\\registrymodifications.xcu"},
                              {EntryFolder, u"\\user\\config\\*"}}},
    {8, en(u"Template"), {{Roaming, u"\\OpenOffice.org2\\user\\template\\*"}, {EntryFolder, u"\\user\\template\\*"}}},
    {9, en(u"Temporary"), {{Roaming, u"\\OpenOffice.org2\\user\\temp\\*"}, {EntryFolder, u"\\user\\temp\\*"}}},
};
// Each version that prepareNero accepts gives one registry key and one matching folder part, added
// together so that both lists keep the same length. With sub-keys "Nero 10" and "Vision", the key
// is "<sid>\Software\Nero\Nero 10\Vision" and the part "\Nero\Nero 10\Vision", so the caches are
// "NVFACache" below that part in Roaming and "Cache" below it in Local. A sub-key "Burning" beside
// "Vision" is passed over because it sorts before it.
const Category kNero[] = {
    {1, kRecentUsedDirectory, {{EntryKey, u"\\Application\\Dir*", kValues}}},
    {2, kNeroCache, {{EntryRoaming, u"\\NVFACache\\*"}, {EntryLocal, u"\\Cache\\*"}}},
    {3, kNeroDataBase, {{EntryRoaming, u"\\.bin*", kFiles}}},
    {4, kLog, {{EntryRoaming, u"\\log.txt*", kFiles}}},
    {5, kRecentFileList, {{EntryRoaming, u"\\Projects.xml"}}},
};
// One location covers all that the program keeps in its Local folder. It depends on no version, so
// the application needs no preparation.
const Category kFdm[] = {
    {1, kDownloadInformation, {{Local, u"\\Softdeluxe\\Free Download Manager\\*"}}},
};
// The ini folder and its VirtualStore copy come from the preparation.
const Category kIrfanView[] = {
    {1, en(u"Recent File & Setting"), {{Install, u"\\i_view32.ini"}, {Install, u"\\i_view64.ini"},
                                      {Store, u"\\i_view32.ini"}, {Store, u"\\i_view64.ini"}}},
    {2, en(u"Slide Show Setting"), {{Install, u"\\Slideshow.lst"}, {Store, u"\\Slideshow.lst"}}},
    {3, en(u"Wallpaper"), {{Roaming, u"\\IrfanView\\IrfanView_Wallpaper.bmp"},
                           {Roaming, u"\\Microsoft\\Windows\\Themes\\*", Kind::Plain, false,
                            u"\\IrfanView\\IrfanView_Wallpaper.bmp"},
                           {Roaming, u"\\IrfanView\\IrfanView_Wallpaper.png"}}},
};
// The star stands below Deployment, the parent of Java's own cache folder, which also holds
// deployment.properties. The category therefore reaches further than its name suggests.
const Category kJava[] = {
    {1, kCache, {{LocalLow, u"\\Sun\\Java\\Deployment\\*"}}},
};
// The bases differ in scope. ProgramData belongs to the machine, so the log and temporary rows
// name the same folders whichever profile is being read, while the file list and the downloads
// belong to the profile. The last category covers files the user chose to download, not just
// records about them.
const Category kDap[] = {
    {1, kDownloadFileList, {{Roaming, u"\\SpeedBit\\DAP\\Tables\\FileList"}}},
    {2, kLog, {{ProgramData, u"\\SpeedBit\\DAP\\Log\\.LOG*", kFiles}}},
    {3, kTemporary, {{ProgramData, u"\\SpeedBit\\DAP\\Temp\\.tmp*", kFiles}}},
    {4, kDownloads, {{Documents, u"\\My DAP Downloads\\*"}}},
};
// AutoSave is where Audacity keeps recovery data for unsaved projects, so the third category can
// hold work that exists nowhere else. The first one is the main settings file, which carries the
// recent-files list along with the preferences.
const Category kAudacity[] = {
    {1, kFileListSetting, {{Roaming, u"\\Audacity\\audacity.cfg"}}},
    {2, kPluginSetting, {{Roaming, u"\\Audacity\\plugin*", kFiles}}},
    {3, kAutoSave, {{Roaming, u"\\Audacity\\AutoSave\\*"}}},
};
// The tray file once per version key.
const Category kSnagit[] = {
    {10, en(u"Recent File List"), {{EntryKey, u"\\SnagItEditor\\Recent File List\\*"},
                                   {EntryKey, u"\\Catalog\\Recent Editor Files\\*"},
                                   {Local, u"\\TechSmith\\Snagit\\Tray.bin", Kind::Plain, true}}},
    {30, en(u"Documents Snagit Folder"), {{Documents, u"\\Snagit\\*"}}},
    {50, en(u"Recent File List"), {{Local, u"\\TechSmith\\Snagit\\DataStore\\*.snag", kFiles},
                                   {Local, u"\\TechSmith\\Snagit\\Tray.bin", kFiles}}},
    {70, en(u"Profile"), {{EntryKey, u"\\Profiles\\*"}}},
};
// Fixed paths below Roaming, with no version in them: three single files and one folder. Registry
// data plays no part here, although the program itself is detected through the registry.
const Category kBsPlayer[] = {
    {1, kPlayList, {{Roaming, u"\\BSplayer\\bsplist.bsl"}}},
    {2, kRecentFile, {{Roaming, u"\\BSplayer\\BSplayer.xml"}}},
    {3, kBookMarks, {{Roaming, u"\\BSplayer\\bsplay.bkf"}}},
    {4, kCache, {{Roaming, u"\\BSplayer\\cache\\*"}}},
};
// The favourites and the wallpaper lie in Roaming, the other three in Local; moving a row to the
// other base would make it look in a folder of the same name elsewhere.
const Category kAcdSee[] = {
    {1, kFavorites, {{Roaming, u"\\ACD Systems\\ACDSee\\Favorites\\*"}}},
    {2, kWallPaper, {{Roaming, u"\\ACD Systems\\ACDSee\\ACD Wallpaper.bmp"}}},
    {3, kCatalog, {{Local, u"\\ACD Systems\\Catalogs\\*"}}},
    {4, kSaveSearch, {{Local, u"\\ACD Systems\\SavedSearches\\*"}}},
    {5, kPrivateData, {{Local, u"\\ACD Systems\\data\\*"}}},
};
// Version folders for the first three, version keys for the last two.
const Category kPaintShopPro[] = {
    {1, kCache, {{EntryFolder, u"\\Cache\\*"}, {EntryFolder, u"\\HDRCache\\*"}}},
    {2, kPspDatabase, {{EntryFolder, u"\\Database\\.db*", kFiles}}},
    {3, kThumbnails, {{EntryFolder, u"\\Thumbs\\*"}}},
    {4, kScriptMru, {{EntryKey, u"\\ScriptMRU\\*"}}},
    {5, kRecentFileList, {{EntryKey, u"\\Recent File List\\*"}}},
};
// Every sub-folder of "SpeedProject" in Roaming is tried, so several installed versions are
// covered without naming them. A folder "SpeedCommander 18" gives "SpeedCommander
// 18\SpeedCommander.xml" and its backup. Both are listed because the backup can repeat the same
// recent files. With no such sub-folder, the preparation hands over an empty list.
const Category kSpeedCommander[] = {
    {1, kRecentFileList, {{EntryFolder, u"\\SpeedCommander.xml"}, {EntryFolder, u"\\SpeedCommander-backup.xml"}}},
};
// The library files are spelled out below the profile's own Music folder, so a Music folder moved
// to another place is not followed. "iTunes Library.itl" is the library itself, with its playlists
// and play counts, not a cache that iTunes can rebuild in full. The preferences appear in both
// Roaming and Local, so the two rows are not duplicates.
const Category kITunes[] = {
    {1, kCache, {{Local, u"\\Apple Computer\\iTunes\\Cache.db"}}},
    {2, kCookies, {{Roaming, u"\\Apple Computer\\iTunes\\Cookies\\*"}}},
    {3, kPreferences, {{Roaming, u"\\Apple Computer\\Preferences\\*"}, {Roaming, u"\\Apple Computer\\iTunes\\iTunesPrefs.xml"},
                       {Local, u"\\Apple Computer\\iTunes\\iTunesPrefs.xml"}}},
    {4, kLog, {{Roaming, u"\\Apple Computer\\Logs\\.log*", kFiles}}},
    {5, kLocalStorage, {{Roaming, u"\\Apple Computer\\iTunes\\https*", kFiles},
                        {Local, u"\\Apple Computer\\iTunes\\StoreLocalStorage.plist"},
                        {Profile, u"\\Music\\iTunes\\iTunes Library Extras.itdb"},
                        {Profile, u"\\Music\\iTunes\\iTunes Library Genius.itdb"},
                        {Profile, u"\\Music\\iTunes\\iTunes Library.itl"}}},
    {6, en(u"Plugins"), {{Roaming, u"\\Apple Computer\\iTunes\\iTunes Plug-ins\\*"}}},
};
// A single location for the whole player folder, the same for every player version; the version
// differences lie only in how the program is found, in kDivXFound.
const Category kDivX[] = {
    {1, kMediaInformation, {{Roaming, u"\\DivX\\Player\\*"}}},
};
// Offsets 10, 30, ... 150: the last three would meet the next profile's first three ids.
const Category kRealPlayer[] = {
    {10, en(u"DataBase"), {{Roaming, u"\\Real\\RealPlayer\\db\\*"}}},
    {30, en(u"History"), {{Roaming, u"\\Real\\RealPlayer\\History\\*"}}},
    {50, en(u"Temporary Files"), {{Roaming, u"\\Real\\RealPlayer\\Temp\\*"}}},
    {70, en(u"Thumbnails"), {{Roaming, u"\\Real\\RealPlayer\\ThumbsCache\\*"}}},
    {90, en(u"Cookies"), {{Roaming, u"\\Real\\RealPlayer\\cookies.txt"}}},
    {110, en(u"Watch Folder"), {{Roaming, u"\\Real\\RealPlayer\\WatchFolders\\*"}}, true},
    {130, en(u"Log"), {{Roaming, u"\\Real\\RealPlayer\\RealPlayer-log.txt"}}, true},
    {150, en(u"Favorites"), {{Roaming, u"\\Real\\RealPlayer\\Favorites\\*"}}, true},
};
// The rows overlap on purpose or not at the handler's cost: "Winamp.m3u", "Winamp.m3u8" and
// "Winamp.q1" in the first category also fit the "Winamp.*" of the last. That last pattern takes
// in winamp.ini too, which holds the player's settings. The media library's files are listed one
// by one, each data file with its index, so that the two stay together.
const Category kWinamp[] = {
    {1, kTracklist, {{Roaming, u"\\Winamp\\Winamp.m3u"}, {Roaming, u"\\Winamp\\Winamp.m3u8"}, {Roaming, u"\\Winamp\\Winamp.q1"},
                     {Roaming, u"\\Winamp\\Plugins\\ml\\main.dat"}, {Roaming, u"\\Winamp\\Plugins\\ml\\main.idx"},
                     {Roaming, u"\\Winamp\\Plugins\\ml\\recent.dat"}, {Roaming, u"\\Winamp\\Plugins\\ml\\recent.idx"}}},
    {2, kPlaylists, {{Roaming, u"\\Winamp\\Plugins\\ml\\playlists\\*"}}},
    {3, kCache, {{Roaming, u"\\Winamp\\Plugins\\ml\\cache\\*"}}},
    {4, kArt, {{Roaming, u"\\Winamp\\Plugins\\ml\\art\\*"}}},
    {5, kOtherData, {{Roaming, u"\\Winamp\\Winamp.*", kFiles}}},
};
// Per version key; a profile without one has no category.
const Category kAdobeAcrobat[] = {
    {10, en(u"Recent File List"), {{EntryKey, u"\\AVGeneral\\cRecentFiles\\*"}}},
    {30, en(u"Recent Folder"), {{EntryKey, u"\\AVGeneral\\cRecentFolders\\*"}}},
};
// The four versions, whichever the profile has used.
const Category kAcrobatReader[] = {
    {1, kRecentFileList, {{EntryKey, u"\\AVGeneral\\cRecentFiles"}}},
    {2, kRecentFolder, {{EntryKey, u"\\AVGeneral\\cRecentFolders"}}},
};
// The two categories follow versions differently. The first names the 2023 settings folder
// outright, so another release needs a row of its own. The second is filled from the sub-keys of
// "Software\Adobe\Photoshop": a sub-key "170.0" gives
// "<sid>\Software\Adobe\Photoshop\170.0\VisitedDirs\*". Without version keys the preparation does
// not ask for the application to be skipped, unlike Adobe Acrobat's.
const Category kPhotoshop[] = {
    {1, kRecentFileSetting, {{Roaming, u"\\Adobe\\Adobe Photoshop 2023\\Adobe Photoshop 2023 Settings\\MachinePrefs.psp"}}},
    {2, en(u"Visited Directory"), {{EntryKey, u"\\VisitedDirs\\*"}}},
};

// ---- how each is found ----
constexpr uint64_t kHklm = kTraceHklm, kHkcu = kTraceHkcu, kHkcr = kTraceHkcr;

// A shell open command is a whole command line, often quoted and followed by "%1", so the cut text
// marks the program's name within it. Candidates use designated initialisers, which C++ accepts
// only in the order the fields are declared. Where no value name is given, as here, the text meant
// is the key's default value, where Windows keeps such commands.
const Candidate kWinRarFound[] = {
    {.probe = Probe::Registry, .root = kHklm, .key = u"SOFTWARE\\Classes\\WinRAR\\shell\\open\\command", .cut = u"WinRAR.exe"},
};
// No cut or suffix is given because the value already names the program: prepareWinAce likewise
// expects it to end in "winace.exe". Detection uses the running user's hive, while the preparation
// reads the same value again from each profile's hive.
const Candidate kWinAceFound[] = {
    {.probe = Probe::Registry, .root = kHkcu, .key = u"Software\\e-merge\\WinAce", .value = u"Path"},
};
// WOW6432Node is where 64-bit Windows keeps the keys of 32-bit programs. The filter picks the
// sub-keys, and the sub path is added to them, as in
// "SOFTWARE\WOW6432Node\OpenOffice\UNO\InstallPath". That key holds a folder, so the program name
// is appended. In these tables a suffix that starts without a backslash goes with kAddSeparator,
// and one that brings its own goes without it.
const Candidate kOpenOfficeFound[] = {
    {.probe = Probe::Registry, .root = kHklm, .key = u"SOFTWARE\\WOW6432Node", .suffix = u"soffice.exe",
     .filter = u"OpenOffice", .sub = u"\\UNO\\InstallPath", .flags = kAddSeparator},
};
// Uses a probe of its own and gives it just the root and the key; the version levels below are not
// described in the row.
const Candidate kNeroFound[] = {
    {.probe = Probe::Nero, .root = kHklm, .key = u"SOFTWARE\\Nero"},
};
// Two forms of the same answer. The first key holds a folder, so "C:\FDM" becomes "C:\FDM\fdm.exe"
// through the suffix. The other two hold command lines registered for the running user, which need
// cutting instead.
const Candidate kFdmFound[] = {
    {.probe = Probe::Registry, .root = kHklm, .key = u"SOFTWARE\\FreeDownloadManager.ORG\\Free Download Manager",
     .value = u"Path", .suffix = u"\\fdm.exe"},
    {.probe = Probe::Registry, .root = kHkcu, .key = u"SOFTWARE\\Classes\\FreeDownloadManager\\shell\\open\\command",
     .cut = u"fdm.exe"},
    {.probe = Probe::Registry, .root = kHkcu, .key = u"SOFTWARE\\Classes\\fdm\\shell\\open\\command", .cut = u"fdm.exe"},
};
// The same key is listed twice because the 32-bit and 64-bit programs have different names and a
// row takes one cut text. prepareIrfanView looks for the same two names, so a new one must be
// added in both places.
const Candidate kIrfanViewFound[] = {
    {.probe = Probe::Registry, .root = kHklm, .key = u"SOFTWARE\\Classes\\IrfanView\\shell\\open\\command",
     .cut = u"i_view32.exe"},
    {.probe = Probe::Registry, .root = kHklm, .key = u"SOFTWARE\\Classes\\IrfanView\\shell\\open\\command",
     .cut = u"i_view64.exe"},
};
// Java names its current version in one value and the home folder in that version's sub-key, which
// the plain registry fields cannot express; hence the separate probe. The second row goes by the
// program that opens .jar files.
const Candidate kJavaFound[] = {
    {.probe = Probe::JavaRuntime, .root = kHklm, .key = u"SOFTWARE\\JavaSoft\\Java Runtime Environment"},
    {.probe = Probe::Registry, .root = kHkcr, .key = u"jarfile\\shell\\open\\command", .cut = u"javaw.exe"},
};
// The value is taken to hold the full program path, so the row has neither a cut nor a suffix.
const Candidate kDapFound[] = {
    {.probe = Probe::Registry, .root = kHklm, .key = u"SOFTWARE\\SpeedBit\\Download Accelerator", .value = u"EXELOCATION"},
};
const Candidate kAudacityFound[] = {
    {.probe = Probe::Registry, .root = kHklm, .key = u"SOFTWARE\\Classes\\Audacity.Project\\shell\\open\\command",
     .cut = u"audacity.exe"},
};
// The empty sub path means that the value sits directly in each version's sub-key. It names an
// install folder, not a program, which is what kFolderFound tells. For the FixedFile rows the key
// field carries a full path and the root is 0, as no hive is involved. Those paths are tied to
// drive C, so an installation elsewhere depends on the registry row.
const Candidate kSnagitFound[] = {
    {.probe = Probe::Registry, .root = kHklm, .key = u"SOFTWARE\\TechSmith\\SnagIt", .value = u"GlobalInstallPath",
     .filter = kEverySubKey, .sub = u"", .flags = kFolderFound},
    {.probe = Probe::FixedFile, .root = 0, .key = u"C:\\Program Files (x86)\\TechSmith\\Snagit 8\\SnagIt32.exe"},
    {.probe = Probe::FixedFile, .root = 0, .key = u"C:\\Program Files (x86)\\TechSmith\\Snagit 8\\SnagIt64.exe"},
    {.probe = Probe::FixedFile, .root = 0, .key = u"C:\\Program Files\\TechSmith\\Snagit\\SnagitCapture.exe"},
    {.probe = Probe::FixedFile, .root = 0, .key = u"C:\\Program Files\\TechSmith\\Snagit\\SnagitEditor.exe"},
    {.probe = Probe::FixedFile, .root = 0, .key = u"C:\\Program Files\\TechSmith\\Snagit 2026\\SnagitCapture.exe"},
    {.probe = Probe::FixedFile, .root = 0, .key = u"C:\\Program Files\\TechSmith\\Snagit 2026\\SnagitEditor.exe"},
    {.probe = Probe::FixedFile, .root = 0, .key = u"C:\\Program Files\\TechSmith\\Snagit 2026\\Snagit32.exe"},
    {.probe = Probe::FixedFile, .root = 0, .key = u"C:\\Program Files\\TechSmith\\Snagit 2026\\Snagit64.exe"},
};
// Read from the running user's hive, so a copy set up only by another user is not seen through
// this row.
const Candidate kBsPlayerFound[] = {
    {.probe = Probe::Registry, .root = kHkcu, .key = u"Software\\BST\\bsplayerv1", .value = u"AppPath"},
};
// A registered application description may be an indirect string such as
// "@C:\Dir\Name.exe.dll,-101", where the file holds the text. That explains the ".exe.dll" cut and
// the flag for the leading "@". The second row names version key 210 and the 2018 program
// outright, so it serves that one edition.
const Candidate kAcdSeeFound[] = {
    {.probe = Probe::Registry, .root = kHklm, .key = u"SOFTWARE\\ACD Systems\\ACDSee", .value = u"ApplicationDescription",
     .cut = u".exe.dll", .filter = kEverySubKey, .sub = u"\\Capabilities", .flags = kCutCase | kStripAt},
    {.probe = Probe::Registry, .root = kHklm, .key = u"SOFTWARE\\ACD Systems\\ACDSee Standard\\210", .value = u"InstallDir",
     .suffix = u"\\ACDSeeStandard2018.exe"},
};
// The first row goes through the file classes and cuts at ".exe" alone, so it does not depend on
// the program's file name. The second builds the path of a DLL in the install folder, not of a
// program, so the result must not be taken for something to start.
const Candidate kPaintShopProFound[] = {
    {.probe = Probe::Registry, .root = kHklm, .key = u"Software\\Classes", .cut = u".exe", .filter = u"PaintShopPro",
     .sub = u"\\shell\\open\\command", .flags = kCutCase},
    {.probe = Probe::Registry, .root = kHklm, .key = u"SOFTWARE\\Corel\\PaintShop Pro", .value = u"InstallDirectory",
     .suffix = u"\\CorePreferences.dll", .filter = kEverySubKey, .sub = u"\\Installer"},
};
// The class names carry more than the filter text, so the filter selects among the sub-keys rather
// than naming one key. kWholeIfUncut covers a command in which the cut text does not occur.
const Candidate kSpeedCommanderFound[] = {
    {.probe = Probe::Registry, .root = kHklm, .key = u"SOFTWARE\\Classes", .cut = u"SpeedCommander.exe",
     .filter = u"SpeedProject.SpeedCommander", .sub = u"\\shell\\open\\command", .flags = kWholeIfUncut},
};
// iTunes registers many file classes, and a short filter can match a good number of them, each
// leading to a command line for the same program.
const Candidate kITunesFound[] = {
    {.probe = Probe::Registry, .root = kHklm, .key = u"SOFTWARE\\Classes", .cut = u"iTunes.exe", .filter = u"iTunes",
     .sub = u"\\shell\\open\\command", .flags = kWholeIfUncut},
};
// Each known folder is listed for both Program Files folders, since 32-bit programs go to the
// "(x86)" one on 64-bit Windows. In a suffix, "|" separates alternative file names; it cannot
// occur in a Windows file name, so the split is never ambiguous. The registry rows cover other
// drives and folders, with the 32-bit view named separately through WOW6432Node.
const Candidate kDivXFound[] = {
    {.probe = Probe::FixedFile, .root = 0, .key = u"C:\\Program Files\\DivX\\DivX Player\\DivX Player.exe"},
    {.probe = Probe::FixedFile, .root = 0, .key = u"C:\\Program Files (x86)\\DivX\\DivX Player\\DivX Player.exe"},
    {.probe = Probe::FixedFile, .root = 0, .key = u"C:\\Program Files\\DivX\\Player\\DivX Player.exe"},
    {.probe = Probe::FixedFile, .root = 0, .key = u"C:\\Program Files (x86)\\DivX\\Player\\DivX Player.exe"},
    {.probe = Probe::FixedFile, .root = 0, .key = u"C:\\Program Files (x86)\\DivX11\\DivX Player 11\\DivX Player 11.exe"},
    {.probe = Probe::FixedFile, .root = 0, .key = u"C:\\Program Files\\DivX11\\DivX Player 11\\DivX Player 11.exe"},
    {.probe = Probe::Registry, .root = kHklm, .key = u"SOFTWARE\\DivX", .suffix = u"DivX Player.exe|DivX Player 11.exe",
     .filter = kEverySubKey, .sub = u"\\InstallDir", .flags = kAddSeparator | kNoEntry},
    {.probe = Probe::Registry, .root = kHklm, .key = u"SOFTWARE\\WOW6432Node\\DivX",
     .suffix = u"DivX Player.exe|DivX Player 11.exe", .filter = kEverySubKey, .sub = u"\\InstallDir",
     .flags = kAddSeparator | kNoEntry},
    {.probe = Probe::Registry, .root = kHklm, .key = u"Software\\Classes", .cut = u".exe", .filter = u"divx",
     .sub = u"\\shell\\open\\command", .flags = kNoEntry},
};
// HKEY_CLASSES_ROOT shows the "Software\Classes" keys of the machine and the user merged, so this
// key is "Software\Classes\Software\RealNetworks\RealPlayer" and not the similar one directly
// below "Software". Changing the root to the machine's would look elsewhere.
const Candidate kRealPlayerFound[] = {
    {.probe = Probe::MainApp, .root = kHkcr, .key = u"Software\\RealNetworks\\RealPlayer", .value = u"Preferences\\MainApp"},
};
// The key's default value is a folder and the suffix brings its own backslash. The two fixed paths
// do not depend on the running user's hive.
const Candidate kWinampFound[] = {
    {.probe = Probe::Registry, .root = kHkcu, .key = u"Software\\Winamp", .suffix = u"\\winamp.exe", .flags = kNoEntry},
    {.probe = Probe::FixedFile, .root = 0, .key = u"C:\\Program Files\\Winamp\\winamp.exe"},
    {.probe = Probe::FixedFile, .root = 0, .key = u"C:\\Program Files (x86)\\Winamp\\winamp.exe"},
};
// Each version has its own sub-key, for instance "DC", with the folder in the default value of its
// "InstallPath" key.
const Candidate kAdobeAcrobatFound[] = {
    {.probe = Probe::Registry, .root = kHklm, .key = u"SOFTWARE\\Adobe\\Adobe Acrobat", .suffix = u"Acrobat.exe",
     .filter = kEverySubKey, .sub = u"\\InstallPath", .flags = kAddSeparator},
};
// The install path may be the folder of the program or one above it, so three endings are given. A
// path ending in "Reader" fits "AcroRd32.exe", its parent fits "Reader\AcroRd32.exe", and the last
// ending serves editions whose program is Acrobat.exe. The native and the 32-bit registry views
// are both listed.
const Candidate kAcrobatReaderFound[] = {
    {.probe = Probe::Registry, .root = kHklm, .key = u"SOFTWARE\\Adobe\\Acrobat Reader",
     .suffix = u"AcroRd32.exe|Reader\\AcroRd32.exe|Acrobat\\Acrobat.exe", .filter = kEverySubKey, .sub = u"\\InstallPath",
     .flags = kAddSeparator},
    {.probe = Probe::Registry, .root = kHklm, .key = u"SOFTWARE\\WOW6432Node\\Adobe\\Acrobat Reader",
     .suffix = u"AcroRd32.exe|Reader\\AcroRd32.exe|Acrobat\\Acrobat.exe", .filter = kEverySubKey, .sub = u"\\InstallPath",
     .flags = kAddSeparator},
    {.probe = Probe::FixedFile, .root = 0, .key = u"C:\\Program Files (x86)\\Adobe\\Acrobat Reader DC\\Reader\\AcroRd32.exe"},
    {.probe = Probe::FixedFile, .root = 0, .key = u"C:\\Program Files\\Adobe\\Acrobat Reader DC\\Reader\\AcroRd32.exe"},
    {.probe = Probe::FixedFile, .root = 0, .key = u"C:\\Program Files (x86)\\Adobe\\Reader 11.0\\Reader\\AcroRd32.exe"},
    {.probe = Probe::FixedFile, .root = 0, .key = u"C:\\Program Files\\Adobe\\Reader 11.0\\Reader\\AcroRd32.exe"},
};
// The filter ends in a dot, so it fits class names with a version after it, such as
// "Photoshop.SHHFile.170". Several installed versions can each have one, and kFirstOnly limits the
// row to one of them.
const Candidate kPhotoshopFound[] = {
    {.probe = Probe::Registry, .root = kHklm, .key = u"SOFTWARE\\Classes", .cut = u"Photoshop.exe",
     .filter = u"Photoshop.SHHFile.", .sub = u"\\shell\\open\\command", .flags = kWholeIfUncut | kFirstOnly},
};

// A category's id comes from the application's base, the profile and the category's offset.
// Profiles are 100 apart, as RealPlayer's offsets show: 110 would meet the next profile's 10. Even
// 5 × 100 + 150 = 650 stays under the 1000 that separates neighbouring bases, Snagit's 9500
// standing apart from the rest. A new base must keep such a gap, since the catalogue leaves out a
// node whose id is already taken. An application using an Entry, Install or Store base needs a
// preparation here, or those bases have nothing to stand for.
const App kApps[] = {
    {u"WinRar", 501000, u"win-rar.ico", kWinRarFound, kWinRar},
    {u"WinAce", 502000, u"Winace.ico", kWinAceFound, kWinAce, Prep::WinAce},
    {u"Open Office Org", 504000, u"Apache-open-office.ico", kOpenOfficeFound, kOpenOffice, Prep::OpenOffice},
    {u"Nero Vision", 505000, u"Nero Vision.ico", kNeroFound, kNero, Prep::Nero},
    {u"FDM", 506000, u"free-download-manager.ico", kFdmFound, kFdm},
    {u"Irfan View", 507000, u"irfan-view.ico", kIrfanViewFound, kIrfanView, Prep::IrfanView},
    {u"JavaRunTime", 508000, u"java-runtime.ico", kJavaFound, kJava},
    {u"DAP", 509000, u"Download-accelerator-plus.ico", kDapFound, kDap},
    {u"Audacity", 510000, u"audacity.ico", kAudacityFound, kAudacity},
    {u"Snagit", 9500, u"snagit.ico", kSnagitFound, kSnagit, Prep::Snagit},
    {u"BS Player", 512000, u"BS Player.ico", kBsPlayerFound, kBsPlayer},
    {u"AcdSee", 513000, u"acdsee.ico", kAcdSeeFound, kAcdSee},
    {u"Corel PSP", 515000, u"coreldraw-paint-shop.ico", kPaintShopProFound, kPaintShopPro, Prep::PaintShopPro},
    {u"Speed Commander", 516000, u"Speed-commander.ico", kSpeedCommanderFound, kSpeedCommander, Prep::SpeedCommander},
    {u"iTunes", 518000, u"itunes.ico", kITunesFound, kITunes},
    {u"Divx player", 519000, u"divx-player.ico", kDivXFound, kDivX},
    {u"RealPlayer", 521000, u"realplayer.ico", kRealPlayerFound, kRealPlayer},
    {u"Winamp", 522000, u"Winmap.ico", kWinampFound, kWinamp},
    {u"Adobe Acrobat", 524000, u"adobe-acrobat.ico", kAdobeAcrobatFound, kAdobeAcrobat, Prep::AdobeAcrobat},
    {u"Acrobat Reader", 525000, u"acrobat-reader.ico", kAcrobatReaderFound, kAcrobatReader, Prep::AcrobatReader},
    {u"Adobe Photoshop", 526000, u"Photo Shop.ico", kPhotoshopFound, kPhotoshop, Prep::Photoshop},
};

} // namespace

// Returns a view, not a copy: the table lives as long as the program, so callers may keep the
// span. The rows come in the table's order.
std::span<const App> apps() { return kApps; }

} // namespace otherapps
