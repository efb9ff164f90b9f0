#include "snippet/HelpfulState.h"

#include "base/LocalizationManager.h"

QString HelpfulState::countText() const
{
    if (m_count < 1)
        return QString();
    // The label agrees with the count: "1 útil", "3 útiles".
    return QString::number(m_count) + QLatin1Char(' ') +
           localized(m_count == 1 ? QStringLiteral("helpfull") : QStringLiteral("helpfulMany"));
}
