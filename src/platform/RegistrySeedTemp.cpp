#include "Registry.h"
namespace platform::registry { bool seed(const QString &) { return false; } }
