#include "base/TextCase.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace {

QString capitalizedWords(const QString &text)
{
    QString result;
    result.reserve(text.size());
    bool wordStart = true;
    for (const char32_t scalar : text.toUcs4()) {
        const bool space = QChar::isSpace(scalar);
        const char32_t mapped =
            space ? scalar : (wordStart ? QChar::toUpper(scalar) : QChar::toLower(scalar));
        result.append(QString::fromUcs4(&mapped, 1));
        wordStart = space;
    }
    return result;
}

} // namespace

QString camelCaseToWords(const QString &text)
{
    QString spaced;
    spaced.reserve(text.size() * 2);
    for (const char32_t scalar : text.toUcs4()) {
        if (QChar::isUpper(scalar) || QChar::isTitleCase(scalar))
            spaced.append(QLatin1Char(' '));
        spaced.append(QString::fromUcs4(&scalar, 1));
    }
    return capitalizedWords(spaced);
}

QString camelCaseToSentence(const QString &text)
{
    return capitalizeFirstLetter(camelCaseToWords(text).toLower());
}

QString capitalizeFirstLetter(const QString &text)
{
    if (text.isEmpty())
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = graphemes.toNextBoundary();
    const qsizetype first = end > 0 ? end : text.size();
    return text.left(first).toUpper() + text.mid(first);
}
