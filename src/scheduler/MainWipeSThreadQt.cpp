#include "scheduler/MainWipeSThreadQt.h"

#include "app/ErasureList.h"
#include "app/KestrovaFileEraser.h"

#include <algorithm>

MainWipeSThreadQt::MainWipeSThreadQt(QObject *parent) : MainWipeThread(parent)
{
    // The progress total of an unattended run: the sizes of the listed files.
    setProcessTotal(uint64_t(std::max<int64_t>(KestrovaFileEraser::getInstance()->erasureList().m_totalItemBytes, 0)));
}

MainWipeSThreadQt::~MainWipeSThreadQt() = default;
