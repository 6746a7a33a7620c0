#pragma once
#include "records/DatabaseMessage.h"

#include <QString>

class DatabaseManager;

// The upload of a stored process the cloud reporting service has not received (run while not
// logged in, or its records were not taken): its opening record, then all its result rows in
// one document; once the service takes them, the process gets the cloud's id and is marked
// sent. Both block the calling (GUI) thread while their request runs.
namespace reportupload {

// The process-start document rebuilt from the stored rows (process id 0) and posted; the
// service's reply as KestrovaCloudService::PostJson gives it.
QString SendInitialData(DatabaseManager &db, const QString &processId);

// Posts the result rows of the process under the cloud id of the start reply ("Success|<id>"
// or the id alone). Only a positive decimal id is used: any other reply uploads nothing and
// tells "Upload Failed". When the service answers exactly "Success", the process is renamed
// to the cloud id and marked sent. The outcome goes to tell (the records' message boxes by
// default). The result post's reply; "" when nothing was posted.
QString UploadReports(DatabaseManager &db, const QString &processId, const QString &reply,
                      const DatabaseMessageSink &tell = {});

// The message title by language index ("" outside 0..6).
QString UploadTitle(int languageIndex);

// The stored status text as the service's code: "0" done, "2" failed, "1" anything else.
QString StatusCode(const QString &stored);

} // namespace reportupload
