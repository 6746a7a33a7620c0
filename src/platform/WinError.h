#pragma once
#include <QString>
#include <cstdint>

// Windows error codes as the program sees them, and the mapping from host errors.
namespace platform {

using WinError = uint32_t;

enum : WinError {
    kErrorSuccess = 0,
    kErrorInvalidFunction = 1,
    kErrorFileNotFound = 2,
    kErrorPathNotFound = 3,
    kErrorAccessDenied = 5,
    kErrorInvalidHandle = 6,
    kErrorTooManyOpenFiles = 4,
    kErrorNotEnoughMemory = 8,
    kErrorInvalidDrive = 15,
    kErrorWriteProtect = 19,
    kErrorNotReady = 21,
    kErrorSectorNotFound = 27,
    kErrorGenFailure = 31,
    kErrorSharingViolation = 32,
    kErrorLockViolation = 33,
    kErrorHandleEof = 38,
    kErrorHandleDiskFull = 39,
    kErrorNotSupported = 50,
    kErrorBadNetPath = 53,
    kErrorFileExists = 80,
    kErrorInvalidParameter = 87,
    kErrorDiskFull = 112,
    kErrorSemTimeout = 121,
    kErrorInsufficientBuffer = 122,
    kErrorInvalidName = 123,
    kErrorDirNotEmpty = 145,
    kErrorNotLocked = 158,
    kErrorAlreadyExists = 183,
    kErrorFilenameExcedRange = 206,
    kErrorMoreData = 234,
    kErrorNoMoreItems = 259,
    kErrorDirectory = 267,
    kErrorFileTooLarge = 223,
    kErrorNotSameDevice = 17,
    kErrorUnrecognizedVolume = 1005,
    kErrorIoDevice = 1117,
    kErrorFveLockedVolume = 0x80310000u, // BitLocker: the volume is locked
    kErrorCantResolveFilename = 1921,
    kErrorBadPathname = 161,
    kErrorKeyDeleted = 1018,
    kErrorBadKey = 1010, // registry: key not found is reported as kErrorFileNotFound
};

// Maps an errno value to the Windows code the program expects.
WinError fromErrno(int err);

// Last error of the calling thread, as GetLastError() would give it.
WinError lastError();
void setLastError(WinError e);

// English system message for a code, as FormatMessage gives it ("" when unknown).
QString systemMessage(WinError e);

} // namespace platform
