#include "ui/HTMLViewModel.h"

#include "ui/SafeTextDocument.h"

HTMLViewModel::HTMLViewModel(QObject *parent) : QObject(parent) {}

QString HTMLViewModel::baseStyleSheet()
{
    return QStringLiteral("<style>\n"
                          "body {\n"
                          "  font-family: 'Poppins-Regular';\n"
                          "}\n"
                          "h1 { font-size: 16px; font-weight: bold; }\n"
                          "p { font-size: 14px; font-weight: medium;  margin-bottom: 0px; }\n"
                          "em, i { font-style: italic; font-size: 14px; font-weight: medium; }\n"
                          "b { font-weight: bold; }\n"
                          "ul { margin-top: 0; margin-bottom: 8px; } /* Adjust margin as needed */\n"
                          "li { font-size: 14px; font-weight: medium; }\n"
                          "</style>");
}

QString HTMLViewModel::attributedStringHtml() const
{
    return m_attributedString ? m_attributedString->toHtml() : QString();
}

QString HTMLViewModel::plainText() const
{
    return m_attributedString ? m_attributedString->toPlainText() : QString();
}

QTextDocumentFragment HTMLViewModel::parsed(const QString &html) const
{
    SafeTextDocument plain;
    plain.importHtml(html);
    const QTextDocumentFragment styled = applyHTMLStyles(html, QTextDocumentFragment(&plain));
    return attributedStringByTrimmingCharacterSet(styled, whitespacesAndNewlines());
}

void HTMLViewModel::parseHTMLNow(const QString &html)
{
    m_attributedString = parsed(html);
    emit attributedStringChanged();
}

void HTMLViewModel::parseHTML(const QString &html)
{
    const QTextDocumentFragment trimmed = parsed(html);
    QMetaObject::invokeMethod(
        this,
        [this, trimmed] {
            m_attributedString = trimmed;
            emit attributedStringChanged();
        },
        Qt::QueuedConnection);
}

QTextDocumentFragment HTMLViewModel::applyHTMLStyles(const QString &html,
                                                     const QTextDocumentFragment &plainImport) const
{
    SafeTextDocument styled;
    styled.importHtml(baseStyleSheet() + html);
    if (styled.isEmpty() && !plainImport.isEmpty())
        return plainImport;
    // The style sheet already makes em and i italic. Other runs keep their own traits: making every run
    // italic would slant the whole text and lose its bold.
    return QTextDocumentFragment(&styled);
}
