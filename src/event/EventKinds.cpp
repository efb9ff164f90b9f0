#include "event/EventKinds.h"

#include "base/LocalizationManager.h"
#include "base/SelectedLanguage.h"

#include <QCoreApplication>
#include <QStringList>

namespace EventKinds {

namespace {

// The texts a sheet may have stored for a kind: its code and the key's text in every language.
QStringList namesOf(const char *code)
{
    QStringList names{QString::fromLatin1(code)};
    for (const SelectedLanguage language : SelectedLanguageType::allLanguages) {
        const std::optional<QString> text =
            LocalizationManager::textIn(language, [code] { return qtTrId(code); });
        if (text && !text->isEmpty() && *text != QLatin1String(code))
            names.append(*text);
    }
    return names;
}

} // namespace

std::optional<QString> filterCode(const QString &entry)
{
    if (entry.isEmpty())
        return std::nullopt;
    for (const char *code : {"online", "offline"})
        if (entry.compare(QLatin1String(code), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(code);
    for (const char *code : {"online", "offline"}) {
        for (const QString &name : namesOf(code))
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return QString::fromLatin1(code);
    }
    return std::nullopt;
}

QString displayText(const QString &code)
{
    for (const char *known : {"online", "offline"})
        if (code == QLatin1String(known))
            return qtTrId(known);
    return code;
}

} // namespace EventKinds
