#pragma once

#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// One course the course picker of a course to-do offers.
struct TodoCourses {
    qint64 id = 0;
    std::optional<QString> name;
    std::optional<QString> image;
    std::optional<QString> accessRight;
    std::optional<QString> imageUrl;
    std::optional<QString> imageUrlSmall;
    std::optional<bool> isAvailable;

    bool operator==(const TodoCourses &) const = default;
    static constexpr auto jsonFields()
    {
        using T = TodoCourses;
        return std::tuple{JSONField("id", &T::id),
                          JSONField("name", &T::name),
                          JSONField("image", &T::image),
                          JSONField("accessRight", &T::accessRight),
                          JSONField("imageUrl", &T::imageUrl),
                          JSONField("imageUrlSmall", &T::imageUrlSmall),
                          JSONField("isAvailable", &T::isAvailable)};
    }
};
VELMORA_JSON_CODING_DECLARED(TodoCourses);

// The course picker's reply as a record of its own, the list under "result".
struct TodoCoursesResult {
    std::optional<bool> success;
    std::optional<QString> message;
    std::optional<QList<TodoCourses>> result;

    bool operator==(const TodoCoursesResult &) const = default;
    static constexpr auto jsonFields()
    {
        using T = TodoCoursesResult;
        return std::tuple{JSONField("success", &T::success), JSONField("message", &T::message),
                          JSONField("result", &T::result)};
    }
};

// Exactly these two texts; "open" is none of them.
enum class TodoCourseAccessRight { accessRightOpen, restricted };

constexpr auto jsonRawValues(TodoCourseAccessRight)
{
    return std::array{JSONRawValue{TodoCourseAccessRight::accessRightOpen, "accessRightOpen"},
                      JSONRawValue{TodoCourseAccessRight::restricted, "restricted"}};
}

// A course with a typed access right; every field is required. The URL keys are spelt exactly
// "imageURL" and "imageURLSmall": no snake-case key converts to them.
struct TodoAddCourseResult {
    qint64 id = 0;
    QString name;
    QString image;
    TodoCourseAccessRight accessRight = TodoCourseAccessRight::accessRightOpen;
    QString imageURL;
    QString imageURLSmall;

    bool operator==(const TodoAddCourseResult &) const = default;
    static constexpr auto jsonFields()
    {
        using T = TodoAddCourseResult;
        return std::tuple{JSONField("id", &T::id),
                          JSONField("name", &T::name),
                          JSONField("image", &T::image),
                          JSONField("accessRight", &T::accessRight),
                          JSONField("imageURL", &T::imageURL),
                          JSONField("imageURLSmall", &T::imageURLSmall)};
    }
};

// A course-list reply with typed items; every field is required.
struct TodoCourseModel {
    bool success = false;
    QString message;
    QList<TodoAddCourseResult> result;

    bool operator==(const TodoCourseModel &) const = default;
    static constexpr auto jsonFields()
    {
        using T = TodoCourseModel;
        return std::tuple{JSONField("success", &T::success), JSONField("message", &T::message),
                          JSONField("result", &T::result)};
    }
};

// The model type of the deletion view model's state.
struct DeleteModel {
    std::optional<QString> success;
    std::optional<QString> data;

    bool operator==(const DeleteModel &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &DeleteModel::success), JSONField("data", &DeleteModel::data)};
    }
};
