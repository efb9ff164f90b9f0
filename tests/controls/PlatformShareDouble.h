#pragma once

#include "app/PlatformShare.h"

#include <QStringList>

// The device's sharing for tests: remembers what it was asked and answers as told.
class RecordingPlatformShare : public PlatformShare {
public:
    bool available = true;
    QStringList copied;
    QList<QUrl> toInstagram;
    QStringList shared;
    QList<QUrl> opened;

    bool copyText(const QString &text) override
    {
        copied.append(text);
        return available;
    }
    bool canShareToInstagram() const override { return available; }
    bool shareToInstagram(const QUrl &imageFile) override
    {
        toInstagram.append(imageFile);
        return available;
    }
    bool canPresentShareSheet() const override { return available; }
    bool presentShareSheet(const QString &text, const QList<QUrl> &) override
    {
        shared.append(text);
        return available;
    }
    bool openWithDefaultApplication(const QUrl &file) override
    {
        opened.append(file);
        return available;
    }
};
