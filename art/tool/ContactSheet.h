#pragma once
// A review sheet: every rendered image of the table, named, on one background.

#include "ArtTable.h"

#include <QColor>

bool writeContactSheet(const ArtTable &table, const QString &imageDir, const QColor &background,
                       const QString &path, QString *error);
