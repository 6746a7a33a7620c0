/*
 * Turns selected paths into a linked list of erasure items and, once a process has ended, sums up
 * how its items came out. The erasurelist functions work on a ListState whose references point at
 * the caller's fields; the service's methods build one over their own members for each call, so
 * the functions write straight into the service. AddListedPath refuses a protected path or hands
 * it to addFileFolder, which sends it to the registry or the file system, and both ways end in
 * appendItem, where the items are made. The list owns its items until clear deletes them.
 */
#include "app/ErasureItemList.h"
#include "app/AppDiagnostics.h"
#include "app/ErasureList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/Navigation.h"
#include "app/SelectionWalk.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/TestEvents.h"
#include "platform/WinPath.h"

#include <QCoreApplication>

namespace erasurelist {
namespace {

namespace fs = platform::fs;

// Registry enumeration buffers of the listing: value and key names in characters, data in bytes.
constexpr uint32_t kNameChars = 512;
constexpr uint32_t kDataBytes = 4096;

// Adds the size before appending, because appendItem copies the total into the item: files of 100
// and 50 bytes get running totals of 100 and 150, and a folder item after them gets 150 again.
void appendFile(ListState &list, const QString &category, const QString &path, int64_t size)
{
    list.totalItemBytes += size;
    appendItem(list, category, std::nullopt, path, size, ErasureItem::KindFile, list.origin);
}

// Size of an entry as listed: a link counts 0, since only the link itself is removed.
int64_t listedSize(const QString &path, uint32_t attrs)
{
    if (attrs & fs::kAttrReparsePoint)
        return 0;
    const int64_t size = fs::fileSize(path);
    // A negative size would lower the list's byte total, so it counts as 0.
    return size < 0 ? 0 : size;
}

// A directory that is a reparse point, such as a junction, is not real here: it is listed as one
// entry of size 0 and not walked into.
bool isRealFolder(uint32_t attrs)
{
    return (attrs & fs::kAttrDirectory) && !(attrs & fs::kAttrReparsePoint);
}

// Keeps overlapping selections apart: a file picked on its own and met again in the walk of its
// folder gets one item, and its bytes enter the total once.
void appendListedFile(ListState &list, const QString &category, const QString &path, int64_t size)
{
    if (list.listed.has(path))
        return;
    appendFile(list, category, path, size);
}


} // namespace

QString addingCategory()
{
    return QCoreApplication::translate("KestrovaFileEraser", "Adding File/Folder...");
}

// Makes no check for duplicates and does not add size to totalItemBytes; a caller that needs
// either does it first. The returned pointer is borrowed and dangles after clear.
ErasureItem *appendItem(ListState &list, const QString &category, ErasureRootKey hKey, const QString &path,
                        int64_t size, int kind, int origin)
{
    auto *item = new ErasureItem;
    item->m_category = category;
    item->m_hKey = hKey;
    item->m_path = path;
    item->m_size = size;
    item->m_kind = kind;
    item->m_origin = origin;
    item->m_runningTotal = list.totalItemBytes;
    item->m_algorithm = list.algorithm;
    item->m_verification = list.verification;
    if (!list.head) {
        list.head = item;
        list.tail = item;
    } else {
        list.tail->m_next = item;
        list.tail = item;
    }
    // Registry paths stay out of listed, which answers for files and folders only. The flag marks
    // a folder, so that covers can also answer for paths inside it.
    if (kind == ErasureItem::KindFile || kind == ErasureItem::KindFolder)
        list.listed.add(path, kind == ErasureItem::KindFolder);
    list.selectedPaths.append(path);
    qCDebug(lcApp) << "PAth" << path;
    testevents::emitEvent(QStringLiteral("listed"), path);
    return item;
}

ErasureItem *appendRefusedItem(ListState &list, const QString &path, const QString &reason)
{
    QString shown = path;
    for (QChar &c : shown)
        if (c.category() == QChar::Other_Control)
            c = QChar(QChar::ReplacementCharacter);
    // Tests the replaced form because that is what appendItem stores; with the raw path, a
    // repeated refusal of a name holding a control character would not be recognised.
    if (list.listed.covers(shown))
        return nullptr;
    // Goes past appendFile with size 0, so the byte total stays as it is. The path still enters
    // listed, and refusing it again yields nullptr.
    ErasureItem *item = appendItem(list, addingCategory(), std::nullopt, shown, 0, ErasureItem::KindFile, list.origin);
    item->m_refusal = reason;
    return item;
}

QString stripWildcardSuffix(const QString &path)
{
    QString p = path;
    // The longer suffix is tried first: "D:\a\*" must become "D:\a", not "D:\a\". "D:\a*" also
    // gives "D:\a", while "D:\*.txt" is unchanged because its star is not last.
    if (p.endsWith(QStringLiteral("\\*")))
        p.chop(2);
    else if (p.endsWith(u'*'))
        p.chop(1);
    return p;
}

bool acceptsFile(const QString &path)
{
    return !path.isEmpty();
}

bool addFileFolder(ListState &list, const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString p = stripWildcardSuffix(path);
    const QString category = addingCategory();
    // A registry path is told by this prefix alone and has to branch off before the file system is
    // asked for attributes.
    if (p.startsWith(QStringLiteral("S-1-5-"))) {
        addRegistryKey(list, p, category);
        return true;
    }
    const uint32_t attrs = fs::attributes(p);
    if (attrs == fs::kInvalidAttributes)
        return true;   // missing, or a wildcard form: nothing to list
    // Picking "D:\a\b" after "D:\a" adds nothing, since the item of "D:\a" takes it along. In the
    // reverse order "D:\a" is not covered yet and is walked, leaving out the files that have items
    // already.
    if (list.listed.covers(p)) {
        qCDebug(lcApp) << "Listed already:" << p;
        return true;
    }
    if (isRealFolder(attrs)) {
        // Files come before their folder in the list, so that the folder's turn comes after the
        // items of its content.
        addFolderFiles(list, category, p);
        // "<folder>\*" names what is inside the folder: its sub-folders go, the folder stays.
        if (!path.endsWith(QStringLiteral("\\*"))) {
            // Tests the path as given, since p has lost its suffix by now.
            appendItem(list, category, std::nullopt, p, 0, ErasureItem::KindFolder, list.origin);
        } else {
            // Links are entries the walk above already took; a mount point is not part of the
            // folder (as in the walk), and never becomes a folder item of its own.
            for (const fs::DirEntry &e : fs::listDirectoryKinds(p)) {
                const QString sub = platform::winpath::child(p, e.name);
                if (!e.isDir() || e.isLink() || sub.isEmpty())
                    continue;
                if (e.mountPoint) {
                    qCWarning(lcApp) << "A mount point inside a listed folder is left as it is:" << sub;
                    continue;
                }
                appendItem(list, category, std::nullopt, sub, 0, ErasureItem::KindFolder, list.origin);
            }
        }
    } else if (acceptsFile(p)) {
        appendFile(list, category, p, listedSize(p, attrs));
    }
    return true;
}

void addFolderFiles(ListState &list, const QString &category, const QString &folder)
{
    if (folder.isEmpty())
        return;
    QString root = folder;
    // A direct caller may pass the wildcard form; addFileFolder has stripped it already.
    if (root.endsWith(QStringLiteral("\\*")))
        root.chop(2);
    const uint32_t attrs = fs::attributes(root);
    if (attrs == fs::kInvalidAttributes)
        return;
    if (!isRealFolder(attrs)) {
        appendListedFile(list, category, root, listedSize(root, attrs));
        return;
    }

    // The walk the Files & Folders page counts with: hidden and system files too, links as
    // entries of their own, protected parts left out (the folder's own erasure meets and keeps them).
    selectionwalk::walk(selectionwalk::factsFor(list.origin), root, [&](const QString &path, int64_t size) {
        appendListedFile(list, category, path, size);
    });
}

// Splits at the last backslash: "S-1-5-21\Key\Name" gives the key "S-1-5-21\Key" and the value
// "Name". The value has to exist, otherwise nothing is appended.
bool addRegistryValue(ListState &list, const QString &valuePath, const QString &category)
{
    const qsizetype cut = valuePath.lastIndexOf(u'\\');
    // Refuses a path with no backslash, with its only one at the start, or with an empty name
    // after the last one.
    if (cut <= 0 || cut == valuePath.size() - 1)
        return false;
    const QString keyPath = valuePath.left(cut);
    const QString name = valuePath.mid(cut + 1);
    // The key needs at least one level below the SID and no empty part, so values directly in the
    // user's hive root are not taken.
    if (!keyPath.contains(u'\\') || keyPath.split(u'\\').contains(QString()))
        return false;
    platform::RegKey key;
    if (key.open(platform::Hive::Users, keyPath, platform::kKeyRead | platform::kKeySetValue) != platform::kErrorSuccess)
        return false;
    platform::RegValue value;
    if (key.queryValue(name, &value) != platform::kErrorSuccess)
        return false;
    const bool isText = value.type == platform::kRegSz || value.type == platform::kRegExpandSz;
    // The size of a text value is its length in characters, other types count 0, and neither
    // enters totalItemBytes, which sums files.
    const qsizetype chars = isText ? platform::RegKey::stringFromData(value.data).size() : 0;
    ErasureItem *item =
        appendItem(list, category, std::nullopt, valuePath, chars, ErasureItem::KindRegistryValue, ErasureItem::OriginShellList);
    item->m_valueName = name;
    return true;
}

void addRegistryKey(ListState &list, const QString &keyPath, const QString &category)
{
    if (!keyPath.contains(u'\\'))
        return;
    // "SID\" (or an empty name anywhere) would open the user's whole hive, every value of it.
    if (keyPath.split(u'\\').contains(QString())) {
        qCDebug(lcApp) << "Open Failed:" << keyPath << "Error:" << platform::kErrorInvalidName;
        return;
    }
    platform::RegKey key;
    const platform::WinError rc = key.open(platform::Hive::Users, keyPath,
                                           platform::kKeyRead | platform::kKeySetValue | platform::kKeyCreateSubKey);
    if (rc != platform::kErrorSuccess) {
        qCDebug(lcApp) << "Open Failed:" << keyPath << "Error:" << rc;
        // What does not open as a key may be the path of a value, so it is tried as one before
        // giving up.
        addRegistryValue(list, keyPath, category);
        return;
    }
    // Values until the first one that does not fit the buffers (or the end).
    for (uint32_t i = 0;; ++i) {
        platform::RegValue value;
        if (key.enumValue(i, &value, kNameChars, kDataBytes) != platform::kErrorSuccess)
            break;
        const QString fullPath = keyPath + u'\\' + value.name;
        const bool isText = value.type == platform::kRegSz || value.type == platform::kRegExpandSz;
        const qsizetype chars = isText ? platform::RegKey::stringFromData(value.data).size() : 0;
        // Value data may hold addresses or account names: only the name goes out.
        qCDebug(lcApp) << "FULL PATH:" << fullPath;
        ErasureItem *item = appendItem(list, category, std::nullopt, fullPath, chars, ErasureItem::KindRegistryValue,
                                       ErasureItem::OriginShellList);
        item->m_valueName = value.name;
    }
    QStringList subKeys;
    for (uint32_t i = 0;; ++i) {
        QString name;
        if (key.enumKey(i, &name, kNameChars) != platform::kErrorSuccess)
            break;
        qCDebug(lcApp) << "SUBKEY:" << keyPath + u'\\' + name;
        subKeys.append(name);
    }
    // Sub-key names are gathered first and the key is closed before descending, so a deep tree
    // does not hold one open handle per level.
    key.close();
    for (const QString &name : subKeys)
        addRegistryKey(list, keyPath + u'\\' + name, category);
}

// Leaves selectedPaths alone; ClearSelectionLists empties that. Pointers to items obtained earlier
// are invalid afterwards.
void clear(ListState &list)
{
    ErasureItem *item = list.head;
    while (item) {
        // The link has to be read before the item holding it is deleted.
        ErasureItem *next = item->m_next;
        delete item;
        item = next;
    }
    list.head = nullptr;
    list.tail = nullptr;
    // Paths left in here would make the next list skip them as listed already.
    list.listed.clear();
    list.totalItemBytes = 0;
}

// Copies the fields, so the result outlives clear. The initialiser follows the member order of
// FinishedItem; a null head gives an empty list.
QList<FinishedItem> finishedItems(const ErasureItem *head)
{
    QList<FinishedItem> items;
    for (const ErasureItem *i = head; i; i = i->m_next)
        items.append({i->m_path, i->m_size, i->m_runningTotal, i->m_kind, i->m_status, i->m_outcome, i->m_erasedBytes,
                         i->m_unreachedBytes});
    return items;
}

} // namespace erasurelist

namespace {
// Values are matched to ListState by position, and the last three are plain integers that could be
// swapped without a compile error. The first five are references to the service's members; origin,
// algorithm and verification are copies taken at this call.
erasurelist::ListState listOf(KestrovaFileEraser *s)
{
    return {s->erasureList().m_eraseListHead, s->erasureList().m_eraseListTail, s->erasureList().m_selectedPaths, s->erasureList().m_listedPaths, s->erasureList().m_totalItemBytes,
            s->erasureList().m_eraseOrigin, s->storedSettings().m_algorithmIndex, s->storedSettings().m_verificationMode};
}
} // namespace

ErasureItem *KestrovaFileEraser::AddErasureItem(const QString &category, ErasureRootKey hKey, const QString &path,
                                                int64_t size, int kind, int origin)
{
    erasurelist::ListState list = listOf(this);
    return erasurelist::appendItem(list, category, hKey, path, size, kind, origin);
}

bool KestrovaFileEraser::AddFileFolder(const QString &path)
{
    erasurelist::ListState list = listOf(this);
    return erasurelist::addFileFolder(list, path);
}

void KestrovaFileEraser::AddFolderFiles(const QString &category, const QString &folder)
{
    erasurelist::ListState list = listOf(this);
    erasurelist::addFolderFiles(list, category, folder);
}

void KestrovaFileEraser::AddRegistryKey(const QString &keyPath, const QString &category)
{
    erasurelist::ListState list = listOf(this);
    erasurelist::addRegistryKey(list, keyPath, category);
}

void KestrovaFileEraser::AddListedPath(const QString &path)
{
    // The rules' verdict on a selected item, given before it becomes items: a protected path
    // becomes one item that is not erased, with its reason, never a walk of its folder.
    const QString bare = erasurelist::stripWildcardSuffix(path);
    // Judges the bare path but passes the original on, because addFileFolder needs the "\*" to
    // know that the folder itself stays.
    if (!bare.startsWith(QStringLiteral("S-1-5-")) && !IsErasablePath(bare, 1)) {
        SkipListedPath(path, QStringLiteral("the path is protected"), true);
        return;
    }
    AddFileFolder(path);
}

// Without refused the reason only goes to the log and the list is unchanged; with it the path
// becomes an item carrying the reason.
void KestrovaFileEraser::SkipListedPath(const QString &path, const QString &reason, bool refused)
{
    if (!refused) {
        WriteLog(QStringLiteral("Listed path ") + path + QStringLiteral(": ") + reason);
        return;
    }
    erasurelist::ListState list = listOf(this);
    erasurelist::appendRefusedItem(list, path, reason);
}

bool KestrovaFileEraser::AcceptsFile(const QString &path)
{
    return erasurelist::acceptsFile(path);
}

bool KestrovaFileEraser::ClearErasureList()
{
    erasurelist::ListState list = listOf(this);
    erasurelist::clear(list);
    return true;
}

void KestrovaFileEraser::SetLastProcess(const LastProcess &process)
{
    // Stored even when the process did not start; the cloud state and process number then keep
    // their earlier values.
    m_lastProcess = process;
    if (!process.started)
        return;
    // A process whose cloud reporting failed leaves the program not reporting to the cloud.
    m_cloudConnected = process.cloudConnected ? 1 : 0;
    if (!process.processNumber.isEmpty())
        m_nextProcessNumber = process.processNumber;
}

// ---- the last finished process ----

int LastProcess::erasedCount() const
{
    int n = 0;
    for (const FinishedItem &i : items)
        n += i.outcome == ItemOutcome::Completed;
    return n;
}

// Leaves out items not reached, unlike notErasedCount: with 3 completed, 1 aborted and 1 not
// reached, erasedCount is 3, failedCount 1 and notErasedCount 2.
int LastProcess::failedCount() const
{
    int n = 0;
    for (const FinishedItem &i : items)
        n += i.outcome != ItemOutcome::Completed && i.outcome != ItemOutcome::NotReached;
    return n;
}

int LastProcess::notErasedCount() const { return int(items.size()) - erasedCount(); }

LastProcess::Outcome LastProcess::outcome() const
{
    if (category < 0)
        return Outcome::None;
    // A stop takes precedence, even if every item had completed by then.
    if (stopped)
        return Outcome::Stopped;
    return notErasedCount() == 0 ? Outcome::Completed : Outcome::NotAllErased;
}

bool LastProcess::freeSpaceAborted() const
{
    for (const FinishedItem &i : items)
        if (i.outcome == ItemOutcome::Aborted)
            return true;
    return false;
}

// One completed item is enough, so this and freeSpaceAborted can both be true for the same
// process.
bool LastProcess::volumeEraseCompleted() const
{
    for (const FinishedItem &i : items)
        if (i.outcome == ItemOutcome::Completed)
            return true;
    return false;
}

// Empties the selections only; the items and their listed paths remain until ClearErasureList.
void KestrovaFileEraser::ClearSelectionLists()
{
    erasureList().m_selectedPaths.clear();
    navigation().m_selectedVolumes.clear();
    navigation().m_selectedTraces.clear();
}
