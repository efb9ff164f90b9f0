#pragma once

#include "api/API.h"
#include "api/ServiceCalls.h"

#include <QtTest>

#include <optional>

// One record fetched through the app's request kit, as a test's own setup reads the server: absent on
// a failed reply or when none came within the time.
template <class T> std::optional<T> fetchRecord(const API &route, int timeoutMs = 20000)
{
    std::optional<T> value;
    bool done = false;
    Service::urlResult<T>(route, false, [&](Result<T, ServiceError> result, std::optional<int>) {
        if (result.isSuccess())
            value = result.value();
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, timeoutMs))
        qWarning("no reply in time");
    return value;
}
