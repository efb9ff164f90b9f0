#pragma once

#include <QStringList>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// One screen of the Velmora module in an offscreen window of its own, for render tests.
class ShellScene {
public:
    ShellScene() { m_engine.addImportPath(QStringLiteral("qrc:/")); }

    // Creates `component` of `module` with `properties` in a 390 × 844 window; null (with a warning) on
    // failure.
    QQuickItem *show(const QString &component, const QVariantMap &properties, const char *module = "Velmora")
    {
        QQmlComponent made(&m_engine);
        load(made, component, module);
        QObject *object = made.createWithInitialProperties(properties);
        if (!object) {
            qWarning("%s", qPrintable(made.errorString()));
            return nullptr;
        }
        m_item.reset(qobject_cast<QQuickItem *>(object));
        m_window.resize(390, 844);
        m_item->setParentItem(m_window.contentItem());
        m_item->setWidth(390);
        if (m_item->height() <= 0)
            m_item->setHeight(m_item->implicitHeight());
        m_window.show();
        return m_item.get();
    }

    // A component of a module, as a document of its own.
    static void load(QQmlComponent &component, const QString &name, const char *module = "Velmora")
    {
        component.setData(QStringLiteral("import %1\n%2 {}\n").arg(QLatin1String(module), name).toUtf8(),
                          QUrl(QStringLiteral("qrc:/shell-scene/%1.qml").arg(name)));
    }

    QQuickItem *item() const { return m_item.get(); }
    QQmlEngine *engine() { return &m_engine; }
    QQuickWindow &window() { return m_window; }

    // The named item anywhere in the window (popups included), by the items' own tree: delegates of
    // repeaters are not QObject children of the items they sit in.
    QQuickItem *find(const QString &name) const { return find(m_window.contentItem(), name); }
    static QQuickItem *find(QQuickItem *under, const QString &name)
    {
        if (!under)
            return nullptr;
        if (under->objectName() == name)
            return under;
        for (QQuickItem *child : under->childItems())
            if (QQuickItem *found = find(child, name))
                return found;
        return nullptr;
    }
    // Whether `item` is `under` or lies inside it, by the items' own tree (popups' contents lie in the
    // overlay, not in the item that declares the popup).
    static bool holds(const QQuickItem *under, const QQuickItem *item)
    {
        for (const QQuickItem *at = item; at; at = at->parentItem())
            if (at == under)
                return true;
        return false;
    }
    // Whether the focus ring that marks `control` shows: its own, or the one that the nearest item
    // around it wears for it (a web view for its page).
    static bool ringShown(const QQuickItem *control)
    {
        for (const QQuickItem *at = control; at; at = at->parentItem())
            for (const QQuickItem *child : at->childItems())
                if (QByteArray(child->metaObject()->className()).startsWith("FocusRing"))
                    return child->isVisible();
        return false;
    }
    // Every visible item under `root` that reaches past the window's sides, with its place.
    static QStringList pastTheEdge(QQuickItem *root, qreal windowWidth)
    {
        QStringList found;
        if (!root || !root->isVisible() || root->opacity() == 0)
            return found;
        const QRectF rect = root->mapRectToScene(QRectF(0, 0, root->width(), root->height()));
        if (rect.width() > 0 && (rect.left() < -0.5 || rect.right() > windowWidth + 0.5))
            found.append(QStringLiteral("%1 (%2) from %3 to %4")
                             .arg(root->objectName(), QString::fromLatin1(root->metaObject()->className()))
                             .arg(rect.left())
                             .arg(rect.right()));
        for (QQuickItem *child : root->childItems())
            found += pastTheEdge(child, windowWidth);
        return found;
    }
    bool shown(const QString &name) const
    {
        QQuickItem *found = find(name);
        if (!found || !found->isVisible())
            return false;
        return true;
    }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_item;
};
