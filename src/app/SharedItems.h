#pragma once

#include "base/AppGroupStore.h"
#include "snippet/ShareLimits.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

// The share store's layout: "sharedURL" and "sharedText" hold text; "sharedImageData" is a folder of
// encoded image files, taken in the order of their names.
namespace SharedItems {

inline QString urlKey()
{
    return QStringLiteral("sharedURL");
}
inline QString textKey()
{
    return QStringLiteral("sharedText");
}
inline QString imageKey()
{
    return QStringLiteral("sharedImageData");
}

// The running edition's store ("velmoraRelease"); a root left out is XDG_DATA_HOME's.
AppGroupStore storeOfThisEdition(const QString &root = QString());

// The share side: each writes one item, replacing what the store held. False with a message when the
// item is refused or cannot be written.
bool writeText(AppGroupStore &store, const QString &text, const ShareLimits &limits, QString *message);
bool writeUrl(AppGroupStore &store, const QString &url, const ShareLimits &limits, QString *message);
bool writeImages(AppGroupStore &store, const QStringList &files, const ShareLimits &limits, QString *message);

} // namespace SharedItems
