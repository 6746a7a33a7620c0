#include "ui/ShownWindows.h"
#include "platform/TestEvents.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {
constexpr const char *kPainted = "kvfShownPainted";

class ShownWindowFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w || !w->isWindow())
            return false;
        if (event->type() == QEvent::Show) {
            w->setProperty(kPainted, false);
        } else if (event->type() == QEvent::Paint && !w->property(kPainted).toBool()) {
            w->setProperty(kPainted, true);
            // Once the frame is on the screen (the queue runs after the painting).
            QPointer<QWidget> shown(w);
            QTimer::singleShot(0, w, [shown] {
                if (shown && shown->isVisible())
                    testevents::emitEvent(QStringLiteral("window shown"), QString::fromLatin1(shown->metaObject()->className()));
            });
        }
        return false;
    }
};
} // namespace

void reportShownWindows()
{
    if (!testevents::enabled() || !qApp)
        return;
    qApp->installEventFilter(new ShownWindowFilter(qApp));
}

} // namespace ui
