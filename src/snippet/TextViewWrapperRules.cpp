#include "snippet/TextViewWrapperRules.h"

#include "base/LocalizationManager.h"
#include "ui/FontBook.h"

#include <QUrl>

namespace {

bool isLink(const QString &piece)
{
    const QUrl url(piece, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return false;
}

bool isBreak(QChar character)
{
    return character.isSpace();
}

} // namespace

QList<LinkRange> linkRanges(const QString &text)
{
    QList<LinkRange> ranges;
    qsizetype at = 0;
    while (at < text.size()) {
        while (at < text.size() && isBreak(text.at(at)))
            ++at;
        qsizetype end = at;
        while (end < text.size() && !isBreak(text.at(end)))
            ++end;
        if (end > at) {
            const QString piece = text.mid(at, end - at);
            if (isLink(piece))
                ranges.append(LinkRange{int(text.indexOf(piece)), int(piece.size())});
        }
        at = end;
    }
    return ranges;
}

TextViewWrapperStyle::TextViewWrapperStyle(QObject *parent) : QObject(parent) {}

const char *TextViewWrapperStyle::placeholderKey(Mode mode)
{
    switch (mode) {
    case Mode::snippet:
        return QT_TRID_NOOP("textViewSnippetPlaceholder");
    case Mode::todo:
        return QT_TRID_NOOP("addActivityDescriptionPlaceholder");
    case Mode::note:
        break;
    }
    return QT_TRID_NOOP("textViewNotePlaceholder");
}

QFont TextViewWrapperStyle::placeholderFont(Mode mode)
{
    if (mode == Mode::snippet)
        return FontBook::font(QString(), 16);
    if (mode == Mode::todo)
        return font(mode);
    // The note's placeholder is small and medium; without that face, the light system font at 16.
    if (FontBook::face(QStringLiteral("Lato-Medium")))
        return FontBook::font(QStringLiteral("Lato-Medium"), 10);
    QFont light = FontBook::font(QString(), 16);
    light.setWeight(QFont::Light);
    return light;
}

QFont TextViewWrapperStyle::font(Mode mode)
{
    // The to-do description is set in Lato Regular; FontBook falls back to the app's face without it.
    if (mode == Mode::todo)
        return FontBook::font(QStringLiteral("Lato-Regular"), 16);
    return FontBook::font(QString(), 16);
}

TextViewWrapperStyle::Mode TextViewWrapperStyle::mode() const
{
    return m_fromTodo ? Mode::todo : modeFor(m_fromSnippet);
}

void TextViewWrapperStyle::setIsFromSnippet(bool isFromSnippet)
{
    if (m_fromSnippet == isFromSnippet)
        return;
    m_fromSnippet = isFromSnippet;
    emit modeChanged();
}

void TextViewWrapperStyle::setIsFromTodo(bool isFromTodo)
{
    if (m_fromTodo == isFromTodo)
        return;
    m_fromTodo = isFromTodo;
    emit modeChanged();
}

QString TextViewWrapperStyle::placeholder() const
{
    return localized(QString::fromLatin1(placeholderKey(mode())));
}

void TextViewWrapperStyle::setIsFirstResponder(bool isFirstResponder)
{
    if (m_isFirstResponder == isFirstResponder)
        return;
    m_isFirstResponder = isFirstResponder;
    emit isFirstResponderChanged();
}

bool TextViewWrapperStyle::takeFirstResponder()
{
    if (!m_isFirstResponder || m_didBecomeFirstResponder)
        return false;
    m_didBecomeFirstResponder = true;
    return true;
}
