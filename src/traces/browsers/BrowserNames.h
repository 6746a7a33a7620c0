#pragma once
#include "traces/TraceNames.h"

// The names of the browser nodes and trace items in the seven languages.
namespace browsernames {

extern const TraceNames kDefault, kCookies, kTemporaryFiles, kHistory, kBookmarks, kDownloadHistory,
    kHomepageSettings, kSavedLogins, kSessionRestore, kMostVisited;
// Firefox and SeaMonkey
extern const TraceNames kHistoryAndSearch, kAutoFillformFirefox, kThumbnail, kOpenedPages, kAddressBook,
    kPermissions, kMailAndOther;
// Opera, Safari, SeaMonkey
extern const TraceNames kAutoFillForm, kTypedUrls, kOperaNotes, kImages, kWidgets, kBlockedSites, kOperaSetting,
    kOperaMail, kSpeedDial, kRecentSearches, kTopSites;
// Internet Explorer
extern const TraceNames kFavorites, kPopupBlocker, kTrustedSites, kManagedSite, kTypeUrl, kAutoCompleteForm,
    kHomePage, kLastSession;
// A browser profile left out while its browser has it open.
extern const TraceNames kRunning;

} // namespace browsernames
