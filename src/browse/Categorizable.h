#pragma once

#include <QString>

#include <concepts>

// A kind shown as one entry of a category strip: it has a title and says whether it shows. Kinds
// provide `title(kind)` and, where they differ from the default, `shouldShow(kind)`.
template <class Kind>
concept Categorizable = requires(Kind kind)
{
    {
        title(kind)
        } -> std::convertible_to<QString>;
};

// The strip's default: a kind is not shown unless it says otherwise.
template <Categorizable Kind> bool shouldShow(Kind)
{
    return false;
}
