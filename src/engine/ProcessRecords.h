#pragma once
#include "cloud/CloudRecordJson.h"

#include <QList>
#include <QString>
#include <json/value.h>

#include <functional>
#include <string>

class KestrovaFileEraser;
namespace engine {
struct ProcessContext;
struct ProcessState;
}

// The records of one erasure process: the report field text with its digest, and the JSON
// records for the cloud reporting service. Everything here is free of state.
namespace processrecords {

extern const char *const kSoftwareVersion;          // "6.0.0.0"
QString SoftwareVersionLong();                      // "Kestrova File Eraser 6.0.0.0"
QString ProcessStatusText(bool stopped);            // "Aborted" / "Completed", never translated
QString ProcessModeText(int processMode);           // 1 "Standard", 0 "right Click", else ""
QString EraseTypeText(int eraseType);

// The report field text: keys and values joined without separators.
QString ReportFieldText(const QString &status, int processMode, const QString &processId,
                        const QString &softwareVersion, int eraseType, int total, int succeeded,
                        int failed, const QString &computerName, const QString &startTime,
                        const QString &endTime, const QString &methodName,
                        const QString &verificationName);

// MD5 of the UTF-8 bytes as 32 lower-case hex digits. An unkeyed checksum of the report
// fields: it shows accidental change, it does not prove who wrote the report.
QString Md5Hex(const QString &text);
QString Base64Utf8(const QString &text);

// A process ID as the cloud records carry it: the decimal 32-bit number, else 0 ("Local…").
int ProcessIdNumber(const QString &processId);

// The values of the service that the records of a process read.
struct ProcessValues {
    QString processId, startTime, endTime;
    int eraseType = 0, processMode = 1;
    int total = 0, succeeded = 0, failed = 0;
    bool stopped = false;
    int methodIndex = 0, verificationMode = 0;
    QString hostName, macAddress, osName, osVersion, manufacturer, computerType;
    QString cloudUserId, scrambledPassword;
    QString digitalSignature, digitalSignatureBase64;

    // The process's context (settings and machine facts as they stood at its start) with its
    // own state; the service gives the stop request and the password's scrambled form.
    static ProcessValues of(const KestrovaFileEraser &service, const engine::ProcessContext &context,
                            const engine::ProcessState &process);
};

Json::Value UserInfoDataMember(const ProcessValues &v);               // [ {UserId, Password} ]
Json::Value ProcessRecord(const ProcessValues &v, const CloudReportPersons &persons);
Json::Value FinalRecord(const ProcessValues &v);
Json::Value UserDataUpdate(const ProcessValues &v, const CloudReportPersons &persons);

// Compact text, members in key order: with one closing line feed (the library's fast
// writer form) or without (a stream writer with empty indentation).
std::string CompactWithLineFeed(const Json::Value &value);
std::string Compact(const Json::Value &value);

// The collection split for posting: the array member with the most elements (the first of
// equal ones in key order) is cut into slices of at most batchSize elements; every slice keeps
// the other members. A collection whose largest array fits is returned whole.
QList<Json::Value> SplitIntoBatches(const Json::Value &collection, int batchSize = 100);
// The same batches one at a time, built as they are posted (one batch in memory); post returns
// false to stop.
void ForEachBatch(const Json::Value &collection, int batchSize,
                  const std::function<bool(const Json::Value &)> &post);

// Replies of the reporting service: "Success…" accepts, "Failed…" refuses a record batch.
bool IsAcceptedReply(const QString &reply);
bool IsFailedReply(const QString &reply);

} // namespace processrecords
