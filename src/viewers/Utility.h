#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// Small helpers of the video screens.
class Utility : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Utility(QObject *parent = nullptr) : QObject(parent) {}

    // Seconds as minutes and seconds ("62:05" for 3725: the minutes run past 59); "00:00" for a
    // value that is not a number.
    Q_INVOKABLE static QString formatSecondsToHMS(double seconds);
};
