#pragma once

#include "api/ServiceCalls.h"

#include <QPointer>

#include <functional>
#include <utility>

// How the to-do forms send: one request at a time (a send while one is on its way does nothing),
// `isLoading` while it is out, and an answer that reaches a view model already gone changes nothing.
// Each form view model owns one.
class TodoFormSending {
public:
    explicit TodoFormSending(std::function<void()> loadingChanged)
        : m_loadingChanged(std::move(loadingChanged))
    {
    }

    bool busy() const { return m_sending; }
    bool isLoading() const { return m_inFlight > 0; }

    // Sends `route` unless a request is on its way (then false). While `owner` lives, its answer runs
    // `onSuccess(value)` or `onFailure(error, status)`.
    template <class Reply, class Owner, class RouteType, class OnSuccess, class OnFailure>
    bool send(Owner *owner, const RouteType &route, OnSuccess onSuccess, OnFailure onFailure)
    {
        if (m_sending)
            return false;
        m_sending = true;
        count(+1);
        QPointer<Owner> self(owner);
        Service::urlResult<Reply>(
            route, true,
            [self, this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](
                Result<Reply, ServiceError> result, std::optional<int> status) mutable {
                // This object lives in the view model, so it is there as long as the view model is.
                if (!self)
                    return;
                m_sending = false;
                count(-1);
                if (result.isFailure())
                    onFailure(result.error(), status);
                else
                    onSuccess(result.value());
            },
            ReplyKind::acknowledgement);
        return true;
    }

private:
    void count(int delta)
    {
        const bool before = isLoading();
        m_inFlight += delta;
        if (isLoading() != before && m_loadingChanged)
            m_loadingChanged();
    }

    std::function<void()> m_loadingChanged;
    int m_inFlight = 0;
    bool m_sending = false;
};
