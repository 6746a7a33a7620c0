#pragma once
#include "platform/FileDevice.h"

#include <QString>

#include <functional>

namespace records::report {

// The end of writing a report: ok, or why not. exists: the target name was taken and the
// caller did not allow replacing it (the window asks the user and tries again).
struct ReportResult {
    bool ok = false;
    bool exists = false;
    QString path;
    QString reason;
    explicit operator bool() const { return ok; }
};

enum class ExistingFile { Keep, Replace };

// A report file being written: the data goes to a new temporary file in the target's folder
// and takes the target's name only in commit(), so a write that fails (an unwritable folder,
// a full disk) leaves nothing under that name. An existing file of that name is replaced only
// with ExistingFile::Replace, and then in one step.
class ReportFile {
public:
    ReportFile() = default;
    ~ReportFile();                                  // abandons what was not committed
    ReportFile(const ReportFile &) = delete;
    ReportFile &operator=(const ReportFile &) = delete;

    ReportResult begin(const QString &target, ExistingFile existing);
    QIODevice *device() { return &m_device; }
    // Writes out, then renames into place. writerError: why the writer failed ("" when it did
    // not), which abandons the file.
    ReportResult commit(const QString &writerError = {});
    void abandon();

private:
    ReportResult failure(const QString &reason, bool exists = false);
    platform::FileDevice m_device;
    QString m_target, m_temp;
    ExistingFile m_existing = ExistingFile::Keep;
};

// Writes one report file with write (which gets the device and sets *reason when it fails)
// through a ReportFile.
ReportResult writeReportFile(const QString &target, ExistingFile existing,
                             const std::function<bool(QIODevice *, QString *)> &write);

} // namespace records::report
