#pragma once

#include "kit/JSONCoding.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <tuple>

// The counts as most lists have them: each may be missing or null.
struct PageCountsOptional {
    std::optional<qint64> total;
    std::optional<qint64> perPage;
    std::optional<qint64> lastPage;

    bool operator==(const PageCountsOptional &) const = default;
    static constexpr auto countFields()
    {
        using C = PageCountsOptional;
        return std::tuple{JSONField("total", &C::total), JSONField("perPage", &C::perPage),
                          JSONField("lastPage", &C::lastPage)};
    }
};

// The counts of a page that fails to decode without any of them (missing, null or not a number).
struct PageCountsRequired {
    qint64 total = 0;
    qint64 perPage = 0;
    qint64 lastPage = 0;

    bool operator==(const PageCountsRequired &) const = default;
    static constexpr auto countFields()
    {
        using C = PageCountsRequired;
        return std::tuple{JSONField("total", &C::total), JSONField("perPage", &C::perPage),
                          JSONField("lastPage", &C::lastPage)};
    }
};

// The counts of a page without a last page: `total` and `perPage`, each may be missing or null.
struct PageCountsNoLastPage {
    std::optional<qint64> total;
    std::optional<qint64> perPage;

    bool operator==(const PageCountsNoLastPage &) const = default;
    static constexpr auto countFields()
    {
        using C = PageCountsNoLastPage;
        return std::tuple{JSONField("total", &C::total), JSONField("perPage", &C::perPage)};
    }
};

// One page of a paged list as the platform sends it: the rows in `data`, where the page stands
// (`currentPage`, `from`, `to`, `lastPage`, `perPage`, `path`), how many rows the whole list has
// (`total`), and the addresses of the first, last, next and previous pages. The lists read `data` and
// `total`; the rest is carried with the page. `Data` is the rows' member as the list's record has it
// (a required list, an optional one, or an itemwise one).
//
// Lists spell the four page addresses apart, and the spelling decides which reply key fills them: with
// the key conversion from snake case, the server's first_page_url becomes "firstPageUrl", which matches
// a key written so and never one written "firstPageURL". That spelling, with the addresses' types, is the
// list's key style: `Addresses` holds the four address members under the list's own names and gives
// their fields in `addressFields()`, first, last, next and previous. The fields keep the platform's
// order: currentPage, data, first, from, lastPage, last, next, path, perPage, previous, to, total.
//
// `Counts` holds `total`, `perPage` and `lastPage` and gives their fields in `countFields()`, in that
// order: optional in most lists (PageCountsOptional), required where a list's page does not decode
// without them (PageCountsRequired).
//
// A list whose page has no first or last address and no `lastPage` gives two address fields (next,
// previous) and two count fields (total, perPage, as PageCountsNoLastPage).
template <class Data, class Addresses, class Counts = PageCountsOptional>
struct PageEnvelope : Addresses, Counts {
    std::optional<qint64> currentPage;
    Data data{};
    std::optional<qint64> from;
    std::optional<QString> path;
    std::optional<qint64> to;

    bool operator==(const PageEnvelope &) const = default;
    static constexpr auto jsonFields()
    {
        using P = PageEnvelope;
        constexpr auto addresses = Addresses::addressFields();
        constexpr auto counts = Counts::countFields();
        if constexpr (std::tuple_size_v<decltype(addresses)> == 2 && std::tuple_size_v<decltype(counts)> == 2)
            // A page that carries only the next and previous addresses and no last page: the same
            // order without the first and last addresses and `lastPage`.
            return std::tuple{JSONField("currentPage", &P::currentPage),
                              JSONField("data", &P::data),
                              JSONField("from", &P::from),
                              std::get<0>(addresses),
                              JSONField("path", &P::path),
                              std::get<1>(counts),
                              std::get<1>(addresses),
                              JSONField("to", &P::to),
                              std::get<0>(counts)};
        else
            return std::tuple{JSONField("currentPage", &P::currentPage),
                              JSONField("data", &P::data),
                              std::get<0>(addresses),
                              JSONField("from", &P::from),
                              std::get<2>(counts),
                              std::get<1>(addresses),
                              std::get<2>(addresses),
                              JSONField("path", &P::path),
                              std::get<1>(counts),
                              std::get<3>(addresses),
                              JSONField("to", &P::to),
                              std::get<0>(counts)};
    }
};

// The key style whose addresses the server's snake-case keys fill: "firstPageUrl", "lastPageUrl",
// "nextPageUrl", "prevPageUrl", each an optional text.
struct PageAddressesUrl {
    std::optional<QString> firstPageUrl;
    std::optional<QString> lastPageUrl;
    std::optional<QString> nextPageUrl;
    std::optional<QString> prevPageUrl;

    bool operator==(const PageAddressesUrl &) const = default;
    static constexpr auto addressFields()
    {
        using A = PageAddressesUrl;
        return std::tuple{
            JSONField("firstPageUrl", &A::firstPageUrl), JSONField("lastPageUrl", &A::lastPageUrl),
            JSONField("nextPageUrl", &A::nextPageUrl), JSONField("prevPageUrl", &A::prevPageUrl)};
    }
};
