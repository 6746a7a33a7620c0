#pragma once
#include <QString>
#include <cstdint>

// Internal to the file layer: the Windows attributes the host file systems cannot hold,
// kept per entry in the machine's state folder ("attributes.json"), keyed by real host path.
// An entry also records the device and inode it was set on, so a file that was replaced
// outside the layer does not inherit it. Entries without a record have the defaults.
namespace platform::fsimpl::attrs {

// Settable bits (read-only, hidden, system, archive, ...) of the entry; false when none recorded.
// fresh: the table is read again first when another process changed it; a caller looking up
// many entries at once (a folder listing) checks once and passes false for the rest.
bool lookup(const QString &real, uint64_t dev, uint64_t ino, uint32_t *bits, bool fresh = true);
void store(const QString &real, uint64_t dev, uint64_t ino, uint32_t bits);
// Drops the entry and everything recorded below it.
void drop(const QString &real);
// Moves the entry and everything recorded below it.
void move(const QString &from, const QString &to);

} // namespace platform::fsimpl::attrs
