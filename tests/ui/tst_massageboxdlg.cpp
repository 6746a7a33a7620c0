// The common message box: its button sets, results, keys, icons, placement and drag.
#include "FakeMachine.h"

#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "ui/FramelessWindow.h"
#include "ui/MassageBoxDlg.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QTest>

namespace {
// Marks every text of the box's translation context, so that untranslated texts show.
class MarkingTranslator : public QTranslator {
public:
    // An empty result for another context makes Qt ask the next translator and finally show the
    // source text, so only the box's own texts change. "Proceed" becomes "~Proceed"; a text that
    // skips translation stays bare, which is how set 0 is told from the other single OK sets.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "MassageBoxDlg") != 0)
            return {};
        // one long translation, as some languages have
        return QLatin1String(source) == QLatin1String("Cancel") ? QStringLiteral("~Cancel the process")
                                                                 : QStringLiteral("~") + QLatin1String(source);
    }
    // A translator with no loaded catalogue reports itself empty, and installTranslator refuses an
    // empty one; without this override no text would be marked.
    bool isEmpty() const override { return false; }
};

const QString kBody = QStringLiteral("<span style='color:#175C9F; font-weight:bold;'>Head</span><br>Body");

// Renders the button and samples one pixel at half height, four pixels in from the left: past a
// thin border and short of the centred text, so it gives the fill.
QColor leftEdgeColour(QPushButton *button)
{
    return button->grab().toImage().pixelColor(4, button->height() / 2);
}
} // namespace

// A slot ending in _data supplies the rows for the slot of the same name. The tests share the
// service and the global pixel ratio, while the boxes are local to a test and gone when it ends.
class TestMassageBoxDlg : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    KestrovaFileEraser *m_service = nullptr;

    // Changes only the stored setting. Tests that need another theme call it before they build the
    // box, so that the box starts out in that theme.
    void setTheme(bool dark) { m_service->storedSettings().m_theme = dark ? 1 : 0; }

private slots:
    void initTestCase()
    {
        m_machine.install();
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");   // the log asks no question
        m_service = KestrovaFileEraser::getInstance();
    }
    // Runs before each data row as well as each plain test, so the dark theme or the ratio of 2.0
    // left by one row does not leak into the next.
    void init()
    {
        setTheme(false);
        g_devicePixelRatio = 1.0;
    }

    // Every set: the buttons in their slots from left to right, their texts, size and look,
    // and what clicking each returns from the modal run. "~" marks a translated text.
    void buttonSets_data()
    {
        // The values streamed into a row must have exactly the column's type, hence the 0u and 1u
        // suffixes for this column.
        QTest::addColumn<uint>("set");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("slotNames");
        QTest::addColumn<QStringList>("looks");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<int>>("results");
        // Slots are numbered from the right: Widget_1_Btn holds the rightmost button, and a lone
        // button sits there too.
        const QStringList one{"Widget_1_Btn"}, two{"Widget_2_Btn", "Widget_1_Btn"},
            three{"Widget_3_Btn", "Widget_2_Btn", "Widget_1_Btn"};
        const QSize wide(77, 25), small(64, 28);
        QTest::newRow("0 OK, fixed English") << 0u << false << QStringList{"OK"} << one << QStringList{"filled"} << wide << QList<int>{0};
        QTest::newRow("1 OK Cancel") << 1u << false << QStringList{"~OK", "~Cancel the process"} << two
                                     << QStringList{"image", "lightImage"} << wide << QList<int>{0, 2};
        // Against the light row, only OK changes its look in the dark theme; Cancel keeps the
        // light image.
        QTest::newRow("1 dark: OK filled") << 1u << true << QStringList{"~OK", "~Cancel the process"} << two
                                           << QStringList{"filled", "lightImage"} << wide << QList<int>{0, 2};
        QTest::newRow("5 Proceed") << 5u << false << QStringList{"~Proceed"} << one << QStringList{"filled"} << wide << QList<int>{5};
        QTest::newRow("6 Yes No") << 6u << false << QStringList{"~Yes", "~No"} << two << QStringList{"outlined", "filled"}
                                  << wide << QList<int>{3, 4};
        QTest::newRow("7 Yes No Cancel") << 7u << true << QStringList{"~Yes", "~No", "~Cancel the process"} << three
                                         << QStringList{"image", "image", "image"} << small << QList<int>{3, 4, 2};
        QTest::newRow("8 Cancel Proceed, dark keeps light image")
            << 8u << true << QStringList{"~Cancel the process", "~Proceed"} << two << QStringList{"lightImage", "lightImage"} << small
            << QList<int>{2, 5};
        // Set numbers without a layout of their own fall back to one OK that returns 0. It differs
        // from set 0 in three ways: the text is translated, the look is an image and the size is
        // the small one.
        for (uint other : {2u, 3u, 4u, 401u})
            QTest::addRow("%u: single translated OK", other)
                << other << false << QStringList{"~OK"} << one << QStringList{"image"} << small << QList<int>{0};
    }
    void buttonSets()
    {
        QFETCH(uint, set);
        QFETCH(bool, dark);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, slotNames);
        QFETCH(QStringList, looks);
        QFETCH(QSize, size);
        QFETCH(QList<int>, results);
        // Installed before a box is built, so the box's texts pass through it. If a check fails
        // and the test returns early, the translator's destructor still takes it out of the
        // application.
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        setTheme(dark);
        // A modal run yields one result, so a fresh box is built for each button. Set 7 goes round
        // three times: Yes gives 3, No gives 4, Cancel gives 2.
        for (qsizetype i = 0; i < results.size(); ++i) {
            MassageBoxDlg box("Title", kBody, 2, set);
            const QList<QPushButton *> buttons = box.buttons();
            QCOMPARE(buttons.size(), texts.size());
            QWidget *footer = box.findChild<QWidget *>("RightPanelFooter");
            // A default QRect has a right edge of -1, so a first button starting at 0 still passes
            // the order check.
            QRect previous;
            for (qsizetype b = 0; b < buttons.size(); ++b) {
                QPushButton *button = buttons[b];
                QCOMPARE(button->text(), texts[b]);
                QCOMPARE(button->parentWidget()->objectName(), slotNames[b]);
                QCOMPARE(button->property("look").toString(), looks[b]);
                QCOMPARE(button->property("result").toInt(), results[b]);
                // the set's size, wider only where the text needs it; side by side in the footer
                QCOMPARE(button->height(), size.height());
                // "~Cancel the process" is the text meant to outgrow the set's width; short texts
                // must still get at least that width.
                QVERIFY(button->width() >= size.width());
                QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());
                // The buttons have different parents, so their own positions cannot be compared;
                // mapping to the footer gives them one coordinate system.
                const QRect place(button->mapTo(footer, QPoint(0, 0)), button->size());
                QVERIFY(footer->rect().contains(place));
                QVERIFY(place.left() > previous.right());
                previous = place;
            }
            QPushButton *target = buttons[i];
            // exec blocks, so the click is queued first and delivered by the box's own event loop.
            // With the button as context, the call is dropped should the button be destroyed
            // earlier.
            QTimer::singleShot(0, target, [target] { target->click(); });
            QCOMPARE(box.exec(), results[i]);
        }
        QCoreApplication::removeTranslator(&marking);
    }

    // The sheets give the looks their colours.
    void buttonColours_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<uint>("set");
        // An index into buttons(), counted from the left: in set 6, 0 is Yes and 1 is No.
        QTest::addColumn<int>("button");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("light filled No") << false << 6u << 1 << QColor("#175C9F");
        QTest::newRow("light outlined Yes inside") << false << 6u << 0 << QColor(Qt::white);
        QTest::newRow("dark filled No") << true << 6u << 1 << QColor("#2979FF");
        QTest::newRow("dark filled OK of set 0") << true << 0u << 0 << QColor("#2979FF");
    }
    void buttonColours()
    {
        QFETCH(bool, dark);
        QFETCH(uint, set);
        QFETCH(int, button);
        QFETCH(QColor, colour);
        setTheme(dark);
        MassageBoxDlg box("Exit", kBody, 2, set);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(leftEdgeColour(box.buttons().at(button)), colour);
    }

    // No key reaching the box closes it or presses a button; a close by the window system,
    // after a button result would be possible, returns 0.
    void keysAndWindowClose()
    {
        // Set 6 returns 3 or 4 from its buttons, so a 0 from exec can only come from the close.
        // With set 0 or 1 it could also mean OK.
        MassageBoxDlg box("Exit", kBody, 2, 6);
        QTimer::singleShot(0, &box, [&box] {
            for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
                QTest::keyClick(&box, Qt::Key(key));
            // A second queued call lets events that the keys may have posted run first; only then
            // is the box checked to be still open.
            QTimer::singleShot(0, &box, [&box] {
                QVERIFY(box.isVisible());
                // Sending the event directly bypasses QWidget::close, which would do the hiding
                // itself, so the box's own handling of the event has to end the run and hide it.
                QCloseEvent close;
                QCoreApplication::sendEvent(&box, &close);
            });
        });
        QCOMPARE(box.exec(), 0);
        QVERIFY(!box.isVisible());
    }

    // Kind x theme x ratio: the picture the icon label shows, stretched over 26 x 26.
    void icons_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("image");
        QTest::newRow("information light 1.0") << 0 << false << 1.0 << "Information100DPI.png";
        QTest::newRow("information light 1.25") << 0 << false << 1.25 << "Information.png";
        QTest::newRow("information dark 1.0") << 0 << true << 1.0 << "InformationD100DPI.png";
        QTest::newRow("warning light 1.0") << 1 << false << 1.0 << "Warning100DPI.png";
        QTest::newRow("warning dark 1.5") << 1 << true << 1.5 << "WarningD.png";
        // A ratio only slightly above 1.0 already takes the picture without the 100DPI suffix, so
        // a loose comparison with 1.0 would fail here.
        QTest::newRow("warning dark nearly 1.0") << 1 << true << 1.0000001 << "WarningD.png";
        QTest::newRow("question light 1.0") << 2 << false << 1.0 << "Question100DPI.png";
        QTest::newRow("question light 2.0") << 2 << false << 2.0 << "Question.png";
        // Unlike the dark information icon, the dark question icon uses the same file at 1.0 as at
        // 1.25.
        QTest::newRow("question dark 1.0") << 2 << true << 1.0 << "QuestionD.png";
        QTest::newRow("question dark 1.25") << 2 << true << 1.25 << "QuestionD.png";
        // An empty name means that no picture is expected: kinds outside 0 to 2 leave the label in
        // place but without a pixmap.
        QTest::newRow("kind 3: none") << 3 << false << 1.0 << "";
        QTest::newRow("kind -1: none") << -1 << true << 1.0 << "";
    }
    void icons()
    {
        QFETCH(int, kind);
        QFETCH(bool, dark);
        QFETCH(double, ratio);
        QFETCH(QString, image);
        setTheme(dark);
        g_devicePixelRatio = ratio;
        MassageBoxDlg box("Title", kBody, kind, 0);
        auto *icon = box.findChild<QLabel *>("IconLabel");
        QVERIFY(icon);
        QCOMPARE(icon->geometry(), QRect(17, 15, 26, 26));
        QVERIFY(icon->hasScaledContents());
        if (image.isEmpty()) {
            QVERIFY(icon->pixmap().isNull());
            return;
        }
        const QImage expected(":/images/Images/Message/" + image);
        // A mistyped resource path loads as a null image; this stops the test before it compares
        // against nothing.
        QVERIFY(!expected.isNull());
        // QImage equality also compares the pixel format, so both sides are brought to one. The
        // label's pixmap keeps the file's own size, since scaling happens only when it is drawn.
        QCOMPARE(icon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
    }

    // 52 pixels right of the primary screen's centre, at the form's size; the texts go where
    // the form puts them.
    void placementAndTexts()
    {
        // The box is never shown here, so size, position and texts must be complete once the
        // constructor returns.
        MassageBoxDlg box("Warning", kBody, 1, 0);
        QCOMPARE(box.size(), QSize(410, 200));
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(box.pos(), ui::centredPosition(screen, QSize(410, 200), 52));
        QCOMPARE(box.title(), QString("Warning"));
        QCOMPARE(box.findChild<QLabel *>("label")->text(), QString("Warning"));
        QCOMPARE(box.findChild<QLabel *>("MessageString")->text(), kBody);
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    }

    // A left press starts a drag that follows the pointer; another button neither starts nor
    // ends one; any release ends it.
    void drag()
    {
        MassageBoxDlg box("Title", kBody, 0, 0);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Read after the window is exposed, so that any placement on showing is already included.
        const QPoint start = box.pos();
        // Events go straight to the box, independent of the real mouse. The global position is
        // worked out from where the box stands at the time of the call.
        auto send = [&box](QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent e(type, QPointF(local), QPointF(box.mapToGlobal(local)), button, held, Qt::NoModifier);
            QCoreApplication::sendEvent(&box, &e);
        };
        // Right press and move: nothing.
        send(QEvent::MouseButtonPress, {20, 20}, Qt::RightButton, Qt::RightButton);
        // The move claims that the left button is held although only the right one was pressed, so
        // the box must remember its own left press and not rely on the held buttons.
        send(QEvent::MouseMove, {60, 50}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(box.pos(), start);
        // Left press, move by (30, 15): the box follows.
        send(QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
        // The press was at start + (20, 20) and this move is at start + (50, 35); the difference
        // of (30, 15) is how far the box must travel.
        QMouseEvent move(QEvent::MouseMove, QPointF(50, 35), QPointF(start + QPoint(50, 35)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &move);
        QTRY_COMPARE(box.pos(), start + QPoint(30, 15));
        // A right release ends it: a later move with the left button held stays.
        send(QEvent::MouseButtonRelease, {20, 20}, Qt::RightButton, Qt::LeftButton);
        const QPoint after = box.pos();
        // Were the drag still active, a pointer at after + (200, 200) with the grip at (20, 20)
        // would carry the box by (180, 180).
        QMouseEvent again(QEvent::MouseMove, QPointF(80, 80), QPointF(after + QPoint(200, 200)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &again);
        QCOMPARE(box.pos(), after);
    }
};

// Supplies a main that creates the application object before the test class, as widgets need one.
// The moc output is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestMassageBoxDlg)
#include "tst_massageboxdlg.moc"
