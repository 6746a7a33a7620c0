/*
 * Defines the display texts of the browser nodes and trace items, one constant per name with its
 * translations. A text's place in the braces is its language, so each row must keep all seven
 * places. The item tables store only the addresses of these constants, and the text is picked when
 * a node is made. The header's extern declarations give these const objects external linkage; a
 * name defined here without one could not be used by the tables.
 */
#include "traces/browsers/BrowserNames.h"

namespace browsernames {

// English, Japanese, French, German, Spanish, Italian, Dutch
const TraceNames kDefault{{u"Default", u"デフォルト", u"par défaut", u"Standard", u"Por defecto", u"Predefinito", u"Standaard"}};
// Used in the tables of all seven browsers, so a new wording shows below each of them.
const TraceNames kCookies{{u"Cookies", u"クッキー", u"Cookies", u"Cookies", u"Cookies", u"Cookie", u"Cookies"}};
// The literals hold accents and Japanese characters directly, so the file has to be saved in the
// encoding the compiler reads it in, or the texts come out garbled.
const TraceNames kTemporaryFiles{{u"Temporary Internet Files", u"インターネット一時ファイル", u"Fichier Internet temporaire",
                                  u"Temporäre Internetdatei", u"Archivo temporal de Internet", u"File Internet temporanei",
                                  u"Tijdelijk internetbestand"}};
// Firefox's table has kHistoryAndSearch in place of this one; the other six use it.
const TraceNames kHistory{{u"History", u"履歴", u"Historique", u"Verlauf", u"Historial", u"Cronologia", u"Geschiedenis"}};
// Internet Explorer's table has kFavorites instead.
const TraceNames kBookmarks{{u"Bookmarks", u"ブックマーク", u"Signets", u"Lesezeichen", u"Marcadores", u"Segnalibri", u"Bladwijzers"}};
const TraceNames kDownloadHistory{{u"Download History", u"ダウンロード履歴", u"Historique des téléchargements", u"Downloadverlauf",
                                   u"Historial de descargas", u"Cronologia download", u"Downloadgeschiedenis"}};
// For Chrome and Edge; Internet Explorer has a text of its own in kHomePage.
const TraceNames kHomepageSettings{{u"Homepage & Other-Setting", u"ホームページとその他の設定", u"Page d'accueil et autres paramètres",
                                    u"Startseite & andere Einstellungen", u"Página de inicio y otros ajustes",
                                    u"Pagina iniziale e altre impostazioni", u"Startpagina en andere instellingen"}};
// Beside naming the node, this text goes into the message told when none of an item's login files
// is there. The message takes pick(0), a fixed place, whatever language the nodes are shown in.
const TraceNames kSavedLogins{{u"Saved Login & Passwords", u"ログインとパスワードの保存", u"Connexion et mot de passe enregistrés",
                               u"Gespeicherte Anmeldung & Passwort", u"Inicio de sesión y contraseña guardados",
                               u"Accesso e password salvati", u"Opgeslagen login en wachtwoord"}};
// Internet Explorer's table has kLastSession instead.
const TraceNames kSessionRestore{{u"Session Restore", u"セッションの復元", u"Restauration de session", u"Sitzungswiederherstellung",
                                  u"Restauración de sesión", u"Ripristino sessione", u"Sessieherstel"}};
// For Chrome, Edge and Opera; Safari has kTopSites.
const TraceNames kMostVisited{{u"Most Visted History", u"最も多く訪問した履歴", u"Historique des pages les plus visitées",
                               u"Meist besuchter Verlauf", u"Historial más visitado", u"Cronologia più visitata",
                               u"Meest bezochte geschiedenis"}};

const TraceNames kHistoryAndSearch{{u"History & Search History", u"履歴と検索履歴", u"Historique et historique des recherches",
                                    u"Verlauf & Suchverlauf", u"Historial e historial de búsqueda",
                                    u"Cronologia e cronologia delle ricerche", u"Geschiedenis en zoekgeschiedenis"}};
// Differs from kAutoFillForm in the English text alone, "Auto Fillform" against "Auto FillForm".
// The other six texts are the same, so a change to a translation belongs in both.
const TraceNames kAutoFillformFirefox{{u"Auto Fillform", u"オートフィルフォーム", u"Remplissage automatique des formulaires",
                                       u"Formular automatisch ausfüllen", u"Relleno automático de formularios",
                                       u"Compilazione automatica del modulo", u"Automatisch formulier vullen"}};
const TraceNames kThumbnail{{u"Thumbnail", u"サムネイル", u"Vignette", u"Miniaturansicht", u"Miniatura", u"Miniatura", u"Miniatuur"}};
// This row and the next three are used by SeaMonkey's table alone.
const TraceNames kOpenedPages{{u"Opened Pages & Search Key", u"開いたページと検索キー", u"Pages ouvertes et clé de recherche",
                               u"Geöffnete Seiten & Suchbegriff", u"Páginas abiertas y clave de búsqueda",
                               u"Pagine aperte e chiave di ricerca", u"Geopende pagina's en zoeksleutel"}};
const TraceNames kAddressBook{{u"Address BookInfo", u"アドレス帳情報", u"Informations du carnet d'adresses", u"Adressbuchinformationen",
                               u"Información de la libreta de direcciones", u"Informazioni della rubrica", u"Adresboekgegevens"}};
const TraceNames kPermissions{{u"Permission Settings", u"許可設定", u"Paramètres d'autorisation", u"Berechtigungseinstellungen",
                               u"Configuración de permisos", u"Impostazioni dei permessi", u"Machtigingsinstellingen"}};
const TraceNames kMailAndOther{{u"Mail And Other Data", u"メールとその他のデータ", u"Courrier et autres données", u"E-Mail und andere Daten",
                                u"Correo y otros datos", u"Posta e altri dati", u"E-mail en andere gegevens"}};

// Shared by Opera, SeaMonkey and Safari, so its wording must not name one of them.
const TraceNames kAutoFillForm{{u"Auto FillForm", u"オートフィルフォーム", u"Remplissage automatique des formulaires",
                                u"Formular automatisch ausfüllen", u"Relleno automático de formularios",
                                u"Compilazione automatica del modulo", u"Automatisch formulier vullen"}};
// For Opera and SeaMonkey. Internet Explorer's kTypeUrl has the same six translations under
// another English text; keep the two in step.
const TraceNames kTypedUrls{{u"Typed URL's", u"入力されたURL", u"URL tapée", u"Eingegebene URL", u"URLs escritas", u"URL digitati", u"Getypte URL"}};
const TraceNames kOperaNotes{{u"Opera Notes", u"Operaメモ", u"Notes Opera", u"Opera-Notizen", u"Notas de Opera", u"Note di Opera", u"Opera-notities"}};
// The null holds the French place. Without it "Bilder" would become the French text and each later
// one would move up a language.
const TraceNames kImages{{u"Images", u"画像", nullptr, u"Bilder", u"Imágenes", u"Immagini", u"Afbeeldingen"}};
// Only English, Japanese and Italian have a text; the nulls before "Widget" keep it in the sixth
// place, which is Italian.
const TraceNames kWidgets{{u"Widgets", u"ウィジェット", nullptr, nullptr, nullptr, u"Widget", nullptr}};
const TraceNames kBlockedSites{{u"Blocked Sites", u"ブロックされたサイト", u"Sites bloqués", u"Blockierte Seiten", u"Sitios bloqueados",
                                u"Siti bloccati", u"Geblokkeerde sites"}};
const TraceNames kOperaSetting{{u"Opera Setting", u"Opera設定", u"Paramètres d'Opera", u"Opera-Einstellungen", u"Configuración de Opera",
                                u"Impostazioni di Opera", u"Opera-instellingen"}};
// Built like kWidgets: the Italian text is sixth only because the nulls before it are written out.
const TraceNames kOperaMail{{u"Opera Mail", u"Operaメール", nullptr, nullptr, nullptr, u"Posta di Opera", nullptr}};
const TraceNames kSpeedDial{{u"Thumbnail  And Speed Dial", u"サムネイルダイヤルとスキップダイヤル", u"Vignettes et cadrans en relief",
                             u"Thumbnail und Speed Dial", u"Marcación en miniatura y en paso", u"Miniature e quadrante sdoppiato",
                             u"Thumbnail en Speed Dial"}};
const TraceNames kRecentSearches{{u"Recent Searches", u"最近の検索", u"Recherches récentes", u"Aktuelle Suchanfragen",
                                  u"Búsquedas recientes", u"Ricerche recenti", u"Recente zoekopdrachten"}};
const TraceNames kTopSites{{u"Top Sites", u"トップサイト", u"meilleurs sites", u"Top-Webseiten", u"mejores sitios", u"migliori siti", u"top websites"}};

// This row and those down to kLastSession serve Internet Explorer's table alone.
const TraceNames kFavorites{{u"Favorites", u"お気に入り", u"Favoris", u"Favoriten", u"Favoritos", u"Preferiti", u"Favorieten"}};
const TraceNames kPopupBlocker{{u"Popup Blocker", u"ポップアップブロッカー", u"Bloqueur de popup", u"Popup Blocker",
                                u"Bloqueador de ventanas emergentes", u"Blocco popup", u"Pop-up Blokkering"}};
const TraceNames kTrustedSites{{u"Trusted & Restricted Site", u"信頼済みサイトと制限付きサイト", u"Sites de confiance et sensibles",
                                u"Vertrauenswürdige & eingeschränkte Sites", u"Sitios de confianza y restringidos",
                                u"Siti attendibili e con restrizioni", u"Vertrouwde en beperkte sites"}};
const TraceNames kManagedSite{{u"Managed Site", u"管理されたサイト", u"Site géré", u"Verwaltete Site", u"Sitio administrado",
                               u"Sito gestito", u"Beheerde site"}};
const TraceNames kTypeUrl{{u"Type Url", u"入力されたURL", u"URL tapée", u"Eingegebene URL", u"URLs escritas", u"URL digitati", u"Getypte URL"}};
const TraceNames kAutoCompleteForm{{u"Auto Complete Form", u"オートコンプリートフォーム", u"Saisie semi-automatique des formulaires",
                                    u"Formular-AutoVervollständigen", u"Autocompletar formularios",
                                    u"Completamento automatico moduli", u"Formulieren automatisch aanvullen"}};
const TraceNames kHomePage{{u"Home Page", u"ホームページ", u"Page d'accueil", u"Hauptseite", u"Página de inicio", u"Pagina iniziale", u"Startpagina"}};
const TraceNames kLastSession{{u"Last Browsing Session", u"前回の閲覧セッション", u"Dernière session de navigation",
                               u"Letzte Browsersitzung", u"Última sesión de navegación", u"Ultima sessione di navigazione",
                               u"Laatste browsesessie"}};

// Not an item name: addProfile sets it in brackets behind the upper-cased profile name, as in
// "DEFAULT (the browser is running)". A text here should therefore read on in lower case and
// without a full stop.
const TraceNames kRunning{{u"the browser is running", u"ブラウザーが実行中です", u"le navigateur est en cours d'exécution",
                           u"der Browser läuft", u"el navegador se está ejecutando", u"il browser è in esecuzione",
                           u"de browser is actief"}};

} // namespace browsernames
