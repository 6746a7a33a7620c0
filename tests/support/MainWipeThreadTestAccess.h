/*
 * Binds references to one thread's members and forwards calls to its methods, with no state,
 * checks or locks of its own. Writing through a reference changes the thread itself, so separate
 * views made by internals() for the same thread see each other's changes. The thread must outlive
 * each view of it.
 */
#pragma once
#include "engine/MainWipeThread.h"

// A test's view of an erasure thread's private parts, one by one: its state, current item,
// buffers and counters (references into the thread) and the erasers and steps it runs. Made
// for one statement or one test's steps: internals(thread).m_state, internals(thread).EraseFile(...).
struct MainWipeThreadTestAccess {
    // The initialisers read from the parameter, not from m_thread, which is declared last and so
    // is bound last.
    explicit MainWipeThreadTestAccess(MainWipeThread &thread)
        : m_state(thread.m_state), m_currentItem(thread.m_currentItem), m_buffers(thread.m_buffers),
          m_stopRequest(thread.m_stopRequest), m_wrapper(thread.m_wrapper), m_byteCounter(thread.m_byteCounter),
          m_fillerBytes(thread.m_fillerBytes), m_unreachedBytes(thread.m_unreachedBytes),
          m_folderNameCounter(thread.m_folderNameCounter), m_thread(thread)
    {
    }

    engine::ProcessState &m_state;
    // A reference to the pointer, so that assigning it changes which item the thread holds, not
    // just a local copy.
    ErasureItem *&m_currentItem;
    WipeBuffers &m_buffers;
    // The one atomic among these references; the plain counters give no such guarantee when the
    // thread is running at the same time.
    std::atomic<bool> &m_stopRequest;
    WipingWrapper &m_wrapper;
    int64_t &m_byteCounter;
    int64_t &m_fillerBytes;
    int64_t &m_unreachedBytes;
    int32_t &m_folderNameCounter;

    // Both counters are the caller's variables, passed on by reference, so what the eraser writes
    // to them shows in the test. Their types must match exactly: a qint64 variable does not bind
    // where int64_t is long.
    int EraseFile(const QString &path, int64_t &byteCounter, uint64_t &itemCounter, uint64_t processTotal,
                  int32_t methodIndex, int32_t verificationMode, int32_t verifyInterval, int32_t processStartClock)
    {
        return m_thread.EraseFile(path, byteCounter, itemCounter, processTotal, methodIndex, verificationMode,
                                  verifyInterval, processStartClock);
    }
    int EraseFolder(const QString &path, int64_t &byteCounter, uint64_t &itemCounter, uint64_t processTotal,
                    int32_t methodIndex, int32_t verificationMode, int32_t verifyInterval, int32_t processStartClock)
    {
        return m_thread.EraseFolder(path, byteCounter, itemCounter, processTotal, methodIndex, verificationMode,
                                    verifyInterval, processStartClock);
    }
    // path is a non-const reference: the caller needs a QString variable, not a literal, and must
    // expect its text to change.
    bool RenameAndRemove(QString &path, bool isFolder) { return m_thread.RenameAndRemove(path, isFolder); }
    bool EraseRegistryItem(ErasureRootKey hKey, const QString &path, int64_t &runningCount, uint64_t &doneCounter,
                           uint64_t total, int32_t startClock, const QString &valueName = QString())
    {
        return m_thread.EraseRegistryItem(hKey, path, runningCount, doneCounter, total, startClock, valueName);
    }
    // The File is lent by reference and remains the caller's; freeBytes and processTotal are plain
    // values, unlike the two counters.
    int EraseFreeSpace(platform::File &volumeHandle, uint8_t driveIndex, const QString &volumePath,
                       int64_t &byteCounter, uint64_t &itemCounter, int64_t freeBytes, uint64_t processTotal,
                       int32_t methodIndex, int32_t verificationMode, int32_t verifyInterval, int32_t processStartClock)
    {
        return m_thread.EraseFreeSpace(volumeHandle, driveIndex, volumePath, byteCounter, itemCounter, freeBytes,
                                       processTotal, methodIndex, verificationMode, verifyInterval, processStartClock);
    }
    ItemOutcome RecordItemOutcome(MainWipeThread::OutcomeClass cls, int r) { return m_thread.RecordItemOutcome(cls, r); }
    void SaveInitialRecords() { m_thread.SaveInitialRecords(); }
    void CompleteProcess() { m_thread.CompleteProcess(); }

private:
    MainWipeThread &m_thread;
};

// The private parts of thread, for a test.
inline MainWipeThreadTestAccess internals(MainWipeThread &thread) { return MainWipeThreadTestAccess(thread); }
