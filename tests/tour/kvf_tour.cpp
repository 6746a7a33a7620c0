// The screenshot tour: every window of the program, in the light and the dark theme and in
// English, German and Japanese, saved as <out>/<lang>-<theme>-<window>.png.
//
//   kvf_tour [--out DIR] [--only NAME] [--lang LANG] [--theme THEME]
//                                        runs each language and theme (or only the one named) in a
//                                        process of its own (as a start of the program would) and
//                                        checks the images
//   kvf_tour --one LANG THEME --out DIR  one language (en, de, ja) and theme (light, dark)
//
// Each run builds a fake machine in a temporary folder: nothing of the host is read or erased.
// Exit status 1 when a run crashed, a window could not be built, an image is missing or blank,
// or a label's text is cut or stands out too little (TourChecks.h).
#include "Catalogues.h"
#include "BrowserProfiles.h"
#include "FakeMachine.h"
#include "TourChecks.h"
#include "TourWindows.h"

#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "records/DatabaseManager.h"
#include "ui/SplashScreenDlg.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QTest>

#include <cstdio>

namespace {

struct Language {
    const char *tag;         // file name part
    int index;               // language index of the settings
    const char *completed;   // the program catalogue's "Completed" (context MainWipeThread)
};
const Language kLanguages[] = {{"en", 0, "Completed"}, {"de", 3, "Abgeschlossen"}, {"ja", 1, "完了"}};
const char *const kThemes[] = {"light", "dark"};   // by theme index

void say(const QString &line)
{
    std::fprintf(stderr, "kvf_tour: %s\n", qPrintable(line));
    std::fflush(stderr);
}

QString fileName(const QString &out, const QString &lang, const QString &theme, const QString &window)
{
    return QStringLiteral("%1/%2-%3-%4.png").arg(out, lang, theme, window);
}

// A grab that came out empty, or one colour all over, shows no window.
QString imageProblem(const QString &path, bool mayBeOneColour)
{
    if (!QFile::exists(path))
        return QStringLiteral("missing");
    const QImage image(path);
    if (image.isNull() || image.width() < 8 || image.height() < 8)
        return QStringLiteral("empty or unreadable");
    if (mayBeOneColour)
        return QString();
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return QString();
    return QStringLiteral("blank (one colour)");
}

// One language and theme: the fake machine, the start-up's look and catalogues, every window.
int runOne(const QString &lang, const QString &theme, const QString &out, const QString &only)
{
    const Language *language = nullptr;
    for (const Language &l : kLanguages)
        if (lang == QLatin1String(l.tag))
            language = &l;
    const int themeIndex = theme == QLatin1String("dark") ? 1 : theme == QLatin1String("light") ? 0 : -1;
    if (!language || themeIndex < 0) {
        say(QStringLiteral("unknown language or theme: %1 %2").arg(lang, theme));
        return 2;
    }
    if (language->index == 1 && QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) {
        say(QStringLiteral("no font shows Japanese (install fonts-vlgothic: scripts/install-deps.sh)"));
        return 1;
    }

    FakeMachine machine;
    machine.seedRegistry(QStringLiteral("[HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File]\n"
                                        "\"Language\"=dword:%1\n\"KVF_Language\"=dword:%1\n"
                                        "[HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File Erasure]\n"
                                        "\"KVF_Theme\"=dword:%2\n\"KVF_State\"=dword:%2\n"
                                        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList\\%3]\n"
                                        "\"ProfileImagePath\"=\"C:\\\\Users\\\\%4\"\n"
                                        // An other application and two peer-to-peer clients installed.
                                        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\WinRAR\\shell\\open\\command]\n"
                                        "@=\"C:\\\\Apps\\\\WinRAR.exe\"\n"
                                        "[HKEY_CURRENT_USER\\Software\\Classes\\uTorrent\\shell\\open\\command]\n"
                                        "@=\"C:\\\\Apps\\\\uTorrent.exe\"\n"
                                        "[HKEY_CURRENT_USER\\Software\\Soulseek2]\n\"InstallPath\"=\"C:\\\\Apps\"\n")
                             .arg(language->index, 8, 10, QLatin1Char('0'))
                             .arg(themeIndex, 8, 10, QLatin1Char('0'))
                             .arg(machine.userSid(), machine.userName()));

    // Drives for the volume pages: C: (the system's), D: with raw access, E: without.
    FakeMachine::Drive data{'D', "NTFS", "Data"};
    data.quota = 500LL << 30;
    machine.addDrive(data);
    FakeMachine::Drive backup{'E', "exFAT", "Backup"};
    backup.quota = 64LL << 30;
    machine.addDrive(backup);
    machine.setElevated(true);
    machine.install();
    machine.makeDir("C:\\Users\\" + machine.userName());
    machine.makeDir(machine.programDir() + "\\KVLOGFILE");   // the log asks no question
    for (const char *program : {"C:\\Apps\\WinRAR.exe", "C:\\Apps\\uTorrent.exe", "C:\\Apps\\slsk.exe"})
        machine.writeFile(program, "MZ");
    {
        QFile image(machine.dir() + "/d.img");
        if (image.open(QIODevice::WriteOnly) && image.resize(64LL << 20))
            machine.setDriveRaw('D', image.fileName());
    }
    machine.writeFile("D:\\Projects\\archive.bin", QByteArray(24 << 20, 'a'));
    browserprofiles::install(machine, {machine.userName()});   // the browsing tree's browsers
    // Applications whose trace nodes the Erase Traces page shows: Word, Thunderbird and Skype.
    machine.seedRegistry(QStringLiteral("[HKLM\\SOFTWARE\\Microsoft\\Office\\16.0\\Common\\InstallRoot]\n\"Path\"=\"C:\\\\Office\\\\\"\n"
                                        "[HKLM\\SOFTWARE\\Microsoft\\Office\\16.0\\Word\\InstallRoot]\n\"Path\"=\"C:\\\\Office\"\n"
                                        "[HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\thunderbird.exe]\n"
                                        "@=\"C:\\\\Thunderbird\\\\thunderbird.exe\"\n"
                                        "[HKCU\\Software\\Skype\\Phone]\n\"SkypePath\"=\"C:\\\\Skype\\\\Skype.exe\"\n"));
    const QString roaming = "C:\\Users\\" + machine.userName() + "\\AppData\\Roaming";
    for (const QString &file : {QStringLiteral("C:\\Office\\WINWORD.EXE"), QStringLiteral("C:\\Thunderbird\\thunderbird.exe"),
                                QStringLiteral("C:\\Skype\\Skype.exe"), roaming + "\\Thunderbird\\k3v.default-esr\\prefs.js",
                                roaming + "\\Thunderbird\\k3v.default-esr\\logins.db",
                                roaming + "\\Skype\\alice.work\\config.xml"})
        machine.writeFile(file, "MZ");
    machine.writeFile(roaming + "\\Thunderbird\\profiles.ini", "[Profile0]\nName=default-esr\nIsRelative=1\nPath=k3v.default-esr\n");
    if (!installCatalogues(machine, QStringLiteral(KVF_CATALOGUE_DIR))) {
        say(QStringLiteral("no catalogues in %1 (build the kvf_translations target)").arg(KVF_CATALOGUE_DIR));
        return 1;
    }

    KestrovaFileEraser *service = KestrovaFileEraser::getInstance();
    service->m_database->setMessageSink([](const DatabaseMessage &) {});   // no database here
    theme::applyProgramPalette(service->storedSettings().m_theme != 0);
    SplashScreenDlg::installTranslations(service->storedSettings().m_languageIndex);
    if (service->storedSettings().m_theme != themeIndex || service->storedSettings().m_languageIndex != language->index) {
        say(QStringLiteral("the stored theme or language did not reach the service"));
        return 1;
    }
    const QString completed = QCoreApplication::translate("MainWipeThread", "Completed");
    if (completed != QString::fromUtf8(language->completed)) {
        say(QStringLiteral("the %1 catalogue is not installed (\"Completed\" reads \"%2\")").arg(lang, completed));
        return 1;
    }

    int failures = 0;
    for (const TourWindow &entry : tourWindows()) {
        if (!only.isEmpty() && entry.name != only)
            continue;
        const QString path = fileName(out, lang, theme, entry.name);
        QPointer<QWidget> window = entry.build();
        if (!window) {
            say(QStringLiteral("%1: the window could not be built").arg(entry.name));
            ++failures;
        } else {
            if (!window->isVisible())
                window->show();
            if (!QTest::qWaitForWindowExposed(window, 10000))
                say(QStringLiteral("%1: the window was not exposed").arg(entry.name));
            QTest::qWait(100);
            const QImage shot = window ? window->grab().toImage() : QImage();
            if (!window || !shot.save(path, "PNG")) {
                say(QStringLiteral("%1: the image could not be written to %2").arg(entry.name, path));
                ++failures;
            } else {
                for (const QString &problem : textProblems(window, shot)) {
                    say(QStringLiteral("%1-%2-%3: %4").arg(lang, theme, entry.name, problem));
                    ++failures;
                }
            }
        }
        // Hidden first, as a window is before it goes: the toolkit's file dialog fails when it
        // is deleted while it is shown.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            w->hide();
            w->deleteLater();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    return failures == 0 ? 0 : 1;
}

// Every language and theme (those the filters leave: empty leaves all) in a process of its own,
// then the images.
int runAll(const QString &program, const QString &out, const QString &only, const QString &langFilter,
           const QString &themeFilter)
{
    const auto chosen = [&](const Language &l, const char *theme) {
        return (langFilter.isEmpty() || langFilter == QLatin1String(l.tag))
               && (themeFilter.isEmpty() || themeFilter == QLatin1String(theme));
    };
    QDir().mkpath(out);
    QList<std::pair<QString, bool>> expected;   // image, may be one colour
    for (const Language &l : kLanguages)
        for (const char *theme : kThemes)
            for (const TourWindow &entry : tourWindows())
                if (chosen(l, theme) && (only.isEmpty() || entry.name == only)) {
                    expected.append({fileName(out, QLatin1String(l.tag), QLatin1String(theme), entry.name), entry.empty});
                    QFile::remove(expected.constLast().first);   // only the tour's own images
                }
    if (expected.isEmpty()) {
        say(QStringLiteral("no window, language or theme is named %1 %2 %3").arg(only, langFilter, themeFilter));
        return 2;
    }

    int failures = 0;
    for (const Language &l : kLanguages)
        for (const char *theme : kThemes) {
            if (!chosen(l, theme))
                continue;
            QStringList args{QStringLiteral("--one"), QLatin1String(l.tag), QLatin1String(theme),
                             QStringLiteral("--out"), out};
            if (!only.isEmpty())
                args << QStringLiteral("--only") << only;
            QProcess run;
            run.setProcessChannelMode(QProcess::ForwardedChannels);
            run.start(program, args);
            const bool finished = run.waitForFinished(300000);
            const QString what = QStringLiteral("%1 %2").arg(QLatin1String(l.tag), QLatin1String(theme));
            if (!finished) {
                run.kill();
                run.waitForFinished();
                say(what + QStringLiteral(": did not finish"));
                ++failures;
            } else if (run.exitStatus() != QProcess::NormalExit) {
                say(what + QStringLiteral(": crashed"));
                ++failures;
            } else if (run.exitCode() != 0) {
                say(what + QStringLiteral(": failed"));
                ++failures;
            }
        }

    for (const auto &[path, mayBeOneColour] : std::as_const(expected)) {
        const QString problem = imageProblem(path, mayBeOneColour);
        if (!problem.isEmpty()) {
            say(QStringLiteral("%1: %2").arg(path, problem));
            ++failures;
        }
    }
    say(QStringLiteral("%1 images in %2, %3 problems").arg(expected.size()).arg(out).arg(failures));
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();

    QString out = QStringLiteral(KVF_SCREENSHOT_DIR), only, oneLang, oneTheme, langFilter, themeFilter;
    bool one = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--out") && i + 1 < args.size()) {
            out = args[++i];
        } else if (args[i] == QLatin1String("--only") && i + 1 < args.size()) {
            only = args[++i];
        } else if (args[i] == QLatin1String("--lang") && i + 1 < args.size()) {
            langFilter = args[++i];
        } else if (args[i] == QLatin1String("--theme") && i + 1 < args.size()) {
            themeFilter = args[++i];
        } else if (args[i] == QLatin1String("--one") && i + 2 < args.size()) {
            one = true;
            oneLang = args[++i];
            oneTheme = args[++i];
        } else {
            say(QStringLiteral("usage: kvf_tour [--out DIR] [--only WINDOW] [--lang LANG] [--theme THEME]"
                               " | --one LANG THEME --out DIR"));
            return 2;
        }
    }
    out = QDir(out).absolutePath();
    return one ? runOne(oneLang, oneTheme, out, only) : runAll(QCoreApplication::applicationFilePath(), out, only, langFilter, themeFilter);
}
