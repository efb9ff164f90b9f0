#pragma once

#include <QString>

#include <memory>

// The body of an error value. Each kind of error (the kit's HTTPError, a transport failure, a
// decoding failure, a file-system failure) derives from it and supplies its texts.
class ErrorValue {
public:
    virtual ~ErrorValue() = default;
    // The text shown to people and written in logs.
    virtual QString localizedDescription() const = 0;
    // The default textual description of the value: for a system error its domain, code and
    // details; for the kit's own errors the same as the localized description.
    virtual QString description() const { return localizedDescription(); }
};

// Any error, held by shared reference: copies share the one error object. A default-constructed
// AnyError holds nothing.
class AnyError {
public:
    AnyError() = default;
    template <class E, class = std::enable_if_t<std::is_base_of_v<ErrorValue, std::decay_t<E>>>>
    AnyError(E &&error) : m_error(std::make_shared<std::decay_t<E>>(std::forward<E>(error)))
    {
    }
    explicit AnyError(std::shared_ptr<const ErrorValue> error) : m_error(std::move(error)) {}

    bool isNull() const { return !m_error; }
    explicit operator bool() const { return bool(m_error); }

    QString localizedDescription() const { return m_error ? m_error->localizedDescription() : QString(); }
    QString description() const { return m_error ? m_error->description() : QString(); }

    template <class E> const E *as() const { return dynamic_cast<const E *>(m_error.get()); }
    template <class E> bool is() const { return as<E>() != nullptr; }
    const ErrorValue *get() const { return m_error.get(); }

private:
    std::shared_ptr<const ErrorValue> m_error;
};

// An error reported by the operating system or a platform facility (files, streams, sockets),
// described the way the platform describes its own errors.
class SystemError : public ErrorValue {
public:
    SystemError(QString domain, int code, QString message)
        : m_domain(std::move(domain)), m_code(code), m_message(std::move(message))
    {
    }
    QString domain() const { return m_domain; }
    int code() const { return m_code; }
    QString message() const { return m_message; }

    QString localizedDescription() const override { return m_message; }
    QString description() const override
    {
        return QStringLiteral("Error Domain=%1 Code=%2 \"%3\"").arg(m_domain).arg(m_code).arg(m_message);
    }

private:
    QString m_domain;
    int m_code = 0;
    QString m_message;
};
