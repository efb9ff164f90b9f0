#pragma once

#include <utility>
#include <variant>

// The outcome of an operation that can fail: a value or an error, never both. Failures are values
// here; nothing throws across a subsystem boundary.
template <class T, class E> class Result {
public:
    static Result success(T value) { return Result(std::in_place_index<0>, std::move(value)); }
    static Result failure(E error) { return Result(std::in_place_index<1>, std::move(error)); }

    bool isSuccess() const { return m_value.index() == 0; }
    bool isFailure() const { return m_value.index() == 1; }

    const T &value() const & { return std::get<0>(m_value); }
    T &value() & { return std::get<0>(m_value); }
    T &&value() && { return std::get<0>(std::move(m_value)); }
    const E &error() const & { return std::get<1>(m_value); }
    E &&error() && { return std::get<1>(std::move(m_value)); }

    // Converts the success value, keeping a failure as it is.
    template <class F> auto map(F &&f) const -> Result<decltype(f(std::declval<const T &>())), E>
    {
        using U = decltype(f(std::declval<const T &>()));
        if (isSuccess())
            return Result<U, E>::success(f(value()));
        return Result<U, E>::failure(error());
    }

private:
    template <std::size_t I, class V>
    Result(std::in_place_index_t<I> tag, V &&v) : m_value(tag, std::forward<V>(v))
    {
    }

    std::variant<T, E> m_value;
};

// The value of a successful operation that returns nothing.
struct Unit {
    bool operator==(const Unit &) const = default;
};
