#pragma once
// Small helpers shared by the benchmark programs.
#include "platform/Machine.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace bench {

// "1G", "300M", "4K" or a plain byte count.
inline uint64_t parseSize(QString s)
{
    s = s.trimmed().toUpper();
    uint64_t mult = 1;
    if (s.endsWith('G')) mult = uint64_t(1) << 30;
    else if (s.endsWith('M')) mult = uint64_t(1) << 20;
    else if (s.endsWith('K')) mult = uint64_t(1) << 10;
    if (mult != 1)
        s.chop(1);
    return s.toULongLong() * mult;
}

// Writes the machine description into dir and makes it the current machine; false when it
// cannot be written.
inline bool installMachine(const QString &dir, const QJsonObject &machine)
{
    QFile f(dir + "/machine.json");
    if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(machine).toJson()) < 0)
        return false;
    f.close();
    qputenv("KVF_MACHINE", QFile::encodeName(dir));
    platform::Machine::load(dir);
    return true;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace bench
