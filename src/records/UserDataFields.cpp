/*
 * Turns the field table into the insert statement and its values. Both walk kUserDataFields in the
 * same order, so each value meets its own mark.
 */
#include "records/UserDataFields.h"

namespace records {

const QByteArray &userDataInsertSql()
{
    // Built once, on first use; the static keeps the text alive for pointers taken from it.
    static const QByteArray sql = [] {
        QByteArrayList columns, marks, updates;
        for (const UserDataField &f : kUserDataFields) {
            columns << f.column;
            marks << "?";
            // The key identifies the row to replace, so it is not updated itself.
            if (f.kind != UserDataField::ProcessId)
                updates << QByteArray(f.column) + " = VALUES(" + f.column + ")";
        }
        return "INSERT INTO KestrovaUserData (" + columns.join(", ") + ") VALUES (" + marks.join(", ")
               + ") ON DUPLICATE KEY UPDATE " + updates.join(", ");
    }();
    return sql;
}

QVariantList userDataParams(const UserDataValues &v)
{
    QVariantList params;
    for (const UserDataField &f : kUserDataFields) {
        switch (f.kind) {
        case UserDataField::ProcessId: params << (v.*f.text).trimmed(); break;
        case UserDataField::Number: params << QString::number(v.*f.number); break;
        case UserDataField::Text: params << v.*f.text; break;
        }
    }
    return params;
}

} // namespace records
