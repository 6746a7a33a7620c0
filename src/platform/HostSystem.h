#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

// Facts about the machine and its clock, from the machine description.
namespace platform::host {

int processorArchitecture();        // 9 x64, 0 x86, 12 ARM64, ...
uint32_t windowsBuildNumber();      // e.g. 19045
QString userName();
QString computerName();
uint64_t totalPhysicalMemory();
// The node of a sequential UUID: six bytes, e.g. "00-1A-2B-3C-4D-5E" form left to the caller.
QByteArray macAddress();
// Output of the system-information command ("systeminfo"), 8-bit code page bytes.
QByteArray systemInfoOutput();

// Whether a process of this id runs on the host now (a lock file's owner).
bool processRunning(qint64 pid);

// Milliseconds of wall-clock time since the process started (what the C runtime's clock()
// gives on Windows), as a 32-bit count.
int32_t clockMs();
// Milliseconds since the machine started (GetTickCount64).
uint64_t tickCount64();

} // namespace platform::host
