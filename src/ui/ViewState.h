#pragma once

#include "api/ServiceError.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>
#include <utility>
#include <variant>

// The case of a ViewState without its payload, for screens: QML switches on it.
class ViewStateCase {
    Q_GADGET

public:
    enum Case { success, loadingMore, failure, noData, failureWithStatusCode, loading };
    Q_ENUM(Case)
};

// Where a screen's data stands. Equality compares cases only, as screens use it: two successes are
// equal whatever their models, so a view model that must tell new data apart compares the models
// itself.
template <class T> class ViewState {
public:
    using Case = ViewStateCase::Case;

    static ViewState success(T model) { return ViewState(std::in_place_index<0>, std::move(model)); }
    static ViewState loadingMore(T model)
    {
        return ViewState(std::in_place_index<1>, LoadingMore{std::move(model)});
    }
    static ViewState failure(ServiceError error)
    {
        return ViewState(std::in_place_index<2>, std::move(error));
    }
    static ViewState noData(QString message)
    {
        return ViewState(std::in_place_index<3>, NoData{std::move(message)});
    }
    static ViewState failureWithStatusCode(int statusCode)
    {
        return ViewState(std::in_place_index<4>, StatusCode{statusCode});
    }
    static ViewState loading() { return ViewState(std::in_place_index<5>, std::monostate()); }

    // Every screen state starts as loading.
    ViewState() : m_value(std::in_place_index<5>, std::monostate()) {}

    Case kind() const { return Case(m_value.index()); }

    bool shouldLoad() const { return kind() != Case::success && kind() != Case::failure; }

    // The model of success and loadingMore; null for the other cases.
    const T *model() const
    {
        if (const T *model = std::get_if<0>(&m_value))
            return model;
        if (const LoadingMore *more = std::get_if<1>(&m_value))
            return &more->model;
        return nullptr;
    }
    const ServiceError *error() const { return std::get_if<2>(&m_value); }
    std::optional<QString> message() const
    {
        if (const NoData *noData = std::get_if<3>(&m_value))
            return noData->message;
        return std::nullopt;
    }
    std::optional<int> statusCode() const
    {
        if (const StatusCode *code = std::get_if<4>(&m_value))
            return code->statusCode;
        return std::nullopt;
    }

    // Only success, failure and loading equal themselves; payloads are never compared.
    friend bool operator==(const ViewState &a, const ViewState &b)
    {
        if (a.kind() != b.kind())
            return false;
        return a.kind() == Case::success || a.kind() == Case::failure || a.kind() == Case::loading;
    }
    friend bool operator!=(const ViewState &a, const ViewState &b) { return !(a == b); }

private:
    struct LoadingMore {
        T model;
    };
    struct NoData {
        QString message;
    };
    struct StatusCode {
        int statusCode = 0;
    };

    template <std::size_t I, class V>
    ViewState(std::in_place_index_t<I> tag, V &&value) : m_value(tag, std::forward<V>(value))
    {
    }

    std::variant<T, LoadingMore, ServiceError, NoData, StatusCode, std::monostate> m_value;
};

// What a view model does with a failed reply, decided on its HTTP status.
enum class FailureOutcome {
    // 400, 404 and 422: the archived, deleted or restricted page (failureWithStatusCode).
    statusPage,
    // A reply without payload ("No Data Found", 402 made by the client): the empty state.
    noData,
    // A 401 that survived the token refresh: the learner is signed out.
    signOut,
    // Everything else, a real HTTP 402 included: the failure state.
    failure,
};

// The client's own "No Data Found" answer to a reply without payload, as opposed to a refusal the
// server sent.
bool isNoDataFound(const ServiceError &error, std::optional<int> status);

// Only a 401 signs out; a payload-less reply is empty, never a sign-out.
FailureOutcome failureOutcome(const ServiceError &error, std::optional<int> status);

// The heading a failure page shows: the no-connection text when no answer came at all (no connection
// or a time-out), the general one otherwise.
QString failureHeading(const ServiceError &error);
// The same for a state that may hold no error: the general heading then.
QString failureHeading(const ServiceError *error);

// The state a failed reply puts a screen in, or none when the learner is signed out instead.
template <class T>
std::optional<ViewState<T>> stateForFailure(const ServiceError &error, std::optional<int> status,
                                            const QString &noDataMessage)
{
    switch (failureOutcome(error, status)) {
    case FailureOutcome::statusPage:
        return ViewState<T>::failureWithStatusCode(status.value_or(0));
    case FailureOutcome::noData:
        return ViewState<T>::noData(noDataMessage);
    case FailureOutcome::signOut:
        return std::nullopt;
    case FailureOutcome::failure:
        break;
    }
    return ViewState<T>::failure(error);
}
