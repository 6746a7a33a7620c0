#pragma once
#include <QString>

// The program's test-event channel: when $KVF_TEST_EVENTS names a file, each event is appended
// to it as one line ("<name>" or "<name>: <detail>"), in the order the program reaches them.
// Tests that drive the real program wait on these lines; without the variable nothing is
// written. Safe from any thread.
namespace testevents {

bool enabled();
void emitEvent(const QString &name, const QString &detail = QString());

} // namespace testevents
