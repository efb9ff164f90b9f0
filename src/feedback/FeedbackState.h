#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// The course feedback state the course screens read and listen to: whether the feedback success toast
// shows, and the share-cancelled event. The signed-in host holds the course feedback view model, a
// subclass, and hands it wherever its screens need the feedback state; a plain one (tours, screens
// shown alone) stays inert: no toast, no events until a feedback screen drives it.
class FeedbackState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The signed-in host holds the feedback state")
    Q_PROPERTY(
        bool showSuccessToast READ showSuccessToast WRITE setShowSuccessToast NOTIFY successToastChanged)

public:
    explicit FeedbackState(QObject *parent = nullptr) : QObject(parent) {}

    bool showSuccessToast() const { return m_showSuccessToast; }
    void setShowSuccessToast(bool show)
    {
        if (m_showSuccessToast == show)
            return;
        m_showSuccessToast = show;
        emit successToastChanged();
    }

    // The feedback intro's Cancel: the openers hear the value, and true as shareCancelled().
    Q_INVOKABLE void sendShareViewCanceld(bool value)
    {
        emit isShareViewCanceld(value);
        if (value)
            emit shareCancelled();
    }

signals:
    void successToastChanged();
    void shareCancelled();
    void isShareViewCanceld(bool value);

private:
    bool m_showSuccessToast = false;
};
