#include "auth/OTPCode.h"

#include <QChar>
#include <QList>
#include <QTextBoundaryFinder>

namespace {

// Start offsets (in UTF-16 units) of every user-perceived character, and the end.
QList<qsizetype> boundaries(const QString &text)
{
    QList<qsizetype> found;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    found.append(0);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        found.append(at);
    return found;
}

} // namespace

namespace OTPCode {

QString filtered(const QString &text, int maxDigits)
{
    QString code;
    for (const char32_t codePoint : text.toUcs4()) {
        if (code.size() >= maxDigits)
            break;
        if (QChar::category(codePoint) != QChar::Number_DecimalDigit)
            continue;
        const int value = QChar::digitValue(codePoint);
        if (value >= 0 && value <= 9)
            code.append(QChar(u'0' + value));
    }
    return code;
}

int characterCount(const QString &text)
{
    return text.isEmpty() ? 0 : int(boundaries(text).size()) - 1;
}

QString characterAt(const QString &text, int offset)
{
    if (offset < 0 || text.isEmpty())
        return {};
    const QList<qsizetype> starts = boundaries(text);
    if (offset + 1 >= starts.size())
        return {};
    return text.mid(starts.at(offset), starts.at(offset + 1) - starts.at(offset));
}

QString digitAt(const QString &otp, int index)
{
    return characterAt(otp, index);
}

QString boxText(const QString &digit)
{
    return digit.isEmpty() ? QStringLiteral("-") : digit;
}

} // namespace OTPCode
