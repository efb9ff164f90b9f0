#pragma once

#include "kit/JSONCoding.h"
#include "localisation/LanguageData.h"

#include <QList>
#include <QString>

#include <optional>

// The reply to the language list as the server sends it; the client reads it through the common
// envelope, taking the list from "result" (or "data").
struct LanguageList {
    std::optional<bool> success;
    std::optional<QString> message;
    std::optional<QList<LanguageData>> result;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &LanguageList::success),
                          JSONField("message", &LanguageList::message),
                          JSONField("result", &LanguageList::result)};
    }
};
