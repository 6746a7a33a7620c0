#include "ui/MassageBoxDlg.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestMassageBoxDlg : public QObject {
    Q_OBJECT
private slots:
    // Every button set: its buttons in order, and what clicking each one returns from exec().
    void buttonSets_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("results");
        QTest::newRow("0 OK") << 0 << QStringList{"OK"} << QList<int>{0};
        QTest::newRow("1 OK Cancel") << 1 << QStringList{"OK", "Cancel"} << QList<int>{0, 2};
        QTest::newRow("5 Proceed") << 5 << QStringList{"Proceed"} << QList<int>{5};
        QTest::newRow("6 Yes No") << 6 << QStringList{"Yes", "No"} << QList<int>{3, 4};
        QTest::newRow("7 Yes No Cancel") << 7 << QStringList{"Yes", "No", "Cancel"} << QList<int>{3, 4, 2};
        QTest::newRow("8 Proceed Cancel") << 8 << QStringList{"Proceed", "Cancel"} << QList<int>{5, 2};
        QTest::newRow("401 unknown: OK") << 401 << QStringList{"OK"} << QList<int>{0};
        QTest::newRow("2 unknown: OK") << 2 << QStringList{"OK"} << QList<int>{0};
    }
    void buttonSets()
    {
        QFETCH(int, set);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, results);
        for (qsizetype i = 0; i < results.size(); ++i) {
            MassageBoxDlg box("Title", "<span style='color:#175C9F; font-weight:bold;'>Head</span><br>Body", 2, set);
            const QList<QPushButton *> buttons = box.buttons();
            QCOMPARE(buttons.size(), texts.size());
            for (qsizetype b = 0; b < buttons.size(); ++b)
                QCOMPARE(buttons[b]->text(), texts[b]);
            QPushButton *target = buttons[i];
            QTimer::singleShot(0, target, [target] { target->click(); });
            QCOMPARE(box.exec(), results[i]);
        }
    }

    void framelessAndEscapeIgnored()
    {
        MassageBoxDlg box("Warning", "<b>Already Running</b><br>text", 1, 6);
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(box.title(), QString("Warning"));
        QTimer::singleShot(0, &box, [&box] {
            QTest::keyClick(&box, Qt::Key_Escape);
            QTimer::singleShot(0, &box, [&box] {
                QVERIFY(box.isVisible());          // Escape did not close it
                box.buttons().at(1)->click();
            });
        });
        QCOMPARE(box.exec(), int(MassageBoxDlg::ResultNo));
    }
};

QTEST_MAIN(TestMassageBoxDlg)
#include "tst_massageboxdlg.moc"
