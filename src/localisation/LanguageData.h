#pragma once

#include "kit/JSONCoding.h"

#include <QHashFunctions>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

// One language the server offers. A row of the language list is identified by the whole value.
struct LanguageData {
    Q_GADGET
    Q_PROPERTY(QVariant id READ idValue)
    Q_PROPERTY(QString code READ codeText)
    Q_PROPERTY(QString name READ nameText)

public:
    // The server's identifier; the client does not use it.
    std::optional<qint64> id;
    // The two-letter code, sent back when the learner picks the language.
    std::optional<QString> code;
    // Shown as it comes.
    std::optional<QString> name;

    bool operator==(const LanguageData &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &LanguageData::id), JSONField("code", &LanguageData::code),
                          JSONField("name", &LanguageData::name)};
    }

    // For screens: a null id, and empty texts for an absent code or name.
    QVariant idValue() const { return id ? QVariant(*id) : QVariant(); }
    QString codeText() const { return code.value_or(QString()); }
    QString nameText() const { return name.value_or(QString()); }
};

inline size_t qHash(const LanguageData &language, size_t seed = 0) noexcept
{
    return qHashMulti(seed, language.id.has_value(), language.id.value_or(0), language.code.has_value(),
                      language.code.value_or(QString()), language.name.has_value(),
                      language.name.value_or(QString()));
}

Q_DECLARE_METATYPE(LanguageData)
