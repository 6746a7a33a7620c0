#pragma once
#include <QString>

#include <functional>

namespace helpmanual {

// The window layer's way to tell the user a help problem of KestrovaFileEraser::OpenHelpManual
// (without one it is only logged); an empty sink removes it.
using ProblemSink = std::function<void(const QString &problem)>;
void setProblemSink(ProblemSink sink);

} // namespace helpmanual
