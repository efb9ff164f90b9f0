#pragma once

#include <QString>

// A query, key or value written in the server's source as a plain ASCII literal, as a QString: the
// one spelling every area's SQL and replies use.
inline QString text(const char *literal)
{
    return QString::fromLatin1(literal);
}
