#include "ui/KeyboardHandling.h"

#include <QGuiApplication>
#include <QInputMethod>

#include <algorithm>

namespace {

// Follows the application's input method, when there is a GUI application.
template <class Receiver> void followInputMethod(Receiver *receiver)
{
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!application)
        return;
    QInputMethod *inputMethod = QGuiApplication::inputMethod();
    QObject::connect(inputMethod, &QInputMethod::visibleChanged, receiver, [receiver, inputMethod] {
        if (inputMethod->isVisible())
            receiver->keyboardWillShow(inputMethod->keyboardRectangle());
        else
            receiver->keyboardWillHide();
    });
}

} // namespace

qreal keyboardHeight(const std::optional<QRectF> &endFrame)
{
    return endFrame ? endFrame->height() : 0;
}

qreal KeyboardAdaptive::bottomPadding(qreal readerHeight, qreal keyboardHeight,
                                      std::optional<qreal> focusedBottom, qreal bottomSafeAreaInset)
{
    const qreal keyboardTop = readerHeight - keyboardHeight;
    return std::max<qreal>(0, focusedBottom.value_or(0) - keyboardTop - bottomSafeAreaInset);
}

qreal scrollToReveal(qreal contentY, qreal viewportHeight, qreal contentHeight, qreal itemTop,
                     qreal itemBottom, qreal margin, qreal bottomInset)
{
    const qreal visibleHeight = std::max<qreal>(0, viewportHeight - bottomInset);
    qreal y = contentY;
    if (itemBottom + margin > y + visibleHeight)
        y = itemBottom + margin - visibleHeight;
    if (itemTop - margin < y)
        y = itemTop - margin;
    const qreal maximum = std::max<qreal>(0, contentHeight - visibleHeight);
    return std::clamp<qreal>(y, 0, maximum);
}

QObject *currentFirstResponder()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return nullptr;
    return QGuiApplication::focusObject();
}

KeyboardHeightPublisher::KeyboardHeightPublisher(QObject *parent) : QObject(parent)
{
    followInputMethod(this);
}

KeyboardObserver::KeyboardObserver(QObject *parent) : QObject(parent)
{
    followInputMethod(this);
}

void KeyboardObserver::keyboardWillShow(const std::optional<QRectF> &endFrame)
{
    if (endFrame)
        setKeyboardHeight(endFrame->height());
}

void KeyboardObserver::keyboardWillHide()
{
    setKeyboardHeight(hiddenHeight);
}

void KeyboardObserver::setKeyboardHeight(qreal height)
{
    if (qFuzzyCompare(m_keyboardHeight, height))
        return;
    m_keyboardHeight = height;
    emit keyboardHeightChanged();
}

void hideKeyboard()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    // A Quick item keeps its active focus until its own focus is taken away.
    if (QObject *focused = QGuiApplication::focusObject())
        focused->setProperty("focus", false);
    QGuiApplication::inputMethod()->commit();
    QGuiApplication::inputMethod()->hide();
}
