#pragma once
#include "app/ErasureItem.h"

#include <QString>
#include <functional>

// Erases a registry item: overwrites one value with a blank, deletes one value, or removes a
// key with everything below it, as the item's path asks. Paths that begin with a user SID are
// opened under HKEY_USERS, whatever the item's root.
class RegistryErasure {
public:
    // What a registry item's path asks for.
    struct Target {
        enum Action { Invalid, OverwriteValue, DeleteValue, RemoveKey };
        Action action = Invalid;
        QString keyPath;              // below the root ("S-1-..." paths below HKEY_USERS)
        QString valueName;
    };

    struct Job {
        ErasureRootKey hKey;
        QString path;
        QString valueName;            // the value's own name when the item carries it
    };

    struct Hooks {
        std::function<bool()> stopRequested;
        // A value was overwritten or deleted, or a key removed (progress).
        std::function<void(const QString &fullPath)> done;
    };

    enum class Outcome { Erased, Invalid, Stopped, Failed };

    struct Result {
        Outcome outcome = Outcome::Failed;
        bool ok() const { return outcome == Outcome::Erased; }
    };

    static Result Run(const Job &job, const Hooks &hooks);

    // valueName: the value's own name when the item carries it (it may hold "\", "#" or "*");
    // the item then always deletes exactly that value. Without it the path's form decides:
    // "key\name\#" overwrites that value with a blank, "key\*" removes the key tree,
    // "key\name" deletes the value. A value literally named "*" or "#" is carried by name.
    static Target ParseItemPath(const QString &path, const QString &valueName);

    enum ValueMode { OverwriteNamedValue = 0, DeleteEveryValue = 1, DeleteNamedValue = 2 };
    // False when a value could not be written or deleted, the key could not be opened (other
    // than missing) or queried, or a stop came first.
    static bool EraseValues(ErasureRootKey hKey, const QString &keyPath, const QString &name, int mode,
                            const Hooks &hooks);
    // Sub-keys deepest first, then the key's values, then the key. False when anything stayed.
    static bool EraseSubkeys(ErasureRootKey hKey, const QString &keyPath, const Hooks &hooks);
};
