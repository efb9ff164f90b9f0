#pragma once

#include "kit/JSONCoding.h"

#include <QString>

// The message object inside the sign-out reply.
struct Messages {
    QString message;

    static constexpr auto jsonFields() { return std::tuple{JSONField("message", &Messages::message)}; }
};
