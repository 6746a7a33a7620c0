#pragma once
#include <QString>

// What the program found out about the machine while the service object was built (its
// CollectSystemInformation and start-up); written only there (and by tests), read by the
// About window, the records and the cloud reports. One of the service object's parts
// (KestrovaFileEraser::systemFacts()).
struct SystemFacts {
    QString m_hostName;
    QString m_computerType;
    QString m_osName;                 // keeps the line end of the command's output
    QString m_osBitness;
    QString m_macAddress;
    QString m_osVersion;
};
