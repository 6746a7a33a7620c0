/*
 * Tests PathValue with tables of paths. parse() turns text into a tidy drive path or an invalid
 * value, and each valid one is compared with the free winpath functions so that the two ways of
 * reading a path stay in agreement. The second pair of tests covers child(), which extends a value
 * by a single name. Qt Test fills each table from the function ending in _data before it runs the
 * test of the same name.
 */
#include "platform/PathValue.h"
#include "platform/WinPath.h"

#include <QTest>

namespace wp = platform::winpath;

// A drive path parsed once: the same path clean() and components() give, extended only by
// single names.
class TestPathValue : public QObject {
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");   // "" for an invalid value
        QTest::addColumn<QStringList>("names");
        QTest::newRow("root") << "C:\\" << "C:\\" << QStringList{};
        QTest::newRow("names") << "D:\\Data\\Sub\\b.txt" << "D:\\Data\\Sub\\b.txt" << QStringList{"Data", "Sub", "b.txt"};
        QTest::newRow("letter as written") << "e:\\x" << "e:\\x" << QStringList{"x"};
        QTest::newRow("slashes, doubled and trailing") << "C:/a//b\\\\c\\" << "C:\\a\\b\\c" << QStringList{"a", "b", "c"};
        QTest::newRow("dot and dot-dot") << "C:\\a\\.\\b\\..\\c" << "C:\\a\\c" << QStringList{"a", "c"};
        // There is nothing above the root, so surplus ".." steps are dropped and do not make the
        // path invalid.
        QTest::newRow("dot-dot above the root") << "C:\\..\\..\\x" << "C:\\x" << QStringList{"x"};
        QTest::newRow("long prefix") << "\\\\?\\C:\\deep\\f" << "C:\\deep\\f" << QStringList{"deep", "f"};
        QTest::newRow("relative") << "a\\b" << "" << QStringList{};
        QTest::newRow("drive without root") << "C:a" << "" << QStringList{};
        QTest::newRow("share") << "\\\\server\\share\\x" << "" << QStringList{};
        QTest::newRow("device") << "\\\\.\\C:" << "" << QStringList{};
        QTest::newRow("empty") << "" << "" << QStringList{};
    }
    void parse()
    {
        QFETCH(QString, path);
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        const wp::PathValue v = wp::PathValue::parse(path);
        // An empty text column marks a path that must be rejected. A bare root is valid although
        // it has no names.
        QCOMPARE(v.isValid(), !text.isEmpty());
        QCOMPARE(v.text(), text);
        QCOMPARE(v.names(), names);
        // The comparisons below hold for drive paths only. Shares and devices have text forms
        // elsewhere but no PathValue.
        if (!v.isValid())
            return;
        // The string helpers agree with the value.
        QCOMPARE(v.text(), wp::clean(wp::stripLongPrefix(path)));
        // components() lists the root as its first element: C:\a\c gives "C:\", "a", "c", whereas
        // names() leaves the root out.
        QCOMPARE(QStringList{wp::root(path)} + v.names(), wp::components(path));
        QCOMPARE(v.drive(), wp::driveLetter(path));
        QVERIFY(wp::equals(v.parent().text(), wp::parent(text)));   // parent() writes the letter upper-case
        // prefix(n) keeps the first n names, so the full count gives the whole path back and zero
        // gives the root.
        QCOMPARE(v.prefix(v.names().size()).text(), v.text());
        QCOMPARE(v.prefix(0).text(), v.root());
    }

    // A listing's name is one component: what would widen the path gives no value.
    void childTakesOneName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("plain") << "k.txt" << true;
        QTest::newRow("leading dots") << "..k" << true;
        // U+F05C is an ordinary character to the parser, not a separator, so the name remains one
        // component even though it begins with two dots.
        QTest::newRow("mapped backslash") << QString("..") + QChar(0xF05C) + "keep" << true;
        QTest::newRow("dot-dot") << ".." << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("empty") << "" << false;
        // Joined as plain text this would turn E:\N into E:\keep, outside the folder being listed.
        QTest::newRow("backslash") << "..\\keep" << false;
        QTest::newRow("slash") << "a/b" << false;
    }
    void childTakesOneName()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        const wp::PathValue folder = wp::PathValue::parse("E:\\N");
        const wp::PathValue c = folder.child(name);
        QCOMPARE(c.isValid(), taken);
        if (taken) {
            QCOMPARE(c.names(), (QStringList{"N", name}));
            QCOMPARE(c.parent().text(), folder.text());
        }
        QVERIFY(!wp::PathValue().child("x").isValid());
        // Neither end gives a usable value: an invalid path has no children, and a root has no
        // parent. A loop that climbs with parent() therefore ends once isValid() is false.
        QVERIFY(!wp::PathValue::parse("E:\\").parent().isValid());
    }
};

QTEST_MAIN(TestPathValue)
#include "tst_pathvalue.moc"
