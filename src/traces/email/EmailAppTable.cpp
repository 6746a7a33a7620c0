/*
 * Constant tables that tell the collector which files, folders and registry keys make up each item
 * of a mail profile. An Item row joins a number added to its parent node's id, a name in seven
 * languages and up to three locations, which are resolved in order against the folder and key of
 * one profile or identity. The texts are therefore suffixes with a leading backslash, not full
 * paths. Thunderbird's rows work differently: they have one English name and a list of candidates
 * that are tested on disk. The tables have static storage, so the spans and the reference handed
 * out below stay valid for the whole run.
 */
#include "traces/email/EmailAppTable.h"

namespace mailapps {

namespace {

// The text is glued to the folder as it stands, so "\In.mbx" below C:\D gives C:\D\In.mbx. A "*"
// as in "\Logs\*" is not expanded by the step; it stays part of the added location.
constexpr Location file(const char16_t *text) { return {Step::File, text}; }
// The part between the last backslash and the "*" is searched for in the file names: "\Sigs\.txt*"
// takes the files in Sigs whose name holds ".txt", such as a.txt.
constexpr Location files(const char16_t *text) { return {Step::MatchFiles, text}; }
// Matches like files(), but against sub-folders, and each hit is added with its contents.
constexpr Location folders(const char16_t *text) { return {Step::MatchFolders, text}; }
// The text goes onto a key relative to the user's SID, which is passed on separately. Only
// IncrediMail rows may use key steps, since both Eudora collectors leave the SID and key of their
// base empty.
constexpr Location key(const char16_t *text) { return {Step::Key, text}; }

// Shared by IncrediMail's row 6 and classic Eudora's row 5, so a changed wording shows up in both
// clients.
constexpr TraceNames kSignature{{u"Signature", u"署名", u"Signature", u"Signatur", u"Firma", u"Firma", u"Handtekening"}};
// Shared by IncrediMail's row 12 and the last row of the Thunderbird-based Eudora table; the
// classic Eudora table has its own entry with a different English spelling.
constexpr TraceNames kAllMail{{u"All Mail", u"すべてのメール", u"Tous les courriers", u"Alle E-Mails", u"Todo el correo",
                               u"Tutta la posta", u"Alle e-mail"}};
// Belongs to no row: it names an IncrediMail identity whose registry key gives no name.
constexpr TraceNames kDefaultIdentity{{u"Default", u"デフォルト", u"par défaut", u"Standard", u"Por defecto", u"Predefinito",
                                       u"Standaard"}};

// Below an identity: F its folder, K its key.
const Item kIncrediMail[] = {
    {1, {{u"INBOX MAILS", u"受信メール", u"Boîte de réception", u"Posteingang Mail", u"Buzón de entrada", u"Posta in arrivo",
          u"Inbox Mail"}},
     {file(u"\\Message Store\\Inbox.imm"), folders(u"\\Message Store\\Messages\\*")}},
    {2, {{u"JUNK MAILS", u"迷惑メール", u"Courriers indésirables", u"Junk-Mail", u"Correo no deseado", u"Posta indesiderata",
          u"Ongewenste e-mail"}},
     {file(u"\\Message Store\\JunkMail.imm"), folders(u"\\Message Store\\Messages\\*")}},
    {3, {{u"Sent Items", u"送信済みアイテム", u"Éléments envoyés", u"Gesendete Elemente", u"Elementos enviados",
          u"Posta inviata", u"Verzonden items"}},
     {file(u"\\Message Store\\Sent Items.imm"), folders(u"\\Message Store\\Messages\\*")}},
    {4, {{u"Deleted Items", u"削除済みアイテム", u"Éléments supprimés", u"Gelöschte Elemente", u"Elementos eliminados",
          u"Posta eliminata", u"Verwijderde items"}},
     {file(u"\\Message Store\\Messages\\*"), folders(u"\\Message Store\\*")}},
    {5, {{u"Logs", u"ログ", u"Journaux", u"Protokolle", u"Registros", u"Log", u"Logboeken"}}, {file(u"\\Logs\\*")}},
    {6, kSignature, {{Step::SubKeyFolders, u"\\Signatures", u"\\Signature\\"}, key(u"\\Signatures\\*")}},
    {7, {{u"Accounts", u"アカウント", u"Comptes", u"Konten", u"Cuentas", u"Account", u"Accounts"}}, {key(u"\\*")}},
    {8, {{u"Addressbook", u"アドレス帳", u"Carnet d'adresses", u"Adressbuch", u"Libreta de direcciones", u"Rubrica",
          u"Adresboek"}},
     {file(u"\\AddressBook\\*")}},
    {9, {{u"ATTACHMENT", u"添付ファイル", u"Pièces jointes", u"Anhänge", u"Archivos adjuntos", u"Allegati", u"Bijlagen"}},
     {file(u"\\Message Store\\Attachments\\*")}},
    {10, {{u"Senders list", u"送信者リスト", u"Liste des expéditeurs", u"Absenderliste", u"Lista de remitentes",
           u"Elenco mittenti", u"Afzenderslijst"}},
     {file(u"\\ApprovedSenders.dat")}},
    {11, {{u"Blocked messages list", u"ブロックされたメッセージのリスト", u"Liste des messages bloqués",
           u"Liste blockierter Nachrichten", u"Lista de mensajes bloqueados", u"Elenco messaggi bloccati",
           u"Lijst met geblokkeerde berichten"}},
     {{Step::SubKeyKeys, u"\\Rules"}}},
    {12, kAllMail, {file(u"\\Message Store\\*")}},
};

// In the classic data folder (and again in its VirtualStore twin).
const Item kEudoraClassic[] = {
    {1, {{u"Inbox", u"受信トレイ", u"Boîte de réception", u"Posteingang", u"Bandeja de entrada", u"Posta in arrivo", nullptr}},
     {file(u"\\In.mbx"), file(u"\\In.toc")}},
    {2, {{u"Outbox", u"送信トレイ", u"Boîte d'envoi", u"Postausgang", u"Bandeja de salida", u"Posta in uscita", nullptr}},
     {file(u"\\Out.mbx"), file(u"\\Out.toc")}},
    {3, {{u"Trash", u"ゴミ箱", u"Corbeille", u"Papierkorb", u"Papelera", u"Cestino", u"Prullenbak"}},
     {file(u"\\Trash.mbx"), file(u"\\Trash.toc")}},
    {4, {{u"Log", u"ログ", u"Journal", u"Protokoll", u"Registro", u"Registro", nullptr}}, {file(u"\\eudora.log")}},
    {5, kSignature, {files(u"\\Sigs\\.txt*")}},
    {6, {{u"Cache", u"キャッシュ", nullptr, u"Zwischenspeicher", u"Caché", nullptr, nullptr}},
     {file(u"\\EudPriv\\Ads\\AdCache\\*")}},
    {7, {{u"Temporary", u"一時ファイル", u"Temporaire", u"Temporär", u"Temporal", u"Temporaneo", u"Tijdelijk"}},
     {file(u"\\Plugins\\Esp\\Temp\\*")}},
    {8, {{u"NickName", u"ニックネーム", u"Surnom", nullptr, u"Apodo", u"Soprannome", u"Bijnaam"}},
     {files(u"\\Nickname\\.txt*"), files(u"\\Nickname\\.toc*")}},
    {9, {{u"Mail Filters", u"メールフィルター", u"Filtres de courrier", u"E-Mail-Filter", u"Filtros de correo",
          u"Filtri di posta", u"E-mailfilters"}},
     {file(u"\\Filters.pce")}},
    {10, {{u"Attachment", u"添付ファイル", u"Pièce jointe", u"Anhang", u"Archivo adjunto", u"Allegato", u"Bijlage"}},
     {file(u"\\attach\\*")}},
    {11, {{u"Account setting", u"アカウント設定", u"Paramètres du compte", u"Kontoeinstellungen",
           u"Configuración de la cuenta", u"Impostazioni account", u"Accountinstellingen"}},
     {file(u"\\Eudora.ini")}},
    {12, {{u"Email History", u"メール履歴", u"Historique des e-mails", u"E-Mail-Verlauf", u"Historial de correo",
           u"Cronologia e-mail", u"E-mailgeschiedenis"}},
     {file(u"\\History.lst")}},
    {13, {{u"All MAIL", u"すべてのメール", u"Tous les courriers", u"Alle E-Mails", u"Todo el correo", u"Tutta la posta",
           u"Alle e-mail"}},
     {files(u"\\.toc*"), files(u"\\.mbx*")}},
};

// In a Thunderbird-based profile folder; the listed folders are every folder below its ImapMail.
const Item kEudoraMozilla[] = {
    {1, {{u"Address Book", u"アドレス帳", u"Carnet d'adresses", u"Adressbuch", u"Libreta de direcciones", u"Rubrica",
          u"Adresboek"}},
     {file(u"\\abook.mab"), file(u"\\history.mab")}},
    {2, {{u"Save Password", u"保存されたパスワード", u"Mots de passe enregistrés", u"Gespeicherte Passwörter",
          u"Contraseñas guardadas", u"Password salvate", u"Opgeslagen wachtwoorden"}},
     {file(u"\\signons.sqlite")}},
    {3, {{u"Account Setting", u"アカウント設定", u"Paramètres du compte", u"Kontoeinstellungen",
          u"Configuración de la cuenta", u"Impostazioni account", u"Accountinstellingen"}},
     {file(u"\\prefs.js")}},
    {4, {{u"Inbox Mail", u"受信メール", u"Courrier reçu", u"Posteingang", u"Correo recibido", u"Posta in arrivo",
          u"Inbox e-mail"}},
     {{Step::ListedMatchFiles, u"\\INBOX*"}}},
    {5, {{u"Send Mail", u"送信メール", u"Courrier envoyé", u"Gesendete E-Mails", u"Correo enviado", u"Posta inviata",
          u"Verzonden e-mail"}},
     {{Step::ListedMatchFiles, u"\\Sent*"}}},
    {6, {{u"Trash Mail", u"ゴミ箱のメール", u"Courrier supprimé", u"Papierkorb-E-Mails", u"Correo eliminado",
          u"Posta cestinata", u"Verwijderde e-mail"}},
     {{Step::ListedMatchFiles, u"\\Trash*"}}},
    {7, {{u"Mail Filter", u"メールフィルター", u"Filtre de courrier", u"E-Mail-Filter", u"Filtro de correo", u"Filtro di posta",
          nullptr}},
     {{Step::ListedFile, u"\\msgFilterRules.dat"}}},
    {8, kAllMail, {{Step::ListedFile, u"\\*"}}},
};

// logins.db is where this host's Thunderbird keeps its saved logins.
const ThunderbirdGroup kThunderbird[] = {
    {1, u"Address Book", false, {u"\\abook.mab", u"\\history.mab", u"\\abook.sqlite", u"\\history.sqlite"}},
    {2, u"Save Password", false, {u"\\logins.json", u"\\key4.db", u"\\key3.db", u"\\logins.db"}},
    {3, u"Account Setting", false, {u"\\prefs.js"}},
    {4, u"Inbox Mail", true, {u"\\Mail"}},
};

} // namespace

// Offsets are added to the identity's node id, and those ids can be just 20 apart, so an offset
// must be unique in the table and stay below 20. The rows overlap: the first three take the same
// sub-folders of Message Store\Messages and row 12 takes the whole store, so one location can
// occur under several items.
std::span<const Item> incrediMailItems() { return kIncrediMail; }
// These rows use file steps only and may run twice for one item, first on the data folder and then
// on its VirtualStore copy. The limit of 20 on offsets holds here too.
std::span<const Item> eudoraClassicItems() { return kEudoraClassic; }
// Rows 1 to 3 start from the profile folder itself. Rows 4 to 8 start from the listed sub-folders,
// so the list must be filled before these rows are resolved; with an empty list they add no
// location.
std::span<const Item> eudoraMozillaItems() { return kEudoraMozilla; }
// Offsets here are added to ten times the profile's id, unlike those of the Item tables. The
// longest row fills four of the five candidate places, and the null after the last one ends the
// search.
std::span<const ThunderbirdGroup> thunderbirdGroups() { return kThunderbird; }
// Hands out all the languages, so the wording is chosen only when a name is needed.
const TraceNames &defaultIdentity() { return kDefaultIdentity; }

} // namespace mailapps
