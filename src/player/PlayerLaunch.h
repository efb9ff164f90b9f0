#pragma once

#include "player/ContainerViewModel.h"

#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

// Makes the course player's view model for a screen that opens the player from arguments (the resume
// page, the to-do screens): the course, the unit's items when the opener has them, and the position.
// The view model is made once and lives as long as this object.
class PlayerLaunch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ContainerViewModel *vm READ vm NOTIFY vmChanged)

public:
    explicit PlayerLaunch(QObject *parent = nullptr) : QObject(parent) {}

    ContainerViewModel *vm() const { return m_vm; }

    // `coursDetail` must hold a CourseDetail and `primaryDetail` a PrimaryDetail or nothing; otherwise
    // no player is made and the answer is false. A second call keeps the first player. The least-open
    // position is the opener's drip position when it has one (numbers); otherwise the player finds it.
    Q_INVOKABLE bool open(const QVariant &primaryDetail, const QVariant &coursDetail, int primaryIndex,
                          int secondaryIndex, bool isDetailActive, bool isUnitCompleted, int latestUnitIndex,
                          const QVariant &leastOpenPrimaryIndex = QVariant(),
                          const QVariant &leastOpenPrimaryId = QVariant(),
                          const QVariant &leastOpenSecondaryIndex = QVariant());

signals:
    void vmChanged();

private:
    ContainerViewModel *m_vm = nullptr;
};
