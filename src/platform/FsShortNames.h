#pragma once
#include <QString>

// Deterministic 8.3 names of host entries, shared by the short-path query and path resolution.
namespace platform::fsinternal {

bool fits83(const QString &name);
// The 8.3 form of name inside hostDir; siblings with the same stem and extension are numbered in name order.
QString generateShort(const QString &hostDir, const QString &name);
// The entry of hostDir whose 8.3 form is shortName (without case); "" when none, and always ""
// when the machine generates no short names.
QString longNameForShort(const QString &hostDir, const QString &shortName);

} // namespace platform::fsinternal
