#pragma once

#include "ilt/ILTCardTexts.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// ILTCardTexts offered to the screens: the stretching header's rule.
class ILTTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal headerHeight READ headerHeight CONSTANT)

public:
    explicit ILTTexts(QObject *parent = nullptr) : QObject(parent) {}

    static qreal headerHeight() { return ILTCardTexts::headerHeight; }
    Q_INVOKABLE static qreal headerImageHeight(qreal top) { return ILTCardTexts::headerImageHeight(top); }
    Q_INVOKABLE static qreal headerImageOffset(qreal top) { return ILTCardTexts::headerImageOffset(top); }
};
