#include "media/WebViewViewModel.h"

#include "base/StoredProtection.h"

namespace FragmentScripts {

QString contentHeightScript()
{
    return QStringLiteral("document.body.offsetHeight");
}

QString disableCopyScript()
{
    return QStringLiteral("var style = document.createElement('style');\n"
                          "style.innerHTML = `\n"
                          "    body, div, span, p {\n"
                          "        -webkit-user-select: none;\n"
                          "        -webkit-touch-callout: none;\n"
                          "    }\n"
                          "    a {\n"
                          "        -webkit-user-select: auto;\n"
                          "        -webkit-touch-callout: auto;\n"
                          "        pointer-events: auto;\n"
                          "    }\n"
                          "`;\n"
                          "document.head.appendChild(style);\n");
}

bool copyPrevented()
{
    return StoredProtection::preventCopyPaste();
}

} // namespace FragmentScripts

namespace {

// The app's style sheet, read once; a missing one is noted once.
const QString &appStyleSheet()
{
    static const QString sheet = WebPageBuilder::styleSheet();
    return sheet;
}

QStringList copyBlockScripts()
{
    if (!FragmentScripts::copyPrevented())
        return {};
    return {FragmentScripts::disableCopyScript()};
}

} // namespace

WebViewViewModel::WebViewViewModel(QObject *parent) : QObject(parent)
{
    rebuild();
}

void WebViewViewModel::setFragment(const QString &fragment)
{
    if (fragment == m_fragment)
        return;
    m_fragment = fragment;
    rebuild();
}

void WebViewViewModel::setPageStyle(Style style)
{
    if (style == m_style)
        return;
    m_style = style;
    rebuild();
}

void WebViewViewModel::setDarkMode(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    rebuild();
}

void WebViewViewModel::setTextColor(const QColor &color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    rebuild();
}

QStringList WebViewViewModel::configureWebView() const
{
    return copyBlockScripts();
}

void WebViewViewModel::rebuild()
{
    WebPageBuilder::PageOptions options;
    options.style = m_style == Style::Announcement ? WebPageBuilder::PageStyle::announcement
                                                   : WebPageBuilder::PageStyle::standard;
    options.dark = m_dark;
    options.textColor = m_textColor;
    options.styleSheet = appStyleSheet();
    const QString page = WebPageBuilder::page(m_fragment, options);
    if (page == m_htmlContent)
        return;
    m_htmlContent = page;
    emit htmlContentChanged();
}

SnippetWebViewViewModel::SnippetWebViewViewModel(QObject *parent) : QObject(parent) {}

void SnippetWebViewViewModel::setFragment(const QString &fragment)
{
    if (fragment == m_fragment)
        return;
    m_fragment = fragment;
    m_built = false;
    emit htmlContentChanged();
}

QString SnippetWebViewViewModel::htmlContent() const
{
    if (!m_built) {
        m_htmlContent = build();
        m_built = true;
    }
    return m_htmlContent;
}

void SnippetWebViewViewModel::setIsdarkMode(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit isdarkModeChanged();
}

void SnippetWebViewViewModel::setTextColor(const QColor &color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    m_built = false;
    emit htmlContentChanged();
}

QStringList SnippetWebViewViewModel::configureWebView() const
{
    return copyBlockScripts();
}

QString SnippetWebViewViewModel::build() const
{
    if (!m_pageDark)
        m_pageDark = m_dark;
    WebPageBuilder::PageOptions options;
    options.style = WebPageBuilder::PageStyle::snippet;
    options.dark = *m_pageDark;
    options.textColor = m_textColor;
    options.styleSheet = appStyleSheet();
    return WebPageBuilder::page(m_fragment, options);
}
