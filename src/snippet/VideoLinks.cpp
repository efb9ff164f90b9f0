#include "snippet/VideoLinks.h"

#include <QRegularExpression>

bool isValidURL(const QString &text, VimeoMatch vimeo)
{
    static const QRegularExpression youtube(
        QStringLiteral("(youtu.*be.*)\\/(watch\\?v=|embed\\/|v|shorts|)(.*?((?=[&#?])|$))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression vimeoAnywhere(QStringLiteral("https://vimeo\\.com/[0-9]+(\\?.*)?"),
                                                  QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression vimeoWhole(QStringLiteral("\\Ahttps://vimeo\\.com/([0-9]+)\\z"),
                                               QRegularExpression::CaseInsensitiveOption);
    if (youtube.isValid() && youtube.match(text).hasMatch())
        return true;
    const QRegularExpression &pattern = vimeo == VimeoMatch::anywhere ? vimeoAnywhere : vimeoWhole;
    return pattern.isValid() && pattern.match(text).hasMatch();
}
