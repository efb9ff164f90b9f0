#pragma once

#include "api/ServiceCalls.h"

#include <QPointer>

#include <array>
#include <cstddef>
#include <functional>

// The loading count of a view model with several kinds of load: loading while any load is out (a
// count, never a flag flipped), and of several loads of one kind only the latest one's reply applied.
// A reply that comes after the owner is gone changes nothing. It lives inside its owner.
template <std::size_t Kinds> class LoadTracker {
public:
    // `loadingChanged` runs each time the loading state turns.
    explicit LoadTracker(std::function<void()> loadingChanged) : m_loadingChanged(std::move(loadingChanged))
    {
    }

    bool isLoading() const { return m_inFlight > 0; }

    // The completion of a new load of `kind`: it runs `handle` only while `owner` exists and only for
    // the latest load of that kind, and ends the load's share of the count either way.
    template <class T, class Owner>
    Service::ServiceCompletion<T> track(Owner *owner, std::size_t kind, Service::ServiceCompletion<T> handle)
    {
        const quint64 ticket = ++m_latest[kind];
        change(+1);
        QPointer<Owner> self(owner);
        return [self, this, kind, ticket, handle = std::move(handle)](Result<T, ServiceError> result,
                                                                      std::optional<int> status) {
            if (!self)
                return;
            change(-1);
            if (ticket != m_latest[kind])
                return;
            handle(std::move(result), status);
        };
    }

    // A load of `kind` that does not go out (its request could not be built): earlier ones of the kind
    // no longer apply.
    void supersede(std::size_t kind) { ++m_latest[kind]; }

private:
    void change(int delta)
    {
        const bool before = isLoading();
        m_inFlight += delta;
        if (isLoading() != before && m_loadingChanged)
            m_loadingChanged();
    }

    std::function<void()> m_loadingChanged;
    int m_inFlight = 0;
    std::array<quint64, Kinds> m_latest{};
};
