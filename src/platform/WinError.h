#pragma once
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
    kErrorNotEnoughMemory = 8,
    kErrorInvalidDrive = 15,
    kErrorWriteProtect = 19,
    kErrorNotReady = 21,
    kErrorSharingViolation = 32,
    kErrorLockViolation = 33,
    kErrorHandleEof = 38,
    kErrorHandleDiskFull = 39,
    kErrorFileExists = 80,
    kErrorInvalidParameter = 87,
    kErrorDiskFull = 112,
    kErrorInsufficientBuffer = 122,
    kErrorInvalidName = 123,
    kErrorDirNotEmpty = 145,
    kErrorAlreadyExists = 183,
    kErrorFilenameExcedRange = 206,
    kErrorMoreData = 234,
    kErrorNoMoreItems = 259,
    kErrorDirectory = 267,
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

} // namespace platform
