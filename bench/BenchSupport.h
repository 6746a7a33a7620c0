#pragma once
// Small helpers shared by the benchmark programs.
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

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace bench
