/*
 * Edits a fake machine's machine.json on disk and reloads the machine from it, and makes
 * repeatable byte data. A change to one drive goes through the same rewrite and reload.
 */
#pragma once
#include "FakeMachine.h"
#include "platform/Machine.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

// Edits the installed machine description in place and reloads the machine.
inline void patchMachine(const FakeMachine &m, const std::function<void(QJsonObject &)> &edit)
{
    const QString path = m.dir() + "/machine.json";
    QFile in(path);
    in.open(QIODevice::ReadOnly);
    QJsonObject json = QJsonDocument::fromJson(in.readAll()).object();
    in.close();
    edit(json);
    QFile out(path);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(QJsonDocument(json).toJson());
    // Closing flushes the text to disk before load() reads the folder again.
    out.close();
    platform::Machine::load(m.dir());
}

// Sets one field of one drive of the description.
inline void setDriveField(const FakeMachine &m, QChar letter, const QString &field, const QJsonValue &value)
{
    patchMachine(m, [&](QJsonObject &json) {
        QJsonArray drives = json.value("drives").toArray();
        for (qsizetype i = 0; i < drives.size(); ++i) {
            // toObject() returns a copy, so the drive goes back into the array and the array into
            // the description.
            QJsonObject d = drives[i].toObject();
            if (d.value("letter").toString() == QString(letter)) {
                d[field] = value;
                drives[i] = d;
            }
        }
        json["drives"] = drives;
    });
}

inline QByteArray bytePattern(qsizetype n, char seed)
{
    QByteArray b(n, Qt::Uninitialized);
    // Steps of 7 wrap at 256: seed 1 gives 1, 8, 15, and the sequence repeats after 256 bytes.
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char(seed + i * 7);
    return b;
}
