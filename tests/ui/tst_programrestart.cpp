// The restart that ends a run after a language change: the program's own file is started again
// with the run's arguments (a program of the same name on the search path is never used), once
// the run has asked for it, and not at all when it has not.
#include "ui/ProgramRestart.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QProcessEnvironment>
#include <QTest>

#include <unistd.h>

namespace {

// A copy of this program run as a "program run": appends "<pid> <arguments>" to the record
// file; the first run asks for the restart (unless told not to) and restarts when it ends.
int childRun(const QStringList &args)
{
    const QString record = args.value(2);
    QFile f(record);
    if (!f.open(QIODevice::Append))
        return 3;
    f.write(QByteArray::number(qint64(::getpid())) + ' ' + args.mid(2).join(u' ').toUtf8() + '\n');
    f.close();
    QFile read(record);
    read.open(QIODevice::ReadOnly);
    const bool first = read.readAll().count('\n') == 1;
    if (first && !args.contains(QStringLiteral("no-restart")))
        ui::requestRestart();
    return ui::restartIfRequested() || !first ? 0 : 1;
}

QStringList waitForLines(const QString &path, int count, int timeoutMs = 15000)
{
    QDeadlineTimer deadline(timeoutMs);
    QStringList lines;
    while (!deadline.hasExpired()) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        if (lines.size() >= count)
            break;
        QThread::msleep(20);
    }
    return lines;
}

} // namespace

class TestProgramRestart : public QObject {
    Q_OBJECT
private slots:
    void restartsItsOwnFileWithTheSameArguments()
    {
        QTemporaryDir tmp;
        const QString record = tmp.filePath("runs.txt");
        // A program of the same name first on the search path: it must never be the one started.
        const QString decoy = tmp.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        QFile script(decoy);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho decoy >> \"$2\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", tmp.path() + ":" + env.value("PATH"));
        run.setProcessEnvironment(env);
        run.start(QCoreApplication::applicationFilePath(), {"--child-run", record, "a b", "-x"});
        QVERIFY(run.waitForFinished(15000));
        QCOMPARE(run.exitCode(), 0);
        const QStringList lines = waitForLines(record, 2);
        QCOMPARE(lines.size(), 2);
        const QStringList first = lines[0].split(u' '), second = lines[1].split(u' ');
        QVERIFY2(first.value(0) != second.value(0), qPrintable(lines.join(" / ")));
        QCOMPARE(first.mid(1), (QStringList{record, "a", "b", "-x"}));
        QCOMPARE(second.mid(1), first.mid(1));
        QCOMPARE(waitForLines(record, 3, 500), lines);   // no third start, and no decoy line
    }

    void noRestartUnlessAsked()
    {
        QTemporaryDir tmp;
        const QString record = tmp.filePath("runs.txt");
        QProcess run;
        run.start(QCoreApplication::applicationFilePath(), {"--child-run", record, "no-restart"});
        QVERIFY(run.waitForFinished(15000));
        QCOMPARE(run.exitCode(), 1);   // restartIfRequested had nothing to do
        QCOMPARE(waitForLines(record, 2, 500).size(), 1);
        QVERIFY(!ui::restartRequested());
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.value(1) == QLatin1String("--child-run"))
        return childRun(args);
    TestProgramRestart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programrestart.moc"
