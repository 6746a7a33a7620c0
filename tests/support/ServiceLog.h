#pragma once
#include "FakeMachine.h"

#include <QString>
#include <QStringList>

class KestrovaFileEraser;

// The service object of an unattended run on an installed fake machine, its process log
// started in logFolder (created first).
KestrovaFileEraser *startServiceWithLog(FakeMachine &machine, const QString &logFolder);

// The lines of the service's process log, without their time stamps (" on <time>" at the
// end, or "<time> " at the start).
QStringList serviceLogLines(const FakeMachine &machine, const KestrovaFileEraser *service);
