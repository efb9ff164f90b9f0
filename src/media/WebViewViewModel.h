#pragma once

#include "media/WebPageBuilder.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

// What the fragment web views inject and measure, shared by both page models.
namespace FragmentScripts {
// Measures the page: the body's height in CSS pixels.
QString contentHeightScript();
// Makes text unselectable without a callout, and keeps links selectable and tappable.
QString disableCopyScript();
// The stored "preventCopyPaste" switch (StoredProtection::preventCopyPaste()), read at each call.
bool copyPrevented();
} // namespace FragmentScripts

// One HTML fragment from the server as a complete page (WebPageBuilder) for SingleWebview,
// MultipleWebview and AnnouncementSingleWebview. The page is built again only when something it
// shows changes, and htmlContentChanged is emitted only then, so a view loads once per content.
class WebViewViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The server's fragment, as the screen hands it over.
    Q_PROPERTY(QString fragment READ fragment WRITE setFragment NOTIFY htmlContentChanged)
    // The complete page for the view.
    Q_PROPERTY(QString htmlContent READ htmlContent NOTIFY htmlContentChanged)
    Q_PROPERTY(Style pageStyle READ pageStyle WRITE setPageStyle NOTIFY htmlContentChanged)
    Q_PROPERTY(bool darkMode READ darkMode WRITE setDarkMode NOTIFY htmlContentChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY htmlContentChanged)
    Q_PROPERTY(QString contentHeightScript READ contentHeightScript CONSTANT)
    Q_PROPERTY(QString disableCopyScript READ disableCopyScript CONSTANT)

public:
    enum class Style { Standard, Announcement };
    Q_ENUM(Style)

    explicit WebViewViewModel(QObject *parent = nullptr);

    QString fragment() const { return m_fragment; }
    void setFragment(const QString &fragment);
    QString htmlContent() const { return m_htmlContent; }
    Style pageStyle() const { return m_style; }
    void setPageStyle(Style style);
    bool darkMode() const { return m_dark; }
    void setDarkMode(bool dark);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QString contentHeightScript() const { return FragmentScripts::contentHeightScript(); }
    QString disableCopyScript() const { return FragmentScripts::disableCopyScript(); }

    // What a view runs in its own world on every page it loads: the copy block while the stored
    // "preventCopyPaste" is on, nothing otherwise.
    Q_INVOKABLE QStringList configureWebView() const;

signals:
    void htmlContentChanged();

private:
    void rebuild();

    QString m_fragment;
    QString m_htmlContent;
    Style m_style = Style::Standard;
    bool m_dark = false;
    QColor m_textColor;
};

// One snippet's HTML text as a page for SnippetSingleWebView: "dark light" colour schemes, word wrap,
// and in dark mode the dark pages' link colour. The dark mode the page first shows with is kept for
// the model's life.
class SnippetWebViewViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fragment READ fragment WRITE setFragment NOTIFY htmlContentChanged)
    Q_PROPERTY(QString htmlContent READ htmlContent NOTIFY htmlContentChanged)
    // Held for the screen; only its value when the page is first built decides the link colour.
    Q_PROPERTY(bool isdarkMode READ isdarkMode WRITE setIsdarkMode NOTIFY isdarkModeChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY htmlContentChanged)
    Q_PROPERTY(QString contentHeightScript READ contentHeightScript CONSTANT)
    Q_PROPERTY(QString disableCopyScript READ disableCopyScript CONSTANT)

public:
    explicit SnippetWebViewViewModel(QObject *parent = nullptr);

    QString fragment() const { return m_fragment; }
    void setFragment(const QString &fragment);
    QString htmlContent() const;
    bool isdarkMode() const { return m_dark; }
    void setIsdarkMode(bool dark);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QString contentHeightScript() const { return FragmentScripts::contentHeightScript(); }
    QString disableCopyScript() const { return FragmentScripts::disableCopyScript(); }

    Q_INVOKABLE QStringList configureWebView() const;

signals:
    void htmlContentChanged();
    void isdarkModeChanged();

private:
    QString build() const;

    QString m_fragment;
    bool m_dark = false;
    QColor m_textColor;
    // Set by the first build.
    mutable std::optional<bool> m_pageDark;
    mutable QString m_htmlContent;
    mutable bool m_built = false;
};
