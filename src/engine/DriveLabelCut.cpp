/*
 * Shortens a drive label for display; without a bracket, only trimming applies.
 */
#include "engine/DriveLabelCut.h"

namespace engine {

QString cutDriveLabel(const QString &label)
{
    const qsizetype bracket = label.indexOf(u'(');
    return (bracket < 0 ? label : label.left(bracket)).trimmed();
}

} // namespace engine
