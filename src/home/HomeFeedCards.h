#pragma once

#include "home/HomeFeedRecords.h"
#include "shell/ScreenRegistry.h"

#include <QString>

#include <optional>

// The card a feed row shows. The home area's own cards (course, journal, badge, knowledge area) and
// the snippet cards are placed by the row itself; the cards of the areas that build on the feed
// (events, instructor-led courses, learning paths, books, announcements) are registry kinds, opened
// through the typed opener beside each one's registration.
enum class FeedCard {
    // No kind, or a kind this release does not show: an empty row.
    none,
    journal,
    course,
    badge,
    knowledgeArea,
    snippet,
    snippetRecommendation,
    // Another area's card: the choice's `open` names the kind and its arguments.
    kind,
};

struct FeedCardChoice {
    FeedCard card = FeedCard::none;
    // The kind and arguments of another area's card.
    std::optional<ScreenOpen> open;
    // The snippet cards' starting helpful count: the item's count, 0 without one.
    qint64 liked = 0;
    // The item's kind is `unknown`: the row is empty and the log says why.
    bool unknownKind = false;
};

namespace HomeFeedCards {

// The one choice of a feed row: by the item's kind and, for the three kinds that announce a course,
// by the course's type (exactly "instructor_led" picks the instructor-led card; a deadline reminder or
// a recommendation always shows the course card).
FeedCardChoice choose(const FeedData &item);
// Whether the item names an instructor-led course (its data's courseType is exactly "instructor_led").
bool isInstructorLed(const FeedData &item);
// The card's name, as the row's QML picks its component by it ("course", "kind", "" for none).
QString cardName(FeedCard card);

} // namespace HomeFeedCards
