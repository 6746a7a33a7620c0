/*
 * Tests the KestrovaFileEraser singleton on one fake machine that lasts for the whole run.
 * initTestCase() prepares drives, profiles and registry first, because the first getInstance()
 * reads them while it constructs the service. The tests then move values between the registry and
 * the object from storedSettings() with LoadSettings() and SaveSettings(), and look at the raw
 * registry text where the stored form matters. Service and registry are shared, so values left by
 * one test are still there for the next; tests therefore set, remove or restore what they depend
 * on.
 */
#include "FakeMachine.h"
#include "app/HelpManual.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/LaunchDispatch.h"
#include "ui/MassageBoxDlg.h"
#include "ui/WindowPlacement.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include "platform/ProtectedData.h"
#include "platform/Registry.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <QWidget>
#include <QTest>

namespace {
// Has to name the same key as rawText(), which passes hive and path separately.
const QString kUserKey = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File Erasure");

// Reads the value past platform::Settings, so a test sees the text exactly as stored, for example
// still in its protected form. The marker for a missing key or value keeps absence apart from an
// empty text.
QString rawText(const QString &name)
{
    platform::RegKey key;
    platform::RegValue v;
    // The order matters: the value is queried only once the key is open.
    if (key.open(platform::Hive::CurrentUser, "SOFTWARE\\Korvane\\Kestrova File Erasure") != platform::kErrorSuccess
        || key.queryValue(name, &v) != platform::kErrorSuccess)
        return QStringLiteral("<absent>");
    return platform::RegKey::stringFromData(v.data);
}
} // namespace

class TestService : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    // Borrowed from getInstance(); the test does not delete it.
    KestrovaFileEraser *m_service = nullptr;

private slots:
    void initTestCase()
    {
        // The profile list: two good entries, one with a too short name, one without a folder.
        m_machine.setProgramDir("D:\\Tools\\App");
        m_machine.addDrive('D', "NTFS", "Tools");
        m_machine.addProfile("bob", "S-1-5-21-9-9-9-1002");
        // Four profile entries for two expected results: S-1-5-18 is dropped for its short name,
        // and the entry ending in 1003 because C:\Users\gone is never created.
        m_machine.seedRegistry(
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList\\S-1-5-21-1111111111-2222222222-3333333333-1001]\n"
            "\"ProfileImagePath\"=\"C:\\\\Users\\\\alice\"\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList\\S-1-5-18]\n"
            "\"ProfileImagePath\"=\"C:\\\\Windows\\\\system32\\\\config\\\\systemprofile\"\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList\\S-1-5-21-9-9-9-1002]\n"
            "\"ProfileImagePath\"=\"C:\\\\Users\\\\bob\"\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList\\S-1-5-21-9-9-9-1003]\n"
            "\"ProfileImagePath\"=\"C:\\\\Users\\\\gone\"\n");
        // Installing has to come before getInstance(), or the service would be constructed without
        // the seeded profiles and program folder.
        m_machine.install();
        m_machine.makeDir("D:\\Tools\\App\\KVLOGFILE");   // the log asks no question
        m_service = KestrovaFileEraser::getInstance();
    }

    // The collectors run during construction reach the accessor and fill the object under
    // construction; a second construction would have recursed or left these lists empty.
    void constructionAndAccessor()
    {
        QCOMPARE(KestrovaFileEraser::getInstance(), m_service);
        QCOMPARE(m_service->m_allUserProfiles.size(), 2);
        // The profiles keep the order in which they were seeded.
        QCOMPARE(m_service->m_allUserProfiles.at(0).profilePath(), QString("C:\\Users\\alice"));
        QCOMPARE(m_service->m_allUserProfiles.at(1).profilePath(), QString("C:\\Users\\bob"));
        QCOMPARE(m_service->m_currentUserSid, m_machine.userSid());

        // The service holds its paths with forward slashes, although the program folder was given
        // with backslashes.
        QCOMPARE(m_service->m_appDir, QString("D:/Tools/App"));
        // The test creates only KVLOGFILE, so this folder comes from the construction of the
        // service.
        QVERIFY(platform::fs::isDir("D:\\Tools\\App\\KVFTask"));
        QCOMPARE(m_service->storedSettings().m_logFolder, QString("D:/Tools/App/KVLOGFILE"));
        QCOMPARE(m_service->storedSettings().m_reportTopLogoPath, QString("D:/Tools/App/Images/left-logo.png"));
        // Nothing stored: method 0 with the verification it locks (as Settings shows it), light
        // theme, English.
        QCOMPARE(m_service->storedSettings().m_algorithmIndex, 0);
        QCOMPARE(m_service->storedSettings().m_verificationMode, 2);
        QCOMPARE(m_service->storedSettings().m_theme, 0);
        QCOMPARE(m_service->storedSettings().m_languageIndex, 0);
        QCOMPARE(m_service->m_nextRowNumber, 1);
        QVERIFY(m_service->m_processMode);
        QVERIFY(m_service->m_database);
        QVERIFY(m_service->storedSettings().m_cloudApiUrl.isEmpty());   // no cloud service configured
    }

    // A worker's message box is built and run by the GUI thread while the worker waits.
    void showMessageFromWorker()
    {
        // Atomic because the worker writes it while the GUI thread reads it. It starts at -1
        // because 0 is a real answer, so -1 means that ShowMessage has not returned yet.
        std::atomic_int result{-1};
        // Plain variables are enough here: the timer's lambda writes them and the test reads them,
        // both in the GUI thread.
        bool sawBox = false, workerWaited = false, guiThread = false;
        int buttons = 0, icon = -1;
        // The lambda captures locals by reference, so the test must not leave this scope while the
        // worker is still running.
        QThread *worker = QThread::create([&] {
            result = m_service->ShowMessage(m_service->m_productTitle, "Failed to insert data on cloud", {}, 401);
        });
        // The box runs its own event loop in this thread; this timer answers it from there.
        QTimer answer;
        // Passing this as context makes the lambda run in the thread of the test object, the GUI
        // thread.
        connect(&answer, &QTimer::timeout, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<MassageBoxDlg *>(w);
                // The timer keeps firing every 20 ms, so sawBox limits the answer to a single
                // click on the first visible box.
                if (!box || !box->isVisible() || sawBox)
                    continue;
                sawBox = true;
                guiThread = box->thread() == QThread::currentThread();
                buttons = int(box->buttons().size());
                icon = box->iconKind();
                // A running worker with the result still at -1 proves that the call is blocked
                // while the box is open.
                workerWaited = worker->isRunning() && result == -1;
                // Clicking comes last because it answers the box and releases the worker;
                // everything above must be recorded before that.
                box->buttons().first()->click();
            }
        });
        answer.start(20);
        worker->start();
        // QTRY_VERIFY keeps processing events while it waits, which lets the worker's box open in
        // this thread. A plain wait() would block the GUI thread while the worker waits for it.
        QTRY_VERIFY(worker->isFinished());
        delete worker;
        QVERIFY(sawBox);
        QVERIFY(guiThread);
        QVERIFY(workerWaited);
        QCOMPARE(buttons, 1);
        QCOMPARE(icon, 0);
        QCOMPARE(int(result), 0);

        // Without a user at the screen nothing waits.
        launch::setUnattendedRun(true);
        // sawBox is already true, so the timer would not answer another box; if one opened here,
        // the call would not return.
        QCOMPARE(m_service->ShowMessage("t", "text", {}, 6), 0);
        // The flag applies to the whole process and is put back for the tests that follow.
        launch::setUnattendedRun(false);
    }

    void encodeXorHex_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("scrambled");
        QTest::newRow("empty") << 0x5A << "" << "";
        // Each character gives two lower-case hex digits of its code XOR the key: 0x41 ^ 0x5A =
        // 1b, 0x62 ^ 0x5A = 38, 0x31 ^ 0x5A = 6b.
        QTest::newRow("ascii") << 0x5A << "Ab1" << "1b386b";
        QTest::newRow("same char, same pair") << 0x5A << "zzz" << "202020";
        // The UTF-16 code 0xE9 is used, not the two UTF-8 bytes: 0xE9 ^ 0x5A = b3.
        QTest::newRow("latin-1") << 0x5A << QString::fromUtf8("é") << "b3";
        // 0x0141 is reduced to 0x41 and gives the same pair as "A", so such a text cannot be
        // recovered from its hex form.
        QTest::newRow("above ff: low byte only") << 0x5A << QString(QChar(0x0141)) << "1b";
        QTest::newRow("key zero") << 0 << "~" << "7e";
        QTest::newRow("key ff") << 0xFF << "\x01" << "fe";
    }
    void encodeXorHex()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, scrambled);
        // The key belongs to the shared settings object, so it is put back after the comparison.
        const int saved = m_service->storedSettings().m_scrambleKey;
        m_service->storedSettings().m_scrambleKey = key;
        QCOMPARE(m_service->EncodeXorHex(text), scrambled);
        m_service->storedSettings().m_scrambleKey = saved;
    }

    void centerOnWidget_data()
    {
        QTest::addColumn<QRect>("reference");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("topLeft");
        // Half of the spare room goes on each side: x = 100 + (400 - 200) / 2 = 200, y = 100 +
        // (300 - 100) / 2 = 200.
        QTest::newRow("smaller") << QRect(100, 100, 400, 300) << QSize(200, 100) << QPoint(200, 200);
        // The spare width is 101 - 10 = 91, and its half, 45.5, comes out as 46, not 45. The
        // height divides evenly: (51 - 11) / 2 = 20.
        QTest::newRow("odd sizes") << QRect(0, 0, 101, 51) << QSize(10, 11) << QPoint(46, 20);
        // Negative room is allowed: 100 + (200 - 400) / 2 = 0, so the widget sticks out on all
        // sides and is not clamped to the reference.
        QTest::newRow("larger: edges outside") << QRect(100, 100, 200, 100) << QSize(400, 300) << QPoint(0, 0);
    }
    void centerOnWidget()
    {
        QFETCH(QRect, reference);
        QFETCH(QSize, size);
        QFETCH(QPoint, topLeft);
        QWidget ref, w;
        ref.setGeometry(reference);
        w.resize(size);
        ::ui::CenterOnWidget(&ref, &w);
        // Neither widget is ever shown, so there is no window frame yet and frameGeometry() equals
        // the plain geometry.
        QCOMPARE(w.frameGeometry().topLeft(), topLeft);
        QCOMPARE(w.size(), size);
    }

    // Saving keeps what the user chose; only values never stored get the start-up defaults.
    void saveKeepsChosenMethod()
    {
        platform::Settings s(kUserKey);
        // Removing the values puts the service in the state of a first start for these settings.
        for (const char *n : {"KVF_Algorithm", "KVF_Verification", "KVF_Theme"})
            s.remove(n);
        // Stored under the plain name only; the check below expects this 1 in KVF_Theme, so the
        // plain name serves as a fallback when the prefixed value is absent.
        s.setValue("Theme", 1);
        m_service->LoadSettings();
        m_service->SaveSettings();
        QCOMPARE(s.value("KVF_Algorithm").toInt(), 0);
        QCOMPARE(s.value("KVF_Verification").toInt(), 2);
        QCOMPARE(s.value("KVF_Theme").toInt(), 1);
        QCOMPARE(m_service->storedSettings().m_verificationMode, 2);

        // Registry and live object get the same values, so a save that put the start-up defaults
        // back would show up in either place.
        s.setValue("KVF_Algorithm", 5);
        s.setValue("KVF_Verification", 1);
        // "Theme" still holds 1, so this shows that a stored 0 counts as a choice and does not
        // bring the fallback back.
        s.setValue("KVF_Theme", 0);
        m_service->storedSettings().m_algorithmIndex = 5;
        m_service->storedSettings().m_verificationMode = 1;
        m_service->storedSettings().m_theme = 0;
        m_service->storedSettings().m_cloudDummyId = 0;
        m_service->SaveSettings();
        QCOMPARE(s.value("KVF_Algorithm").toInt(), 5);
        // Verification 1 survives together with method 5; only method 0 was seen to come with
        // verification 2.
        QCOMPARE(s.value("KVF_Verification").toInt(), 1);
        QCOMPARE(s.value("KVF_Theme").toInt(), 0);
        // The 0 set above is written as 1, the same number a load gives when the value is absent.
        QCOMPARE(s.value("CloudDummyId").toInt(), 1);
        QCOMPARE(m_service->storedSettings().m_algorithmIndex, 5);
        QCOMPARE(m_service->storedSettings().m_verificationMode, 1);
    }

    void passwordsStoredProtected()
    {
        // Quotes and a non-ASCII letter have to survive protecting, storing and loading.
        const QString secret = QString::fromUtf8("pa'ss\"wörd");
        m_service->storedSettings().m_databasePassword = secret;
        m_service->storedSettings().m_cloudPassword = "cloud-secret";
        m_service->SaveSettings();
        for (const char *name : {"DataBase Password", "CloudPassword"}) {
            const QString raw = rawText(name);
            QVERIFY2(platform::secrets::isProtected(raw), name);
            QVERIFY(!raw.contains(secret) && !raw.contains("cloud-secret"));
        }
        // Emptied first, so the texts compared below can only have come from the registry.
        m_service->storedSettings().m_databasePassword.clear();
        m_service->storedSettings().m_cloudPassword.clear();
        m_service->LoadSettings();
        QCOMPARE(m_service->storedSettings().m_databasePassword, secret);
        QCOMPARE(m_service->storedSettings().m_cloudPassword, QString("cloud-secret"));
    }

    // The report settings' setter takes the report texts and no other value of the settings.
    void reportTextSetterTakesOnlyReportTexts()
    {
        StoredSettings &stored = m_service->storedSettings();
        // Copies taken before the calls, as the check is that these two fields do not change.
        const QString password = stored.m_databasePassword;
        const QString folder = stored.m_logFolder;
        stored.setReportText(&StoredSettings::m_reportHeader, "Header A");
        // The setter is given a pointer to a member; one that is no report text is ignored without
        // an error.
        stored.setReportText(&StoredSettings::m_databasePassword, "taken over");
        stored.setReportText(&StoredSettings::m_logFolder, "Z:\\elsewhere");
        QCOMPARE(stored.m_reportHeader, QString("Header A"));
        QCOMPARE(stored.m_databasePassword, password);
        QCOMPARE(stored.m_logFolder, folder);
    }

    // A password stored in the clear by an earlier version still loads and is protected at once.
    void legacyPlainPassword()
    {
        platform::Settings s(kUserKey);
        s.setValue("DataBase Password", "legacy-plain");
        m_service->LoadSettings();
        QCOMPARE(m_service->storedSettings().m_databasePassword, QString("legacy-plain"));
        // SaveSettings() was not called, so LoadSettings() itself must have replaced the plain
        // text.
        const QString raw = rawText("DataBase Password");
        QVERIFY(platform::secrets::isProtected(raw));
        QString plain;
        QVERIFY(platform::secrets::unprotect(raw, &plain));
        QCOMPARE(plain, QString("legacy-plain"));
    }

    void loadDefaultsWhenAbsent()
    {
        platform::Settings s(kUserKey);
        for (const char *n : {"DataBase Port No", "CloudDummyId", "Log file path", "Kestrova File EnableLoging", "Junk Reminder"})
            s.remove(n);
        // The real value name has two blanks before "Image". This near twin must not be picked up
        // once the real one is removed.
        s.setValue("Report Top Logo Image Path", "one blank is another value");
        s.remove("Report Top Logo  Image Path");
        m_service->LoadSettings();
        QCOMPARE(m_service->storedSettings().m_databasePort, 1);
        QCOMPARE(m_service->storedSettings().m_cloudDummyId, 1);
        // The KVLOGFILE folder seen after construction is not a default of LoadSettings(); without
        // a stored value a load leaves the path empty.
        QCOMPARE(m_service->storedSettings().m_logFolder, QString());
        QCOMPARE(m_service->storedSettings().m_loggingEnabled, 0);
        QCOMPARE(m_service->storedSettings().m_reportTopLogoPath, QString());
        s.setValue("Junk Reminder", true);   // the text form SaveSettings writes
        m_service->LoadSettings();
        QVERIFY(m_service->storedSettings().m_junkReminder);
    }

    // The help entry opens a web address as such, or a document of the program folder (PDF,
    // HTML, CHM) as a file; anything else is refused, and every failure is told through the
    // sink. The language picks the sub-key; without any value the built-in address is opened.
    void helpManual_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("helpc");        // value stored for that language's sub-key
        QTest::addColumn<QString>("fallback");     // "HelpManualUrl"
        QTest::addColumn<QString>("opened");       // URL, or "file:" + the program folder path; "" = nothing
        QTest::addColumn<QString>("problem");      // part of the message told; "" = none
        QTest::newRow("french web address") << 2 << "https://help.example.test/fr" << "" << "https://help.example.test/fr" << "";
        QTest::newRow("japanese missing: the setting") << 1 << "" << "https://help.example.test/en" << "https://help.example.test/en" << "";
        // An index outside 1 to 6 falls back to the EN sub-key, as index 0 does.
        QTest::newRow("index 9 uses EN") << 9 << "http://help.example.test/en9" << "" << "http://help.example.test/en9" << "";
        QTest::newRow("nothing configured: built-in") << 5 << "" << "" << "https://www.kestrova.com/help/" << "";
        QTest::newRow("document of the program folder") << 3 << "D:\\Tools\\App\\Help\\Manual_DE.pdf" << "" << "file:Help/Manual_DE.pdf" << "";
        QTest::newRow("relative to the program folder") << 0 << "Help\\manual.html" << "" << "file:Help/manual.html" << "";
        // Folder and file type are compared without regard to case.
        QTest::newRow("type in capitals") << 0 << "d:\\tools\\app\\MANUAL.CHM" << "" << "file:MANUAL.CHM" << "";
        QTest::newRow("program refused") << 3 << "C:\\Windows\\System32\\calc.exe" << "" << "" << "is not opened";
        // Being inside the program folder is not enough; the file type has to be allowed too.
        QTest::newRow("program of the program folder refused") << 3 << "D:\\Tools\\App\\kvf.exe" << "" << "" << "is not opened";
        // A web address is available as fallback, yet a refused entry does not lead to it; the
        // fallback serves only when the language has no entry of its own.
        QTest::newRow("script refused") << 4 << "D:\\Tools\\App\\Help\\open.bat" << "https://help.example.test/es" << "" << "is not opened";
        QTest::newRow("document outside refused") << 0 << "C:\\Users\\alice\\manual.pdf" << "" << "" << "is not opened";
        // The path begins with the program folder but leaves it through "..", so it has to be
        // resolved before the folder is compared.
        QTest::newRow("way out of the folder refused") << 0 << "D:\\Tools\\App\\..\\manual.pdf" << "" << "" << "is not opened";
        QTest::newRow("file url refused") << 4 << "file:///C:/Windows/win.ini" << "" << "" << "is not opened";
        // Folder and type are accepted here, so the message is about the missing file and not a
        // refusal.
        QTest::newRow("missing document") << 6 << "D:\\Tools\\App\\Help\\gone.pdf" << "" << "" << "does not exist";
    }
    void helpManual()
    {
        QFETCH(int, language);
        QFETCH(QString, helpc);
        QFETCH(QString, fallback);
        QFETCH(QString, opened);
        QFETCH(QString, problem);
        // The refused files are created as well, so a refusal cannot be mistaken for a missing
        // file.
        for (const char *doc : {"Help\\Manual_DE.pdf", "Help\\manual.html", "MANUAL.CHM", "Help\\open.bat", "kvf.exe"})
            m_machine.writeFile("D:\\Tools\\App\\" + QString::fromLatin1(doc), "manual");
        m_machine.writeFile("D:\\Tools\\manual.pdf", "manual");
        m_machine.writeFile("C:\\Users\\alice\\manual.pdf", "manual");
        // The position is the language index and has to match the sub-keys the service uses.
        static const char *codes[] = {"EN", "JP", "FR", "DE", "ES", "IT", "DU"};
        const char *code = language >= 1 && language <= 6 ? codes[language] : codes[0];
        platform::Settings help(QStringLiteral("HKEY_CURRENT_USER\\Software\\Korvane\\Kestrova File\\") + code);
        // An empty column means that no value exists for this language, so it is removed instead
        // of stored as an empty text.
        if (helpc.isEmpty())
            help.remove("Helpc");
        else
            help.setValue("Helpc", helpc);
        platform::Settings(kUserKey).setValue("HelpManualUrl", fallback);
        QStringList told;
        // The sink refers to the local list, so it is cleared below before that list goes out of
        // scope.
        helpmanual::setProblemSink([&told](const QString &p) { told << p; });

        // The list of opened addresses keeps growing across rows; only the entries after this
        // count belong to the current call.
        const qsizetype before = platform::desktop::openedUrls().size();
        m_service->storedSettings().m_languageIndex = language;
        m_service->OpenHelpManual();
        m_service->storedSettings().m_languageIndex = 0;
        helpmanual::setProblemSink({});
        help.remove("Helpc");
        const QStringList urls = platform::desktop::openedUrls().mid(before);
        if (opened.isEmpty())
            QCOMPARE(urls, QStringList());
        else if (opened.startsWith("file:"))
            QCOMPARE(urls, QStringList{QUrl::fromLocalFile(m_machine.host("D:\\Tools\\App\\" + opened.mid(5).replace('/', '\\'))).toString()});
        else
            QCOMPARE(urls, QStringList{QUrl(opened).toString()});
        if (problem.isEmpty()) {
            QCOMPARE(told, QStringList());
        } else {
            // Exactly one message per failed attempt, so a problem is neither swallowed nor told
            // twice.
            QCOMPARE(told.size(), 1);
            QVERIFY2(told.first().contains(problem), qPrintable(told.first()));
        }
    }

    // Where the user's key cannot be used (a key file others may read, or none), a stored
    // password is never replaced by an empty text: neither the plain value of an earlier
    // version nor a protected value made with another key is lost by loading and saving.
    void unusableKeyKeepsStoredPasswords()
    {
        // Made while m_machine is installed, so it depends on that machine's key and cannot be
        // read on the other one.
        const QString foreign = platform::secrets::protect("made-with-another-key");
        QVERIFY(platform::secrets::isProtected(foreign));
        {
            // From install() on, registry and key file are those of this second machine, until
            // m_machine is installed again below.
            FakeMachine other;
            other.install();
            QFile key(other.dir() + "/state/secrets.key");
            QVERIFY(key.open(QIODevice::WriteOnly));
            key.write(QByteArray(32, 'k'));
            key.close();
            // Read access for group and others is what makes the key unusable in this test.
            QVERIFY(key.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));

            platform::Settings s(kUserKey);
            s.setValue("DataBase Password", "legacy-plain");
            s.setValue("CloudPassword", foreign);
            m_service->LoadSettings();
            QCOMPARE(m_service->storedSettings().m_databasePassword, QString("legacy-plain"));
            // The value cannot be unprotected, so it loads as empty while the registry keeps the
            // stored text.
            QCOMPARE(m_service->storedSettings().m_cloudPassword, QString());
            QCOMPARE(rawText("DataBase Password"), QString("legacy-plain"));
            QCOMPARE(rawText("CloudPassword"), foreign);

            // The critical step: the password in memory is empty now, and writing it out would
            // destroy the only copy.
            m_service->SaveSettings();
            QCOMPARE(rawText("DataBase Password"), QString("legacy-plain"));
            QCOMPARE(rawText("CloudPassword"), foreign);
        }
        // The service outlives the second machine, so the first one is installed again and its
        // values are loaded.
        m_machine.install();
        m_service->LoadSettings();
    }
};

// The tests use widgets, which need a full QApplication.
QTEST_MAIN(TestService)
#include "tst_service.moc"
