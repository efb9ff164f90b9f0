#include "ui/ChipMarker.h"

#include <QTextBoundaryFinder>

QString removeUID(const QString &str)
{
    if (!str.contains(chipMarker))
        return str;
    // Five characters as the learner sees them: a character written with two UTF-16 units (an emoji)
    // or with a combining mark is one, and is never cut in half.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, str);
    characters.toEnd();
    qsizetype end = str.size();
    for (int dropped = 0; dropped < int(chipMarker.size()) && end > 0; ++dropped)
        end = characters.toPreviousBoundary();
    return str.left(qMax<qsizetype>(end, 0));
}
