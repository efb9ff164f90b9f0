#pragma once

#include <QHashFunctions>
#include <QObject>
#include <QString>

#include <optional>

// The interface languages. The enumeration lives in a namespace with meta-object data so that QML
// sees its cases by name.
namespace SelectedLanguageType {
Q_NAMESPACE

enum class SelectedLanguage { spanish, english, hindi };
Q_ENUM_NS(SelectedLanguage)

// Every language, in the enumeration's order.
inline constexpr SelectedLanguage allLanguages[] = {SelectedLanguage::spanish, SelectedLanguage::english,
                                                    SelectedLanguage::hindi};

// The two-letter code: "es", "en", "hi".
QString rawValue(SelectedLanguage language);
// Exactly one of the three codes (case-sensitive, untrimmed); anything else is no language.
std::optional<SelectedLanguage> fromRawValue(const QString &code);
// The case's name ("spanish", "english", "hindi").
QString caseName(SelectedLanguage language);

// Hashed through the code, like the code it stands for.
inline size_t qHash(SelectedLanguage language, size_t seed = 0) noexcept
{
    return ::qHash(rawValue(language), seed);
}
} // namespace SelectedLanguageType

using SelectedLanguage = SelectedLanguageType::SelectedLanguage;
