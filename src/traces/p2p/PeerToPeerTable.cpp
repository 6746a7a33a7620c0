/*
 * Holds, as constant data, what the peer-to-peer collector needs to know of each client: its
 * labels in seven languages, its trace categories with their locations, and the registry
 * candidates that show whether it is installed. The rows of kClients tie these arrays together,
 * and clients() hands them out as a span. The collector first tries a client's candidates in
 * order, then goes through its categories once per profile. Much of the meaning lies in position
 * and in the form of the literals: a location's base decides whether a leading "\" is needed, and
 * its kind decides how a "*" is read.
 */
#include "traces/p2p/PeerToPeerTable.h"

#include "traces/TraceRecords.h"

namespace p2papps {

namespace {

// The entries go by position: English, Japanese, French, German, Spanish, Italian, Dutch. The
// other name sets keep the same order, so a text left out or swapped would show up under the wrong
// language. Six clients share this set, and a change to it shows in all of them.
constexpr TraceNames kSettings{{u"Settings", u"設定方法", u"Paramètres", u"Einstellungen", u"Configuración", u"Impostazioni",
                                u"Instellingen"}};
// Shared by uTorrent, BitComet and FrostWire, although the locations behind the label differ for
// each.
constexpr TraceNames kDownloadInformation{{u"Download Information", u"ダウンロード情報",
                                           u"Informations sur les téléchargements", u"Informationen zum Herunterladen",
                                           u"Información de descargas", u"Informazioni sui download", u"Download Informatie"}};
// One label over three kinds of trace: four files in the Data folder for Ares, a registry location
// for Soulseek, and entries matching "MyFiles3.dat*" for Blubster.
constexpr TraceNames kSharedFolder{{u"Shared Folder", u"共有フォルダ", u"Dossier partagé", u"Freigegebener Ordner",
                                    u"Carpeta compartida", u"Cartella condivisa", u"Gedeelde map"}};
// Used by Ares for both the registry setting and the contents of its shared folder. Blubster has
// the shorter kDownloadFolder, so the two sets are not interchangeable.
constexpr TraceNames kDownloadFolderInformation{{u"Download Folder Information", u"ダウンロードフォルダ情報",
                                                 u"Informations sur le dossier de téléchargement",
                                                 u"Informationen zum Download-Ordner", u"Información de la carpeta de descarga",
                                                 u"Informazioni sulla cartella di download", u"Informatie over de downloadmap"}};
constexpr TraceNames kNickName{{u"Nick Name", u"ニックネーム", u"Nom de Nick", u"Nick Name", u"Nombre del nick", u"Nome del nick",
                                u"Naam Nick"}};
// Ares keeps this in the registry alone; Shareaza has a file as well as registry values whose
// names contain "Search.".
constexpr TraceNames kSearchHistory{{u"Search History", u"検索履歴", u"Historique de recherche", u"Suchverlauf",
                                     u"Historial de búsqueda", u"Cronologia di ricerca", u"Zoekgeschiedenis"}};
// Four clients use this label. Ares looks for folders by name, while Vuze, FrostWire and Shareaza
// name theirs outright.
constexpr TraceNames kTemporaryFiles{{u"Temporary Files", u"テンポラリーファイル", u"Fichiers temporaires", u"Temporäre Dateien",
                                      u"Archivos temporales", u"File temporanei", u"Tijdelijke bestanden"}};
constexpr TraceNames kStandardList{{u"Standard List", u"デフォルトリスト", u"Liste par défaut", u"Standard-Liste",
                                    u"Lista por defecto", u"Elenco predefinito", u"Standaard Lijst"}};
constexpr TraceNames kFavoritesChannel{{u"Favorites Channel", u"お気に入りチャンネル", u"Canal des favoris", u"Favoritenkanal",
                                        u"Canal de favoritos", u"Canale Preferiti", u"Favorieten Kanaal"}};
constexpr TraceNames kPersonalInformation{{u"Personal Information", u"個人情報", u"Informations personnelles",
                                           u"Persönliche Informationen", u"Información personal", u"Informazioni personali",
                                           u"Persoonlijke informatie"}};
// For Ares, whose rows are registry values. Soulseek's chat rooms go under kChatRoom, which has
// its own translations.
constexpr TraceNames kChatRoomInformation{{u"Chat Room Information", u"チャットルーム情報",
                                           u"Informations sur les salons de chat", u"Chatraum-Informationen",
                                           u"Información de la sala de chat", u"Informazioni sulla chat", u"Chatkamer informatie"}};
constexpr TraceNames kTorrentDownloadInformation{{u"Torrent Download Information", u"トレントダウンロード情報",
                                                  u"Informations sur les téléchargements de torrents",
                                                  u"Torrent-Download-Informationen", u"Información de descarga de torrents",
                                                  u"Informazioni sul download di torrent", u"Torrent Download Informatie"}};
constexpr TraceNames kChannelName{{u"Channel Name", u"チャンネル名", u"Nom de la chaîne", u"Kanal-Name", u"Nombre del canal",
                                   u"Nome del canale", u"Kanaal naam"}};
constexpr TraceNames kPrivateMessage{{u"Private Message", u"プライベート メッセージ", u"Message privé", u"Private Nachricht",
                                      u"Mensaje Privado", u"Messaggio privato", u"Privé bericht"}};
// For Vuze this covers the contents of a folder in the documents, for Blubster the single file
// downloads.dat.
constexpr TraceNames kDownloads{{u"Downloads", u"ダウンロード", u"Téléchargements", u"Herunterladen", u"Descargas",
                                 u"Scaricamento", u"Downloads"}};
// Shared by Vuze, BitComet, BitSpirit and FrostWire. MP3 Rocket uses kTorrentFiles instead.
constexpr TraceNames kTorrents{{u"Torrents", u"トレント", u"Torrents", u"Torrents", u"Torrentes", u"Torrenti", u"Torrents"}};
constexpr TraceNames kLog{{u"Log", u"ログ", u"Journal", u"Protokoll", u"Registro", u"Registro", u"Log"}};
constexpr TraceNames kTransfers{{u"Transfers", u"Transfers", u"Transfers", u"Torrent-Download-Informationen", u"Transfers",
                                 u"Transfers", u"Transfers"}};
constexpr TraceNames kIpFilter{{u"IP Filter", u"IP フィルタ", u"Filtre IP", u"IP-Filter", u"Filtro IP", u"Filtro IP", u"IP-filter"}};
constexpr TraceNames kLastOpenFolder{{u"Last Open Folder", u"Last Open Folder", u"Last Open Folder",
                                      u"Zuletzt geöffneter Ordner", u"Last Open Folder", u"Last Open Folder",
                                      u"Last Open Folder"}};
constexpr TraceNames kHistory{{u"History", u"履歴", u"Historique", u"Verlauf", u"Historial", u"Cronologia", u"Geschiedenis"}};
// Shared by FrostWire and MP3 Rocket. Shareaza's unfinished files are labelled with
// kPartialDownloads.
constexpr TraceNames kIncompleteDownloads{{u"Incomplete Downloads", u"未完成のダウンロード", u"Téléchargements incomplets",
                                           u"Unvollständige Downloads", u"Descargas incompletas", u"Download incompleti",
                                           u"Onvolledige downloads"}};
// The two clients' "Complete Downloads" differ in Japanese and Dutch.
constexpr TraceNames kFrostWireComplete{{u"Complete Downloads", u"完了したダウンロード", u"Téléchargements complets",
                                         u"Vollständige Downloads", u"Descargas completas", u"Download completi",
                                         u"Voltooide downloads"}};
// MP3 Rocket and Shareaza both use this set. Merging it with kFrostWireComplete would change the
// Japanese and Dutch labels on one side.
constexpr TraceNames kCompleteDownloads{{u"Complete Downloads", u"ダウンロード完了", u"Téléchargements complets",
                                         u"Vollständige Downloads", u"Descargas completas", u"Download completi",
                                         u"Volledige downloads"}};
constexpr TraceNames kDevices{{u"Devices", u"デバイス", u"Appareils", u"Geräte", u"Dispositivos", u"Dispositivi", u"Apparaten"}};
// Shareaza's Playlists.db is listed here by name, and the ".db*" row of its Library category
// matches the same file, so that file belongs to both categories.
constexpr TraceNames kPlaylists{{u"Playlists", u"プレイリスト", u"Listes de lecture", u"Wiedergabelisten",
                                 u"Listas de reproducción", u"Playlist", u"Afspeellijsten"}};
constexpr TraceNames kLibrary{{u"Library", u"ライブラリ", u"Bibliothèque", u"Bibliothek", u"Biblioteca", u"Biblioteca",
                               u"Bibliotheek"}};
// Shared by Shareaza and Soulseek; in both the trace is one registry location in the profile's
// hive.
constexpr TraceNames kLogin{{u"Login", u"ログイン", u"Connexion", u"Anmeldung", u"Inicio de sesión", u"Accesso", u"Inloggen"}};
constexpr TraceNames kPartialDownloads{{u"Partial Downloads", u"部分ダウンロード", u"Téléchargements partiels",
                                        u"Teilweise Downloads", u"Descargas parciales", u"Download parziali",
                                        u"Gedeeltelijke downloads"}};
constexpr TraceNames kImPicture{{u"IM Picture", u"IM画像", u"Image IM", u"IM Bild", u"Imagen de MI", u"Immagine IM", u"IM Foto"}};
constexpr TraceNames kArtWork{{u"Art Work", u"アートワーク", u"Oeuvre d'art", u"Kunstwerk", u"Obra de arte", u"Opere d'arte",
                               u"Kunstwerk"}};
constexpr TraceNames kUserAccount{{u"User Account", u"ユーザーアカウント", u"Compte d'utilisateur", u"Benutzerkonto",
                                   u"Cuenta de usuario", u"Account utente", u"Gebruikersaccount"}};
constexpr TraceNames kDownloadFolder{{u"Download Folder", u"ダウンロードフォルダ", u"Télécharger le dossier",
                                      u"Herunterladen von Ordnern", u"Carpeta de descargas", u"Scarica la cartella",
                                      u"Map downloaden"}};
// The two users show the two literal forms: BitSpirit's "cache\*" follows a folder that already
// ends in "\", Blubster's "\Cache.dat" one that has had its trailing "\" removed.
constexpr TraceNames kCache{{u"Cache", u"キャッシュ", u"Cache", u"Zwischenspeicher", u"Caché", u"Cache", u"Cache"}};
// Blubster's row is the pattern "\contacts*". The text is looked for anywhere in the lower-cased
// name, so contacts.dat and MyContacts.txt would both match.
constexpr TraceNames kContacts{{u"Contacts", u"連絡先", u"Contacts", u"Kontakte", u"Contactos", u"Contatti", u"Contacten"}};
constexpr TraceNames kSavePath{{u"Save Path", u"保存パス", u"Chemin de sauvegarde", u"Pfad speichern", u"Guardar ruta",
                                u"Percorso di salvataggio", u"Pad opslaan"}};
constexpr TraceNames kUserPassword{{u"Username and Password", u"ユーザー名とパスワード", u"Nom d'utilisateur et mot de passe",
                                    u"Benutzername und Passwort", u"Nombre de usuario y contraseña", u"Nome utente e password",
                                    u"Gebruikersnaam en wachtwoord"}};
constexpr TraceNames kJobsInformation{{u"Jobs Information", u"ジョブ情報", u"Informations sur les emplois",
                                       u"Informationen zu Aufträgen", u"Información de trabajos", u"Informazioni sui lavori",
                                       u"Informatie over jobs"}};
constexpr TraceNames kTorrentFiles{{u"Torrent Files", u"トレントファイル", u"Fichiers Torrent", u"Torrent-Dateien",
                                    u"Archivos Torrent", u"File Torrent", u"Torrent bestanden"}};
constexpr TraceNames kTvImages{{u"TV Images", u"テレビ画像", u"Images TV", u"TV-Bilder", u"Imágenes de TV", u"Immagini TV",
                                u"TV-beelden"}};
constexpr TraceNames kVideos{{u"Videos", u"ビデオ", u"Vidéos", u"Videos", u"Vídeos", u"Video", u"Video's"}};
constexpr TraceNames kImages{{u"Images", u"画像", u"Images", u"Bilder", u"Imágenes", u"Immagini", u"Afbeeldingen"}};
constexpr TraceNames kChatRoom{{u"Chat Room", u"チャットルーム", u"Salle de chat", u"Chat-Raum", u"Sala de chat",
                                u"Stanza di chat", u"Chatroom"}};
constexpr TraceNames kChatLogs{{u"Chat Logs", u"チャットログ", u"Journaux de chat", u"Chat-Protokolle", u"Registros del chat",
                                u"Registri di chat", u"Chat Logs"}};
constexpr TraceNames kSearch{{u"Search", u"検索", u"Recherche", u"Suche", u"Buscar en", u"Ricerca", u"Zoeken op"}};
constexpr TraceNames kSavingFolder{{u"Saving Folder Information", u"シェービングフォルダ情報",
                                    u"Informations sur le dossier de rasage", u"Rasierordner Informationen",
                                    u"Información de la carpeta de afeitado", u"Informazioni sulla cartella di rasatura",
                                    u"Scheermap Informatie"}};
constexpr TraceNames kThingILike{{u"Thing I Like", u"好きなもの", u"Choses que j'aime", u"Dinge, die ich mag",
                                  u"Cosas que me gustan", u"Cose che mi piacciono", u"Dingen die ik leuk vind"}};
constexpr TraceNames kHotLists{{u"Hot Lists", u"ホットリスト", u"Listes de favoris", u"Heiße Listen", u"Listas calientes",
                                u"Elenchi caldi", u"Populaire lijsten"}};
constexpr TraceNames kWishlists{{u"Wishlists", u"ウィッシュリスト", u"Listes de souhaits", u"Wunschzettel", u"Listas de deseos",
                                 u"Liste dei desideri", u"Verlanglijstjes"}};
constexpr TraceNames kUserInformation{{u"User Information", u"ユーザー情報", u"Informations sur l'utilisateur",
                                       u"Benutzer-Informationen", u"Información del usuario", u"Informazioni sull'utente",
                                       u"Gebruikersinformatie"}};
constexpr TraceNames kDownloadBanlists{{u"Download Banlists", u"禁止リストをダウンロード",
                                        u"Télécharger les listes de bannissement", u"Banlists herunterladen",
                                        u"Descargar las listas de prohibidos", u"Scarica le Banlist", u"Banlijsten downloaden"}};
constexpr TraceNames kIgnoreLists{{u"Ignore Lists", u"無視リスト", u"Listes d'ignorés", u"Ignorieren-Listen",
                                   u"Listas de ignorados", u"Ignorare gli elenchi", u"Negeer lijsten"}};

using enum Base;
constexpr Kind kEntries = Kind::Entries;
// As kEntries, but files are passed over and each folder found stands for its contents:
// "\Ares\Temp*" turns a folder TempDL into "\Ares\TempDL\*", while a file temp.txt is left alone.
constexpr Kind kFolders = Kind::Folders;
// For UserKey rows only: the part after the last "\" is matched against the value names of the key
// before it. Case counts here, unlike with files. Without this kind, a UserKey literal goes to
// AddUserKey with its "*" still in it.
constexpr Kind kValues = Kind::Values;

// ---- categories ----
const Category kUTorrent[] = {
    {1, kSettings, {{Roaming, u"\\uTorrent\\settings.dat*", kEntries}}},
    {2, kDownloadInformation, {{Roaming, u"\\uTorrent\\.torrent*", kEntries}, {Roaming, u"\\uTorrent\\resume.dat*", kEntries}}},
};
// Offsets are added to the profile's user node id, so they must stay unique here; renumbering one
// changes that category's id. "Personal.*" looks only at value names directly in Software\Ares,
// which is why the deeper Personal.Nickname\# has a row of its own. That row appears under both
// Nick Name and Personal Information, so the location belongs to two categories.
const Category kAres[] = {
    {1, kSharedFolder, {{Local, u"\\Ares\\Data\\Shared Folders.txt"}, {Local, u"\\Ares\\Data\\ShareH.dat"},
                        {Local, u"\\Ares\\Data\\ShareL.dat"}, {Local, u"\\Ares\\Data\\SNodes.dat"}}},
    {2, kDownloadFolderInformation, {{UserKey, u"\\Software\\Ares\\Download.Folder"}, {Local, u"\\Ares\\My Shared Folder\\*"}}},
    {3, kNickName, {{UserKey, u"\\Software\\Ares\\Personal.Nickname\\#"}}},
    {4, kSearchHistory, {{UserKey, u"\\Software\\Ares\\Search.History\\*"}}},
    {5, kTemporaryFiles, {{Local, u"\\Ares\\Temp*", kFolders}, {Local, u"\\Ares\\Data\\Temp*", kFolders}}},
    {6, kStandardList, {{Local, u"\\Ares\\Data\\default.m3u"}}},
    {7, kFavoritesChannel, {{UserKey, u"\\Software\\Ares\\ChatFavorites\\*"}}},
    {8, kPersonalInformation, {{UserKey, u"\\Software\\Ares\\Personal.*", kValues},
                               {UserKey, u"\\Software\\Ares\\Personal.Nickname\\#"}}},
    {9, kChatRoomInformation, {{UserKey, u"\\Software\\Ares\\ChatRoom.*", kValues}}},
    {10, kTorrentDownloadInformation, {{UserKey, u"\\Software\\Ares\\Torrents.Folder"}, {Local, u"\\Ares\\Data\\TorrentH.dat"}}},
    {11, kChannelName, {{Local, u"\\Ares\\Data\\ChatConf.txt"}}},
    {12, kPrivateMessage, {{UserKey, u"\\Software\\Ares\\PrivateMessage.*", kValues}}},
};
// The Roaming rows lie in a folder named Azureus, not Vuze. The Documents row must end in "\*", as
// the collector cuts off those two characters before it moves the folder to the profile: "\Vuze
// Downloads\*" is looked up as "\Vuze Downloads".
const Category kVuze[] = {
    {1, kDownloads, {{Documents, u"\\Vuze Downloads\\*"}}},
    {2, kTorrents, {{Roaming, u"\\Azureus\\torrents\\.torrent*", kEntries}}},
    {3, kLog, {{Roaming, u"\\Azureus\\logs\\*"}}},
    {4, kTransfers, {{Roaming, u"\\Azureus\\downloads.config*", kEntries}}},
    {5, kTemporaryFiles, {{Roaming, u"\\Azureus\\tmp\\*"}}},
    {6, kIpFilter, {{Roaming, u"\\Azureus\\ipfilter.cache"}, {Roaming, u"\\Azureus\\filters.config"}}},
    {7, kSettings, {{Roaming, u"\\Azureus\\azureus.config*", kEntries}}},
};
// The contents of share are listed under both Torrents and History. Last Open Folder names the
// whole BitComet.xml, so the category covers everything in that file and not just one setting.
const Category kBitComet[] = {
    {1, kDownloadInformation, {{Roaming, u"\\BitComet\\Downloads.xml*", kEntries}}},
    {2, kLastOpenFolder, {{Roaming, u"\\BitComet\\BitComet.xml"}}},
    {3, kTorrents, {{Roaming, u"\\BitComet\\torrents\\.torrent*", kEntries}, {Roaming, u"\\BitComet\\torrents\\.xml*", kEntries},
                    {Roaming, u"\\BitComet\\share\\*"}}},
    {4, kHistory, {{Roaming, u"\\BitComet\\archive\\my_history.xml"}, {Roaming, u"\\BitComet\\share\\*"},
                   {Roaming, u"\\BitComet\\archive\\my_history.db"}}},
};
// The folder's literals carry no leading "\" (the folder ends in one, see the preparation).
const Category kBitSpirit[] = {
    {1, kTorrents, {{AppPath, u"Torrent\\*"}}},
    {2, kSettings, {{AppPath, u"config\\user.ini"}}},
    {3, kCache, {{AppPath, u"cache\\*"}}},
    {4, kSavePath, {{AppPath, u"config\\savepath.txt"}}},
    {5, kUserPassword, {{AppPath, u"config\\password.bs2"}}},
    {6, kJobsInformation, {{AppPath, u"Jobs\\*"}}},
};
// Data is looked for both in .frostwire5 in the profile and in FrostWire under Roaming, so most
// changes to one row need its counterpart checked. Some locations serve two categories: libtorrent
// is under Incomplete Downloads and Download Information, and the profile's Torrent Data under
// Complete Downloads and Torrents.
const Category kFrostWire[] = {
    {1, kSettings, {{Profile, u"\\.frostwire5\\frostwire.props"}, {Roaming, u"\\FrostWire\\frostwire.props"}}},
    {2, kIncompleteDownloads, {{Documents, u"\\FrostWire\\Incomplete\\*"}, {Profile, u"\\.frostwire5\\libtorrent\\*"},
                               {Profile, u"\\FrostWire\\Incomplete\\*"}}},
    {3, kFrostWireComplete, {{Documents, u"\\FrostWire\\Torrent Data\\*"}, {Profile, u"\\FrostWire\\Torrent Data\\*"}}},
    {4, kTorrents, {{Documents, u"\\FrostWire\\Torrents\\*"}, {Profile, u"\\FrostWire\\Torrent Data\\*"},
                    {Profile, u"\\FrostWire\\Torrents\\*"}}},
    {5, kDownloadInformation, {{Profile, u"\\.frostwire5\\azureus\\downloads.config*", kEntries},
                               {Roaming, u"\\FrostWire\\azureus\\downloads.config*", kEntries},
                               {Profile, u"\\.frostwire5\\libtorrent\\*"}}},
    {6, kLog, {{Profile, u"\\.frostwire5\\azureus\\logs\\*"}, {Roaming, u"\\FrostWire\\azureus\\logs\\*"}}},
    {7, kTemporaryFiles, {{Profile, u"\\.frostwire5\\azureus\\tmp\\*"}, {Roaming, u"\\FrostWire\\azureus\\tmp\\*"}}},
    {8, kDevices, {{Documents, u"\\FrostWire\\From Device\\*"}}},
};
// Complete Downloads repeats the two .props files of Settings, so they belong to both categories.
// The Incomplete row has no client folder in its path: for the profile C:\Users\A it is
// C:\Users\A\Incomplete\*. The folder is "MP3 Rocket" with a space in the music folder, but
// "MP3Rocket" without one under Roaming.
const Category kMp3Rocket[] = {
    {1, kSettings, {{Roaming, u"\\MP3Rocket\\mp3rocket.props"}, {Roaming, u"\\MP3Rocket\\installation.props"}}},
    {2, kIncompleteDownloads, {{Profile, u"\\Incomplete\\*"}}},
    {3, kCompleteDownloads, {{Music, u"\\MP3 Rocket\\*"}, {Roaming, u"\\MP3Rocket\\mp3rocket.props"},
                             {Roaming, u"\\MP3Rocket\\installation.props"}}},
    {4, kTorrentFiles, {{Roaming, u"\\MP3Rocket\\.AppSpecialShare\\*"}}},
    {5, kTvImages, {{Roaming, u"\\MP3Rocket\\TVImages\\*"}}},
    {6, kVideos, {{Roaming, u"\\MP3Rocket\\video\\*"}}},
    {7, kImages, {{Roaming, u"\\MP3Rocket\\images\\*"}}},
};
// "Partial Downloads" keeps to the Partials folder: the profile's own download folder setting is
// not taken (it would name a folder to be emptied from another user's registry).
const Category kShareaza[] = {
    {1, kSearchHistory, {{Local, u"\\Shareaza\\shistory.im"}, {UserKey, u"\\Software\\Shareaza\\Shareaza\\Search\\Search.*", kValues}}},
    {2, kCompleteDownloads, {{Music, u"\\Shareaza\\*"}}},
    {3, kPlaylists, {{Local, u"\\Shareaza\\Data\\Playlists.db"}, {Roaming, u"\\Shareaza\\Data\\*"}}},
    {4, kLibrary, {{Local, u"\\Shareaza\\Data\\.db*", kEntries}, {Local, u"\\Shareaza\\Data\\BackUp\\.db*", kEntries},
                   {Music, u"\\Shareaza\\*"}, {Roaming, u"\\Shareaza\\Data\\*"}}},
    {5, kLogin, {{UserKey, u"\\Software\\Shareaza\\General\\login"}}},
    {6, kTemporaryFiles, {{Local, u"\\Shareaza\\Temp\\*"}}},
    {7, kPartialDownloads, {{Local, u"\\Shareaza\\Partials\\*"}}},
    {8, kImPicture, {{Local, u"\\Shareaza\\IMPictures\\*"}}},
    {9, kArtWork, {{Local, u"\\Shareaza\\Artwork\\*"}}},
    {10, kUserAccount, {{UserKey, u"\\Software\\Shareaza\\Users\\*"}, {Roaming, u"\\Shareaza\\Data\\Profile.xml"}}},
};
// Apart from the chat log folder, each row is a registry location below Software\Soulseek2\config.
// None has kValues, so each is passed on as an exact name, less its leading "\", and not as a
// pattern.
const Category kSoulseek[] = {
    {1, kChatRoom, {{UserKey, u"\\Software\\Soulseek2\\config\\chatrooms"}}},
    {2, kChatLogs, {{Documents, u"\\Soulseek Chat Logs\\*"}, {UserKey, u"\\Software\\Soulseek2\\config\\pchat"}}},
    {3, kLogin, {{UserKey, u"\\Software\\Soulseek2\\config\\login"}}},
    {4, kSharedFolder, {{UserKey, u"\\Software\\Soulseek2\\config\\shared"}}},
    {5, kSavingFolder, {{UserKey, u"\\Software\\Soulseek2\\config\\save"}}},
    {6, kSearch, {{UserKey, u"\\Software\\Soulseek2\\config\\search"}}},
    {7, kThingILike, {{UserKey, u"\\Software\\Soulseek2\\config\\rcmnd"}}},
    {8, kHotLists, {{UserKey, u"\\Software\\Soulseek2\\config\\hotlist"}}},
    {9, kWishlists, {{UserKey, u"\\Software\\Soulseek2\\config\\wishlist"}}},
    {10, kUserInformation, {{UserKey, u"\\Software\\Soulseek2\\config\\userinfo"}}},
    {11, kDownloadBanlists, {{UserKey, u"\\Software\\Soulseek2\\config\\dlbans"}}},
    {12, kIgnoreLists, {{UserKey, u"\\Software\\Soulseek2\\config\\ignores"}}},
};
// Each location under the install folder, then under its VirtualStore copy (see the preparation).
const Category kBlubster[] = {
    {1, kDownloadFolder, {{Install, u"\\My Shared Folder\\*"}}},
    {2, kSharedFolder, {{Install, u"\\MyFiles3.dat*", kEntries}}},
    {3, kSettings, {{Install, u"\\Settings.ini"}}},
    {4, kCache, {{Install, u"\\Cache.dat"}}},
    {5, kContacts, {{Install, u"\\contacts*", kEntries}}},
    {6, kDownloads, {{Install, u"\\downloads.dat"}}},
};

// ---- how each is found ----
constexpr uint64_t kHklm = kTraceHklm, kHkcu = kTraceHkcu;

// The command is read from the key's unnamed value and cut after "uTorrent.exe". That match heeds
// case, so the spelling in .cut must be the one the client registers.
const Candidate kUTorrentFound[] = {
    {.probe = Probe::Command, .root = kHkcu, .key = u"Software\\Classes\\uTorrent\\shell\\open\\command", .cut = u"uTorrent.exe"},
};
// .value is where the scan starts in sort order and .cut is the program looked for in each
// command. The machine's classes are tried before the running user's, and the second scan runs
// only if the first finds nothing.
const Candidate kAresFound[] = {
    {.probe = Probe::ClassScan, .root = kHklm, .key = u"Software\\Classes", .value = u"Ares", .cut = u"Ares.exe"},
    {.probe = Probe::ClassScan, .root = kHkcu, .key = u"Software\\Classes", .value = u"Ares", .cut = u"Ares.exe"},
};
// There is no suffix, so the value must itself be the full path of the program.
const Candidate kVuzeFound[] = {
    {.probe = Probe::Value, .root = kHkcu, .key = u"Software\\Azureus", .value = u"exec"},
};
const Candidate kBitCometFound[] = {
    {.probe = Probe::Value, .root = kHkcu, .key = u"Software\\BitComet", .suffix = u"\\BitComet.exe"},
};
// This reads the running user's hive and only decides whether the client counts as installed. The
// folder used for the categories is read again from each profile's own hive, so a profile can lack
// one even when this succeeds.
const Candidate kBitSpiritFound[] = {
    {.probe = Probe::Value, .root = kHkcu, .key = u"Software\\ByteLinker\\BitSpirit", .value = u"AppPath",
     .suffix = u"\\BitSpirit.exe"},
};
// .value is the text to find among the sub-keys of SOFTWARE; the program is then read from
// "command" below the sub-key found. Neither a suffix nor a cut is applied for this probe.
const Candidate kFrostWireFound[] = {
    {.probe = Probe::FindSubKey, .root = kHklm, .key = u"SOFTWARE", .value = u"FrostWire"},
};
// The registry key has a space in its name, the program file has none. The key's unnamed value
// gives the folder.
const Candidate kMp3RocketFound[] = {
    {.probe = Probe::Value, .root = kHklm, .key = u"SOFTWARE\\MP3 Rocket", .suffix = u"\\MP3Rocket.exe"},
};
// Tried from the top: the running user's folder plus the program name, then the App Paths entry,
// whose unnamed value is a full program path and so needs no suffix. The scan stands last, so the
// class keys are listed only when both single reads have failed.
const Candidate kShareazaFound[] = {
    {.probe = Probe::Value, .root = kHkcu, .key = u"SOFTWARE\\Shareaza", .value = u"home", .suffix = u"\\Shareaza.exe"},
    {.probe = Probe::Value, .root = kHklm, .key = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Shareaza.exe"},
    {.probe = Probe::ClassScan, .root = kHklm, .key = u"Software\\Classes", .value = u"Shareaza", .cut = u"Shareaza.exe"},
};
// The program is slsk.exe, which does not carry the client's name.
const Candidate kSoulseekFound[] = {
    {.probe = Probe::Value, .root = kHkcu, .key = u"Software\\Soulseek2", .value = u"InstallPath", .suffix = u"\\slsk.exe"},
};
// InstallDir is also what the preparation step reads to build this client's Install locations. If
// the key or value name changes here, it must change there too, or the client would be found
// without any locations.
const Candidate kBlubsterFound[] = {
    {.probe = Probe::Value, .root = kHklm, .key = u"SOFTWARE\\Blubster", .value = u"InstallDir", .suffix = u"\\Blubster.exe"},
};

// The rows' order is the order of the nodes. Ids run in steps of 1000, which leaves room for user
// nodes and category offsets, and the first and last equal the bounds given to TraceFamilyPolicy
// in the class. The two names, for the installed and the absent node, differ only for MP3 Rocket.
// Icon names are appended to a resource folder and must match its files exactly, spaces included.
// Only rows whose locations rest on AppPath or Install name a Prep; without it those folders would
// stay empty.
const Client kClients[] = {
    {u"UTorrent", u"UTorrent", 201000, u"Utorrent.ico", kUTorrentFound, kUTorrent},
    {u"Ares", u"Ares", 202000, u"Ares.ico", kAresFound, kAres},
    {u"Vuze", u"Vuze", 203000, u"Vuze.ico", kVuzeFound, kVuze},
    {u"BitCommet", u"BitCommet", 204000, u"Bit Commet.ico", kBitCometFound, kBitComet},
    {u"BitSpirits", u"BitSpirits", 205000, u"BitSpirit.ico", kBitSpiritFound, kBitSpirit, Prep::BitSpirit},
    {u"FrostWire", u"FrostWire", 206000, u"Frostwire.ico", kFrostWireFound, kFrostWire},
    {u"Mp3Rocket", u"MP3 Rocket", 208000, u"MP3-Rocket.ico", kMp3RocketFound, kMp3Rocket},
    {u"ShareZea", u"ShareZea", 209000, u"Shareaza.ico", kShareazaFound, kShareaza},
    {u"SoulSeek", u"SoulSeek", 210000, u"Soulseek.ico", kSoulseekFound, kSoulseek},
    {u"BlubSter", u"BlubSter", 211000, u"Blubster.ico", kBlubsterFound, kBlubster, Prep::Blubster},
};

} // namespace

// The span refers to the array itself, which lives as long as the program, so callers may keep
// references to its rows.
std::span<const Client> clients() { return kClients; }

} // namespace p2papps
