#include "snippet/SnippetVideoId.h"

#include <QRegularExpression>

std::optional<QString> snippetVideoId(const std::optional<QString> &address)
{
    if (!address)
        return std::nullopt;
    static const QRegularExpression pattern(QStringLiteral(
        R"((?:https?://)?(?:www\.)?(?:youtube\.com/(?:watch\?v=|shorts/)|youtu\.be/|youtube\.com/embed/)([^&?]{11}))"));
    if (!pattern.isValid())
        return std::nullopt;
    const QRegularExpressionMatch match = pattern.match(*address);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}
