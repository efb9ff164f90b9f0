#include "media/WebPageBuilder.h"

#include "ui/ColorCatalogue.h"

#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcWebPage, "velmora.web.page", QtWarningMsg)

namespace WebPageBuilder {

namespace {

QString withImageStyle(const QString &html)
{
    // "<img" followed by the end of the tag name: "<image>" or "<imgx>" are other tags.
    static const QRegularExpression image(QStringLiteral("<img(?=[\\s/>])"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString result = html;
    result.replace(image, QStringLiteral("<img style=\"%1\"").arg(QLatin1String(imageStyle)));
    return result;
}

QString withoutNonBreakingSpaces(const QString &html)
{
    QString result = html;
    result.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    return result;
}

QString colorText(const QColor &color)
{
    return color.alpha() == 255 ? color.name(QColor::HexRgb)
                                : QStringLiteral("rgba(%1,%2,%3,%4)")
                                      .arg(color.red())
                                      .arg(color.green())
                                      .arg(color.blue())
                                      .arg(color.alphaF(), 0, 'f', 3);
}

QString typeRules(const PageOptions &options)
{
    QString rules;
    const QString color = options.textColor.isValid()
                              ? QStringLiteral(" color: %1;").arg(colorText(options.textColor))
                              : QString();
    switch (options.style) {
    case PageStyle::standard:
        rules = QStringLiteral("body { font-family: 'Lato', sans-serif; font-size: 16px;%1 }\n").arg(color);
        break;
    case PageStyle::announcement:
        rules = QStringLiteral("body { font-family: 'Lato', sans-serif; font-size: 18px;%1 }\n").arg(color);
        break;
    case PageStyle::snippet:
        rules = QStringLiteral(":root { color-scheme: dark light; }\n"
                               "body { word-wrap: break-word; overflow-wrap: break-word;%1 }\n")
                    .arg(color);
        break;
    }
    // The web engine's own link blue is dark: on a dark page links take the palette's link colour.
    if (options.dark)
        rules += QStringLiteral("a { color: %1; }\n").arg(darkLinkColor().name(QColor::HexRgb));
    return rules;
}

} // namespace

QColor darkLinkColor()
{
    return ColorCatalogue::asset(QStringLiteral("linkColor"), ColorScheme::dark)
        .value_or(ColorCatalogue::fallbackLinkColor());
}

QString rewriteFragment(const QString &fragment)
{
    static const QRegularExpression preTag(QStringLiteral("</?pre(?=[\\s/>])[^>]*>"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString result = withImageStyle(fragment);
    result.remove(preTag);
    return withoutNonBreakingSpaces(result);
}

QString rewriteSnippet(const QString &fragment)
{
    return withoutNonBreakingSpaces(withImageStyle(fragment));
}

QString page(const QString &fragment, const PageOptions &options)
{
    const QString body =
        options.style == PageStyle::snippet ? rewriteSnippet(fragment) : rewriteFragment(fragment);
    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0, "
                           "maximum-scale=1.0\">\n");
    if (!options.styleSheet.isEmpty())
        html += QStringLiteral("<style>\n") + options.styleSheet + QStringLiteral("\n</style>\n");
    html +=
        QStringLiteral("<style>\n"
                       "html, body { margin: 0; padding: 0; background: transparent; overflow: hidden; }\n"
                       "table { display: block; overflow-x: auto; max-width: 100%; }\n");
    html += typeRules(options);
    html += QStringLiteral("</style>\n</head>\n<body>");
    html += body;
    html += QStringLiteral("</body>\n</html>\n");
    return html;
}

QString styleSheet(const QString &path)
{
    QFile file(path.isEmpty() ? QStringLiteral(":/media/pages/style.css") : path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcWebPage) << "css error noted";
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace WebPageBuilder
