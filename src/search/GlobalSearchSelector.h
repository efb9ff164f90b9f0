#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The result tabs of the global search, in their order; each tab's raw value is its case's name, and
// its title is the localised text of that raw value.
class GlobalSearchSelector {
    Q_GADGET

public:
    enum Case { all, topics, event, course, learningPath, book, snippet };
    Q_ENUM(Case)

    static QList<Case> allCases();
    static QString rawValue(Case tab);
    // The tab of a raw value; none for any other text.
    static std::optional<Case> fromRawValue(const QString &raw);
    static QString title(Case tab);
    // The titles' keys (the raw values), for the catalogue check.
    static QStringList textKeys();
};
