/*
 * Translates errno values to Windows error codes, keeps a last error for each thread, and finds
 * the English text of a code. Host calls that fail are meant to pass through fromErrno, whose
 * result a caller stores with setLastError or returns; systemMessage then turns the code into
 * words by searching a fixed table. The three steps are independent: translating a code does not
 * store it, and looking up a text does not change the stored one.
 */
#include "WinError.h"

#include <cerrno>

namespace platform {

namespace {
// Thread-local, so a failure in one thread cannot overwrite the code another thread is about to
// read. A new thread starts with success.
thread_local WinError t_lastError = kErrorSuccess;

// One row of the message table; text points to a string literal, so nothing has to be freed.
struct Message {
    WinError code;
    const char *text;
};

// The order of rows does not matter for distinct codes; with a duplicate, the first row would win.
// Texts must stay within Latin-1, because systemMessage decodes them that way. A code added to the
// enum needs a row here, or its message comes out empty.
const Message kMessages[] = {
    {kErrorSuccess, "The operation completed successfully."},
    {kErrorInvalidFunction, "Incorrect function."},
    {kErrorFileNotFound, "The system cannot find the file specified."},
    {kErrorPathNotFound, "The system cannot find the path specified."},
    {kErrorTooManyOpenFiles, "The system cannot open the file."},
    {kErrorAccessDenied, "Access is denied."},
    {kErrorInvalidHandle, "The handle is invalid."},
    {kErrorNotEnoughMemory, "Not enough memory resources are available to process this command."},
    {kErrorInvalidDrive, "The system cannot find the drive specified."},
    {kErrorNotSameDevice, "The system cannot move the file to a different disk drive."},
    {kErrorWriteProtect, "The media is write protected."},
    {kErrorNotReady, "The device is not ready."},
    {kErrorSectorNotFound, "The drive cannot find the sector requested."},
    {kErrorGenFailure, "A device attached to the system is not functioning."},
    {kErrorSharingViolation, "The process cannot access the file because it is being used by another process."},
    {kErrorLockViolation, "The process cannot access the file because another process has locked a portion of the file."},
    {kErrorHandleEof, "Reached the end of the file."},
    {kErrorHandleDiskFull, "The disk is full."},
    {kErrorNotSupported, "The request is not supported."},
    {kErrorBadNetPath, "The network path was not found."},
    {kErrorFileExists, "The file exists."},
    {kErrorInvalidParameter, "The parameter is incorrect."},
    {kErrorDiskFull, "There is not enough space on the disk."},
    {kErrorSemTimeout, "The semaphore timeout period has expired."},
    {kErrorInsufficientBuffer, "The data area passed to a system call is too small."},
    {kErrorInvalidName, "The filename, directory name, or volume label syntax is incorrect."},
    {kErrorDirNotEmpty, "The directory is not empty."},
    {kErrorNotLocked, "The segment is already unlocked."},
    {kErrorBadPathname, "The specified path is invalid."},
    {kErrorAlreadyExists, "Cannot create a file when that file already exists."},
    {kErrorFilenameExcedRange, "The filename or extension is too long."},
    {kErrorFileTooLarge, "The file size exceeds the limit allowed and cannot be saved."},
    {kErrorMoreData, "More data is available."},
    {kErrorNoMoreItems, "No more data is available."},
    {kErrorDirectory, "The directory name is invalid."},
    {kErrorUnrecognizedVolume, "The volume does not contain a recognized file system.\r\nPlease make sure that all required file system drivers are loaded and that the volume is not corrupted."},
    {kErrorBadKey, "The configuration registry key is invalid."},
    {kErrorKeyDeleted, "Illegal operation attempted on a registry key that has been marked for deletion."},
    {kErrorIoDevice, "The request could not be performed because of an I/O device error."},
    {kErrorCantResolveFilename, "The name of the file cannot be resolved by the system."},
    {kErrorFveLockedVolume, "This drive is locked by BitLocker Drive Encryption. You must unlock this drive from Control Panel."},
};
} // namespace

// Several errno values share one code, so the result cannot be turned back into errno. A caller
// that must tell such cases apart has to look at errno itself, before another call changes it.
WinError fromErrno(int err)
{
    switch (err) {
    case 0: return kErrorSuccess;
    // ENOENT does not tell whether the file or a folder above it is missing. The answer is always
    // "file not found"; kErrorPathNotFound never comes from this function.
    case ENOENT: return kErrorFileNotFound;
    case ENOTDIR: return kErrorDirectory;
    case EACCES:
    case EPERM:
    case EISDIR: return kErrorAccessDenied;     // a folder opened as a file
    case EBADF: return kErrorInvalidHandle;
    case ENOMEM: return kErrorNotEnoughMemory;
    case EMFILE:
    case ENFILE: return kErrorTooManyOpenFiles;
    case EROFS: return kErrorWriteProtect;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM: return kErrorNotReady;
    case EBUSY:
    // Linux gives ETXTBSY when a running executable is opened for writing, which fits a sharing
    // violation.
    case ETXTBSY: return kErrorSharingViolation;
    // On Linux EWOULDBLOCK has the same value as EAGAIN, so a separate case for it would not
    // compile. The same holds for ENOTSUP and EOPNOTSUPP below.
    case EAGAIN: return kErrorLockViolation;
    case EEXIST: return kErrorAlreadyExists;
    case EINVAL: return kErrorInvalidParameter;
    case ENOSPC:
    // A used-up quota reads as a full disk, although the file system may still have room for other
    // users.
    case EDQUOT: return kErrorDiskFull;
    case EFBIG: return kErrorFileTooLarge;
    case ENAMETOOLONG: return kErrorFilenameExcedRange;
    case ENOTEMPTY: return kErrorDirNotEmpty;
    case ELOOP: return kErrorCantResolveFilename;
    case EXDEV: return kErrorNotSameDevice;
    case EIO: return kErrorIoDevice;
    case ETIMEDOUT: return kErrorSemTimeout;
    case ENOSYS:
    case EOPNOTSUPP: return kErrorNotSupported;
    // An unlisted errno becomes a general failure, so an error is never mistaken for success.
    default: return kErrorGenFailure;
    }
}

WinError lastError() { return t_lastError; }
// Successful calls do not clear the value by themselves; it stays until the same thread sets
// another one.
void setLastError(WinError e) { t_lastError = e; }

QString systemMessage(WinError e)
{
    // A linear search is enough for a table this small.
    for (const Message &m : kMessages)
        if (m.code == e)
            return QString::fromLatin1(m.text);
    return {};
}

} // namespace platform
