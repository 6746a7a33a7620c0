/*
 * Answers questions about the machine by taking the value from the description's facts first and
 * falling back to the host or a fixed default. systemInfoOutput builds its report from the other
 * functions here, so the report agrees with what they return singly, unless the description gives
 * the whole text. The process and clock functions stand apart and read the host directly. Facts
 * are looked up on each call; the one lasting state is the timer started at load.
 */
#include "HostSystem.h"
#include "Machine.h"
#include "ShellFolders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <unistd.h>

// Machine facts. The description's "facts" section may give:
//   "architecture"  processor architecture code (9 x64, 0 x86, 12 ARM64)
//   "buildNumber"   Windows build number
//   "memory"        total physical memory in bytes
//   "mac"           six bytes as hexadecimal pairs ("00-1A-2B-3C-4D-5E", ":" also accepted)
//   "osName"        the system's name as the system-information command shows it
//   "osVersion"     e.g. "10.0.19045 N/A Build 19045"
//   "systemManufacturer"  the "System Manufacturer" line of the system information
//   "systeminfo"    the whole output of the system-information command (replaces the built text)
namespace platform::host {

namespace {

// Started while the program loads, so it measures (nearly) the whole process lifetime.
struct ProcessClock {
    QElapsedTimer timer;
    ProcessClock() { timer.start(); }
};
ProcessClock g_processClock;

// A missing fact comes back as an undefined value, which is neither number nor string and converts
// to an empty string, so callers reach their defaults without a separate test.
QJsonValue fact(const char *name) { return Machine::current().facts().value(QLatin1String(name)); }

QByteArray parseMac(const QString &text)
{
    // Separators are optional, so "001A2B3C4D5E" is accepted too. The pattern is anchored at both
    // ends: a longer hardware address gives an empty result, not its first six bytes.
    static const QRegularExpression re(QStringLiteral("^\\s*([0-9A-Fa-f]{2})[-:]?([0-9A-Fa-f]{2})[-:]?([0-9A-Fa-f]{2})[-:]?"
                                                      "([0-9A-Fa-f]{2})[-:]?([0-9A-Fa-f]{2})[-:]?([0-9A-Fa-f]{2})\\s*$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return {};
    QByteArray out;
    // Group 0 is the whole match; the pairs are groups 1 to 6.
    for (int i = 1; i <= 6; ++i)
        out.append(char(m.captured(i).toUInt(nullptr, 16)));
    return out;
}

// The first network interface (by name) that is not the loopback and has a real address.
QByteArray hostInterfaceMac()
{
    QDir net(QStringLiteral("/sys/class/net"));
    // Sorting by name makes the choice repeatable while the set of interfaces stays the same.
    const QStringList names = net.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString &name : names) {
        if (name == u"lo")
            continue;
        QFile f(net.filePath(name) + QStringLiteral("/address"));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray mac = parseMac(QString::fromLatin1(f.readAll()).trimmed());
        // Virtual interfaces can report an address of zeros, which identifies nothing, so the
        // search goes on.
        if (mac.size() == 6 && mac != QByteArray(6, '\0'))
            return mac;
    }
    return {};
}

QString osName()
{
    const QString name = fact("osName").toString();
    return name.isEmpty() ? QStringLiteral("Microsoft Windows 10 Pro") : name;
}

QString architectureText()
{
    switch (processorArchitecture()) {
    case 0: return QStringLiteral("X86-based PC");
    case 12: return QStringLiteral("ARM64-based PC");
    // Codes other than 0 and 12 are shown as x64.
    default: return QStringLiteral("x64-based PC");
    }
}

QByteArray toCrLf(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Looks at the preceding input byte, so existing CR LF pairs stay as they are: "a\r\nb\n"
        // becomes "a\r\nb\r\n".
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out.append('\r');
        out.append(text[i]);
    }
    return out;
}

} // namespace

int processorArchitecture()
{
    const QJsonValue v = fact("architecture");
    // Tests the type, not the value, because 0 is a valid code (x86). A number written as a string
    // counts as not given.
    return v.isDouble() ? v.toInt() : 9;
}

uint32_t windowsBuildNumber()
{
    const QJsonValue v = fact("buildNumber");
    return v.isDouble() ? uint32_t(v.toDouble()) : 19045u;
}

QString userName() { return Machine::current().userName(); }

QString computerName() { return Machine::current().computerName(); }

uint64_t totalPhysicalMemory()
{
    // A zero or negative size is ignored and the host's own memory is used.
    const QJsonValue v = fact("memory");
    if (v.isDouble() && v.toDouble() > 0)
        return uint64_t(v.toDouble());
    // sysconf gives -1 when it cannot tell, hence the checks before the unsigned multiplication; 8
    // GiB is the last resort.
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        return uint64_t(pages) * uint64_t(pageSize);
    return 8ull << 30;
}

QByteArray macAddress()
{
    // A malformed "mac" fact is treated like a missing one. The last fallback is a fixed value, so
    // callers get six bytes in every case.
    const QByteArray given = parseMac(fact("mac").toString());
    if (given.size() == 6)
        return given;
    const QByteArray hostMac = hostInterfaceMac();
    if (hostMac.size() == 6)
        return hostMac;
    // No adapter: Windows then hands out a random node with the multicast bit set.
    return QByteArray::fromHex("0300DEADBEEF");
}

QByteArray systemInfoOutput()
{
    const QJsonValue whole = fact("systeminfo");
    // The given text replaces the report completely; the other facts do not alter it.
    if (whole.isString())
        return toCrLf(whole.toString().toLocal8Bit());

    const uint32_t build = windowsBuildNumber();
    QString version = fact("osVersion").toString();
    // Both %1 places take the same build number, giving "10.0.19045 N/A Build 19045" by default.
    if (version.isEmpty())
        version = QStringLiteral("10.0.%1 N/A Build %1").arg(build);
    // The shift turns bytes into MiB, and the English locale groups the digits whatever the host's
    // language: 17179869184 bytes give "16,384".
    const QString memoryMb = QLocale(QLocale::English).toString(qulonglong(totalPhysicalMemory() >> 20));
    const QByteArray mac = macAddress();
    // The cast to uchar matters where char is signed: the byte DE would otherwise be formatted as
    // a negative number.
    QStringList macParts;
    for (char b : mac)
        macParts << QStringLiteral("%1").arg(uchar(b), 2, 16, QLatin1Char('0')).toUpper();

    const QList<QPair<QString, QString>> rows = {
        {QStringLiteral("Host Name"), computerName()},
        {QStringLiteral("OS Name"), osName()},
        {QStringLiteral("OS Version"), version},
        {QStringLiteral("OS Manufacturer"), QStringLiteral("Microsoft Corporation")},
        {QStringLiteral("OS Configuration"), QStringLiteral("Standalone Workstation")},
        {QStringLiteral("OS Build Type"), QStringLiteral("Multiprocessor Free")},
        {QStringLiteral("Registered Owner"), userName()},
        {QStringLiteral("Registered Organization"), QString()},
        {QStringLiteral("System Manufacturer"), fact("systemManufacturer").toString()},
        {QStringLiteral("System Type"), architectureText()},
        {QStringLiteral("Windows Directory"), shell::folderPath(Csidl::Windows)},
        {QStringLiteral("System Directory"), shell::folderPath(Csidl::System)},
        {QStringLiteral("Total Physical Memory"), memoryMb + QStringLiteral(" MB")},
        {QStringLiteral("Network Card(s)"), QStringLiteral("1 NIC(s) Installed.")},
        {QStringLiteral("Physical Address"), macParts.join(u'-')},
    };
    QString text = QStringLiteral("\r\n");
    // The colon is added before padding, so values start in column 28: "Host Name:" gets 17
    // spaces. A label longer than 26 characters would push its value to the right, as nothing is
    // cut.
    for (const auto &row : rows)
        text += (row.first + u':').leftJustified(27) + row.second + QStringLiteral("\r\n");
    return text.toLocal8Bit();
}

bool processRunning(qint64 pid)
{
    // kill gives 0 and negative ids a special meaning (process groups or all processes), so they
    // must not get through. The upper limit protects the cast: 4294967297 would turn into process
    // 1.
    if (pid <= 0 || pid > 0x7fffffff)
        return false;
    // Signal 0 delivers nothing and only checks that the process exists. EPERM means it exists but
    // belongs to someone else. An ended process that was not reaped yet still counts as running.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// Only the low 32 bits are kept, so the count turns negative after about 24.8 days and wraps
// around after about 49.7.
int32_t clockMs() { return int32_t(uint32_t(g_processClock.timer.elapsed())); }

uint64_t tickCount64()
{
    timespec ts{};
    // CLOCK_BOOTTIME includes time spent suspended. CLOCK_MONOTONIC, used when the first is not
    // available, leaves it out.
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0)
        clock_gettime(CLOCK_MONOTONIC, &ts);
    // Widened before multiplying; fractions of a millisecond are cut off: 5 s and 250999999 ns
    // give 5250.
    return uint64_t(ts.tv_sec) * 1000u + uint64_t(ts.tv_nsec) / 1000000u;
}

} // namespace platform::host
