#pragma once

#include "kit/JSONCoding.h"

#include <array>
#include <optional>
#include <string_view>

// The edition of a build. One build serves one edition, fixed when it is built.
enum class AppType { quorvex, release, velmoraDemo, velmoraDev, velmoraRelease };

constexpr auto jsonRawValues(AppType)
{
    return std::array{JSONRawValue{AppType::quorvex, "quorvex"}, JSONRawValue{AppType::release, "release"},
                      JSONRawValue{AppType::velmoraDemo, "velmoraDemo"},
                      JSONRawValue{AppType::velmoraDev, "velmoraDev"},
                      JSONRawValue{AppType::velmoraRelease, "velmoraRelease"}};
}

// The edition with the given name ("velmoraRelease"), if any.
constexpr std::optional<AppType> appTypeNamed(std::string_view name)
{
    for (const auto &entry : jsonRawValues(AppType{}))
        if (name == entry.rawValue)
            return entry.value;
    return std::nullopt;
}

// The edition this build was made for: the CMake option VELMORA_EDITION.
inline constexpr std::optional<AppType> builtEdition = appTypeNamed(VELMORA_EDITION);
static_assert(builtEdition.has_value(),
              "VELMORA_EDITION must be quorvex, release, velmoraDemo, velmoraDev or velmoraRelease");

constexpr AppType builtAppType()
{
    return *builtEdition;
}

// The editions a partner program opens, handing over its accounts; their requests go to the host of
// the handed-over account.
constexpr bool isPartnerEdition(AppType edition)
{
    return edition == AppType::quorvex || edition == AppType::release;
}
