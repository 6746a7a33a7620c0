#include "FakeMachine.h"
#include "TestPrompts.h"
#include "app/KestrovaFileEraser.h"
#include "traces/ServiceTraces.h"

#include <QApplication>
#include <QThread>
#include <atomic>
#include <QTest>

// A service-level test gets the seams of the layers below the windows and no windows: what
// the service object asks of the user reaches the windowless prompts.
class TestServiceLevelSeams : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    KestrovaFileEraser *m_service = nullptr;

private slots:
    void initTestCase()
    {
        m_machine.install();
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");
        m_service = KestrovaFileEraser::getInstance();
    }

    void seamsBelowTheWindows()
    {
        QVERIFY(m_service->m_database);
        QVERIFY(traces::serviceCatalogue());
    }

    // A worker's message is put to the prompts on the GUI thread while the worker waits; no
    // window opens.
    void messageFromWorkerReachesThePrompts()
    {
        testprompts::clear();
        std::atomic_int result{-1};
        QThread *worker = QThread::create([&] { result = m_service->ShowMessage("Erasure", "From the worker", {}, 401); });
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 60000);
        delete worker;
        QCOMPARE(int(result), 0);
        QCOMPARE(testprompts::asked(), QStringList{"Erasure | From the worker"});
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }
};

QTEST_MAIN(TestServiceLevelSeams)
#include "tst_servicelevelseams.moc"
