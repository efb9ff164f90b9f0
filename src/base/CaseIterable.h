#pragma once

#include <QList>

// Enumerations that list their cases through `allCases(Kind)`.
template <class Kind>
concept CaseIterable = requires(Kind kind)
{
    allCases(kind);
};

// Where the page of `item` lies relative to the selected page: 1 after it, -1 before it, 0 at the same
// place or when either is not among the cases. A screen multiplies it by its width.
template <CaseIterable Kind> int offsetMultiplier(Kind item, Kind selectedItem)
{
    const auto cases = allCases(item);
    const qsizetype itemIndex = cases.indexOf(item);
    if (itemIndex < 0)
        return 0;
    const qsizetype selectedIndex = cases.indexOf(selectedItem);
    if (selectedIndex < 0)
        return 0;
    if (itemIndex > selectedIndex)
        return 1;
    return itemIndex < selectedIndex ? -1 : 0;
}
