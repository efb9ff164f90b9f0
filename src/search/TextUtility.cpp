#include "search/TextUtility.h"

#include <QList>

QList<TextUtility::BoldRange> TextUtility::makeBoldText(const QString &sentence, const QString &searchText)
{
    QList<BoldRange> ranges;
    if (searchText.isEmpty())
        return ranges;
    const QStringList words = searchText.split(QLatin1Char(' '));
    for (const QString &word : words) {
        if (word.isEmpty())
            continue;
        qsizetype from = 0;
        while (from < sentence.size()) {
            // Searched in the sentence itself, so the positions are the sentence's.
            const qsizetype at = sentence.indexOf(word, from, Qt::CaseInsensitive);
            if (at < 0)
                break;
            const qsizetype length = qMin(word.size(), sentence.size() - at);
            if (length <= 0)
                break;
            ranges.append({at, length});
            from = at + length;
        }
    }
    return ranges;
}

QString TextUtility::boldMarkup(const QString &sentence, const QString &searchText, bool fromTitle)
{
    const QList<BoldRange> ranges = makeBoldText(sentence, searchText);
    QList<bool> bold(sentence.size(), false);
    for (const BoldRange &range : ranges)
        for (qsizetype i = range.start; i < range.start + range.length && i < sentence.size(); ++i)
            bold[i] = true;
    const QString open = QStringLiteral("<span style=\"font-weight:bold; font-size:%1pt\">")
                             .arg(fromTitle ? titlePointSize : bodyPointSize);
    QString markup;
    qsizetype i = 0;
    while (i < sentence.size()) {
        qsizetype end = i;
        while (end < sentence.size() && bold[end] == bold[i])
            ++end;
        const QString piece =
            sentence.mid(i, end - i).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        markup += bold[i] ? open + piece + QStringLiteral("</span>") : piece;
        i = end;
    }
    return markup;
}
