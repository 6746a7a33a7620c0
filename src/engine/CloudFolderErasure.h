#pragma once
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// Erasure of a cloud account through the local folder its client keeps in sync (OneDrive,
// Dropbox): filler files that take the account's free space and are removed again, and the
// emptying of the folder for a whole-account erasure. Every step looks at the stop request
// before it begins; fillers never outlive a run that ended, however it ended, and those of a
// run that was cut off (the program ended meanwhile) go at the next run.
namespace cloudfolder {

enum class Provider { OneDrive, Dropbox };
enum class Outcome { Completed, Stopped, Failed };

inline constexpr int64_t kBlockBytes = 1024;
inline constexpr int64_t kBlocksPerFiller = 102400;
inline constexpr int kProgressIntervalMs = 40;

struct Hooks {
    std::function<bool()> stopRequested;               // none: never stopped
    std::function<void(int64_t bytesWritten)> progress; // at most every 40 ms, and at the end
    std::function<void(int ms)> pause;                  // none: sleeps, stopping early on a stop
};

struct FillResult {
    Outcome outcome = Outcome::Failed;
    int64_t written = 0;     // filler bytes written (whole KiB blocks)
    QStringList fillers;     // names made, all removed again
    QString problem;         // why it failed (English, for the process log)
};

// "$$VELQTEMP_<n>.tmp", and whether a name is one.
QString fillerName(int number);
bool isFillerName(const QString &name);

// The one rule of what a whole-account erasure keeps: for Dropbox the top-level entry named
// "PC" (the computer's backed-up folders; Windows names, so any case), nothing below anything
// else, and no other name ("PCB" is not "PC").
bool isKeptEntry(Provider provider, const QString &relativePath);

// Writes total bytes of fillers (whole KiB blocks, 102,400 to a file) into the folder, waits
// for the client to take them up, then removes them. A filler that cannot be made or written
// (a full disk) fails the stage; nothing to write (total below one block) fails it too: no
// space was erased.
FillResult fillFolder(const QString &folder, Provider provider, int64_t total, const Hooks &hooks);

// Removes every filler directly in the folder; true when none is left.
bool removeFillers(const QString &folder);
// Removes the fillers of runs that were cut off (recorded while a stage writes them): at every
// start of the program and of a cloud erasure. While a filler stage of any program runs,
// nothing is removed (its fillers are not left over) and the records stay for a later start.
void removeLeftFillers();

// The Dropbox client ended (its program and its updater, with their children) so that it
// sends nothing of what the erasure does in the folder; it is not started again. After it was
// ended, a pause of 2 s (hooks.pause) lets it let go of the folder.
enum class ClientStop { NotTried, Stopped, NotRunning, Failed };
struct ClientStopResult {
    ClientStop state = ClientStop::NotTried;
    QString problem;   // what the system said when it could not be ended
};
ClientStopResult stopDropboxClient(const Hooks &hooks);

struct EmptyResult {
    int removed = 0;
    int failed = 0;      // entries that could not be removed
    bool stopped = false;
};
// Removes everything below the folder but what isKeptEntry keeps (the folder itself stays).
// Links are removed as links, never followed; another file system below it is not entered.
EmptyResult emptyFolder(const QString &folder, Provider provider, const std::function<bool()> &stopRequested);

// Overwrites every file below the folder in place with zeros, keeping its size, but what
// isKeptEntry keeps; links are not followed. False when a file could not be overwritten or on
// a stop.
bool zeroFiles(const QString &folder, Provider provider, const std::function<bool()> &stopRequested);

// Removes the files of a client's working folder below the account folder (".tmp.driveupload",
// ".dropbox.cache"): directly in it, or in all its sub-folders; folders stay.
void clearWorkingFiles(const QString &folder, bool recursive);

} // namespace cloudfolder
