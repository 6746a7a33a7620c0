// The check that keeps every layer to the layers below it, run over a small source tree.
#include <QTest>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The outcome of one script run. exitCode stays -1 when the script was not found, a file could not
// be written, a tool failed or the wait ran out, so a run that never reached a verdict cannot be
// taken for a pass (0) or a finding (1).
struct Check {
    int exitCode = -1;
    QString output;
};

// Writes the files (path under src/ -> content) and the allowance file, then runs the check.
Check runCheck(const QMap<QString, QByteArray> &files, const QByteArray &allowances = {})
{
    Check result;
    const QString script = QFINDTESTDATA("../../scripts/check-boundaries.sh");
    if (script.isEmpty())
        return result;
    // Removes the whole tree when the function returns, so the script has to finish before that.
    QTemporaryDir dir;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = dir.path() + "/src/" + it.key();
        // Keys can be nested, as in "traces/apps/t.h", and open() does not create folders. A key
        // such as "main.cpp" lands directly in src.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return result;
        f.write(it.value());
    }
    // Lies beside src and not in it, so it is not part of the tree being checked. It is written
    // even with no allowances, so the script gets both its arguments in each run.
    QFile allow(dir.path() + "/allowances.txt");
    if (!allow.open(QIODevice::WriteOnly))
        return result;
    allow.write(allowances);
    // The script is another process and would miss text still held in this object's buffer.
    allow.close();
    QProcess p;
    // Both streams end up in output, so a failing test also prints what the script or bash wrote
    // to stderr.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("bash", {script, dir.path() + "/src", allow.fileName()});
    if (!p.waitForFinished(30000))
        return result;
    result.exitCode = p.exitCode();
    result.output = QString::fromUtf8(p.readAll());
    return result;
}

// Compiles each layer's source (layer -> C++ text) into a static library of its own and runs
// the symbol check over them.
Check runSymbolCheck(const QMap<QString, QByteArray> &sources)
{
    Check result;
    const QString script = QFINDTESTDATA("../../scripts/check-symbols.sh");
    if (script.isEmpty())
        return result;
    QTemporaryDir dir;
    // The script comes first, followed by one "layer=archive" argument for each library.
    QStringList arguments{script};
    // QMap walks its keys in sorted order, so the libraries are passed by layer name and not in
    // the order a test lists them.
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        const QString base = dir.path() + "/" + it.key();
        QFile f(base + ".cpp");
        if (!f.open(QIODevice::WriteOnly))
            return result;
        f.write(it.value());
        f.close();
        QProcess cc;
        cc.setProcessChannelMode(QProcess::MergedChannels);
        // Compiles without linking: the samples call functions they do not define, and those must
        // stay as undefined symbols in the object file for the check to find.
        cc.start("c++", {"-c", "-o", base + ".o", base + ".cpp"});
        // A sample that does not compile leaves exitCode at -1 and puts the compiler's messages in
        // output, where the caller's QVERIFY2 prints them.
        if (!cc.waitForFinished(60000) || cc.exitCode() != 0) {
            result.output = QString::fromUtf8(cc.readAll());
            return result;
        }
        QProcess ar;
        ar.start("ar", {"rcs", base + ".a", base + ".o"});
        if (!ar.waitForFinished(60000) || ar.exitCode() != 0)
            return result;
        // For the key "app" this adds the single argument "app=<temporary folder>/app.a".
        arguments << it.key() + "=" + base + ".a";
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("bash", arguments);
    if (!p.waitForFinished(60000))
        return result;
    result.exitCode = p.exitCode();
    result.output = QString::fromUtf8(p.readAll());
    return result;
}

} // namespace

// Qt Test runs a slot once for each row its _data partner adds. Each run builds its own temporary
// tree or libraries, so rows share no state and can be added or reordered freely.
class TestBoundaryCheck : public QObject {
    Q_OBJECT
private slots:
    void flagsCrossings_data()
    {
        // file is a path under src/, line is the text placed on its second line, and flagged tells
        // whether the check must exit with 1.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("flagged");
        // Includes between the layers.
        QTest::newRow("app uses platform") << "app/a.cpp" << QByteArray("#include \"platform/File.h\"") << false;
        QTest::newRow("app uses engine") << "app/a.h" << QByteArray("#include \"engine/DiskIO.h\"") << true;
        // Spaces between # and include are valid C++ and must not hide the crossing.
        QTest::newRow("app uses records") << "app/a.cpp" << QByteArray("#  include \"records/DatabaseManager.h\"") << true;
        QTest::newRow("records uses app") << "records/r.cpp" << QByteArray("#include \"app/SettingsLocations.h\"") << false;
        QTest::newRow("records uses cloud") << "records/r.cpp" << QByteArray("#include \"cloud/CloudRecordJson.h\"") << true;
        QTest::newRow("cloud uses engine") << "cloud/c.cpp" << QByteArray("#include \"engine/DiskIO.h\"") << true;
        QTest::newRow("engine uses ui") << "engine/e.cpp" << QByteArray("#include \"ui/MassageBoxDlg.h\"") << true;
        QTest::newRow("scheduler uses engine") << "scheduler/s.h" << QByteArray("#include \"engine/MainWipeThread.h\"") << false;
        QTest::newRow("traces uses records") << "traces/t.cpp" << QByteArray("#include \"records/DatabaseManager.h\"") << true;
        // The first folder decides the layer, so a file in traces/apps is held to the rules of
        // traces.
        QTest::newRow("sub-folder of a layer") << "traces/apps/t.h" << QByteArray("#include \"app/KestrovaFileEraser.h\"") << false;
        QTest::newRow("own folder") << "engine/e.cpp" << QByteArray("#include \"engine/DiskIO.h\"") << false;
        QTest::newRow("ui uses scheduler") << "ui/w.cpp" << QByteArray("#include \"scheduler/UnattendedRun.h\"") << false;
        QTest::newRow("ui uses pages") << "ui/w.cpp" << QByteArray("#include \"pages/Report.h\"") << true;
        QTest::newRow("pages use ui") << "pages/p.cpp" << QByteArray("#include \"ui/Theme.h\"") << false;
        // The line includes nothing: the folder itself is what gets flagged, so a new folder has
        // to be given a layer first.
        QTest::newRow("a folder in no layer") << "report/r.cpp" << QByteArray("int y;") << true;
        QTest::newRow("the program uses all") << "main.cpp" << QByteArray("#include \"pages/Report.h\"") << false;
        // Widgets below the windows.
        QTest::newRow("QWidget in records") << "records/r.cpp" << QByteArray("#include <QWidget>") << true;
        QTest::newRow("QMessageBox in app") << "app/a.cpp" << QByteArray("#include <QMessageBox>") << true;
        QTest::newRow("QApplication in scheduler") << "scheduler/s.cpp" << QByteArray("#include <QApplication>") << true;
        QTest::newRow("QLabel in engine") << "engine/e.h" << QByteArray("#include <QLabel>") << true;
        QTest::newRow("module path") << "cloud/c.cpp" << QByteArray("#include <QtWidgets/QPushButton>") << true;
        QTest::newRow("whole module") << "cloud/c.cpp" << QByteArray("#include <QtWidgets>") << true;
        // QPrinter belongs to Qt's PrintSupport module, which itself depends on Widgets.
        // QPdfWriter, in a row below, is part of Qt Gui and passes.
        QTest::newRow("printing brings Widgets") << "records/r.cpp" << QByteArray("#include <QPrinter>") << true;
        // Headers made from forms start with "ui_" and are not in the ui/ folder, so a rule on
        // folder names alone would not catch them.
        QTest::newRow("a form") << "app/a.cpp" << QByteArray("#include \"ui_About.h\"") << true;
        QTest::newRow("QGuiApplication is no widget") << "scheduler/s.cpp" << QByteArray("#include <QGuiApplication>") << false;
        QTest::newRow("PDF writer is no widget") << "records/r.cpp" << QByteArray("#include <QPdfWriter>") << false;
        QTest::newRow("QDialog in ui") << "ui/w.h" << QByteArray("#include <QDialog>") << false;
        QTest::newRow("a form in pages") << "pages/p.cpp" << QByteArray("#include \"ui_Scheduler.h\"") << false;
        // Includes that climb out of the folder or use the angle form.
        QTest::newRow("angle include of a higher layer") << "platform/p.cpp" << QByteArray("#include <pages/KestrovaMain.h>") << true;
        QTest::newRow("angle include of a lower layer") << "engine/e.cpp" << QByteArray("#include <app/ErasureItem.h>") << false;
        QTest::newRow("a parent path") << "engine/e.cpp" << QByteArray("#include \"../ui/WipingWizard.h\"") << true;
        // The same header passes as "ui/Theme.h" in an earlier row, so here it is the climbing
        // path that is refused, not the layer.
        QTest::newRow("a parent path in the windows") << "pages/p.cpp" << QByteArray("#include \"../ui/Theme.h\"") << true;
        // What the folders' libraries link.
        QTest::newRow("links a lower layer") << "app/CMakeLists.txt" << QByteArray("  PUBLIC kvf_platform)") << false;
        QTest::newRow("links a higher layer") << "records/CMakeLists.txt" << QByteArray("  PRIVATE kvf_engine)") << true;
        QTest::newRow("links Widgets") << "engine/CMakeLists.txt" << QByteArray("  PRIVATE Qt6::Widgets)") << true;
        QTest::newRow("links printing") << "records/CMakeLists.txt" << QByteArray("  PRIVATE Qt6::PrintSupport)") << true;
        QTest::newRow("windows link Widgets") << "ui/CMakeLists.txt" << QByteArray("  PUBLIC Qt6::Widgets kvf_images)") << false;
        // Allowed for ui in the row before, refused for app.
        QTest::newRow("images below the windows") << "app/CMakeLists.txt" << QByteArray("  PUBLIC kvf_images)") << true;
        // Building another folder's source into a library is a crossing too, though no include or
        // link line shows it.
        QTest::newRow("a source of another folder") << "ui/CMakeLists.txt" << QByteArray("    ../engine/X.cpp") << true;
        // Both names would be flagged in a link line of engine, but text after # has no effect in
        // CMake.
        QTest::newRow("a comment") << "engine/CMakeLists.txt" << QByteArray("# built with kvf_ui and Qt6::Widgets") << false;
    }
    void flagsCrossings()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, line);
        QFETCH(bool, flagged);
        const Check c = runCheck({{file, "int x;\n" + line + "\n"}});
        // Without this, a run that ended with -1 or a usage error would satisfy the next check in
        // each row that expects no finding.
        QVERIFY2(c.exitCode == 0 || c.exitCode == 1, qPrintable(c.output));
        QVERIFY2((c.exitCode == 1) == flagged, qPrintable(c.output));
        // A layer crossing must be reported as, for example, "app/a.h:2:". The report/ row is
        // about the folder and not its second line, so there only "report/r.cpp:" is required.
        if (flagged)   // the crossing is named with its place
            QVERIFY2(c.output.contains(file + (file.startsWith("report/") ? ":" : ":2:")), qPrintable(c.output));
    }

    // A library reached through a CMake variable, set in the folder's file or one above it.
    void followsCMakeVariables_data()
    {
        // top becomes src/CMakeLists.txt and folder becomes src/app/CMakeLists.txt, so a variable
        // set in the first is visible in the second.
        QTest::addColumn<QByteArray>("top");
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<bool>("flagged");
        QTest::newRow("set above") << QByteArray("set(KVF_UP kvf_engine)\n") << QByteArray("set(x 1)\ntarget_link_libraries(kvf_app PRIVATE ${KVF_UP})\n") << true;
        // The value spans three lines and only its last entry, kvf_ui, is a crossing; reading just
        // the first line or the first entry would miss it.
        QTest::newRow("set in the folder, over lines") << QByteArray() << QByteArray("set(_libs\n  kvf_platform\n  kvf_ui)\ntarget_link_libraries(kvf_app PRIVATE ${_libs})\n") << true;
        QTest::newRow("a list appended") << QByteArray("list(APPEND KVF_W Qt6::Widgets)\n") << QByteArray("target_link_libraries(kvf_app PUBLIC ${KVF_W})\n") << true;
        // Takes two steps to resolve: B gives ${A}, and A gives kvf_pages.
        QTest::newRow("a variable of another variable") << QByteArray("set(A kvf_pages)\nset(B ${A})\n") << QByteArray("target_link_libraries(kvf_app PRIVATE ${B})\n") << true;
        QTest::newRow("a lower layer") << QByteArray("set(KVF_LOW kvf_platform)\n") << QByteArray("target_link_libraries(kvf_app PRIVATE ${KVF_LOW})\n") << false;
        QTest::newRow("another folder's variable") << QByteArray() << QByteArray("target_link_libraries(kvf_app PRIVATE ${_mine})\n") << false;
    }
    void followsCMakeVariables()
    {
        QFETCH(QByteArray, top);
        QFETCH(QByteArray, folder);
        QFETCH(bool, flagged);
        // ui's own variable is not app's.
        const Check c = runCheck({{"CMakeLists.txt", top}, {"app/CMakeLists.txt", folder},
                                  {"ui/CMakeLists.txt", "set(_mine kvf_records)\n"}});
        QVERIFY2(c.exitCode == 0 || c.exitCode == 1, qPrintable(c.output));
        QVERIFY2((c.exitCode == 1) == flagged, qPrintable(c.output));
        if (flagged)
            QVERIFY2(c.output.contains("app/CMakeLists.txt:"), qPrintable(c.output));
    }

    // The built libraries: a symbol a layer needs must be defined in it or a layer it may use.
    void flagsSymbolsDefinedAbove_data()
    {
        // lower holds the library that needs the symbol and higher the one put beside it. In the
        // rows "ui needs app" and "traces needs engine" the needing library is in fact the upper
        // one, which is why they pass.
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QByteArray>("lowerSource");
        QTest::addColumn<QString>("higher");
        QTest::addColumn<QByteArray>("higherSource");
        QTest::addColumn<QString>("named");   // what the report names; empty: passes
        // Declared but not defined, so the library built from it carries up() as an undefined
        // symbol.
        const QByteArray needsUp = "void up(); void f() { up(); }\n";
        const QByteArray definesUp = "void up() {}\n";
        QTest::newRow("app needs ui") << "app" << needsUp << "ui" << definesUp << "app needs up(), defined in ui";
        QTest::newRow("engine needs traces") << "engine" << needsUp << "traces" << definesUp << "engine needs up(), defined in traces";
        // Both sources declare the same struct, as they would through a shared header. No include
        // crosses the layers here, so only the symbols show that app depends on ui.
        QTest::newRow("member declared in app, defined in ui")
            << "app" << QByteArray("struct S { static void centre(); }; void f() { S::centre(); }\n")
            << "ui" << QByteArray("struct S { static void centre(); }; void S::centre() {}\n") << "app needs S::centre()";
        QTest::newRow("ui needs app") << "ui" << needsUp << "app" << definesUp << "";
        QTest::newRow("traces needs engine") << "traces" << needsUp << "engine" << definesUp << "";
        // Neither library defines up(), so there is no layer to blame, just as with a symbol from
        // the C++ runtime.
        QTest::newRow("defined nowhere (another library)") << "app" << needsUp << "ui" << QByteArray("void other() {}\n") << "";
        // app's own definition meets the need, so the second one in ui does not count.
        QTest::newRow("defined in itself as well")
            << "app" << QByteArray("void up(); void f() { up(); }\nvoid up() {}\n") << "ui" << definesUp << "";
    }
    void flagsSymbolsDefinedAbove()
    {
        QFETCH(QString, lower);
        QFETCH(QByteArray, lowerSource);
        QFETCH(QString, higher);
        QFETCH(QByteArray, higherSource);
        QFETCH(QString, named);
        const Check c = runSymbolCheck({{lower, lowerSource}, {higher, higherSource}});
        // One column sets both expectations: a text means exit code 1 with that text in the
        // report, none means exit code 0.
        QVERIFY2(c.exitCode == (named.isEmpty() ? 0 : 1), qPrintable(c.output));
        QVERIFY2(c.output.contains(named), qPrintable(c.output));
    }

    // The symbol needed from a lower layer that also defines it above still passes; a layer
    // that is there in no library is refused as a usage error.
    void symbolCheckUsage()
    {
        // up() is defined both below app, in platform, and above it, in pages; the definition in
        // platform is enough.
        const Check c = runSymbolCheck({{"app", "void up(); void f() { up(); }\n"},
                                        {"platform", "void up() {}\n"}, {"pages", "void up() {}\n"}});
        QVERIFY2(c.exitCode == 0, qPrintable(c.output));
        // Started directly, because runSymbolCheck() builds each archive it passes and could not
        // name one that does not exist.
        QProcess p;
        p.start("bash", {QFINDTESTDATA("../../scripts/check-symbols.sh"), "app=/nonexistent/libkvf_app.a"});
        QVERIFY(p.waitForFinished(30000));
        // 2 keeps a wrong call apart from 1, which reports a crossing.
        QCOMPARE(p.exitCode(), 2);
    }

    // A known exception passes by its line; one that no longer matches anything fails, so it
    // cannot outlive what it allowed.
    void allowances()
    {
        const QMap<QString, QByteArray> files{{"engine/W.cpp", "#include <QWidget>\n"}};
        // Shows that the crossing is found without an allowance, so the pass on the next line is
        // due to the entry alone.
        QCOMPARE(runCheck(files).exitCode, 1);
        // An entry is the path under src/ followed by the name it excuses; lines starting with #
        // are skipped.
        QCOMPARE(runCheck(files, "# the window moves up\nengine/W.cpp QWidget\n").exitCode, 0);
        QCOMPARE(runCheck(files, "engine/Other.cpp QWidget\n").exitCode, 1);   // another file
        // The first entry covers the one crossing in the tree, so the exit code 1 can only come
        // from the QDialog entry, which matches nothing.
        const Check stale = runCheck(files, "engine/W.cpp QWidget\nengine/W.cpp QDialog\n");
        QCOMPARE(stale.exitCode, 1);
        QVERIFY2(stale.output.contains("engine/W.cpp QDialog"), qPrintable(stale.output));
    }
};

// Runs on QCoreApplication, so the test needs no display. The moc file is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestBoundaryCheck)
#include "tst_boundarycheck.moc"
