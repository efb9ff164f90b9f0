#pragma once

#include <QObject>
#include <QRectF>

#include <optional>

// Making room for an on-screen keyboard. A desktop has one only with an input method that shows a
// virtual keyboard; without it the heights stay as when no keyboard is shown.

// The height of a keyboard's end frame; 0 when the event carries no frame.
qreal keyboardHeight(const std::optional<QRectF> &endFrame);

struct KeyboardAdaptive {
    // The padding that lifts content so the focused field stays above the keyboard: the field's bottom
    // (0 without a focused field) minus the keyboard's top (the reader's height minus the keyboard's,
    // as if the reader started at the top of the window) minus the bottom safe-area inset; never below 0.
    static qreal bottomPadding(qreal readerHeight, qreal keyboardHeight, std::optional<qreal> focusedBottom,
                               qreal bottomSafeAreaInset);
};

// The scroll position that brings an item fully into view, moving as little as possible: `contentY` is
// the current position, the visible height is the viewport less `bottomInset` (what a keyboard
// covers), and the item gets `margin` around it. Clamped to the content.
qreal scrollToReveal(qreal contentY, qreal viewportHeight, qreal contentHeight, qreal itemTop,
                     qreal itemBottom, qreal margin = 0, qreal bottomInset = 0);

// The object that has the keyboard focus, or none.
QObject *currentFirstResponder();

// Ends text editing in the whole app: the focused item loses its focus and an input method's
// on-screen keyboard hides.
void hideKeyboard();

// Keyboard heights as they change: the shown keyboard's height, 0 when it hides.
class KeyboardHeightPublisher : public QObject {
    Q_OBJECT

public:
    explicit KeyboardHeightPublisher(QObject *parent = nullptr);

    void keyboardWillShow(const std::optional<QRectF> &endFrame)
    {
        emit keyboardHeight(::keyboardHeight(endFrame));
    }
    void keyboardWillHide() { emit keyboardHeight(0); }

signals:
    void keyboardHeight(qreal height);
};

// Bottom spacing for sheets: 16 while no keyboard is shown, the keyboard's height while it is.
class KeyboardObserver : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal keyboardHeight READ keyboardHeight NOTIFY keyboardHeightChanged)

public:
    static constexpr qreal hiddenHeight = 16;

    explicit KeyboardObserver(QObject *parent = nullptr);

    qreal keyboardHeight() const { return m_keyboardHeight; }

    // Without a frame the height stays as it was.
    void keyboardWillShow(const std::optional<QRectF> &endFrame);
    void keyboardWillHide();

signals:
    void keyboardHeightChanged();

private:
    void setKeyboardHeight(qreal height);

    qreal m_keyboardHeight = hiddenHeight;
};
