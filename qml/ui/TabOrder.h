#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

// Tab moves through siblings in the order of their parent's children. A list makes its rows as they
// come into view and adds each after the others (a row made when scrolling back up lands last, and
// every row after the list's header and footer), so the children of `container` are kept in the order
// they stand on screen, top to bottom, whenever one is added or moves.
class TabOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem *container READ container WRITE setContainer NOTIFY containerChanged)

public:
    explicit TabOrder(QObject *parent = nullptr);

    QQuickItem *container() const { return m_container; }
    void setContainer(QQuickItem *container);

    // Puts the children in order now; the list does it by itself once its changes have settled.
    Q_INVOKABLE void arrange();

signals:
    void containerChanged();

private:
    void watch();
    void arrangeLater();

    QPointer<QQuickItem> m_container;
    bool m_pending = false;
};
