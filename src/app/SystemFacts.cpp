/*
 * Gathers facts about the machine and turns them into text. CollectSystemInformation fills the
 * shared systemFacts() with bitness, Windows name and MAC address, while the display version,
 * manufacturer and timestamp go back to the caller. The formatting helpers work on their arguments
 * alone, so they give the same text for the same input. Finding the Windows name runs a command
 * and waits for it, so collecting can hold up the caller.
 */
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/SystemFacts.h"

#include "platform/HostSystem.h"
#include "platform/ProcessRunner.h"
#include "platform/Registry.h"
#include "platform/Settings.h"

#include <QDateTime>

namespace {

// The system-information query may take a while on a real machine; start-up waits for it,
// but not forever.
constexpr int kSystemInfoLimitMs = 120000;

// The registry text of a value as the string readers take it: UTF-16 up to the first NUL
// or the end of the data, whatever the value's type.
QString valueText(const platform::RegKey &key, const QString &name, uint32_t maxBytes)
{
    platform::RegValue v;
    if (key.queryValue(name, &v, maxBytes) != platform::kErrorSuccess)
        return {};
    return platform::RegKey::stringFromData(v.data);
}

} // namespace

QString KestrovaFileEraser::BitnessText(int processorArchitecture)
{
    switch (processorArchitecture) {
    case 9: return QStringLiteral("64");   // x64
    case 0: return QStringLiteral("32");   // x86
    // Other architectures, such as 12 (ARM64), give an empty text.
    default: return {};
    }
}

QString KestrovaFileEraser::TextAfterMicrosoft(const QString &text)
{
    const qsizetype at = text.indexOf(QLatin1String("Microsoft"), 0, Qt::CaseSensitive);
    if (at < 0)
        return {};
    // Skips the nine letters and the one character after them: "Microsoft Windows 11 Pro" gives
    // "Windows 11 Pro".
    return text.mid(at + 10);
}

QString KestrovaFileEraser::MacAddressText(const QByteArray &node)
{
    QByteArray bytes = node.left(6);
    // Pads a short node with zero bytes so the six indexes below stay in range; an empty node
    // gives 00:00:00:00:00:00.
    bytes.append(QByteArray(6 - bytes.size(), '\0'));
    // Without uchar, a byte such as 0xA0 could be sign-extended and print as FFFFFFA0 instead of
    // A0.
    return QString::asprintf("%02X:%02X:%02X:%02X:%02X:%02X", uchar(bytes[0]), uchar(bytes[1]), uchar(bytes[2]),
                             uchar(bytes[3]), uchar(bytes[4]), uchar(bytes[5]));
}

QString KestrovaFileEraser::TimestampText(int year, int month, int day, int hour, int minute, int second,
                                          int languageIndex)
{
    // For 5 March 2024, 07:08:09, index 1 gives "2024-03-05/07:08:09"; other indexes give
    // "05-03-2024 | 07:08:09" followed by a space and a line break.
    if (languageIndex == 1)
        return QString::asprintf("%.4d-%.2d-%.2d/%.2d:%.2d:%.2d", year, month, day, hour, minute, second);
    return QString::asprintf("%.2d-%.2d-%.4d | %.2d:%.2d:%.2d \n", day, month, year, hour, minute, second);
}

QString KestrovaFileEraser::GetTimestampText() const
{
    // Date and time come from one clock reading, so they cannot fall on different sides of
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return TimestampText(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), storedSettings().m_languageIndex);
}

QString KestrovaFileEraser::QueryOsName()
{
    const platform::RunResult r =
        platform::ProcessRunner::run(QStringLiteral("cmd.exe"), {QStringLiteral("/c"), QStringLiteral("systeminfo | find \"OS Name\"")},
                                     kSystemInfoLimitMs);
    // Both streams of the command share one pipe.
    const QString output = r.started ? QString::fromLocal8Bit(r.standardOutput + r.standardError)
                                     : QStringLiteral("Error creating process.");
    // The text for a failed start has no "Microsoft" in it, so that case also goes on to the
    // registry value.
    const QString name = TextAfterMicrosoft(output);
    if (!name.isEmpty())
        return name;
    // Nothing of the program writes this value; it is empty unless something else set it.
    return ReadStringValue(platform::Hive::CurrentUser, QStringLiteral("Software\\Korvane\\Kestrova File"),
                           QStringLiteral("ProductName"));
}

void KestrovaFileEraser::CollectSystemInformation()
{
    systemFacts().m_osBitness = BitnessText(platform::host::processorArchitecture());
    systemFacts().m_osName = QueryOsName();
    GetMacAddress();
}

void KestrovaFileEraser::GetMacAddress() { systemFacts().m_macAddress = MacAddressText(platform::host::macAddress()); }

QString KestrovaFileEraser::GetWindowsDisplayVersion()
{
    platform::RegKey key;
    // The 64-bit view is named so that a 32-bit process would not be redirected to the WOW64 copy
    // of the key.
    if (key.open(platform::Hive::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"),
                 platform::kKeyRead, platform::RegView::View64)
        != platform::kErrorSuccess)
        return {};
    const QString display = valueText(key, QStringLiteral("DisplayVersion"), 256);
    if (!display.isEmpty())
        return display;
    // Windows 10 releases before 20H2 have no DisplayVersion, only a ReleaseId such as 1909.
    return valueText(key, QStringLiteral("ReleaseId"), 256);
}

// LoadSettings calls this on each load, so the manufacturer comes from the machine and not from
// the saved copy; a missing value gives an empty text.
QString KestrovaFileEraser::GetSystemManufacturer()
{
    platform::Settings bios(QStringLiteral("HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System\\BIOS"));
    return bios.value(QStringLiteral("SystemManufacturer")).toString();
}
