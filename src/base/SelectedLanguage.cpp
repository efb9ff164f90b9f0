#include "base/SelectedLanguage.h"

namespace SelectedLanguageType {

QString rawValue(SelectedLanguage language)
{
    switch (language) {
    case SelectedLanguage::spanish:
        return QStringLiteral("es");
    case SelectedLanguage::english:
        return QStringLiteral("en");
    case SelectedLanguage::hindi:
        return QStringLiteral("hi");
    }
    return QStringLiteral("en");
}

std::optional<SelectedLanguage> fromRawValue(const QString &code)
{
    for (const SelectedLanguage language : allLanguages) {
        if (rawValue(language) == code)
            return language;
    }
    return std::nullopt;
}

QString caseName(SelectedLanguage language)
{
    switch (language) {
    case SelectedLanguage::spanish:
        return QStringLiteral("spanish");
    case SelectedLanguage::english:
        return QStringLiteral("english");
    case SelectedLanguage::hindi:
        return QStringLiteral("hindi");
    }
    return QString();
}

} // namespace SelectedLanguageType
