#pragma once

// The one way a test swaps a process-wide service: installs its own instance through the service's
// `setShared()` for this object's lifetime and puts back whatever `shared()` answered before, so
// overrides nest and no test leaks its double into the next.
template <class T> class SharedOverride {
public:
    explicit SharedOverride(T &replacement) : m_previous(&T::shared()) { T::setShared(&replacement); }
    ~SharedOverride() { T::setShared(m_previous); }

    SharedOverride(const SharedOverride &) = delete;
    SharedOverride &operator=(const SharedOverride &) = delete;

private:
    T *m_previous;
};
