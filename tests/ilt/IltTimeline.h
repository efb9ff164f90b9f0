#pragma once

#include "course/Secondary.h"

#include <QString>

#include <optional>

// Learn items of an instructor-led unit as its timeline lists them, for the tables and screens.
namespace IltTimeline {

inline Secondary content(qint64 id, const char *name, bool completed)
{
    Secondary item;
    item.structureSecondaryId = id;
    item.type = SecondaryType::content;
    SecondaryContent payload;
    payload.name = QString::fromUtf8(name);
    payload.isCompleted = completed;
    item.content = payload;
    return item;
}

inline Secondary test(qint64 id, std::optional<QString> name, std::optional<bool> completed)
{
    Secondary item;
    item.structureSecondaryId = id;
    item.type = SecondaryType::test;
    Test payload;
    payload.name = std::move(name);
    payload.isCompleted = completed;
    item.test = payload;
    return item;
}

inline Secondary assignment(qint64 id, std::optional<QString> name, bool completed)
{
    Secondary item;
    item.structureSecondaryId = id;
    item.type = SecondaryType::assignment;
    SecondaryAssignment payload;
    payload.name = std::move(name);
    payload.isCompleted = completed;
    item.assignment = payload;
    return item;
}

inline Secondary session(qint64 id, const char *name, std::optional<bool> completed)
{
    Secondary item;
    item.structureSecondaryId = id;
    item.type = SecondaryType::section;
    SecondarySession payload;
    payload.name = QString::fromUtf8(name);
    payload.isCompleted = completed;
    item.section = payload;
    return item;
}

} // namespace IltTimeline
