#include "auth/EmailAddress.h"

#include <QRegularExpression>

bool isValidEmailAddress(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("\\A[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,64}\\z"));
    return pattern.isValid() && pattern.match(text.trimmed()).hasMatch();
}
