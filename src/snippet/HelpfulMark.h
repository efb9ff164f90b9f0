#pragma once

#include "snippet/HelpfulState.h"
#include "snippet/SnippetReviewVM.h"

#include <functional>
#include <memory>
#include <optional>

// How one helpful mark ended: kept (the server took it), refused (put back), or not sent at all (put
// back; nothing went out).
enum class HelpfulOutcome { kept, refused, notSent };

// Sends one helpful mark for a shared record that has `isCurrentUserLikedThePost` and `likesCount` (a
// Browse row's snippet, a loaded snippet, a feed item's payload), as every snippet card does: `shown`
// (the state after the tap) is written on the record at once, `review` sends `mark`, and a refusal or a
// mark that could not go out puts back what the record had, an absent mark staying absent. `changed`
// runs after each write of the record, `settled` once with the outcome, before that last write's
// `changed`. True when the mark went out.
template <class Record>
bool sendHelpfulMark(const std::shared_ptr<Record> &record, qint64 id, const HelpfulState &shown, bool mark,
                     SnippetReviewVM &review, std::function<void()> changed,
                     std::function<void(HelpfulOutcome)> settled)
{
    const std::optional<bool> flagBefore = record->isCurrentUserLikedThePost;
    const std::optional<qint64> countBefore = record->likesCount;
    const auto putBack = [record, flagBefore, countBefore] {
        record->isCurrentUserLikedThePost = flagBefore;
        record->likesCount = countBefore;
    };
    record->isCurrentUserLikedThePost = shown.liked();
    record->likesCount = shown.count();
    changed();
    const bool sent = review.eventLike(mark, id, [putBack, changed, settled](bool succeeded) {
        if (!succeeded)
            putBack();
        settled(succeeded ? HelpfulOutcome::kept : HelpfulOutcome::refused);
        changed();
    });
    if (!sent) {
        putBack();
        settled(HelpfulOutcome::notSent);
        changed();
    }
    return sent;
}
