#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

// A web view's page takes every wheel turned over it, even a page that cannot scroll, and every key
// while it has the keys; a key it leaves unused goes back to the view's parent alone, never further.
// For a view as tall as its page, the wheel belongs to what holds the view, and Escape to the
// screen's back. The items inside `view` (the page's surface, made and remade by the web engine) let
// both go by unhandled: the wheel goes on to the items under the view (the screen's scrolling page)
// and Escape up through the view's parents to the screen, as from any other item. Clicks, hovering
// and every other key reach the page as before.
class WebViewPassing : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)

public:
    explicit WebViewPassing(QObject *parent = nullptr);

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
