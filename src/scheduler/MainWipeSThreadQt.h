#pragma once
#include "engine/MainWipeThread.h"

#include <atomic>

// The erasure thread of an unattended run. It runs the very process of the interactive
// erasure (opening records, items, outcomes, completion); besides, it tells whether that
// process got past its start, so that the run can end with the right exit code.
class MainWipeSThreadQt : public MainWipeThread {
    Q_OBJECT
public:
    explicit MainWipeSThreadQt(QObject *parent = nullptr);
    ~MainWipeSThreadQt() override;

    // True once the process has started: its opening records are written and its first
    // progress record went out. False when it ended at once (nothing to erase, no memory).
    bool processStarted() const { return m_started.load(); }

protected:
    void run() override;

private:
    std::atomic_bool m_started{false};
};
