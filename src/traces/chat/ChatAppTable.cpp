/*
 * Holds the fixed item tables for Pidgin, ICQ and Skype, which the chat collector walks to build
 * its nodes. Each entry pairs an id offset with names per language and up to three locations, each
 * a base folder plus a text joined to it. Unfilled locations stay Base::None and add nothing. A %1
 * in a text is replaced by the ICQ account's name in the collector. The accessors return views of
 * static arrays, so a span stays valid for the whole run.
 */
#include "traces/chat/ChatAppTable.h"

#include <QtGlobal>

namespace chatapps {

namespace {

// The text is joined straight to the folder with no separator put in, so it has to begin with a
// backslash.
constexpr Location roaming(const char16_t *text) { return {Base::Roaming, text}; }
constexpr Location account(const char16_t *text) { return {Base::Account, text}; }

// Pidgin has no account level: these offsets count from the user node's id, and its collector
// reads only Base::Roaming entries, so another base here would add no location.
const Item kPidgin[] = {
    {1, {{u"Accounts", u"アカウント", u"Comptes", u"Konten", u"Cuentas", u"Conti", u"Rekeningen"}}, nullptr,
     {roaming(u"\\.purple\\accounts.xml")}},
    {2, {{u"Status", u"ステータス", u"Statut", nullptr, u"Estado", u"Stato", u"Status"}}, nullptr,
     {roaming(u"\\.purple\\status.xml")}},
    {3, {{u"Conversation", u"会話", nullptr, u"Unterhaltung", u"Conversación", u"Conversazione", u"Gesprek"}}, nullptr,
     {roaming(u"\\.purple\\logs\\*")}},
    {4, {{u"Pounces", u"通知", u"Alertes", u"Benachrichtigungen", u"Avisos", u"Avvisi", u"Meldingen"}}, nullptr,
     {roaming(u"\\.purple\\pounces.xml")}},
    {5, {{u"Icon", u"アイコン", u"Icône", u"Symbol", u"Icono", u"Icona", u"Pictogram"}}, nullptr,
     {roaming(u"\\.purple\\icon\\*"), roaming(u"\\.purple\\icons\\*")}},
    {6, {{u"Certificate", u"証明書", u"Certificat", u"Zertifikat", u"Certificado", u"Certificato", u"Certificaat"}}, nullptr,
     {roaming(u"\\.purple\\certificates\\*")}},
};

// ICQ names: the toolkit's translation, German from the literal.
const Item kIcqFolder[] = {
    {1, {{u"Contact List", nullptr, nullptr, u"Kontaktliste"}}, QT_TRANSLATE_NOOP("QObject", "Contact List"), {roaming(u"\\ICQ\\%1\\contacts\\*")}},
    {2, {{u"Message History", nullptr, nullptr, u"Nachrichtenverlauf"}}, QT_TRANSLATE_NOOP("QObject", "Message History"),
     {{Base::RoamingMatch, u"\\ICQ\\%1\\Messages.qdb*"}, roaming(u"\\ICQ\\%1\\archive\\*")}},
    {3, {{u"Received Files", nullptr, nullptr, u"Empfangene Dateien"}}, QT_TRANSLATE_NOOP("QObject", "Received Files"), {{Base::ReceivedFiles}, {Base::Profile, u"\\Downloads\\ICQ\\*"}}},
    {4, {{u"Login Information", nullptr, nullptr, u"Login-Informationen"}}, QT_TRANSLATE_NOOP("QObject", "Login Information"),
     {{Base::RoamingMatch, u"\\ICQ\\%1\\Owner.qdb*"}, {Base::RoamingMatch, u"\\ICQ\\Application.qdb*"},
      roaming(u"\\ICQ\\%1\\*")}},
};
// Login Information of a registry account: one item per matching key (collector's own).
const Item kIcqRegistry[] = {
    {1, {{u"Contact List", nullptr, nullptr, u"Kontaktliste"}}, QT_TRANSLATE_NOOP("QObject", "Contact List"), {roaming(u"\\ICQ-Profile\\%1\\clist6.txt")}},
    {2, {{u"Message History", nullptr, nullptr, u"Nachrichtenverlauf"}}, QT_TRANSLATE_NOOP("QObject", "Message History"), {roaming(u"\\ICQ-Profile\\Base\\ICQ\\%1\\*")}},
    {3, {{u"Received Files", nullptr, nullptr, u"Empfangene Dateien"}}, QT_TRANSLATE_NOOP("QObject", "Received Files"), {{Base::ReceivedFiles}, {Base::Profile, u"\\Downloads\\ICQ\\*"}}},
};

// Base::Account texts follow the account's full folder path. Offsets have to stay below 20, the id
// step between two accounts.
const Item kSkype[] = {
    {1, {{u"Chat History", nullptr, nullptr, u"Chat-Verlauf"}}, nullptr, {account(u"\\chatsync\\*")}},
    {2, {{u"Cache", u"キャッシュ", u"Cache", u"Zwischenspeicher", u"Caché ", u"Cache", u"Cache"}}, nullptr,
     {account(u"\\ecache\\*"), account(u"\\eascache.db"), account(u"\\media_messaging\\*")}},
    {3, {{u"Picture", nullptr, nullptr, u"Bild"}}, nullptr, {account(u"\\Pictures\\*")}},
    {4, {{u"Cookies"}}, nullptr, {account(u"\\httpfe\\cookies.dat")}},
    {5, {{u"Received Files", nullptr, nullptr, u"Empfangene Dateien"}}, nullptr,
     {roaming(u"\\Skype\\My Skype Received Files\\*")}},
    {6, {{u"Voicemail Files", nullptr, nullptr, u"Voice-Mail-Dateien"}}, nullptr, {account(u"\\voicemail\\*")}},
    {7, {{u"Settings", u"設定方法", u"Paramètres", u"Einstellungen", u"Configuración", u"Impostazioni", u"Instellingen"}},
     nullptr, {account(u"\\settings\\*")}},
};

} // namespace

std::span<const Item> pidginItems() { return kPidgin; }
// CollectIcq takes entry [3] by position to name the login items of registry accounts, so the
// order matters as well as the offsets.
std::span<const Item> icqFolderItems() { return kIcqFolder; }
// Offset 4 is left free because the collector gives it to the first matching login key.
std::span<const Item> icqRegistryItems() { return kIcqRegistry; }
std::span<const Item> skypeItems() { return kSkype; }

} // namespace chatapps
