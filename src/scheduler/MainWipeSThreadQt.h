#pragma once
#include "engine/MainWipeThread.h"

// The erasure thread of an unattended run. It runs the very process of the interactive
// erasure (opening records, items, outcomes, completion) over the list the run's inputs built,
// and hands over the finished process the same way (ProcessFinished): whether it got past its
// start and what became of every item, for the run's exit code.
class MainWipeSThreadQt : public MainWipeThread {
    Q_OBJECT
public:
    explicit MainWipeSThreadQt(QObject *parent = nullptr);
    ~MainWipeSThreadQt() override;
};
