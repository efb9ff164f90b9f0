#pragma once

#include <QDebug>
#include <QQmlError>
#include <QQuickView>
#include <QSize>
#include <QUrl>
#include <QVariantMap>

#include <memory>

// A QML file shown in a window of its own on the test's engine, with its initial properties; null (with
// the errors logged) when it does not load.
inline std::unique_ptr<QQuickView> shownView(QQmlEngine &engine, const QUrl &source,
                                             const QVariantMap &properties, QSize size,
                                             bool rootFollowsView = true)
{
    auto view = std::make_unique<QQuickView>(&engine, nullptr);
    if (rootFollowsView)
        view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(size);
    view->setInitialProperties(properties);
    view->setSource(source);
    if (view->status() != QQuickView::Ready) {
        for (const QQmlError &error : view->errors())
            qWarning() << error.toString();
        return nullptr;
    }
    view->show();
    return view;
}
