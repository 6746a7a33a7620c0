#pragma once
#include <QString>

namespace engine {

// "Data (D:)" -> "Data": the characters before the first "(", trimmed.
QString cutDriveLabel(const QString &label);

} // namespace engine
