#pragma once

#include <QObject>
#include <QString>
#include <QTextDocumentFragment>

#include <optional>

// Server HTML (descriptions, snippet texts, journal entries, announcement bodies) as styled text for a
// rich-text label: the base style sheet applied, white space trimmed from both ends, published one
// main-loop turn after the parse. Each card or detail view owns one.
class HTMLViewModel : public QObject {
    Q_OBJECT
    // The styled text as HTML for a rich-text label; empty while there is none.
    Q_PROPERTY(QString attributedString READ attributedStringHtml NOTIFY attributedStringChanged)
    Q_PROPERTY(QString plainText READ plainText NOTIFY attributedStringChanged)
    Q_PROPERTY(bool hasAttributedString READ hasAttributedString NOTIFY attributedStringChanged)

public:
    explicit HTMLViewModel(QObject *parent = nullptr);

    // The result of the last parse that published; none before the first.
    const std::optional<QTextDocumentFragment> &attributedText() const { return m_attributedString; }
    QString attributedStringHtml() const;
    QString plainText() const;
    bool hasAttributedString() const { return m_attributedString.has_value(); }

    // Parses on the calling (main) thread; the result is published after the current main-loop turn,
    // so reading right after the call still gives the previous value. Parses publish in call order.
    Q_INVOKABLE void parseHTML(const QString &html);
    // Parses and publishes at once: for a model made to be read straight away (a shared title), with
    // no earlier parse still to publish.
    void parseHTMLNow(const QString &html);

    // The text put in front of every fragment (377 bytes).
    static QString baseStyleSheet();

signals:
    void attributedStringChanged();

private:
    QTextDocumentFragment parsed(const QString &html) const;
    QTextDocumentFragment applyHTMLStyles(const QString &html,
                                          const QTextDocumentFragment &plainImport) const;

    std::optional<QTextDocumentFragment> m_attributedString;
};
