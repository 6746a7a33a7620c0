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
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            return false;
        if (event->type() == QEvent::Show && widget->isWindow()) {
            widget->setProperty(kPainted, false);
            return false;
        }
        // A window covered by an opaque child gets no paint of its own: any widget of it counts.
        QWidget *w = widget->window();
        if (event->type() == QEvent::Paint && w && !w->property(kPainted).toBool()) {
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
