/*
 * Holds the fixed tables that say which files, folders and registry keys make up each browser's
 * trace items. Small constexpr builders write the steps, so that a row reads as an offset, a name
 * and a list of places, and one accessor per browser hands its table out as a span. Nothing here
 * touches the disk or the registry: InternetTraces walks the rows in order, resolves each step
 * against one profile's folders, and gives the item the id of its parent node plus the offset.
 * Offsets must therefore differ within a table.
 */
#include "traces/browsers/BrowserItemTable.h"

#include "traces/browsers/BrowserNames.h"

using namespace browsernames;

namespace browsertable {

namespace {

using platform::Csidl;

// The text is put straight behind the base, so it must begin with a backslash. The last name up to
// its star is a prefix compared without regard to case: "\Cookies*" takes "Cookies" and
// "Cookies-journal", while "\Sessions\*" has an empty prefix and takes each file of that folder
// that is not a link.
constexpr Step files(const char16_t *t, Base b = Base::Profile) { return Step{Kind::Files, b, t}; }
// The exception is a prefix as well: "\LOG*" takes "LOG", "LOG.old" and "Login Data", and the
// exception "login" then drops the last one. Only a Files step hands it on.
constexpr Step filesExcept(const char16_t *t, const char16_t *except) { return Step{Kind::Files, Base::Profile, t, nullptr, except}; }
// A folder found is added with its contents: for "\Cache*" a folder "Cache" becomes
// "<profile>\Cache\*". Files that match are passed over.
constexpr Step folders(const char16_t *t, Base b = Base::Profile) { return Step{Kind::Folders, b, t}; }
// The text goes on as it stands, star included; unlike files and folders it is not matched against
// a directory listing.
constexpr Step add(const char16_t *t, Base b = Base::Profile) { return Step{Kind::Add, b, t}; }
// The R and L forms serve the browsers whose collector fills in no profile folder. A step with the
// default base would add nothing for them, because an empty base ends the step.
constexpr Step filesR(const char16_t *t) { return files(t, Base::Roaming); }
constexpr Step foldersR(const char16_t *t) { return folders(t, Base::Roaming); }
constexpr Step foldersL(const char16_t *t) { return folders(t, Base::Local); }
constexpr Step addR(const char16_t *t) { return add(t, Base::Roaming); }
constexpr Step addL(const char16_t *t) { return add(t, Base::Local); }
// Step is filled by position, so the nulls keep the places of text, pattern and except; a new
// field in the middle of Step would shift these values.
constexpr Step special(Csidl f) { return Step{Kind::SpecialFolder, Base::None, nullptr, nullptr, nullptr, f}; }
// Base::None, since the folder is the machine's and not the user's: each user's item gets the same
// files.
constexpr Step programData(const char16_t *t) { return Step{Kind::ProgramData, Base::None, t}; }
// The first character of the text is cut off before the key is joined to the user's SID, so it has
// to be a backslash.
constexpr Step userKey(const char16_t *t) { return Step{Kind::UserKey, Base::None, t}; }
// Here the backslash stays, as the joint behind the SID: "<sid>" and "\Software\..." give
// "<sid>\Software\...". A profile whose SID does not begin with "S-1-" gets nothing from this
// step.
constexpr Step values(const char16_t *key, const char16_t *pattern) { return Step{Kind::ValuePattern, Base::None, key, pattern}; }
// The pattern may stand anywhere in a sub-key's name and in any case. It needs the same kind of
// SID as values.
constexpr Step subKeys(const char16_t *key, const char16_t *pattern) { return Step{Kind::SubKeyPattern, Base::None, key, pattern}; }
// The span does not own its steps, so a group has to be an array that lives as long as the table.
// Csidl::Desktop only fills the place before the last member; a Group step does not read it.
constexpr Step group(std::span<const Step> g) { return Step{Kind::Group, Base::None, nullptr, nullptr, nullptr, Csidl::Desktop, g}; }

// Chrome's "\LOG*" also matches "Login Data" (saved passwords): the download item never takes
// the login files; the login item names them as files ("\Login Data\*" would find nothing).
const Item kChrome[] = {
    {1, &kCookies, {files(u"\\Cookies*"), add(u"\\Local Storage\\*"), files(u"\\Origin Bound Certs*")}},
    {2, &kTemporaryFiles, {folders(u"\\Cache*"), files(u"\\Cache*"), files(u"\\Cookies*"), add(u"\\Local Storage\\*"),
                           files(u"\\Origin Bound Certs*")}},
    {3, &kHistory, {files(u"\\History*"), files(u"\\Network Action Predictor\\*"), files(u"\\Shortcuts*"), add(u"\\Pepper Data\\*"),
                    add(u"\\Sessions\\*"), files(u"\\Sessions\\*")}},
    {4, &kBookmarks, {files(u"\\Bookmarks"), files(u"\\Cookies*"), add(u"\\Bookmarks"), add(u"\\Network\\*"), add(u"\\Bookmarks.bak"),
                      files(u"\\Origin Bound Certs*")}},
    {5, &kDownloadHistory, {files(u"\\History*"), files(u"\\Network Action Predictor\\*"), files(u"\\Shortcuts*"),
                            add(u"\\Pepper Data\\*"), filesExcept(u"\\LOG*", u"login"), add(u"\\Download Service\\*"),
                            add(u"\\shared_proto_db\\*"), files(u"\\.log*")}},
    {6, &kHomepageSettings, {files(u"\\Web Data*"), add(u"\\Preferences"), add(u"\\Secure Preferences")}},
    {7, &kSavedLogins, {files(u"\\Web Data*"), files(u"\\Login Data*"), files(u"\\Cookies*"), add(u"\\Local Storage\\*"),
                        files(u"\\Origin Bound Certs*")}, true},
    {8, &kSessionRestore, {add(u"\\Current Session"), add(u"\\Current Tabs"), add(u"\\Last Session"), add(u"\\Last Tabs"),
                           add(u"\\Preferences*"), add(u"\\Sessions*"), files(u"\\Sessions*")}},
    {9, &kMostVisited, {add(u"\\Local Storage\\*"), files(u"\\Favicons*"), files(u"\\Top Sites*"), files(u"\\History*")}},
};

// Resolved against one profile folder at a time, like the Chrome table. "\Bookmarks" has no star,
// so the whole name is the prefix and "Bookmarks.bak" is taken with it.
const Item kEdge[] = {
    {1, &kCookies, {files(u"\\Cookies*"), add(u"\\Local Storage\\*"), files(u"\\Origin Bound Certs*")}},
    {2, &kTemporaryFiles, {folders(u"\\Cache*")}},
    {3, &kHistory, {files(u"\\History*"), files(u"\\Network Action Predictor\\*"), files(u"\\Shortcuts*"), files(u"\\Sessions\\*"),
                    add(u"\\Pepper Data\\*")}},
    {4, &kBookmarks, {files(u"\\Bookmarks"), files(u"\\Network\\*")}},
    {5, &kDownloadHistory, {files(u"\\History*"), files(u"\\Network Action Predictor\\*"), files(u"\\Shortcuts*"),
                            add(u"\\Pepper Data\\*"), files(u"\\.log*"), add(u"\\CURRENT")}},
    {6, &kHomepageSettings, {files(u"\\Web Data*"), add(u"\\Preferences"), add(u"\\Secure Preferences")}},
    {7, &kSavedLogins, {files(u"\\Web Data*"), files(u"\\Login Data*")}, true},
    {8, &kSessionRestore, {add(u"\\Current Session"), add(u"\\Current Tabs"), add(u"\\Last Session"), add(u"\\Last Tabs"),
                           files(u"\\Preferences*")}},
    {9, &kMostVisited, {add(u"\\Local Storage\\*"), files(u"\\Favicons*"), files(u"\\Top Sites*")}},
};

// A macro and not a constant, because only literals standing side by side are joined into one
// string at compile time.
#define OS u"\\Opera Software\\Opera Stable"
// Two layouts stand side by side, "\Opera\Opera" and "\Opera Software\Opera Stable", the second
// also with a "Default" folder in it. The items hang directly below the user node and no profile
// folder is filled in, so each step must name Roaming or Local.
const Item kOpera[] = {
    {1, &kCookies, {addR(u"\\Opera\\Opera\\cookies4.dat"), filesR(OS u"\\Cookies*"), filesR(OS u"\\Origin Bound Certs*")}},
    {2, &kTemporaryFiles, {foldersL(u"\\Opera\\Opera\\cache*"), foldersL(OS u"\\cache*"), foldersR(OS u"\\GPUCache*"),
                           addR(OS u"\\old_GPUCache_000\\*"), addR(OS u"\\ShaderCache\\*"), addR(OS u"\\GrShaderCache\\*")}},
    {3, &kHistory, {addR(u"\\Opera\\Opera\\global_history.dat"), filesR(OS u"\\History*"), filesR(OS u"\\Sessions\\Tabs*"),
                    filesR(OS u"\\Default\\History*"), filesR(OS u"\\Default\\Sessions\\Tabs*")}},
    {4, &kBookmarks, {addR(u"\\Opera\\Opera\\bookmarks.adr"), filesR(OS u"\\Bookmarks*"), filesR(OS u"\\Default\\Bookmarks*")}},
    {5, &kDownloadHistory, {addR(u"\\Opera\\Opera\\download.dat"), filesR(OS u"\\History*"), filesR(OS u"\\.log*"), addR(OS u"\\CURRENT"),
                            addR(OS u"\\shared_proto_db\\*"), addR(OS u"\\Default\\shared_proto_db\\*")}},
    {6, &kAutoFillForm, {filesR(OS u"\\Web Data*"), addR(u"\\Opera\\Opera\\cookies4.dat"), filesR(OS u"\\Cookies*"),
                         filesR(OS u"\\Origin Bound Certs*")}},
    {7, &kSessionRestore, {addR(u"\\Opera\\Opera\\Sessions\\*"), filesR(OS u"\\Sessions\\Session*"), addR(OS u"\\Session Storage\\*"),
                           addR(OS u"\\Default\\Sessions\\Session*"), addR(OS u"\\Default\\Session Storage\\*")}},
    {8, &kSavedLogins, {addR(u"\\Opera\\Opera\\wand.dat"), filesR(OS u"\\Login Data*"), filesR(OS u"\\Default\\Login Data"),
                        filesR(OS u"\\Default\\Web Data")}, true},
    {9, &kTypedUrls, {addR(u"\\Opera\\Opera\\typed_history.xml")}},
    {10, &kOperaNotes, {addR(u"\\Opera\\Opera\\notes.adr")}},
    {11, &kImages, {addL(u"\\Opera\\Opera\\icons\\*"), filesR(OS u"\\thumbnails.db*")}},
    {12, &kWidgets, {addL(u"\\Opera\\Opera\\widgets\\*")}},
    {13, &kBlockedSites, {addR(u"\\Opera\\Opera\\urlfilter.ini")}},
    {14, &kOperaSetting, {addR(OS u"\\Preferences"), addR(u"\\Opera\\Opera\\operaprefs.ini")}},
    {15, &kOperaMail, {addL(u"\\Opera\\Opera\\mail\\*")}},
    {16, &kSpeedDial, {addR(u"\\Opera\\Opera\\opthumb.dat"), addR(u"\\Opera\\Opera\\speeddial.ini"), addL(u"\\Opera\\Opera\\thumbnails\\*"),
                       filesR(OS u"\\favorites.db*"), filesR(OS u"\\thumbnails.db*"), filesR(OS u"\\stash.db*"),
                       addR(u"\\Opera\\Opera\\bookmarks.adr"), filesR(OS u"\\Bookmarks*"), addR(OS u"\\Preferences"),
                       addR(u"\\Opera\\Opera\\operaprefs.ini"), addR(OS u"\\Local Storage\\*")}},
    {17, &kMostVisited, {filesR(OS u"\\Top Sites*"), addR(OS u"\\Visited Links"), filesR(OS u"\\Favicons*")}},
};
#undef OS

// Current releases keep saved logins in logins.db with the key in key4.db.
const Item kFirefox[] = {
    {1, &kCookies, {files(u"\\cookies.sqlite*"), folders(u"\\times.json"), add(u"\\downloads.sqlite")}},
    {2, &kTemporaryFiles, {folders(u"\\Cache*"), add(u"\\downloads.sqlite")}},
    {3, &kHistoryAndSearch, {files(u"\\places.sqlite*"), add(u"\\downloads.sqlite")}},
    {4, &kBookmarks, {files(u"\\places.sqlite*"), folders(u"\\BookmarkBackups*"), add(u"\\downloads.sqlite")}},
    {5, &kDownloadHistory, {files(u"\\places.sqlite*"), add(u"\\downloads.sqlite")}},
    {6, &kAutoFillformFirefox, {add(u"\\formhistory.sqlite")}},
    {7, &kSavedLogins, {add(u"\\signons.sqlite"), add(u"\\logins.json"), add(u"\\logins-backup.json"), add(u"\\logins.db"),
                        add(u"\\key4.db")}, true},
    {8, &kSessionRestore, {files(u"\\Session*"), folders(u"\\Session*"), add(u"\\downloads.sqlite")}},
    {9, &kThumbnail, {files(u"\\Session*"), files(u"\\places.sqlite*"), add(u"\\thumbnails\\*"), add(u"\\prefs.js")}},
};

// The temporary files use the second folder, the profile's twin below Local; when a profile has
// none, that step adds nothing. Offsets reach 13 and must stay below 20, the room one profile node
// has for its items.
const Item kSeaMonkey[] = {
    {1, &kCookies, {add(u"\\cookies.sqlite")}},
    {2, &kTemporaryFiles, {add(u"\\*", Base::Second)}},
    {3, &kHistory, {files(u"\\places.sqlite*"), add(u"\\history.mab")}},
    {4, &kBookmarks, {add(u"\\bookmarks.html"), add(u"\\bookmarkbackups\\*"), add(u"\\favicons.sqlite"), files(u"\\places.sqlite*"),
                      add(u"\\history.mab")}},
    {5, &kDownloadHistory, {add(u"\\downloads.sqlite"), add(u"\\downloads.json")}},
    {6, &kAutoFillForm, {add(u"\\formhistory.sqlite")}},
    {7, &kTypedUrls, {add(u"\\urlbarhistory.sqlite")}},
    {8, &kSavedLogins, {add(u"\\signons.sqlite"), add(u"\\logins.json"), add(u"\\logins.db"), add(u"\\key4.db")}, true},
    {9, &kOpenedPages, {files(u"\\places.sqlite*"), add(u"\\abook.mab")}},
    {10, &kAddressBook, {add(u"\\abook.mab")}},
    {11, &kPermissions, {add(u"\\permissions.sqlite")}},
    {12, &kSessionRestore, {add(u"\\sessionstore.json"), add(u"\\sessionstore.bak")}},
    {13, &kMailAndOther, {folders(u"\\Mail*"), add(u"\\prefs.js")}},
};

// Covers Safari's main folder only; "\Apple Computer\Preferences" lies beside it and is written
// out in the rows that need it.
#define AS u"\\Apple Computer\\Safari"
// Each step is an Add, so no directory is listed for this table. A file may stand in several rows,
// as "History.plist" does in History and in Top Sites, because each item has a location list of
// its own.
const Item kSafari[] = {
    {1, &kCookies, {addR(AS u"\\Cookies\\cookies*")}},
    {2, &kTemporaryFiles, {addL(AS u"\\Cache.db"), addL(AS u"\\LocalStorage\\*"), addL(AS u"\\History\\*"), addL(AS u"\\SafeBrowsing.db"),
                           addL(AS u"\\WebpageIcons.db")}},
    {3, &kHistory, {addR(AS u"\\History.plist")}},
    {4, &kBookmarks, {addR(AS u"\\Bookmarks.plist")}},
    {5, &kDownloadHistory, {addR(AS u"\\Downloads.plist")}},
    {6, &kAutoFillForm, {addR(u"\\Apple Computer\\Preferences\\keychain.plist")}},
    {7, &kRecentSearches, {addR(u"\\Apple Computer\\Preferences\\*")}},
    {8, &kSessionRestore, {addR(AS u"\\LastSession.plist")}},
    {9, &kTopSites, {addR(AS u"\\TopSites.plist"), addR(AS u"\\Bookmarks.plist"), addR(AS u"\\LastSession.plist"),
                     addR(AS u"\\History.plist"), addL(AS u"\\History\\*"), addL(AS u"\\Webpage Previews\\*"),
                     addL(AS u"\\WebpageIcons.db")}},
};
#undef AS

// Shared by the cookies, temporary files and home page items, so a step changed here changes all
// three. The shell folder is moved onto the profile at hand; the other steps start from that
// profile's own Local folder.
constexpr Step kCookieGroup[] = {special(Csidl::Cookies), addL(u"\\Microsoft\\Windows\\INetCookies\\*"),
                                 addL(u"\\Packages\\windows_ie_ac_001\\AC\\INetCookies\\*"),
                                 addL(u"\\Packages\\windows_ie_ac_001\\AC\\Microsoft\\Internet Explorer\\DOMStore\\*")};
// Shared by the temporary files and home page items. The fixed places are listed even when the
// shell folder cannot be moved onto the profile, since that step alone is then left out.
constexpr Step kCacheGroup[] = {special(Csidl::InternetCache), addL(u"\\Microsoft\\Windows\\WebCache\\*"),
                                addL(u"\\Packages\\windows_ie_ac_001\\AC\\INetCache\\*"), addL(u"\\Microsoft\\Windows\\INetCache\\*")};
// Shared by the history and home page items. The last two steps do not depend on the user, so with
// several users the same machine-wide files turn up below each of them.
constexpr Step kHistoryGroup[] = {special(Csidl::History), addL(u"\\Microsoft\\Internet Explorer\\imagestore\\*"),
                                  addL(u"\\Microsoft\\Internet Explorer\\Tiles\\*"),
                                  programData(u"\\Microsoft\\Search\\Data\\Applications\\Windows\\.log*"),
                                  programData(u"\\Microsoft\\Search\\Data\\Applications\\Windows\\.edb*")};

// Begins with a backslash because the key steps count on one, whether they cut it off or use it as
// the joint behind the SID.
#define IE u"\\Software\\Microsoft\\Internet Explorer"
// The only table with registry and shell folder steps, so its collector must fill in the SID and
// the profile's root folder beside Roaming and Local. Home Page mixes the kinds: two value
// patterns on "Main", the sub-keys with "Protected" in their names, the three groups and one key.
const Item kInternetExplorer[] = {
    {1, &kCookies, {group(kCookieGroup)}},
    {2, &kTemporaryFiles, {group(kCookieGroup), group(kCacheGroup)}},
    {3, &kFavorites, {special(Csidl::Favorites)}},
    {4, &kHistory, {group(kHistoryGroup)}},
    {5, &kDownloadHistory, {addR(u"\\Microsoft\\Windows\\IEDownloadHistory\\*"), addL(u"\\Microsoft\\Windows\\IEDownloadHistory\\*")}},
    {6, &kPopupBlocker, {userKey(IE u"\\New Windows\\Allow\\*")}},
    {7, &kTrustedSites, {userKey(u"\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\ZoneMap\\*")}},
    {8, &kManagedSite, {userKey(u"\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\P3P\\History\\*")}},
    {9, &kTypeUrl, {userKey(IE u"\\TypedURLs\\*")}},
    {10, &kAutoCompleteForm, {userKey(IE u"\\IntelliForms\\*"), addL(u"\\Microsoft\\Vault\\*")}},
    {11, &kHomePage, {values(IE u"\\Main", u"Start Page"), values(IE u"\\Main", u"Search Page"), subKeys(IE, u"Protected"),
                      group(kCookieGroup), group(kCacheGroup), group(kHistoryGroup), userKey(IE u"\\TabbedBrowsing\\NewTabPage\\*")}},
    {12, &kLastSession, {addL(u"\\Microsoft\\Internet Explorer\\Recovery\\*")}},
};
#undef IE

} // namespace

// The span points at a table of static storage, so it stays valid for the whole run and callers
// need not copy it.
std::span<const Item> chrome() { return kChrome; }
std::span<const Item> edge() { return kEdge; }
// Opera, Safari and Internet Explorer are walked once per user, the other four once per browser
// profile; that decides which bases their steps may use.
std::span<const Item> opera() { return kOpera; }
std::span<const Item> firefox() { return kFirefox; }
std::span<const Item> seaMonkey() { return kSeaMonkey; }
std::span<const Item> safari() { return kSafari; }
std::span<const Item> internetExplorer() { return kInternetExplorer; }

} // namespace browsertable
