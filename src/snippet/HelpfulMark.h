#pragma once

#include "snippet/HelpfulState.h"
#include "snippet/SnippetReviewVM.h"

#include <QHash>
#include <QObject>
#include <QPointer>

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

// The shown state of a list's shared record: the tap still on its way for its id, else the record's.
template <class Record>
HelpfulState listedHelpfulState(const std::shared_ptr<Record> &record,
                                const QHash<qint64, HelpfulState> &pending)
{
    const auto tapped = pending.constFind(record->id.value_or(0));
    return tapped != pending.constEnd() ? *tapped
                                        : HelpfulState(record->isCurrentUserLikedThePost, record->likesCount);
}

// The helpful button of a record a list owns (`owner`, which holds `pending` and ends the marks it
// sent): no mark for a record without an id or while one of that id is on its way; else the tap's
// state is held in `pending` until the answer, sendHelpfulMark() writes the record, `changed` runs
// after each write and `refused` once for a mark the server refused. True when the mark went out.
template <class Record>
bool toggleListedHelpful(const std::shared_ptr<Record> &record, QObject *owner,
                         QHash<qint64, HelpfulState> &pending, SnippetReviewVM &review,
                         std::function<void()> changed, std::function<void()> refused)
{
    if (!record || !record->id || *record->id <= 0)
        return false;
    const qint64 id = *record->id;
    HelpfulState state = listedHelpfulState(record, pending);
    const std::optional<bool> mark = state.tap();
    if (!mark)
        return false;
    pending.insert(id, state);
    QPointer<QObject> alive(owner);
    return sendHelpfulMark(
        record, id, state, *mark, review,
        [alive, changed] {
            if (alive)
                changed();
        },
        [alive, &pending, id, refused](HelpfulOutcome outcome) {
            if (!alive)
                return;
            pending.remove(id);
            if (outcome == HelpfulOutcome::refused)
                refused();
        });
}
