#include "traces/apps/OtherAppTable.h"

#include "traces/TraceRecords.h"

namespace otherapps {

namespace {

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
constexpr TraceNames kCache{{u"Cache", u"キャッシュ", u"Cache", u"Zwischenspeicher", u"Caché", u"Cache", u"Cache"}};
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

// ---- categories ----
const Category kWinRar[] = {
    {1, kRecentFileList, {Base::UserKey, u"\\Software\\WinRAR\\ArcHistory\\*"}},
    {2, kRecentArchiveList, {Base::UserKey, u"\\Software\\WinRAR\\DialogEditHistory\\ArcName\\*"}},
    {3, kRecentExtractionPath, {Base::UserKey, u"\\Software\\WinRAR\\DialogEditHistory\\ExtrPath\\*"}},
};
const Category kFdm[] = {
    {1, kDownloadInformation, {Base::Local, u"\\Softdeluxe\\Free Download Manager\\*"}},
};
const Category kJava[] = {
    {1, kCache, {Base::LocalLow, u"\\Sun\\Java\\Deployment\\*"}},
};
const Category kBsPlayer[] = {
    {1, kPlayList, {Base::Roaming, u"\\BSplayer\\bsplist.bsl"}},
    {2, kRecentFile, {Base::Roaming, u"\\BSplayer\\BSplayer.xml"}},
    {3, kBookMarks, {Base::Roaming, u"\\BSplayer\\bsplay.bkf"}},
    {4, kCache, {Base::Roaming, u"\\BSplayer\\cache\\*"}},
};
const Category kAcdSee[] = {
    {1, kFavorites, {Base::Roaming, u"\\ACD Systems\\ACDSee\\Favorites\\*"}},
    {2, kWallPaper, {Base::Roaming, u"\\ACD Systems\\ACDSee\\ACD Wallpaper.bmp"}},
    {3, kCatalog, {Base::Local, u"\\ACD Systems\\Catalogs\\*"}},
    {4, kSaveSearch, {Base::Local, u"\\ACD Systems\\SavedSearches\\*"}},
    {5, kPrivateData, {Base::Local, u"\\ACD Systems\\data\\*"}},
};
// Offsets 10, 30, ... 150: the last three would meet the next profile's first three ids.
const Category kRealPlayer[] = {
    {10, TraceNames{{u"DataBase"}}, {Base::Roaming, u"\\Real\\RealPlayer\\db\\*"}},
    {30, TraceNames{{u"History"}}, {Base::Roaming, u"\\Real\\RealPlayer\\History\\*"}},
    {50, TraceNames{{u"Temporary Files"}}, {Base::Roaming, u"\\Real\\RealPlayer\\Temp\\*"}},
    {70, TraceNames{{u"Thumbnails"}}, {Base::Roaming, u"\\Real\\RealPlayer\\ThumbsCache\\*"}},
    {90, TraceNames{{u"Cookies"}}, {Base::Roaming, u"\\Real\\RealPlayer\\cookies.txt"}},
    {110, TraceNames{{u"Watch Folder"}}, {Base::Roaming, u"\\Real\\RealPlayer\\WatchFolders\\*"}, true},
    {130, TraceNames{{u"Log"}}, {Base::Roaming, u"\\Real\\RealPlayer\\RealPlayer-log.txt"}, true},
    {150, TraceNames{{u"Favorites"}}, {Base::Roaming, u"\\Real\\RealPlayer\\Favorites\\*"}, true},
};
const Category kDivX[] = {
    {1, kMediaInformation, {Base::Roaming, u"\\DivX\\Player\\*"}},
};

// ---- how each is found ----
const Candidate kWinRarFound[] = {
    {Probe::Command, kTraceHklm, u"SOFTWARE\\Classes\\WinRAR\\shell\\open\\command", u"WinRAR.exe"},
};
const Candidate kFdmFound[] = {
    {Probe::ValueFile, kTraceHklm, u"SOFTWARE\\FreeDownloadManager.ORG\\Free Download Manager", u"Path", u"\\fdm.exe"},
    {Probe::Command, kTraceHkcu, u"SOFTWARE\\Classes\\FreeDownloadManager\\shell\\open\\command", u"fdm.exe"},
    {Probe::Command, kTraceHkcu, u"SOFTWARE\\Classes\\fdm\\shell\\open\\command", u"fdm.exe"},
};
const Candidate kJavaFound[] = {
    {Probe::JavaRuntime, kTraceHklm, u"SOFTWARE\\JavaSoft\\Java Runtime Environment"},
    {Probe::Command, kTraceHkcr, u"jarfile\\shell\\open\\command", u"javaw.exe"},
};
const Candidate kBsPlayerFound[] = {
    {Probe::ValueFile, kTraceHkcu, u"Software\\BST\\bsplayerv1", u"AppPath", u""},
};
const Candidate kAcdSeeFound[] = {
    {Probe::ValueFile, kTraceHklm, u"SOFTWARE\\ACD Systems\\ACDSee Standard\\210", u"InstallDir",
     u"\\ACDSeeStandard2018.exe"},
};
const Candidate kDivXFound[] = {
    {Probe::FixedFile, 0, u"C:\\Program Files\\DivX\\DivX Player\\DivX Player.exe"},
    {Probe::FixedFile, 0, u"C:\\Program Files (x86)\\DivX\\DivX Player\\DivX Player.exe"},
    {Probe::FixedFile, 0, u"C:\\Program Files\\DivX\\Player\\DivX Player.exe"},
    {Probe::FixedFile, 0, u"C:\\Program Files (x86)\\DivX\\Player\\DivX Player.exe"},
    {Probe::FixedFile, 0, u"C:\\Program Files (x86)\\DivX11\\DivX Player 11\\DivX Player 11.exe"},
    {Probe::FixedFile, 0, u"C:\\Program Files\\DivX11\\DivX Player 11\\DivX Player 11.exe"},
};

const Candidate kRealPlayerFound[] = {
    {Probe::MainApp, kTraceHkcr, u"Software\\RealNetworks\\RealPlayer", u"Preferences\\MainApp"},
};

const App kApps[] = {
    {u"WinRar", 501000, u"win-rar.ico", kWinRarFound, kWinRar},
    {u"WinAce", 502000, u"Winace.ico", {}, {}},
    {u"Open Office Org", 504000, u"Apache-open-office.ico", {}, {}},
    {u"Nero Vision", 505000, u"Nero Vision.ico", {}, {}},
    {u"FDM", 506000, u"free-download-manager.ico", kFdmFound, kFdm},
    {u"Irfan View", 507000, u"irfan-view.ico", {}, {}},
    {u"JavaRunTime", 508000, u"java-runtime.ico", kJavaFound, kJava},
    {u"DAP", 509000, u"Download-accelerator-plus.ico", {}, {}},
    {u"Audacity", 510000, u"audacity.ico", {}, {}},
    {u"Snagit", 9500, u"snagit.ico", {}, {}},
    {u"BS Player", 512000, u"BS Player.ico", kBsPlayerFound, kBsPlayer},
    {u"AcdSee", 513000, u"acdsee.ico", kAcdSeeFound, kAcdSee},
    {u"Corel PSP", 515000, u"coreldraw-paint-shop.ico", {}, {}},
    {u"Speed Commander", 516000, u"Speed-commander.ico", {}, {}},
    {u"iTunes", 518000, u"itunes.ico", {}, {}},
    {u"Divx player", 519000, u"divx-player.ico", kDivXFound, kDivX},
    {u"RealPlayer", 521000, u"realplayer.ico", kRealPlayerFound, kRealPlayer},
    {u"Winamp", 522000, u"Winmap.ico", {}, {}},
    {u"Adobe Acrobat", 524000, u"adobe-acrobat.ico", {}, {}},
    {u"Acrobat Reader", 525000, u"acrobat-reader.ico", {}, {}},
    {u"Adobe Photoshop", 526000, u"Photo Shop.ico", {}, {}},
};

} // namespace

std::span<const App> apps() { return kApps; }

} // namespace otherapps
