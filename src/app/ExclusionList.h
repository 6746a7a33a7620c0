#pragma once
#include <QString>
#include <QStringList>

// The paths that are never erased ("IgnoreFileList"; KestrovaFileEraser::exclusionList()):
// loaded by the service's LoadIgnoreFileList on the GUI thread, judged by its IsExcludedPath
// and ExclusionReason; an erasure process judges by its own copy (its context).
struct ExclusionList {
    QStringList m_exclusionList;      // active "IgnoreFileList" paths, in file order
    QString m_ignoreFileListPath;
};
