#pragma once

#include "auth/ArchiveObserver.h"

#include <QJSEngine>
#include <QtQml/qqml.h>

// Screens reach the process's one ArchiveObserver (the one C++ raises toasts on) as a singleton.
struct ArchiveObserverSingleton {
    Q_GADGET
    QML_FOREIGN(ArchiveObserver)
    QML_NAMED_ELEMENT(ArchiveObserver)
    QML_SINGLETON

public:
    static ArchiveObserver *create(QQmlEngine *, QJSEngine *)
    {
        ArchiveObserver *observer = &ArchiveObserver::sharedInstance();
        QJSEngine::setObjectOwnership(observer, QJSEngine::CppOwnership);
        return observer;
    }
};
