/*
 * Holds the fixed list of system traces as data: each row pairs an item id and its names in seven
 * languages with up to two steps that say where the trace lies. The small helpers build steps of
 * the common shapes, so a row shows only what differs. Nothing is looked up here; the collector
 * walks the rows in order, picks a name, and resolves each step against a profile, a machine
 * folder or a registry value. A step's base decides which of its other fields are read.
 */
#include "traces/system/SystemTraceTable.h"

namespace systemtable {

namespace {

// These two numbers must equal what SystemTraces::FamilyOfBuild returns. A step tagged with a
// number that function never yields would be skipped silently on every system. Builds below 2196
// give family 0 there, so tagged steps drop out and untagged ones stay.
constexpr int32_t kXp = 41001;      // builds 2196 to 5999
// A trace that moved between the families gets one step for each. For Cryptnet URL Cache, build
// 2600 takes only the step below the roaming folder, and build 7601 only the one below the local
// folder.
constexpr int32_t kVista = 41002;   // builds from 6000 on


// The base must lie between Local and RecentRebased in the enum, because that range is what makes
// the collector repeat the step for each profile. The text starts with a backslash since it is
// joined to the folder without a separator. Family 0 applies on any build.
constexpr Step profileDir(Base base, const char16_t *text, int32_t family = 0) { return Step{base, family, text}; }
// The key is relative to the profile's own hive, which the collector picks by the profile's SID,
// so unlike the folder texts it has no leading backslash. The step carries no family and runs on
// any build.
constexpr Step userKey(const char16_t *key) { return Step{Base::Sid, 0, key}; }
// Runs once for the machine instead of once per profile. There is no family argument, which is why
// the Windows Error Report row spells out its CommonAppData step in full: that one is limited to
// the later family.
constexpr Step machineDir(Base base, const char16_t *text) { return Step{base, 0, text}; }
// The location is not known here but read from HKEY_LOCAL_MACHINE at collection time. The suffix
// is added after environment variables are expanded: a MinidumpDir of "%SystemRoot%\Minidump"
// becomes "C:\Windows\Minidump\*" when Windows is in C:\Windows. DumpFile names a file, so it
// needs no suffix.
constexpr Step hklmValue(const char16_t *key, const char16_t *value, const char16_t *suffix = nullptr)
{
    return Step{Base::HklmValue, 0, key, value, suffix};
}
// Adds the files found below the folder, not the folder itself. The extension is not part of the
// step: the find mode implies it, Files standing for ".log" in any case and FilesCaseSensitive for
// ".db" in exactly that case. The two null fields are value and suffix, which only HklmValue steps
// read.
constexpr Step found(Base base, const char16_t *folder, Find find, bool recursive)
{
    return Step{base, 0, folder, nullptr, nullptr, find, recursive};
}

// Row order is the order in which the items are created. The ids rise but have a gap at 608000, so
// an id can't be worked out from a row's position. A row with one step leaves the second at
// Base::None, which ends its list; a third step needs a larger array in Row. Neighbouring
// per-profile steps are collected together, profile by profile, while a machine step after them,
// as in Windows Error Report, runs once when all profiles are done.
const Row kRows[] = {
    {601000, {{u"Recycle Bin ", u"ごみ箱 ", u"Corbeille ", u"Papierkorb ", u"Papelera de reciclaje ", u"Cestino ", u"Prullenbak "}},
     {Step{Base::RecycleBin}}},
    {602000, {{u"Memory Dumps", u"メモリダンプ", u"Vidages mémoire", u"Speicherabbilder", u"Volcados de memoria", u"Dump di memoria", u"Geheugendumps"}},
     {hklmValue(u"SYSTEM\\CurrentControlSet\\Control\\CrashControl", u"DumpFile"),
      hklmValue(u"SYSTEM\\CurrentControlSet\\Control\\CrashControl", u"MinidumpDir", u"\\*")}},
    {603000, {{u"Feed Cache", u"フィードキャッシュ", u"Cache des flux", u"Feed-Cache", u"Caché de fuentes", u"Cache dei feed", u"Feedcache"}},
     {profileDir(Base::Local, u"\\Microsoft\\Feeds\\*", kVista), profileDir(Base::Local, u"\\Microsoft\\Feeds Cache\\*", kVista)}},
    {604000, {{u"Cryptnet URL Cache", u"Cryptnet URLキャッシュ", u"Cache d'URL Cryptnet", u"Cryptnet-URL-Cache", u"Caché de URL de Cryptnet", u"Cache URL Cryptnet", u"Cryptnet URL-cache"}},
     {profileDir(Base::Roaming, u"\\Microsoft\\CryptnetUrlCache\\*", kXp), profileDir(Base::Local, u"\\Microsoft\\CryptnetUrlCache\\*", kVista)}},
    {605000, {{u"Windows Error Report", u"Windowsエラー報告", u"Rapport d'erreurs Windows", u"Windows-Fehlerbericht", u"Informe de errores de Windows", u"Segnalazione errori di Windows", u"Windows-foutrapport"}},
     {profileDir(Base::Local, u"\\Microsoft\\Windows\\WER\\*", kVista), Step{Base::CommonAppData, kVista, u"\\Microsoft\\Windows\\WER\\*"}}},
    {606000, {{u"MAP Network Drive MRU", u"MAPネットワークドライブMRU", u"MRU du lecteur réseau MAP", u"MAP Netzlaufwerk MRU", u"MAP Network Drive MRU", u"MRU unità di rete MAP", u"MAP netwerk station MRU"}},
     {userKey(u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Map Network Drive MRU\\*")}},
    {607000, {{u"Windows User Assists MRU", u"WindowsユーザーアシストMRU", u"MRU de l'assistance utilisateur Windows", u"Windows-Benutzerassistent MRU", u"MRU de asistencia al usuario de Windows", u"MRU assistenza utente di Windows", u"Windows gebruikersassistentie MRU"}},
     {userKey(u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\UserAssist")}},
    {609000, {{u"Windows Update Information", u"Windows Update情報", u"Informations Windows Update", u"Windows Update-Informationen", u"Información de Windows Update", u"Informazioni di Windows Update", u"Windows Update-informatie"}},
     {machineDir(Base::Windows, u"\\SoftwareDistribution")}},
    {610000, {{u"Windows Explorer Stream MRU", u"WindowsエクスプローラーストリームMRU", u"Windows Explorer Stream MRU", u"Windows Explorer Stream MRU", u"MRU del Explorador de Windows", u"MRU flusso di Windows Explorer", u"Windows Verkenner Stream MRU"}},
     {userKey(u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StreamMRU\\*")}},
    {611000, {{u"Regedit Last Opened Key", u"Regeditで最後に開いたキー", u"Dernière clé ouverte dans Regedit", u"Zuletzt in Regedit geöffneter Schlüssel", u"Última clave abierta en Regedit", u"Ultima chiave aperta in Regedit", u"Laatst geopende sleutel in Regedit"}},
     {userKey(u"Software\\Microsoft\\Windows\\CurrentVersion\\Applets\\Regedit")}},
    {612000, {{u"System Tray Past Item Notification", u"システムトレイの過去の通知項目", u"Anciennes notifications de la zone de notification", u"Frühere Benachrichtigungen im Infobereich", u"Notificaciones anteriores de la bandeja del sistema", u"Notifiche precedenti dell'area di notifica", u"Eerdere meldingen in het systeemvak"}},
     {userKey(u"Software\\Classes\\Local Settings\\Software\\Microsoft\\Windows\\CurrentVersion\\TrayNotify\\*")}},
    {613000, {{u"Saved Search Folder", u"保存された検索フォルダー", u"Dossier des recherches enregistrées", u"Ordner gespeicherter Suchvorgänge", u"Carpeta de búsquedas guardadas", u"Cartella ricerche salvate", u"Map met opgeslagen zoekopdrachten"}},
     {profileDir(Base::Profile, u"\\Searches\\*", kVista)}},
    {614000, {{u"List of Most Recently Used Files and Folders", u"最近使用したファイルとフォルダーの一覧", u"Liste des fichiers et dossiers récemment utilisés", u"Liste der zuletzt verwendeten Dateien und Ordner", u"Lista de archivos y carpetas usados recientemente", u"Elenco di file e cartelle usati di recente", u"Lijst met recent gebruikte bestanden en mappen"}},
     {userKey(u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32\\*")}},
    {615000, {{u"Typed Program List from Run Command", u"[ファイル名を指定して実行]で入力したプログラムの一覧", u"Liste des programmes saisis dans Exécuter", u"Liste der im Ausführen-Dialog eingegebenen Programme", u"Lista de programas escritos en Ejecutar", u"Elenco dei programmi digitati in Esegui", u"Lijst met programma's getypt in Uitvoeren"}},
     {userKey(u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RunMRU\\*")}},
    {616000, {{u"Windows Temporary Files", u"Windowsの一時ファイル", u"Fichiers temporaires de Windows", u"Temporäre Windows-Dateien", u"Archivos temporales de Windows", u"File temporanei di Windows", u"Tijdelijke Windows-bestanden"}},
     {machineDir(Base::Windows, u"\\Temp\\*")}},
    {617000, {{u"Windows Event Log", u"Windowsイベントログ", u"Journal des événements Windows", u"Windows-Ereignisprotokoll", u"Registro de eventos de Windows", u"Registro eventi di Windows", u"Windows-gebeurtenislogboek"}},
     {hklmValue(u"SYSTEM\\CurrentControlSet\\services\\eventlog\\Application", u"File")}},
    {618000, {{u"Start Menu Programs and Favorites Menu Order", u"スタートメニューのプログラムとお気に入りの並び順", u"Ordre des programmes du menu Démarrer et des favoris", u"Reihenfolge der Startmenüprogramme und Favoriten", u"Orden de los programas del menú Inicio y de Favoritos", u"Ordine dei programmi del menu Start e dei Preferiti", u"Volgorde van Startmenu-programma's en Favorieten"}},
     {userKey(u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\MenuOrder\\*")}},
    {619000, {{u"History of Desktop Background List", u"デスクトップの背景の履歴", u"Historique des arrière-plans du Bureau", u"Verlauf der Desktophintergründe", u"Historial de fondos de escritorio", u"Cronologia degli sfondi del desktop", u"Geschiedenis van bureaubladachtergronden"}},
     {userKey(u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Wallpapers\\Images\\*")}},
    {620000, {{u"Recent Documents", u"最近使ったドキュメント", u"Documents récents", u"Zuletzt verwendete Dokumente", u"Documentos recientes", u"Documenti recenti", u"Recente documenten"}},
     {Step{Base::RecentRebased}, userKey(u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RecentDocs\\*")}},
    {621000, {{u"Cached Fonts", u"キャッシュされたフォント", u"Polices en cache", u"Zwischengespeicherte Schriftarten", u"Fuentes en caché", u"Caratteri nella cache", u"Gecachte lettertypen"}},
     {machineDir(Base::System, u"\\FNTCACHE.DAT")}},
    {622000, {{u"Diagnostic Log", u"診断ログ", u"Journal de diagnostic", u"Diagnoseprotokoll", u"Registro de diagnóstico", u"Registro diagnostico", u"Diagnostisch logboek"}},
     {found(Base::Windows, u"\\debug", Find::Files, true)}},
    {623000, {{u"Microsoft Dot Net Log", u"Microsoft .NETログ", u"Journal Microsoft .NET", u"Microsoft .NET-Protokoll", u"Registro de Microsoft .NET", u"Registro di Microsoft .NET", u"Microsoft .NET-logboek"}},
     {found(Base::Windows, u"\\Microsoft.NET", Find::Files, true)}},
    {624000, {{u"Service Setup Log", u"サービスセットアップログ", u"Journal d'installation des services", u"Dienst-Setupprotokoll", u"Registro de instalación de servicios", u"Registro di installazione dei servizi", u"Logboek van service-installatie"}},
     {found(Base::Windows, u"", Find::Files, false)}},
    {625000, {{u"System History", u"システム履歴", u"Historique du système", u"Systemverlauf", u"Historial del sistema", u"Cronologia di sistema", u"Systeemgeschiedenis"}},
     {machineDir(Base::Windows, u"\\pchealth\\helpctr\\DataColl*")}},
    {626000, {{u"Task View History", u"タスクビューの履歴", u"Historique de la vue des tâches", u"Verlauf der Aktivitätsanzeige", u"Historial de la vista de tareas", u"Cronologia di Visualizzazione attività", u"Geschiedenis van Taakweergave"}},
     {found(Base::UserLocalAppData, u"\\ConnectedDevicesPlatform", Find::FilesCaseSensitive, true)}},
};

} // namespace

// The span refers to an array with static storage, so callers may keep it without copying the
// rows.
std::span<const Row> rows() { return kRows; }

} // namespace systemtable
