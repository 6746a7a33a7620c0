/*
 * Mirrors the .qm files found at any depth below the source folder onto the host path behind the
 * fake machine's program folder, keeping their relative paths.
 */
#include "Catalogues.h"
#include "FakeMachine.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

bool installCatalogues(const FakeMachine &machine, const QString &translationFolder)
{
    const QString target = machine.host(machine.programDir() + "\\Translation");
    int copied = 0;
    QDirIterator it(translationFolder, {"*.qm"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = target + "/" + QDir(translationFolder).relativeFilePath(from);
        QDir().mkpath(QFileInfo(to).absolutePath());
        // QFile::copy refuses to overwrite, so a copy from an earlier call goes first.
        QFile::remove(to);
        if (!QFile::copy(from, to))
            return false;
        ++copied;
    }
    return copied > 0;
}
