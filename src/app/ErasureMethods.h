#pragma once
#include <cstdint>

// The fixed table of the 18 erasure methods and the three verification modes.
namespace methods {

struct ErasureMethod {
    const char *name;     // English source text (translation context "QObject")
    int passCount;
    int scheme;           // pass scheme run by WipingAlgo::RunPasses
    int cloudId;          // algorithm id sent to the cloud reporting service
    bool locksVerification;   // always verified with "Total Verification"
};

constexpr int kMethodCount = 18;

// nullptr for an index outside 0..17.
const ErasureMethod *methodAt(int methodIndex);

// Cloud algorithm id of an index 0..17; any other value is returned unchanged.
int CloudAlgorithmId(int methodIndex);

// Whether the method of an index 0..17 always verifies with "Total Verification".
bool locksVerification(int methodIndex);
constexpr int kTotalVerification = 2;
// The verification an erasure with the method uses, as the Settings window shows it: the
// locked one, else the stored mode, else (none stored, or out of range) "Total Verification".
int shownVerification(int methodIndex, int storedMode);

// English names of the verification modes 0..2; nullptr for any other mode.
const char *verificationModeName(int mode);

extern const char *const kUnknownAlgorithm;
extern const char *const kWritePass;
extern const char *const kWritePasses;

} // namespace methods

// Pass scheme of a method index 0..17, or -1 (none).
int SchemeForMethod(int methodIndex);
