#pragma once
#include "records/DatabaseRecords.h"

#include <QByteArray>
#include <QVariantList>

#include <string_view>

// The 21 fields of a process's user-data record, in their stored order: one table for the
// database (the columns of KestrovaUserData and its insert) and the cloud record (its members).
namespace records {

struct UserDataField {
    enum Kind {
        ProcessId,   // the key: stored as the trimmed id, sent as the cloud's process number
        Number,      // stored as decimal text, sent as a number
        Text,
    };
    const char *column;     // in KestrovaUserData
    const char *sqlType;    // its type (the key column is typed as in every table)
    const char *cloudKey;   // the member of the cloud record
    Kind kind;
    int UserDataValues::*number;    // Number
    QString UserDataValues::*text;  // ProcessId and Text
};

inline constexpr const char *kCountType = "VARCHAR(20) NOT NULL DEFAULT ''";

inline constexpr UserDataField kUserDataFields[] = {
    {"ProcessID", nullptr, "ProcessId", UserDataField::ProcessId, nullptr, &UserDataValues::m_processId},
    {"WipingAlgorithm", kCountType, "WipingAlgorithm", UserDataField::Number, &UserDataValues::m_wipingAlgorithm, nullptr},
    {"Verification", kCountType, "Verification", UserDataField::Number, &UserDataValues::m_verification, nullptr},
    {"ProductID", kCountType, "ProductID", UserDataField::Number, &UserDataValues::m_productId, nullptr},
    {"EmailId", "TEXT", "EmailId", UserDataField::Text, nullptr, &UserDataValues::m_emailId},
    {"UserID", "TEXT", "UserID", UserDataField::Text, nullptr, &UserDataValues::m_userId},
    {"SoftwareVersion", "TEXT", "SoftwareVersion", UserDataField::Text, nullptr, &UserDataValues::m_softwareVersion},
    {"MacAddress", "TEXT", "MacAddress", UserDataField::Text, nullptr, &UserDataValues::m_macAddress},
    {"DomainProfile", "TEXT", "DomainProfile", UserDataField::Text, nullptr, &UserDataValues::m_domainProfile},
    {"OSName", "TEXT", "OSName", UserDataField::Text, nullptr, &UserDataValues::m_osName},
    {"OSVersion", "TEXT", "OSVersion", UserDataField::Text, nullptr, &UserDataValues::m_osVersion},
    {"ComputerName", "TEXT", "ComputerName", UserDataField::Text, nullptr, &UserDataValues::m_computerName},
    {"DigitalSignature", "TEXT", "DigitalSignature", UserDataField::Text, nullptr, &UserDataValues::m_digitalSignature},
    {"ErasurePerson", "TEXT", "ErasurePerson", UserDataField::Text, nullptr, &UserDataValues::m_erasurePerson},
    {"ValidatorPerson", "TEXT", "ValidatorPerson", UserDataField::Text, nullptr, &UserDataValues::m_validatorPerson},
    {"ErasureProcess", "TEXT", "ErasureProcesse", UserDataField::Text, nullptr, &UserDataValues::m_erasureProcess},
    {"DepartmentName", "TEXT", "DepartmentName", UserDataField::Text, nullptr, &UserDataValues::m_departmentName},
    {"DepartmentAddress", "TEXT", "DepartmentAddress", UserDataField::Text, nullptr, &UserDataValues::m_departmentAddress},
    {"Manufacturer", "TEXT", "Manufacturer", UserDataField::Text, nullptr, &UserDataValues::m_manufacturer},
    {"Computertype", "TEXT", "ComputerType", UserDataField::Text, nullptr, &UserDataValues::m_computerType},
    {"DigitalSignatureBase64", "MEDIUMTEXT", "DigitalSignatureBase64", UserDataField::Text, nullptr,
     &UserDataValues::m_digitalSignatureBase64},
};

constexpr bool isUserDataColumn(std::string_view column)
{
    for (const UserDataField &f : kUserDataFields)
        if (column == f.column)
            return true;
    return false;
}

// The insert of a whole record; a stored one of the process is replaced field by field.
const QByteArray &userDataInsertSql();
// Its values, in the table's order.
QVariantList userDataParams(const UserDataValues &values);

} // namespace records
