#include "ui/ZvValidation.h"

#include <QRegularExpression>

Result<bool, AnyError> validateUsingZvPattern(const QString &text, const QString &pattern)
{
    // Checked on its own: wrapping an unbalanced pattern in the anchors could make it read as valid.
    if (!QRegularExpression(pattern).isValid()) {
        // The error the platform's regular expressions report for a pattern they cannot read.
        return Result<bool, AnyError>::failure(
            SystemError(QStringLiteral("NSCocoaErrorDomain"), 2048,
                        QStringLiteral("The value “%1” is invalid.").arg(pattern)));
    }
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    return Result<bool, AnyError>::success(expression.match(text.trimmed()).hasMatch());
}
