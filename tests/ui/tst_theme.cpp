// The placement formulas, the drag arithmetic, the ratio steps and the style sheets that every
// window loads.
#include "ui/FramelessWindow.h"
#include "ui/MainWindowFactory.h"
#include "ui/Theme.h"

#include <QWidget>
#include <QTest>

class TestTheme : public QObject {
    Q_OBJECT
private slots:
    // ((W - w) / 2 + shift, (H - h) / 2), each half truncated toward zero (not floored).
    void centredPosition_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("shift");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("message box on 1920x1080") << QSize(1920, 1080) << QSize(410, 200) << 52 << QPoint(807, 440);
        QTest::newRow("main window") << QSize(1920, 1080) << QSize(930, 654) << 0 << QPoint(495, 213);
        QTest::newRow("odd halves truncated") << QSize(1366, 768) << QSize(521, 319) << 0 << QPoint(422, 224);
        QTest::newRow("larger than the area: toward zero") << QSize(800, 600) << QSize(1001, 701) << 0 << QPoint(-100, -50);
        QTest::newRow("exact fit") << QSize(410, 200) << QSize(410, 200) << 52 << QPoint(52, 0);
    }
    void centredPosition()
    {
        QFETCH(QSize, area);
        QFETCH(QSize, window);
        QFETCH(int, shift);
        QFETCH(QPoint, position);
        QCOMPARE(ui::centredPosition(area, window, shift), position);
    }

    // The offset is taken from the rounded global position.
    void dragArithmetic()
    {
        const QPoint offset = ui::dragOffset(QPointF(100.6, 50.4), QPoint(10, 20));
        QCOMPARE(offset, QPoint(91, 30));
        QCOMPARE(ui::dragTarget(QPointF(300.5, 200.2), offset), QPoint(210, 170));
    }

    void ratioSteps_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("step");
        QTest::newRow("1.0") << 1.0 << int(theme::RatioStep::Exactly100);
        QTest::newRow("1.25") << 1.25 << int(theme::RatioStep::Exactly125);
        QTest::newRow("1.5") << 1.5 << int(theme::RatioStep::Other);
        QTest::newRow("2.0") << 2.0 << int(theme::RatioStep::Other);
        QTest::newRow("nearly 1.0") << 1.0 + 1e-9 << int(theme::RatioStep::Other);
        QTest::newRow("nearly 1.25") << 1.2499999 << int(theme::RatioStep::Other);
    }
    void ratioSteps()
    {
        QFETCH(double, ratio);
        QFETCH(int, step);
        QCOMPARE(int(theme::ratioStep(ratio)), step);
    }

    // Every window's class has a light and a dark sheet of its own; a class without sheets
    // gets none.
    void sheetsOfEveryWindow_data()
    {
        QTest::addColumn<QString>("className");
        for (const char *c : {"MassageBoxDlg", "SplashScreenDlg", "About", "ConnectCloud", "KestrovaDashBoardDlg",
                              "LicenseAgreement", "AnimationWindow", "Setting", "KestrovaMain", "KestrovaMainMenu",
                              "NotAvailablePage"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void sheetsOfEveryWindow()
    {
        QFETCH(QString, className);
        const QString light = theme::styleSheet(className, false), dark = theme::styleSheet(className, true);
        QVERIFY(light.contains(QLatin1Char('{')));
        QVERIFY(dark.contains(QLatin1Char('{')));
        QVERIFY(light != dark);
        QVERIFY(theme::styleSheet(QStringLiteral("NoSuchWindow"), false).isEmpty());
    }

    // One main window per run: the factory runs once while its window lives.
    void mainWindowSeam()
    {
        QVERIFY(!ui::mainWindow());   // no factory: nothing
        int made = 0;
        ui::setMainWindowFactory([&made]() -> QWidget * {
            ++made;
            return new QWidget;
        });
        QWidget *first = ui::showMainWindow();
        QVERIFY(first && first->isVisible());
        QCOMPARE(ui::mainWindow(), first);
        QCOMPARE(made, 1);
        delete first;
        QWidget *second = ui::mainWindow();
        QVERIFY(second);
        QCOMPARE(made, 2);
        delete second;
        ui::setMainWindowFactory({});
    }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
