#pragma once

#include "home/Materials.h"
#include "snippet/SnippetCard.h"

#include <QList>
#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// A snippet hit's card (the snippet tab's rows and the all page's snippet section): the snippet
// card's face over the shared hit, with the browse card's media rule (the picture strip when an entry
// is a picture, given every entry; a player for each video entry whose address is not the empty text,
// an absent address counting as given), and the search's own option values. The helpful mark goes
// through the list that owns the hit (SearchHelpfulMarks).
class GlobalSearchSnippetCardModel : public SnippetCardModel {
    Q_OBJECT
    QML_ELEMENT
    // The hit: a SharedSnippetDatas, as the list's "snippet" role gives it.
    Q_PROPERTY(QVariant snippet READ snippet WRITE setSnippet NOTIFY recordChanged)

public:
    explicit GlobalSearchSnippetCardModel(QObject *parent = nullptr);

    QVariant snippet() const { return record(); }
    void setSnippet(const QVariant &snippet);

    // What the card shows of a hit's materials.
    static SnippetCard::Media mediaFor(const std::optional<QList<Materials>> &materials);
    // The option sheet's values of a hit: its id (0 without one), "snippet", the report row shown, the
    // assign row hidden, a snippet (not a course, not an event).
    static QVariantMap optionValuesOf(std::optional<qint64> snippetId);
    Q_INVOKABLE QVariantMap searchOptionValues() const { return optionValuesOf(snippetId()); }
};
