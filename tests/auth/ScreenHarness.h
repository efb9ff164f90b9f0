#pragma once

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QVariantMap>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// One screen of the Velmora module in an offscreen window, with what a test does to it: find items
// by object name, read their properties, click them and type into them as a learner would.
class ScreenHarness {
public:
    ScreenHarness() : m_view(std::make_unique<QQuickView>())
    {
        m_view->engine()->addImportPath(QStringLiteral("qrc:/"));
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(390, 844);
    }

    // Loads `component` with its initial properties and shows it; false with the QML errors.
    bool load(const QString &component, const QVariantMap &properties, QString *error = nullptr)
    {
        m_view->setInitialProperties(properties);
        m_view->setSource(QUrl(QStringLiteral("qrc:/Velmora/%1.qml").arg(component)));
        if (m_view->status() != QQuickView::Ready) {
            QStringList messages;
            for (const QQmlError &qmlError : m_view->errors())
                messages.append(qmlError.toString());
            if (error)
                *error = messages.join(QLatin1Char('\n'));
            return false;
        }
        m_view->show();
        m_view->requestActivate();
        return QTest::qWaitForWindowExposed(m_view.get());
    }

    QQuickView *view() const { return m_view.get(); }
    QQuickItem *root() const { return m_view->rootObject(); }

    // The first item of that name in the visual tree, depth first; null when none.
    QQuickItem *item(const QString &objectName, QQuickItem *under = nullptr) const
    {
        QQuickItem *start = under ? under : root();
        return start ? findItem(start, objectName) : nullptr;
    }

    // The first item of that name under `under` (itself included), depth first; null when none.
    static QQuickItem *findItem(QQuickItem *under, const QString &objectName)
    {
        if (under->objectName() == objectName)
            return under;
        for (QQuickItem *child : under->childItems()) {
            if (QQuickItem *found = findItem(child, objectName))
                return found;
        }
        return nullptr;
    }

    // Every item under `item`, depth first, `item` first; popups too when `item` is the window's content
    // item.
    static QList<QQuickItem *> allItems(QQuickItem *item)
    {
        QList<QQuickItem *> items{item};
        for (QQuickItem *child : item->childItems())
            items += allItems(child);
        return items;
    }

    QString text(const QString &objectName, QQuickItem *under = nullptr) const
    {
        const QQuickItem *found = item(objectName, under);
        return found ? found->property("text").toString() : QStringLiteral("<no %1>").arg(objectName);
    }

    // Shown on screen: the item and every parent visible.
    bool isShown(const QString &objectName) const
    {
        const QQuickItem *found = item(objectName);
        return found && found->isVisible() && found->opacity() > 0;
    }

    // A tap in the middle of the item; false when there is no such item on screen.
    bool click(const QString &objectName, QQuickItem *under = nullptr)
    {
        QQuickItem *found = item(objectName, under);
        if (!found || !found->isVisible())
            return false;
        const QPointF centre = found->mapToScene(QPointF(found->width() / 2, found->height() / 2));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        return true;
    }

    // Gives the text entry the focus and types `text` key by key.
    bool type(QQuickItem *entry, const QString &text)
    {
        if (!entry || !entry->isVisible())
            return false;
        entry->forceActiveFocus();
        if (!entry->hasActiveFocus())
            return false;
        for (const QChar character : text)
            QTest::keyClick(m_view.get(), character.toLatin1());
        return true;
    }
    bool type(const QString &objectName, const QString &text) { return type(item(objectName), text); }

    // Selects everything in the entry and types over it.
    bool replace(QQuickItem *entry, const QString &text)
    {
        if (!entry)
            return false;
        entry->forceActiveFocus();
        QMetaObject::invokeMethod(entry, "selectAll");
        QTest::keyClick(m_view.get(), Qt::Key_Backspace);
        return type(entry, text);
    }

private:
    std::unique_ptr<QQuickView> m_view;
};
