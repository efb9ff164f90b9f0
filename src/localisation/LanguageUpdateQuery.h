#pragma once

#include "kit/JSONCoding.h"

#include <QString>

// The language the learner has chosen.
struct LanguageUpdateQuery {
    // The language's code as the language change passes it, empty text included.
    QString language;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("language", &LanguageUpdateQuery::language)};
    }
};
