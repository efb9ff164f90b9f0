#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

// The kit's small layout and presentation rules, for the screens to bind to: which rows a wrapping
// layout makes, how a hidden view lays out, where a full-screen overlay sits, which animation file a
// progress plays. The rules themselves live in their own C++ units; this only hands them to QML.
class UiRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit UiRules(QObject *parent = nullptr);

    // Rows of element indexes; `measuredWidths` holds a number per measured element, anything else
    // (undefined) for one not measured yet.
    Q_INVOKABLE QVariantList flexibleRows(const QVariantList &measuredWidths, qreal availableWidth,
                                          qreal spacing) const;
    Q_INVOKABLE QVariantList capsuleRows(const QStringList &items, qreal maxWidth) const;
    // {visible, takesSpace}
    Q_INVOKABLE QVariantMap hiddenLayout(bool hidden, bool remove) const;
    // style: 0 none, 1 slide, 2 fade
    Q_INVOKABLE qreal fullModalOffset(int style, bool isPresented, qreal height, qreal topInset,
                                      qreal bottomInset) const;
    Q_INVOKABLE qreal fullModalOpacity(int style, bool isPresented) const;
    Q_INVOKABLE bool fullModalAnimates(int style) const;
    // Four tags a row; a cell past the end is undefined.
    Q_INVOKABLE QVariantList gridRows(const QStringList &tags) const;
    Q_INVOKABLE QString unitCompleteAnimation(int progress) const;
    Q_INVOKABLE QString contentCompleteAnimation(int progress) const;
};
