#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// The course feedback state the course screens read and listen to: whether the feedback success toast
// shows, and the share-cancelled event. The signed-in host holds one and hands it wherever its screens
// need the feedback state; it stays inert (no toast, no events) until the course feedback screens
// drive it.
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

signals:
    void successToastChanged();
    void shareCancelled();

private:
    bool m_showSuccessToast = false;
};
