// Two program instances (two OS processes, two connections) allocate process numbers and
// write their process rows at the same time: no number twice, no row of one replaced by the other.
#include "TestDatabase.h"

#include <QProcess>
#include <QSet>
#include <QProcessEnvironment>
#include <QTest>

namespace {
// Parent and children run the same program, so both sides use this count: three children with 30
// ids each give 90 ids.
constexpr int kPerChild = 30;

// Child mode: allocate and record kPerChild processes, print "Local<n>" per line.
int runChild()
{
    const auto server = fixtureServer();
    // The exit codes tell the failed step: 2 no server, 3 database not opened, 4 no number, 5 a
    // row not stored. The parent accepts only 0.
    if (!server)
        return 2;
    DatabaseManager db;
    // Messages go to stderr, because the parent reads every non-empty line of stdout as an id.
    db.setMessageSink([](const DatabaseMessage &m) { fprintf(stderr, "message: %s\n", qPrintable(m.text)); });
    if (!openDatabase(db, *server, qEnvironmentVariable("KVF_ALLOCATOR_DB")))
        return 3;
    const QString tag = qEnvironmentVariable("KVF_ALLOCATOR_CHILD");
    for (int i = 0; i < kPerChild; ++i) {
        const QString n = db.UpdateNextProcessId();
        if (n.isEmpty())
            return 4;
        const QString id = QStringLiteral("Local") + n;
        // The tag is stored as start text and as file name, which lets the parent tell later which
        // child wrote a row.
        if (!db.InsertProcessInfo(id, 0, 0, 0, tag, {}, 2, 1, {}, 1)
            || !db.InsertFileData(id, tag, tag, "Completed", tag, tag, 1, {}))
            return 5;
        // Printed only after both rows are stored, so each id the parent reads should have its
        // rows.
        printf("%s\n", qPrintable(id));
    }
    return 0;
}
} // namespace

class TestRecordsConcurrency : public QObject {
    Q_OBJECT
private slots:
    void twoInstancesNeverShareAnId()
    {
        const auto server = fixtureServer();
        QVERIFY(server);
        const QString dbName = uniqueDatabaseName("concurrent");
        {
            // Opens the database once before the children start, so that they compete for numbers
            // and not for the set-up. The connection ends with this block.
            DatabaseManager setup;
            QVERIFY(openDatabase(setup, *server, dbName));
        }
        QList<QProcess *> children;
        for (const char *tag : {"first", "second", "third"}) {
            auto *p = new QProcess(this);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("KVF_ALLOCATOR_CHILD", tag);
            env.insert("KVF_ALLOCATOR_DB", dbName);
            p->setProcessEnvironment(env);
            // Starts this same executable; the variable set above makes main take the child
            // branch. All children are started before the first one is waited for, so that their
            // work can overlap.
            p->start(QCoreApplication::applicationFilePath(), {});
            children << p;
        }
        QSet<QString> ids;
        QHash<QString, QString> ownerOf;
        const QStringList tags{"first", "second", "third"};
        for (int c = 0; c < children.size(); ++c) {
            QProcess *p = children[c];
            QVERIFY(p->waitForFinished(120000));
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
            const QStringList got = QString::fromUtf8(p->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
            QCOMPARE(got.size(), kPerChild);
            for (const QString &id : got) {
                QVERIFY2(!ids.contains(id), qPrintable(id + " handed out twice"));
                ids.insert(id);
                ownerOf.insert(id, tags[c]);
            }
        }
        // every row carries the start text of the instance that allocated its id
        RawConnection raw(*server, dbName);
        // The join gives one row for each id that has both its process row and its file row, so a
        // lost or doubled row changes the count of 90.
        const auto rows = raw.rows("SELECT p.ProcessID, p.ProcessStartTime, f.FileName FROM ProcessInfo p"
                                   " JOIN KestrovaFileData f ON f.ProcessID = p.ProcessID");
        QCOMPARE(rows.size(), ids.size());
        for (const QStringList &r : rows) {
            QCOMPARE(r[1], ownerOf.value(r[0]));
            QCOMPARE(r[2], ownerOf.value(r[0]));
        }
        raw.exec(QStringLiteral("DROP DATABASE `%1`").arg(dbName));
    }
};

int main(int argc, char **argv)
{
    // Has to come before qExec: a child that ran the tests would start children of its own.
    if (qEnvironmentVariableIsSet("KVF_ALLOCATOR_CHILD")) {
        QCoreApplication app(argc, argv);
        return runChild();
    }
    QCoreApplication app(argc, argv);
    TestRecordsConcurrency t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_records_concurrency.moc"
