/*
 * Holds the erasure methods as a constant table and answers lookups by method index. The lookups
 * go through methodAt, which checks the range, so each caller decides what an unknown index means:
 * the id unchanged, no lock, or scheme -1.
 */
#include "app/ErasureMethods.h"

#include <QtGlobal>

namespace methods {
namespace {

// The row position is the method index, so moving a row changes what a stored index selects.
// Scheme and cloudId are separate numbers: row 0 has 16 and 18, row 1 has 18 and 16. The macro
// only marks a name for translation; the table keeps the English text.
const ErasureMethod kMethods[kMethodCount] = {
    {QT_TRANSLATE_NOOP("QObject", "NIST 800-88 Clear"), 1, 16, 18, true},
    {QT_TRANSLATE_NOOP("QObject", "British HMG IS5 (3 passes)"), 3, 18, 16, true},
    {QT_TRANSLATE_NOOP("QObject", "B.Schneier's algorithm (7 passes)"), 7, 8, 8, false},
    {QT_TRANSLATE_NOOP("QObject", "Canadian RCMP TSSIT OPS-II (4 passes)"), 4, 15, 15, false},
    {QT_TRANSLATE_NOOP("QObject", "German Standard, VSITR (7 passes)"), 7, 9, 9, false},
    {QT_TRANSLATE_NOOP("QObject", "NATO Standard(7 passes)"), 7, 12, 12, false},
    {QT_TRANSLATE_NOOP("QObject", "Pseudo Random"), 1, 1, 1, false},
    {QT_TRANSLATE_NOOP("QObject", "Pseudo-random & Zeroes (2 passes)"), 2, 3, 3, false},
    {QT_TRANSLATE_NOOP("QObject", "Pfitzner algorithm (33 passes)"), 33, 14, 14, false},
    {QT_TRANSLATE_NOOP("QObject", "Peter Gutmann (35 passes)"), 35, 10, 10, false},
    {QT_TRANSLATE_NOOP("QObject", "Random Random Zero (6 passes)"), 6, 4, 4, false},
    {QT_TRANSLATE_NOOP("QObject", "GOST R 50739-95"), 2, 7, 7, false},
    {QT_TRANSLATE_NOOP("QObject", "DoD 5220.22-M (3 Passes)"), 3, 2, 2, true},
    {QT_TRANSLATE_NOOP("QObject", "DoD 5220.22-M ECE (7 Passes)"), 7, 5, 5, false},
    {QT_TRANSLATE_NOOP("QObject", "DoD 5220.28-STD (7 Passes)"), 7, 6, 6, false},
    {QT_TRANSLATE_NOOP("QObject", "US Army AR 380-19(3 passes)"), 3, 11, 11, false},
    {QT_TRANSLATE_NOOP("QObject", "US Air Force, AFSSI 5020 (3 passes)"), 3, 13, 13, true},
    {QT_TRANSLATE_NOOP("QObject", "Zeroes"), 1, 0, 0, false},
};

const char *const kVerificationNames[3] = {
    QT_TRANSLATE_NOOP("QObject", "No Verification"),
    QT_TRANSLATE_NOOP("QObject", "Random Verification"),
    QT_TRANSLATE_NOOP("QObject", "Total Verification"),
};

} // namespace

// The header's extern declarations give these constants external linkage, which const alone would
// not.
const char *const kUnknownAlgorithm = QT_TRANSLATE_NOOP("QObject", "Unknown Algorithm");
const char *const kWritePass = QT_TRANSLATE_NOOP("QObject", "Write Pass");
const char *const kWritePasses = QT_TRANSLATE_NOOP("QObject", "Write Passes");

const ErasureMethod *methodAt(int methodIndex)
{
    return methodIndex >= 0 && methodIndex < kMethodCount ? &kMethods[methodIndex] : nullptr;
}

int CloudAlgorithmId(int methodIndex)
{
    const ErasureMethod *m = methodAt(methodIndex);
    return m ? m->cloudId : methodIndex;
}

bool locksVerification(int methodIndex)
{
    const ErasureMethod *m = methodAt(methodIndex);
    return m && m->locksVerification;
}

// Method 12 locks, so stored mode 0 gives 2; method 2 does not, so 1 stays 1 and -1 gives 2.
int shownVerification(int methodIndex, int storedMode)
{
    if (locksVerification(methodIndex) || storedMode < 0 || storedMode > kTotalVerification)
        return kTotalVerification;
    return storedMode;
}

const char *verificationModeName(int mode)
{
    return mode >= 0 && mode < 3 ? kVerificationNames[mode] : nullptr;
}

} // namespace methods

// 0 is a real scheme, that of index 17, so "none" has to be -1.
int SchemeForMethod(int methodIndex)
{
    const methods::ErasureMethod *m = methods::methodAt(methodIndex);
    return m ? m->scheme : -1;
}
