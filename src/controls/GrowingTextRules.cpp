#include "controls/GrowingTextRules.h"

#include "ui/TextHelpers.h"

namespace {

QString textOf(const QVariant &text)
{
    if (!text.isValid() || text.isNull())
        return QString();
    return text.toString();
}

} // namespace

GrowingTextRules::GrowingTextRules(QObject *parent) : QObject(parent) {}

QString GrowingTextRules::initialViewText(const QVariant &text, const QString &placeholderText)
{
    const QString starting = textOf(text);
    return starting.isEmpty() ? placeholderText : starting;
}

QString GrowingTextRules::initialTempText(const QVariant &text)
{
    return textOf(text);
}

QString GrowingTextRules::workingText(const QString &viewText)
{
    return firstCharacters(viewText, maxCharacters());
}
