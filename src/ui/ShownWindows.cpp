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
constexpr const char *kNextPaint = "kvfNextPaintFilter";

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
// One paint of the widget (or of a child: an opaque child covers it), then the event, once.
class NextPaintFilter : public QObject {
public:
    NextPaintFilter(QWidget *widget, QString event, QString detail)
        : QObject(widget), m_event(std::move(event)), m_detail(std::move(detail))
    {
        setObjectName(QLatin1String(kNextPaint));
        watch(widget);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_done)
            return false;
        m_done = true;
        QTimer::singleShot(0, this, [this] {
            testevents::emitEvent(m_event, m_detail);
            deleteLater();
        });
        return false;
    }

private:
    void watch(QWidget *w)
    {
        w->installEventFilter(this);
        for (QWidget *child : w->findChildren<QWidget *>())
            child->installEventFilter(this);
    }
    QString m_event, m_detail;
    bool m_done = false;
};
} // namespace

void reportWhenPainted(QWidget *widget, const QString &event, const QString &detail)
{
    if (!testevents::enabled() || !widget)
        return;
    // A page shown again before it painted: one event, for the latest showing.
    delete widget->findChild<QObject *>(QLatin1String(kNextPaint), Qt::FindDirectChildrenOnly);
    new NextPaintFilter(widget, event, detail);
    widget->update();
}

void reportShownWindows()
{
    if (!testevents::enabled() || !qApp)
        return;
    qApp->installEventFilter(new ShownWindowFilter(qApp));
}

} // namespace ui
