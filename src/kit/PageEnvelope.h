#pragma once

#include "kit/JSONCoding.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <tuple>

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
template <class Data, class Addresses> struct PageEnvelope : Addresses {
    std::optional<qint64> currentPage;
    Data data{};
    std::optional<qint64> from;
    std::optional<qint64> lastPage;
    std::optional<QString> path;
    std::optional<qint64> perPage;
    std::optional<qint64> to;
    std::optional<qint64> total;

    bool operator==(const PageEnvelope &) const = default;
    static constexpr auto jsonFields()
    {
        using P = PageEnvelope;
        constexpr auto addresses = Addresses::addressFields();
        return std::tuple{JSONField("currentPage", &P::currentPage),
                          JSONField("data", &P::data),
                          std::get<0>(addresses),
                          JSONField("from", &P::from),
                          JSONField("lastPage", &P::lastPage),
                          std::get<1>(addresses),
                          std::get<2>(addresses),
                          JSONField("path", &P::path),
                          JSONField("perPage", &P::perPage),
                          std::get<3>(addresses),
                          JSONField("to", &P::to),
                          JSONField("total", &P::total)};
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
