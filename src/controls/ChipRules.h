#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

// The chip rows' rules for the screens to bind to (see ChipRows). Tags go in and out as JSON-shaped
// maps of BrowseFilterTagsData.
class ChipRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ChipRules(QObject *parent = nullptr);

    // Rows of indexes into `names`.
    Q_INVOKABLE QVariantList customChipRows(const QStringList &names, qreal offeredWidth) const;
    Q_INVOKABLE int filterTagsVisibleCount(int tagCount, bool isViewMoreClicked) const;
    // {tags, selectedTags, isSelected, isFilterSelected}; the tags unchanged when they do not decode.
    Q_INVOKABLE QVariantMap tapFilterTag(const QVariantList &tags, int index) const;
    Q_INVOKABLE bool isChosen(const QVariantMap &tag) const;
};
