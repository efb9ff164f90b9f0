#include "ui/ChipMarker.h"

QString removeUID(const QString &str)
{
    if (!str.contains(chipMarker))
        return str;
    return str.left(str.size() - chipMarker.size());
}
