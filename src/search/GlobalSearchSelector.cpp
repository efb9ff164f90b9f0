#include "search/GlobalSearchSelector.h"

#include "base/LocalizationManager.h"

#include <QMetaEnum>

QList<GlobalSearchSelector::Case> GlobalSearchSelector::allCases()
{
    return {all, topics, event, course, learningPath, book, snippet};
}

QString GlobalSearchSelector::rawValue(Case tab)
{
    return QString::fromLatin1(QMetaEnum::fromType<Case>().valueToKey(tab));
}

std::optional<GlobalSearchSelector::Case> GlobalSearchSelector::fromRawValue(const QString &raw)
{
    for (const Case tab : allCases())
        if (rawValue(tab) == raw)
            return tab;
    return std::nullopt;
}

QString GlobalSearchSelector::title(Case tab)
{
    return localized(rawValue(tab));
}

QStringList GlobalSearchSelector::textKeys()
{
    QStringList keys;
    for (const Case tab : allCases())
        keys.append(rawValue(tab));
    return keys;
}
