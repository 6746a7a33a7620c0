#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Real file systems for the engine tests: ext4 images, loop-mounted on a folder (root only).
namespace loopmount {

// Runs a host tool; its exit code, or -1 when it did not start or did not end normally.
// out gets what it printed (both channels).
int run(const QStringList &args, QByteArray *out = nullptr, int timeoutMs = 120000);
bool isRoot();
// Full path of a host tool (also looked for in /usr/sbin and /sbin); empty when it is missing.
QString toolPath(const QString &name);

// A sparse file of `bytes` holding a new ext4 file system (no reserved blocks).
bool makeExt4Image(const QString &image, qint64 bytes, QString *error);
// The same with another ext2/3/4 kind ("ext2", ...) and block size, and `reservedPercent` of it
// kept for the administrator.
bool makeExtImage(const QString &image, qint64 bytes, const QString &kind, int blockSize, int reservedPercent,
                  QString *error);
// How often the needle occurs in the file.
qint64 countIn(const QString &file, const QByteArray &needle);
// The same for "ext4", "ext2", "btrfs" or "xfs" (with reflink); false when its tool is missing.
bool makeImage(const QString &image, qint64 bytes, const QString &fileSystem, QString *error);
// Any of those, with a block size (0: the tool's own) and, for ext2/3/4, `reservedPercent` kept
// for the administrator.
bool makeFsImage(const QString &image, qint64 bytes, const QString &fileSystem, int blockSize,
                 int reservedPercent, QString *error);

// An image mounted on a folder; unmounted again when the object ends.
class Mount {
public:
    Mount() = default;
    Mount(const Mount &) = delete;
    Mount &operator=(const Mount &) = delete;
    ~Mount();
    bool mount(const QString &image, const QString &folder, QString *error);
    bool bind(const QString &source, const QString &folder, QString *error);   // a bind mount
    bool unmount(QString *error = nullptr);
    bool isMounted() const { return !m_folder.isEmpty(); }

private:
    QString m_folder;
};

// The needles that occur in the file, in their order; read a few MiB at a time (a needle across
// two reads is found too).
QList<QByteArray> foundIn(const QString &file, const QList<QByteArray> &needles);

} // namespace loopmount
