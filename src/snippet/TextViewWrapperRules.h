#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// One highlighted stretch of a text, in its UTF-16 positions.
struct LinkRange {
    int start = 0;
    int length = 0;

    bool operator==(const LinkRange &) const = default;
};

// The links a multi-line note draws blue and underlined: the text is split at every white-space and
// line-break character, and each piece that is a whole http or https address with a host, or a mailto
// address, marks the first place that piece stands in the text. A later copy of the same address stays
// plain; a bare domain ("vimeo.com/1") is no link. In the order of the pieces.
QList<LinkRange> linkRanges(const QString &text);

// The look of the one multi-line note box of the app (`TextViewWrapper.qml`) in each of its modes:
// the post composer's text, the assign forms' note and the activity to-do form's description
// (`isFromTodo`, which wins over `isFromSnippet`: Lato at 16 points for the text and its placeholder). The
// text the learner writes starts empty and the placeholder is only drawn over the empty box, never stored, so
// it can never be sent.
class TextViewWrapperStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isFromSnippet READ isFromSnippet WRITE setIsFromSnippet NOTIFY modeChanged)
    Q_PROPERTY(bool isFromTodo READ isFromTodo WRITE setIsFromTodo NOTIFY modeChanged)
    // The placeholder in the learner's language.
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY modeChanged)
    Q_PROPERTY(QFont placeholderFont READ placeholderFont NOTIFY modeChanged)
    Q_PROPERTY(QFont font READ font NOTIFY modeChanged)
    // Palette members (ColorCatalogue) of the placeholder, the text and the box.
    Q_PROPERTY(QString placeholderColor READ placeholderColor CONSTANT)
    Q_PROPERTY(QString textColor READ textColor CONSTANT)
    Q_PROPERTY(QString backgroundColor READ backgroundColor CONSTANT)
    // Whether the box takes the keyboard focus when it is first shown (once per box).
    Q_PROPERTY(
        bool isFirstResponder READ isFirstResponder WRITE setIsFirstResponder NOTIFY isFirstResponderChanged)

public:
    enum class Mode { snippet, note, todo };

    explicit TextViewWrapperStyle(QObject *parent = nullptr);

    static Mode modeFor(bool isFromSnippet) { return isFromSnippet ? Mode::snippet : Mode::note; }
    // The catalogue key of a mode's placeholder.
    static const char *placeholderKey(Mode mode);
    static QFont placeholderFont(Mode mode);
    static QFont font(Mode mode);

    bool isFromSnippet() const { return m_fromSnippet; }
    void setIsFromSnippet(bool isFromSnippet);
    bool isFromTodo() const { return m_fromTodo; }
    void setIsFromTodo(bool isFromTodo);
    Mode mode() const;
    QString placeholder() const;
    QFont placeholderFont() const { return placeholderFont(mode()); }
    QFont font() const { return font(mode()); }
    static QString placeholderColor() { return QStringLiteral("neutrals500"); }
    static QString textColor() { return QStringLiteral("neutralsBase1"); }
    static QString backgroundColor() { return QStringLiteral("neutralsBase0"); }
    bool isFirstResponder() const { return m_isFirstResponder; }
    void setIsFirstResponder(bool isFirstResponder);

    // True the first time it is asked while `isFirstResponder` is set, false ever after: the box
    // takes the focus once, not on every update.
    Q_INVOKABLE bool takeFirstResponder();

signals:
    void modeChanged();
    void isFirstResponderChanged();

private:
    bool m_fromSnippet = false;
    bool m_fromTodo = false;
    bool m_isFirstResponder = false;
    bool m_didBecomeFirstResponder = false;
};
