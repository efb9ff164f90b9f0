#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

// A web view's page takes every wheel turned over it, even a page that cannot scroll. For a view as
// tall as its page, the wheel belongs to what holds the view: the items inside `view` (the page's
// surface, made and remade by the web engine) let every wheel go by unhandled, so it goes on to the
// items under the view (the screen's scrolling page) as a wheel over any other still item does.
// Clicks, hovering and the keys reach the page as before.
class WheelPassing : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)

public:
    explicit WheelPassing(QObject *parent = nullptr);

    QQuickItem *view() const { return m_view; }
    void setView(QQuickItem *view);

signals:
    void viewChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchChildren();

    QPointer<QQuickItem> m_view;
};
