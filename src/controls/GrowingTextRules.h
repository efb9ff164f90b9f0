#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

// The rules of the growing text field: what it shows first, and the working copy of at most 300
// characters (as the reader counts them) that its owner reads.
class GrowingTextRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int maxCharacters READ maxCharacters CONSTANT)

public:
    explicit GrowingTextRules(QObject *parent = nullptr);

    static int maxCharacters() { return 300; }

    // The starting text when there is one (`text` undefined or null counts as none), else the
    // placeholder.
    Q_INVOKABLE static QString initialViewText(const QVariant &text, const QString &placeholderText);
    // The starting working copy: the starting text, or empty.
    Q_INVOKABLE static QString initialTempText(const QVariant &text);
    // The working copy of what the field holds: its first 300 characters.
    Q_INVOKABLE static QString workingText(const QString &viewText);
};
