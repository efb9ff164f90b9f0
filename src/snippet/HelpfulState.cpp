#include "snippet/HelpfulState.h"

#include "base/LocalizationManager.h"

#include <QCoreApplication>

#include <limits>

QString HelpfulState::countText() const
{
    if (m_count < 1)
        return QString();
    // One text with the count, in the plural form the app's language gives that count ("3 útiles");
    // without a catalogue, the count and the "helpfull" text.
    const char *key = "helpfulCount";
    const QString text = qtTrId(key, int(qMin<qint64>(m_count, std::numeric_limits<int>::max())));
    if (text != QLatin1String(key))
        return text;
    return QString::number(m_count) + QLatin1Char(' ') + localized(QStringLiteral("helpfull"));
}
