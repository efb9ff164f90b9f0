#pragma once

#include "home/Materials.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// What the image viewer and its page indicators show, decided outside the screens.
class MediaRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit MediaRules(QObject *parent = nullptr);

    // The address of a page: the material's address, or the empty text, read as a URL; none when it
    // is no URL (the page then shows only its background).
    static std::optional<QUrl> pageUrl(const Materials &material);
    // The same for a screen, which holds `materialUrl` as it came (undefined when missing); an empty
    // URL when there is none.
    Q_INVOKABLE QUrl pageUrl(const QVariant &materialUrl) const;
    // The page has an address to load (a page without one shows the broken-picture sign).
    Q_INVOKABLE bool hasPageUrl(const QVariant &materialUrl) const { return !pageUrl(materialUrl).isEmpty(); }

    // The pages as the viewer and the strip take them: one {"materialUrl": text, "materialType": text}
    // per material, without a key whose value the material lacks.
    static QVariantList pages(const QList<Materials> &materials);

    // The page counter and the dots appear only when there is more than one page.
    Q_INVOKABLE static bool showsPageIndicators(int totalCount) { return totalCount >= 2; }
    // "2 / 5" for the second of five pages (`currentCount` counts from 0).
    Q_INVOKABLE static QString imageCountText(int currentCount, int totalCount);

    // The stored protection switch, read now; absent or not a flag reads as false.
    Q_INVOKABLE static bool preventScreenshotScreenrecord();
};
