#pragma once

#include <utility>

// Sets a view model's published value and announces it, only when the value changed.
template <class Owner, class T, class U>
void assignAndNotify(Owner *owner, T &member, U &&value, void (Owner::*changed)())
{
    if (member == value)
        return;
    member = std::forward<U>(value);
    (owner->*changed)();
}
