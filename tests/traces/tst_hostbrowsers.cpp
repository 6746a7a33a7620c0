#include "RealBrowsers.h"
#include "TraceTestSupport.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tracetest;
using namespace realbrowsers;

// The default machine of a host user whose home holds real Firefox and Chromium profiles.
class TestHostBrowsers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("firefox-esr").isEmpty() || QStandardPaths::findExecutable("chromium").isEmpty())
            QFAIL("firefox-esr and chromium are needed (scripts/install-deps.sh installs them)");
    }

    // The host's profile folders appear where the Windows browsers keep theirs and the installed
    // programs are found, so the browser items list the real files; a browser that made its
    // folder after the first start shows up at the next.
    void realProfilesOnTheDefaultMachine()
    {
        QTemporaryDir tmp(qEnvironmentVariable("KVF_TEST_TMP", QDir::tempPath()) + "/hostbrowsers-XXXXXX");
        QVERIFY(tmp.isValid());
        const QString home = tmp.filePath("home");
        QVERIFY(QDir().mkpath(home + "/.config/mozilla/firefox/Profiles/kvf.default-esr"));
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.toUtf8());
        PageServer pages;
        QString out;
        QVERIFY2(runBrowser(home, "firefox-esr", {"--headless", "--no-remote", "--profile",
                                                  home + "/.config/mozilla/firefox/Profiles/kvf.default-esr", "--screenshot",
                                                  tmp.filePath("shot.png"), pages.url("visited")}, &out), qPrintable(out));
        QFile ini(home + "/.config/mozilla/firefox/profiles.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Profile0]\nName=default-esr\nIsRelative=1\nPath=Profiles/kvf.default-esr\nDefault=1\n");
        ini.close();

        // The description's folder apart from the home: the folder holding the program's data
        // is changed only through the program folder's name.
        QTemporaryDir machine(qEnvironmentVariable("KVF_TEST_TMP", QDir::tempPath()) + "/hostmachine-XXXXXX");
        const QString description = machine.filePath("machine");
        platform::Machine::createDefault(description);
        platform::Machine::load(description);
        const QString user = platform::Machine::current().userName();
        const QString roaming = "C:\\Users\\" + user + "\\AppData\\Roaming";
        const QString profile = roaming + "\\Mozilla\\Firefox\\Profiles\\kvf.default-esr";
        QCOMPARE(platform::fs::hostPath(profile + "\\cookies.sqlite"), home + "/.config/mozilla/firefox/Profiles/kvf.default-esr/cookies.sqlite");
        {
            BuiltCatalogue c;
            QCOMPARE(linesBetween(c.catalogue.dump(), 2000, 2000).value(0), line(2000, 5, true, "Mozilla Firefox"));
            QCOMPARE(c.name(2120), QString("DEFAULT-ESR"));
            QVERIFY2(c.locations(2121).contains(profile + "\\cookies.sqlite"), qPrintable(c.locations(2121).join('\n')));
            QVERIFY(linesBetween(c.catalogue.dump(), 3120, 3120).isEmpty());   // no Chromium profile yet
        }

        QVERIFY2(runBrowser(home, "chromium", chromiumHeadless(home + "/.config/chromium", pages.url("visited")), &out), qPrintable(out));
        // Chromium's cache where it keeps it for its own folder: below ~/.cache.
        QDir(home + "/.config/chromium/Default/Cache").removeRecursively();
        QVERIFY(QDir().mkpath(home + "/.cache/chromium/Default/Cache/Cache_Data"));
        QFile entry(home + "/.cache/chromium/Default/Cache/Cache_Data/f_000001");
        QVERIFY(entry.open(QIODevice::WriteOnly) && entry.write("http://127.0.0.1/visited") > 0);
        entry.close();
        platform::Machine::load(description);   // the next start
        BuiltCatalogue c;
        QCOMPARE(linesBetween(c.catalogue.dump(), 3000, 3000).value(0), line(3000, 5, true, "Google Chrome"));
        const QString chromium = "C:\\Users\\" + user + "\\AppData\\Local\\Google\\Chrome\\User Data\\Default";
        QVERIFY2(c.locations(3123).contains(chromium + "\\History"), qPrintable(c.locations(3123).join('\n')));

        // Firefox's cookies and Chromium's history erased by the unattended traces run on this
        // machine; the other items' files stay.
        const QString cacheLine = chromium + "\\Cache\\*";
        QVERIFY2(c.locations(3122).contains(cacheLine), qPrintable(c.locations(3122).join('\n')));
        QStringList lines = c.locations(2121) + c.locations(3123) + QStringList{cacheLine};
        lines.sort();
        const QString task = platform::Machine::current().programDir() + "\\KVFTask\\EraseTraces";
        QVERIFY(platform::fs::createDirectories(platform::Machine::current().programDir() + "\\KVFTask"));
        QVERIFY(platform::fs::writeAll(task, (lines.join("\r\n") + "\r\n").toUtf8()));
        QProcess kvf;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KVF_MACHINE", description);
        env.insert("HOME", home);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        kvf.setProcessEnvironment(env);
        kvf.setProcessChannelMode(QProcess::MergedChannels);
        kvf.start(qEnvironmentVariable("KVF_BIN_DIR") + "/kvf", {"$KVFST-EraseTraces"});
        QVERIFY(kvf.waitForFinished(kBrowserWaitMs));
        const QString output = QString::fromLocal8Bit(kvf.readAll());
        QVERIFY2(!output.contains("Trace line refused"), qPrintable(output));
        const QString ff = home + "/.config/mozilla/firefox/Profiles/kvf.default-esr/";
        const QString cr = home + "/.config/chromium/Default/";
        QVERIFY2(!QFile::exists(ff + "cookies.sqlite") && !QFile::exists(cr + "History"),
                 qPrintable(QString::number(kvf.exitCode()) + output + platform::fs::hostPath(task)));
        QVERIFY(!QFile::exists(home + "/.cache/chromium/Default/Cache/Cache_Data/f_000001"));
        QVERIFY(QFileInfo(home + "/.cache/chromium/Default/Cache").isDir());
        for (const QString &kept : {ff + "places.sqlite", ff + "prefs.js", cr + "Cookies", cr + "Login Data", cr + "Preferences"})
            QVERIFY2(QFile::exists(kept), qPrintable(kept));
        qputenv("HOME", oldHome);
    }
};

QTEST_GUILESS_MAIN(TestHostBrowsers)
#include "tst_hostbrowsers.moc"
