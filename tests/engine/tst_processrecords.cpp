/*
 * Checks the texts and JSON records that describe an erasure process to the cloud, from the report
 * fields to the sealed body. Process values become report text, which is hashed and Base64
 * encoded, and JSON records for the opening, the end and the signature update. Large records are
 * cut into batches, replies are sorted into accepted and failed, and the envelope wraps the
 * encrypted text as JSON. Expected values are literals, so a changed member name, order or blank
 * shows up as a mismatch.
 */
#include "cloud/CloudRecordJson.h"
#include "cloud/KestrovaCloudService.h"
#include "engine/MainWipeThread.h"
#include "engine/ProcessRecords.h"

#include <QTest>
#include <json/reader.h>

using namespace processrecords;

namespace {

// Sample values picked so that conversions show: the quote in the manufacturer and the line break
// in the OS name need JSON escapes, and the process ID ends in a blank. Counts, the stopped flag
// and the signatures are left for the tests to set.
ProcessValues fixedProcess()
{
    ProcessValues v;
    v.processId = QStringLiteral("4711 ");   // as the cloud returned it, with a blank
    v.startTime = QStringLiteral("March 05, 2026  10:15:00");
    v.endTime = QString();                    // the opening records carry the previous end time
    v.eraseType = 2;
    v.processMode = 1;
    v.methodIndex = 12;
    v.verificationMode = 2;
    v.hostName = QStringLiteral("WS-07");
    v.macAddress = QStringLiteral("00:1A:2B:3C:4D:5E");
    v.osName = QStringLiteral("Windows 10 Pro\r\n");
    v.osVersion = QStringLiteral("10.0.19045");
    v.manufacturer = QStringLiteral("Acme \"Q\"");
    v.cloudUserId = QStringLiteral("op@example.org");
    v.scrambledPassword = QStringLiteral("1f2e");
    return v;
}

// The order matters, as all four are plain strings: erasing person, validating person, department
// name, department address. The records below show them as Ann, Bob, IT and Ops.
CloudReportPersons persons()
{
    return {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("IT"), QStringLiteral("Ops")};
}

// The builder's newCharReader hands over a raw pointer the caller must delete, hence the
// unique_ptr. The parser takes a begin and an end pointer, so the text needs no terminator.
Json::Value parse(const std::string &text)
{
    Json::Value v;
    Json::CharReaderBuilder b;
    std::string errors;
    std::unique_ptr<Json::CharReader> r(b.newCharReader());
    r->parse(text.data(), text.data() + text.size(), &v, &errors);
    return v;
}

// Names count up from f0.txt, so a test can tell from a slice's first name where it was cut. With
// n = 0 the loop never runs and the object has no EraseFileData member at all.
Json::Value fileRecords(int n)
{
    Json::Value c(Json::objectValue);
    for (int i = 0; i < n; ++i)
        c["EraseFileData"].append(MakeEraseFileDataJson(QStringLiteral("f%1.txt").arg(i), QStringLiteral("C:/d"),
                                                        QStringLiteral("0"), {}, {}, 4096, {}, 7));
    return c;
}

} // namespace

// Qt Test calls the private slots in order, and runs a slot ending in _data first to supply the
// rows its namesake fetches. The class has no fields, so the tests pass nothing to each other.
class TestProcessRecords : public QObject {
    Q_OBJECT
private slots:
    // One fixed process: the field text, its MD5 and Base64 (computed independently).
    void reportFieldsGolden()
    {
        // After the version come erase type 2, total 3, succeeded 2 and failed 1; the closing 12
        // and 2 pick the method and the verification text.
        const QString fields = MainWipeThread::BuildReportFields(
            QStringLiteral("Completed"), 1, QStringLiteral("4711 "), QStringLiteral("6.0.0.0"), 2, 3, 2, 1,
            QStringLiteral("WS-07"), QStringLiteral("March 05, 2026  10:15:00"),
            QStringLiteral("March 05, 2026  10:20:30"), 12, 2);
        // Labels and values run together without separators. The blank after 4711 and the double
        // blanks in the times stay in the text, and so count towards the hash and the Base64 form
        // below.
        QCOMPARE(fields, QStringLiteral("ProcessStatusCompletedProcessModeStandardReportID4711 SoftwareVersion6.0.0.0"
                                        "Erase File Folder3Successful2Failed1ComputerNameWS-07ProcessStartTime"
                                        "March 05, 2026  10:15:00ProcessEndTimeMarch 05, 2026  10:20:30Method"
                                        "DoD 5220.22-M (3 Passes)VerificationTotal Verification"));
        QCOMPARE(MainWipeThread::HashText(fields), QStringLiteral("21c903ae58d5a777e92528432bda8acd"));
        QCOMPARE(Base64Utf8(fields),
                 QStringLiteral("UHJvY2Vzc1N0YXR1c0NvbXBsZXRlZFByb2Nlc3NNb2RlU3RhbmRhcmRSZXBvcnRJRDQ3MTEgU29mdHdhcmVW"
                                "ZXJzaW9uNi4wLjAuMEVyYXNlIEZpbGUgRm9sZGVyM1N1Y2Nlc3NmdWwyRmFpbGVkMUNvbXB1dGVyTmFtZVdT"
                                "LTA3UHJvY2Vzc1N0YXJ0VGltZU1hcmNoIDA1LCAyMDI2ICAxMDoxNTowMFByb2Nlc3NFbmRUaW1lTWFyY2gg"
                                "MDUsIDIwMjYgIDEwOjIwOjMwTWV0aG9kRG9EIDUyMjAuMjItTSAoMyBQYXNzZXMpVmVyaWZpY2F0aW9uVG90"
                                "YWwgVmVyaWZpY2F0aW9u"));
    }

    // Erase type 4 (and unknown types) add nothing between the version and the count; the
    // process mode 0 reads "right Click", any other nothing.
    void reportFieldTexts_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("eraseType");
        QTest::addColumn<QString>("expected");
        // The part shared by all rows: zero counts, empty times that leave their two labels side
        // by side, method index 17 as Zeroes and verification 0 as No Verification.
        const QString tail = QStringLiteral("0Successful0Failed0ComputerNameWS-07ProcessStartTimeProcessEndTime"
                                            "MethodZeroesVerificationNo Verification");
        QTest::newRow("scheduler, stopped") << "Aborted" << 1 << 4
            << QStringLiteral("ProcessStatusAbortedProcessModeStandardReportIDLocal9SoftwareVersion6.0.0.0") + tail;
        QTest::newRow("traces, right click") << "Completed" << 0 << 0
            << QStringLiteral("ProcessStatusCompletedProcessModeright ClickReportIDLocal9SoftwareVersion6.0.0.0Erase Traces") + tail;
        QTest::newRow("disk, odd mode") << "Completed" << 7 << 6
            << QStringLiteral("ProcessStatusCompletedProcessModeReportIDLocal9SoftwareVersion6.0.0.0Erase Disk") + tail;
        QTest::newRow("unknown type") << "Completed" << 1 << 5
            << QStringLiteral("ProcessStatusCompletedProcessModeStandardReportIDLocal9SoftwareVersion6.0.0.0") + tail;
    }
    void reportFieldTexts()
    {
        QFETCH(QString, status);
        QFETCH(int, mode);
        QFETCH(int, eraseType);
        QFETCH(QString, expected);
        QCOMPARE(MainWipeThread::BuildReportFields(status, mode, QStringLiteral("Local9"), QStringLiteral("6.0.0.0"),
                                                   eraseType, 0, 0, 0, QStringLiteral("WS-07"), {}, {}, 17, 0),
                 expected);
    }

    void statusAndProcessIdNumbers()
    {
        // The flag means stopped. These words belong to the report text; the JSON record carries
        // "1" or "0" for the same flag.
        QCOMPARE(ProcessStatusText(true), QStringLiteral("Aborted"));
        QCOMPARE(ProcessStatusText(false), QStringLiteral("Completed"));
        // The digits after "Local" are not picked out: the whole text must be a number, apart from
        // blanks around it. Anything else gives 0, as does 99999999999, which is beyond the int
        // limit of 2147483647.
        QCOMPARE(ProcessIdNumber(QStringLiteral("Local12")), 0);
        QCOMPARE(ProcessIdNumber(QStringLiteral("4711")), 4711);
        QCOMPARE(ProcessIdNumber(QStringLiteral("4711 ")), 4711);
        QCOMPARE(ProcessIdNumber(QStringLiteral("99999999999")), 0);   // does not fit
        QCOMPARE(ProcessIdNumber(QString()), 0);
        QCOMPARE(SoftwareVersionLong(), QStringLiteral("Kestrova File Eraser 6.0.0.0"));
    }

    // The three records byte for byte: members in key order, compact, one closing line feed.
    void recordsByteExact()
    {
        ProcessValues v = fixedProcess();
        // The opening record sends ProcessId 0 although v holds "4711 ", which ProcessIdNumber
        // would read as 4711. Status is empty and the counts are 0 at this point.
        const std::string opening = CompactWithLineFeed(ProcessRecord(v, persons()));
        // Method index 12 goes out as WipingAlgorithm 2, and erase type 2 with process mode 1 as
        // ErasureType 1 and ProcessType 2. The OS name's line break is escaped, so the closing
        // line feed is the sole raw one.
        QCOMPARE(QString::fromStdString(opening), QString::fromLatin1("{\"KestrovaUserData\":[{\"ComputerName\":\"WS-07\",\"ComputerType\":\"\",\"DepartmentAddress\":\"Ops\",\"DepartmentName\":\"IT\",\"DigitalSignature\":\"\",\"DigitalSignatureBase64\":\"\",\"DomainProfile\":\"\",\"EmailId\":\"\",\"ErasurePerson\":\"Ann\",\"ErasureProcesse\":\"\",\"MacAddress\":\"00:1A:2B:3C:4D:5E\",\"Manufacturer\":\"Acme \\\"Q\\\"\",\"OSName\":\"Windows 10 Pro\\r\\n\",\"OSVersion\":\"10.0.19045\",\"ProcessId\":0,\"ProductID\":0,\"SoftwareVersion\":\"6.0.0.0\",\"UserID\":\"op@example.org\",\"ValidatorPerson\":\"Bob\",\"Verification\":2,\"WipingAlgorithm\":2}],\"ProcessInfo\":[{\"ErasureType\":1,\"FailedToErase\":0,\"ProcessEndTime\":\"\",\"ProcessId\":0,\"ProcessStartTime\":\"March 05, 2026  10:15:00\",\"ProcessType\":2,\"Status\":\"\",\"SuccesfullyErased\":0,\"TotalFiles\":0}],\"UserInfoData\":[{\"Password\":\"1f2e\",\"UserId\":\"op@example.org\"}]}"
                                                                          "\n"));

        v.processId = QStringLiteral("4711");
        v.endTime = QStringLiteral("March 05, 2026  10:20:30");
        v.total = 3;
        v.succeeded = 2;
        v.failed = 1;
        v.stopped = true;
        // The final record leaves out KestrovaUserData and now carries the real number 4711, the
        // end time, the counts and Status "1" for a stopped process.
        QCOMPARE(QString::fromStdString(CompactWithLineFeed(FinalRecord(v))), QString::fromLatin1("{\"ProcessInfo\":[{\"ErasureType\":1,\"FailedToErase\":1,\"ProcessEndTime\":\"March 05, 2026  10:20:30\",\"ProcessId\":4711,\"ProcessStartTime\":\"March 05, 2026  10:15:00\",\"ProcessType\":2,\"Status\":\"1\",\"SuccesfullyErased\":2,\"TotalFiles\":3}],\"UserInfoData\":[{\"Password\":\"1f2e\",\"UserId\":\"op@example.org\"}]}"
                                                                                                  "\n"));

        v.digitalSignature = QStringLiteral("21c903ae58d5a777e92528432bda8acd");
        v.digitalSignatureBase64 = QStringLiteral("QUJD");
        const std::string update = CompactWithLineFeed(UserDataUpdate(v, persons()));
        // The update fills in the process number, both signature texts and the persons. Machine
        // fields go out empty though v still holds them, and WipingAlgorithm is 18 here, not the 2
        // of the opening record, with the method index still 12.
        QCOMPARE(QString::fromStdString(update), QString::fromLatin1("{\"KestrovaUserData\":[{\"ComputerName\":\"\",\"ComputerType\":\"\",\"DepartmentAddress\":\"Ops\",\"DepartmentName\":\"IT\",\"DigitalSignature\":\"21c903ae58d5a777e92528432bda8acd\",\"DigitalSignatureBase64\":\"QUJD\",\"DomainProfile\":\"\",\"EmailId\":\"\",\"ErasurePerson\":\"Ann\",\"ErasureProcesse\":\"\",\"MacAddress\":\"\",\"Manufacturer\":\"\",\"OSName\":\"\",\"OSVersion\":\"\",\"ProcessId\":4711,\"ProductID\":0,\"SoftwareVersion\":\"\",\"UserID\":\"\",\"ValidatorPerson\":\"Bob\",\"Verification\":0,\"WipingAlgorithm\":18}],\"UserInfoData\":[{\"Password\":\"1f2e\",\"UserId\":\"op@example.org\"}]}"
                                                                    "\n"));
        // The batch writer's form: the same text without the line feed.
        QCOMPARE(Compact(FinalRecord(v)) + '\n', CompactWithLineFeed(FinalRecord(v)));

        // A process still "Local" sends 0; a running one "0" as its status; an empty password
        // an empty member.
        v.processId = QStringLiteral("Local3");
        v.stopped = false;
        v.scrambledPassword.clear();
        // Parsed back rather than compared as text, since just three members matter here.
        const Json::Value final = parse(Compact(FinalRecord(v)));
        QCOMPARE(final["ProcessInfo"][0]["ProcessId"].asInt(), 0);
        QCOMPARE(final["ProcessInfo"][0]["Status"].asString(), std::string("0"));
        QCOMPARE(final["UserInfoData"][0]["Password"].asString(), std::string());
    }

    void itemRecordMembers()
    {
        const Json::Value f = MakeEraseFileDataJson("a.txt", "C:/x", "1", "s", "e", 5000, "err", 12);
        // Sizes go in as bytes and out in whole units of 1024: 5000 / 1024 is 4.88, cut to 4.
        QCOMPARE(f["FileSize"].asUInt64(), Json::UInt64(4));
        QVERIFY(f["FileSize"].isUInt64() && f["ProcessID"].isInt() && f["Status"].isString());
        // Sector counts go as bytes in decimal digits; a text that is no number counts 0.
        const struct { const char *sectors, *bytes; } sectors[] = {
            {"2", "1024"}, {"1", "512"}, {"", "0"}, {"x", "0"}, {" 209715200 ", "107374182400"},
            {"-2", "-1024"}, {"18014398509481984", "9223372036854775808"}, {"9223372036854775807", "4722366482869645213184"},
        };
        // Each count is multiplied by 512. 18014398509481984 is 2^54, which gives 2^63, one more
        // than a signed 64-bit integer holds, and the last row needs 72 bits; that is why the
        // members are strings. Blanks around a number are ignored and a minus sign is kept.
        for (const auto &c : sectors) {
            const Json::Value v = MakeEraseVolumeDataJson("E", "0", "s", "e", 3, "Data", "NTFS", c.sectors, c.sectors);
            QVERIFY(v["TotalSector"].isString());
            QCOMPARE(v["TotalSector"].asString(), std::string(c.bytes));
            QCOMPARE(v["TotalErasedSector"].asString(), std::string(c.bytes));
        }
        // Both sizes are chosen so that 5000000000 exceeds 32 bits, where a narrower type on the
        // way would cut it.
        const Json::Value d = MakeEraseDeletedDataJson("E", "Data", 5000000000ull, 4000000000ull, "0", "s", "e", 3);
        QCOMPARE(d["TotalUnusedSpace"].asUInt64(), Json::UInt64(5000000000ull));
        // The two calls differ in the eighth argument alone: 0 gives ProcessType 2 and 1 gives
        // ProcessType 3.
        QCOMPARE(MakeProcessInfoJson(1, 0, 0, 0, {}, {}, 3, 0, {})["ProcessType"].asInt(), 2);
        QCOMPARE(MakeProcessInfoJson(1, 0, 0, 0, {}, {}, 3, 1, {})["ProcessType"].asInt(), 3);
        // 99 comes out unchanged, so this function does not translate the algorithm number it is
        // given.
        QCOMPARE(MakeUserDataJson(0, 99, 0, 0, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                                  CloudReportPersons())["WipingAlgorithm"].asInt(), 99);
    }

    // Batches: the largest array is cut in slices of 100, every slice keeps the other members.
    void batches_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("250") << 250 << QList<int>{100, 100, 50};
        QTest::newRow("exactly 100") << 100 << QList<int>{100};
        QTest::newRow("101") << 101 << QList<int>{100, 1};
        QTest::newRow("none") << 0 << QList<int>{};
    }
    void batches()
    {
        QFETCH(int, records);
        QFETCH(QList<int>, sizes);
        Json::Value c = fileRecords(records);
        c["UserInfoData"].append(MakeUserInfoDataJson("u", "p"));
        const QList<Json::Value> parts = SplitIntoBatches(c, 100);
        // With no file records the size list is empty, yet one batch is still expected, as
        // UserInfoData has to be sent.
        QCOMPARE(parts.size(), qMax(1, int(sizes.size())));
        int next = 0;
        for (int i = 0; i < sizes.size(); ++i) {
            const Json::Value &files = parts[i]["EraseFileData"];
            QCOMPARE(int(files.size()), sizes[i]);
            // The first name of each slice proves that none is lost or repeated: for 250 records
            // the slices start at f0.txt, f100.txt and f200.txt.
            QCOMPARE(files[0]["FileName"].asString(), QStringLiteral("f%1.txt").arg(next).toStdString());
            next += sizes[i];
            QCOMPARE(parts[i]["UserInfoData"], c["UserInfoData"]);
        }
    }

    // Of two arrays of one size the first in key order is cut; a later one only when larger.
    void batchesChooseLargestArray()
    {
        Json::Value c(Json::objectValue);
        for (int i = 0; i < 150; ++i) {
            // B is filled before A on purpose: key order decides between the two arrays of 150,
            // not the order of insertion.
            c["B"].append(i);
            c["A"].append(i);
        }
        QList<Json::Value> parts = SplitIntoBatches(c, 100);
        QCOMPARE(parts.size(), 2);
        QCOMPARE(int(parts[1]["A"].size()), 50);
        // Only the chosen array is cut; B goes whole into the second batch too.
        QCOMPARE(int(parts[1]["B"].size()), 150);
        c["C"] = Json::Value(Json::arrayValue);
        for (int i = 0; i < 151; ++i)
            c["C"].append(i);
        parts = SplitIntoBatches(c, 100);
        // C wins with 151 against 150 although it comes last in key order, leaving 51 for the
        // second batch, while A is now whole.
        QCOMPARE(int(parts[1]["C"].size()), 51);
        QCOMPARE(int(parts[1]["A"].size()), 150);
    }

    // Batches are built one at a time as they are posted; a refused one ends the posting.
    void batchesStreamedUntilRefused()
    {
        Json::Value c = fileRecords(250);
        QList<int> seen;
        // The callback's result says whether to go on. After the first batch 1 < 2 is true; after
        // the second 2 < 2 is false, so the last 50 records are never handed over.
        ForEachBatch(c, 100, [&seen](const Json::Value &batch) {
            seen << int(batch["EraseFileData"].size());
            return seen.size() < 2;
        });
        QCOMPARE(seen, (QList<int>{100, 100}));
    }

    // Accepted and failed are not opposites: an empty reply, an error text or a web page is
    // neither, so a caller has to ask both questions. The match is case sensitive, as "success" is
    // not accepted.
    void replies_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("failed");
        QTest::newRow("success") << "Success|x42" << true << false;
        QTest::newRow("failed") << "Failed: duplicate" << false << true;
        QTest::newRow("transport error") << "" << false << false;
        QTest::newRow("no transfer") << "curl initialization failed" << false << false;
        QTest::newRow("lower case") << "success" << false << false;
        QTest::newRow("html error page") << "<html>502</html>" << false << false;
    }
    void replies()
    {
        QFETCH(QString, reply);
        QFETCH(bool, accepted);
        QFETCH(bool, failed);
        QCOMPARE(IsAcceptedReply(reply), accepted);
        QCOMPARE(IsFailedReply(reply), failed);
    }

    // The envelope: a known AES-128-CBC answer (from the openssl command line) and a round trip.
    void envelope()
    {
        // Both hex texts decode to 16 bytes, the key size of AES-128 and the block size the IV
        // must have.
        KestrovaCloudService::Options o;
        o.key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
        o.iv = QByteArray::fromHex("0f0e0d0c0b0a09080706050403020100");
        // The 7 bytes of plain text are padded to one block of 16, which makes 24 Base64
        // characters. The indentation and the closing line feed are part of the expected body.
        QCOMPARE(KestrovaCloudService::MakeSendLiveData(QStringLiteral("{\"a\":1}"), o),
                 QStringLiteral("{\n    \"SendLiveData\": \"m6h0U6ISydTuCdhYw0DM0Q==\"\n}\n"));
        // The umlaut takes two bytes in UTF-8, so the round trip also covers text outside ASCII,
        // and the line feed at the end must survive.
        const QString text = QStringLiteral("{\"FileName\":\"b\u00e4r.txt\"}\n");
        const Json::Value body = parse(KestrovaCloudService::MakeSendLiveData(text, o).toStdString());
        const QByteArray sealed = QByteArray::fromBase64(QByteArray::fromStdString(body["SendLiveData"].asString()));
        // Padded CBC output is a whole number of 16-byte blocks.
        QCOMPARE(sealed.size() % 16, 0);
        QCOMPARE(QString::fromUtf8(KestrovaCloudService::Decrypt(sealed, o.key, o.iv)), text);
        // With another key of the right length, whatever Decrypt returns must not be the text.
        QVERIFY(KestrovaCloudService::Decrypt(sealed, QByteArray(16, 'x'), o.iv) != text.toUtf8());
    }
};

// The guiless form creates a QCoreApplication, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestProcessRecords)
#include "tst_processrecords.moc"
