#pragma once
#include <QString>

#include <functional>

class DatabaseManager;
class KestrovaFileEraser;

// What the layers above the service object do for it when it is made and when it ends. Each
// layer installs its own hooks at program start, before the object is made (main(), and the
// test support for the tests); a hook that is not installed is skipped. The service object
// never calls into those layers otherwise.
namespace servicehooks {

struct Hooks {
    // Records layer: the database manager of a new service object (unattended: nobody is at
    // the screen), and its end.
    std::function<DatabaseManager *(bool unattended)> createDatabase;
    std::function<void(DatabaseManager *)> deleteDatabase;
    // Traces layer: the user-profile lists and the traces catalogue (BuildTracesCatalogue),
    // and freeing the collectors' trace nodes.
    std::function<void(KestrovaFileEraser &)> buildTracesCatalogue;
    std::function<void()> freeTraceNodes;
    // Traces layer: a judge of trace selection lines over the catalogue of now; it gives why a
    // line is refused, "" when the line is a location of an enabled trace item. Without it no
    // line of the trace selection is taken.
    using TraceLineRefusal = std::function<QString(const QString &line)>;
    std::function<TraceLineRefusal()> traceLineJudge;
};

Hooks &hooks();

} // namespace servicehooks
