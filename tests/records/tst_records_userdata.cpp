// The user-data record has one field table: the table's columns, the stored row and the
// cloud record carry every field in the same place.
#include "cloud/CloudRecordJson.h"
#include "records/UserDataFields.h"
#include "TestDatabase.h"

#include <QTest>

using records::kUserDataFields;
using records::UserDataField;

namespace {

// Every field a value of its own (numbers base, base + 1, ...; texts naming their column).
UserDataValues distinctValues(const QString &processId, int base, const QString &tag)
{
    UserDataValues v;
    int n = base;
    for (const UserDataField &f : kUserDataFields) {
        if (f.kind == UserDataField::Number)
            v.*f.number = n;
        else if (f.kind == UserDataField::Text)
            v.*f.text = tag + QLatin1String(f.column) + QStringLiteral(" 'ü`");
        ++n;
    }
    v.m_processId = processId;
    return v;
}

QString fieldText(const UserDataValues &v, const UserDataField &f)
{
    return f.kind == UserDataField::Number ? QString::number(v.*f.number) : v.*f.text;
}

QString jsonText(const Json::Value &value)
{
    return value.isInt() ? QString::number(value.asInt()) : QString::fromStdString(value.asString());
}

} // namespace

class TestRecordsUserData : public QObject {
    Q_OBJECT
private slots:
    void oneTableForColumnsRowAndCloudRecord()
    {
        ProcessDatabase p("userdata");
        QVERIFY(p.ok());
        RawConnection raw(p.server, p.name);
        QStringList columns;
        for (const auto &row : raw.rows("SHOW COLUMNS FROM KestrovaUserData"))
            columns << row.value(0);
        QStringList fieldColumns;
        for (const UserDataField &f : kUserDataFields)
            fieldColumns << QLatin1String(f.column);
        QCOMPARE(columns, fieldColumns);

        // A second record of the process replaces every field of the first.
        QVERIFY(p.db.InsertUserData(distinctValues(p.id, 100, "first ")));
        const UserDataValues v = distinctValues(p.id + "  ", 200, "second ");
        QVERIFY(p.db.InsertUserData(v));
        QCOMPARE(p.log.count(), 0);
        const auto rows = raw.rows("SELECT " + fieldColumns.join(", ") + " FROM KestrovaUserData");
        QCOMPARE(rows.size(), 1);
        const Json::Value cloud = MakeUserDataJson(v, 4711);
        QCOMPARE(int(cloud.size()), int(std::size(kUserDataFields)));
        for (qsizetype i = 0; i < qsizetype(std::size(kUserDataFields)); ++i) {
            const UserDataField &f = kUserDataFields[i];
            const bool key = f.kind == UserDataField::ProcessId;
            QCOMPARE(rows.first().value(i), key ? p.id : fieldText(v, f));
            QCOMPARE(jsonText(cloud[f.cloudKey]), key ? QStringLiteral("4711") : fieldText(v, f));
        }
    }
};

QTEST_GUILESS_MAIN(TestRecordsUserData)
#include "tst_records_userdata.moc"
