#include "snippet/HelpfulState.h"

#include "base/LocalizationManager.h"

QString HelpfulState::countText() const
{
    if (m_count < 1)
        return QString();
    return QString::number(m_count) + QLatin1Char(' ') + localized(QStringLiteral("helpfull"));
}
