#pragma once
#include "app/ProtectedPaths.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>

// The walk below a chosen folder as its erasure takes it: every file, hidden and system ones
// included, every folder, hidden ones entered; a link is one entry of its own (size 0) and is
// never followed; a protected sub-tree or file (as the erasure judges it) is left out. The Files
// & Folders page counts with it and the erasure list is expanded with it, so the two agree.
namespace selectionwalk {

struct Tally {
    int64_t folders = 0;      // folders below the chosen one
    int64_t files = 0;        // files and links
    int64_t bytes = 0;        // sizes of the files (links count 0)
    int64_t leftOut = 0;      // protected folders and files not taken (a folder with its content)
    bool stopped = false;     // the stop flag ended the walk early
};

// Called for each file or link taken, in walk order (depth first, names without case).
using FileSink = std::function<void(const QString &path, int64_t size)>;

// The rules as they judge a list of the given origin (the service's facts when it exists).
PathRuleFacts factsFor(int eraseOrigin);

// Walks below folder (not the folder itself). Without onFile only the figures are wanted and
// several threads share the walk. stop, when given, is polled between entries.
Tally walk(const PathRuleFacts &facts, const QString &folder, const FileSink &onFile = {},
           const std::atomic<bool> *stop = nullptr);

// Search & Erase: the files below root whose names match a term, hidden files and folders
// neither listed nor entered, protected matches (also those inside a protected folder) left out
// and counted in *leftOut: the search refuses only when every match was protected. A term with "*" or
// "?" is a wildcard pattern for the whole name, any other term is contained in the name; both
// without case; empty terms match nothing. Matches come term by term, each in walk order.
QStringList findByName(const PathRuleFacts &facts, const QString &root, const QStringList &terms,
                       int64_t *leftOut = nullptr, const std::atomic<bool> *stop = nullptr);

// True when a name matches one search term (the rule above).
bool nameMatches(const QString &name, const QString &term);

} // namespace selectionwalk
