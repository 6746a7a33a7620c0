/*
 * Loads the picture named by a report setting in such a way that a missing or broken file costs
 * the report only that picture. loadReportImage tries the file on disk first and then the
 * program's built-in pictures, and collects the cause of a failure in one text that is logged at
 * the end. A file on disk has to pass a limit on its bytes and one on its pixels, and comes back
 * small enough for print.
 */
#include "records/report/ReportImages.h"

#include "platform/FileSystem.h"
#include "platform/WinError.h"
#include "platform/WinPath.h"

#include <QBuffer>
#include <QImageReader>

namespace records::report {

namespace {

// 33,554,432 bytes; a file of exactly this size is still read.
constexpr qint64 kMaxFileBytes = qint64(32) << 20;
constexpr int kMaxSide = 12000;      // refused beyond this (a picture this large is no logo)
constexpr int kPrintSide = 1600;     // kept at most this large

// The program's own image behind a path in its "Images" folder, "" when it is not one.
QString builtInImage(const QString &path, const QString &programDir)
{
    namespace wp = platform::winpath;
    if (programDir.isEmpty())
        return {};
    // Both paths go through the same conversion, so that they are compared in one form. With the
    // program in C:\App, C:\App\Images\logo.png becomes :/images/Images/logo.png, while the folder
    // itself gives an empty text.
    const QString folder = wp::clean(wp::join(wp::toNative(programDir), QStringLiteral("Images")));
    const QString p = wp::clean(wp::toNative(path));
    if (!wp::startsWith(p, folder) || p.size() <= folder.size() + 1)
        return {};
    return QStringLiteral(":/images/Images/") + p.mid(folder.size() + 1).replace(u'\\', u'/');
}

QImage decode(QIODevice *device, QString *why)
{
    QImageReader reader(device);
    // Asked before read(), so that an oversized picture is refused without being decoded. A format
    // that does not tell its size gives an invalid one here and goes on to read().
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxSide || size.height() > kMaxSide)) {
        *why = QStringLiteral("the picture is too large (%1 x %2 pixels)").arg(size.width()).arg(size.height());
        return {};
    }
    QImage image = reader.read();
    if (image.isNull()) {
        *why = QStringLiteral("not a readable picture (%1)").arg(reader.errorString());
        return {};
    }
    // Smaller pictures stay as they are; 3200 x 800 becomes 1600 x 400.
    if (image.width() > kPrintSide || image.height() > kPrintSide)
        image = image.scaled(kPrintSide, kPrintSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

QImage loadReportImage(const QString &settingName, const QString &path, const QString &programDir,
                       const ReportLog &log)
{
    if (path.trimmed().isEmpty())
        return {};
    const QString winPath = platform::winpath::toNative(path.trimmed());
    QString why;
    QImage image;
    // -1 means that there is no file to read, and only then are the built-in pictures tried: a
    // file on disk wins over a built-in one of the same path.
    const int64_t size = platform::fs::isFile(winPath) ? platform::fs::fileSize(winPath) : -1;
    const QString builtIn = size < 0 ? builtInImage(winPath, programDir) : QString();
    if (!builtIn.isEmpty()) {
        QImageReader reader(builtIn);
        image = reader.read();
        if (image.isNull())
            why = QStringLiteral("the file does not exist");
    } else if (size < 0) {
        const platform::WinError e = platform::fs::exists(winPath) ? platform::kErrorAccessDenied
                                                                    : platform::lastError();
        why = platform::systemMessage(e ? e : platform::kErrorFileNotFound);
        if (platform::fs::isDir(winPath))
            why = QStringLiteral("it is a folder");
    } else if (size > kMaxFileBytes) {
        why = QStringLiteral("the file is larger than %1 MiB").arg(kMaxFileBytes >> 20);
    } else {
        QByteArray bytes;
        if (!platform::fs::readAll(winPath, &bytes)) {
            why = platform::systemMessage(platform::lastError());
        } else {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            image = decode(&buffer, &why);
        }
    }
    if (image.isNull() && log) {
        if (why.trimmed().isEmpty())
            why = QStringLiteral("the file cannot be read");
        log(QStringLiteral("Report image not used: %1 \"%2\": %3").arg(settingName, path, why.trimmed()));
    }
    return image;
}

} // namespace records::report
