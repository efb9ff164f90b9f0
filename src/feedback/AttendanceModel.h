#pragma once

#include "kit/JSONCoding.h"

#include <QMetaType>
#include <QString>

#include <optional>

// The session a check-in reply is about. Its date ("yyyy-MM-dd") and times ("HH:mm") are the
// server's, in UTC; the check-in pages show them through AttendanceTexts.
struct AttendanceSection {
    std::optional<QString> name;
    std::optional<QString> date;
    std::optional<QString> startTime;
    std::optional<QString> endTime;

    bool operator==(const AttendanceSection &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("name", &AttendanceSection::name),
                          JSONField("date", &AttendanceSection::date),
                          JSONField("startTime", &AttendanceSection::startTime),
                          JSONField("endTime", &AttendanceSection::endTime)};
    }
};

// What a reply's "result" holds: the session, always there when "result" is.
struct AttendanceResult {
    AttendanceSection section;

    bool operator==(const AttendanceResult &) const = default;

    // The stand-in a successful reply without a result is shown with: a placeholder name (a dash, the
    // same in every language), no date or times.
    static AttendanceResult sample()
    {
        AttendanceResult result;
        result.section.name = QStringLiteral("\u2014");
        return result;
    }

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("section", &AttendanceResult::section)};
    }
};

// The reply to a check-in, sent without the usual envelope. "success" false with a result is a refusal
// for that session; without one the session is not valid.
struct AttendanceModel {
    bool success = false;
    std::optional<QString> message;
    std::optional<AttendanceResult> result;

    bool operator==(const AttendanceModel &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &AttendanceModel::success),
                          JSONField("message", &AttendanceModel::message),
                          JSONField("result", &AttendanceModel::result)};
    }
};

Q_DECLARE_METATYPE(AttendanceSection)
Q_DECLARE_METATYPE(AttendanceResult)
Q_DECLARE_METATYPE(AttendanceModel)
