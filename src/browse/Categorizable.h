#pragma once

#include <QList>
#include <QString>

#include <concepts>

// A fixed set of tab categories over which the category strips are generic: each kind has a title, an
// identity (`id(kind)`), and the list of all its cases in order (`allCases(kind)`); enumerations compare
// and hash by case. Kinds provide `shouldShow(kind)` only where they differ from the default.
template <class Kind>
concept Categorizable = requires(Kind kind)
{
    {
        title(kind)
        } -> std::convertible_to<QString>;
    id(kind);
    {
        allCases(kind)
        } -> std::convertible_to<QList<Kind>>;
};

// The strip's default: a kind is not shown unless it says otherwise.
template <Categorizable Kind> bool shouldShow(Kind)
{
    return false;
}
