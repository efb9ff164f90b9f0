#pragma once

#include <QList>
#include <QString>

#include <optional>

// The answer store's rows, as read from the object store "Test". They are copies: a write goes
// through DatabaseHandler, whose change signal says what the write changed (AnswerStoreChange), so
// that a reader can bring its copy up to date without reading the store again.

// One option of a stored question.
struct DBOption {
    qint64 id = 0;
    int order = 0;
    QString text;
    bool isSelected = false;
    // Stored only when the attempt carried it (guided tests).
    std::optional<bool> isCorrect;

    bool operator==(const DBOption &) const = default;
};

// One stored question with its options in stored order.
struct DBQuestion {
    qint64 id = 0;
    int order = 0;
    QString text;
    std::optional<QString> hint;
    QList<DBOption> options;

    // The selected option; absent when the question is unanswered.
    std::optional<qint64> selectedOptionId() const
    {
        for (const DBOption &option : options) {
            if (option.isSelected)
                return option.id;
        }
        return std::nullopt;
    }
    bool operator==(const DBQuestion &) const = default;
};

// The stored attempt in progress.
struct DBQuestionSet {
    // The store's own row id: the first record is the one with the lowest.
    qint64 row = 0;
    // The test id, under which a submission without attempt id is posted. 64-bit, as test ids are.
    qint64 id = 0;
    double questionCount = 0;
    // "HH:MM:SS", written by the question screen's timer.
    std::optional<QString> timeSpent;
    std::optional<qint64> attemptId;
    // The question screen's timer at its last checkpoint: seconds left of a timed test, seconds spent
    // of any other; absent until the timer wrote one.
    std::optional<qint64> timerSeconds;

    bool operator==(const DBQuestionSet &) const = default;
};

// What one committed write of the answer store changed, as its change signals say.
struct AnswerStoreChange {
    enum class Kind {
        // The stored attempts as a whole: one stored (or replaced), or all deleted. Read them again.
        attempts,
        // The answer of one question of set `setRow`: `selectedOptionId` is now its one selected
        // option (every other option of the question is unselected), absent when it was cleared.
        answer,
        // The time spent of set `setRow`, and its timer value when the write gave one (absent: the
        // stored one stays).
        timeSpent,
    };

    Kind kind = Kind::attempts;
    qint64 setRow = 0;
    qint64 questionId = 0;
    std::optional<qint64> selectedOptionId;
    QString timeSpent;
    std::optional<qint64> timerSeconds;

    static AnswerStoreChange attempts() { return {}; }
    static AnswerStoreChange answer(qint64 setRow, qint64 questionId, std::optional<qint64> selected)
    {
        return {Kind::answer, setRow, questionId, selected, {}, std::nullopt};
    }
    static AnswerStoreChange time(qint64 setRow, const QString &timeSpent, std::optional<qint64> timerSeconds)
    {
        return {Kind::timeSpent, setRow, 0, std::nullopt, timeSpent, timerSeconds};
    }

    // Applies an answer change to a copy of the question it names: the selected option alone is
    // selected, as the store now has it. False when the change is not an answer of this question.
    bool applyTo(DBQuestion &question) const
    {
        if (kind != Kind::answer || question.id != questionId)
            return false;
        for (DBOption &option : question.options)
            option.isSelected = selectedOptionId && option.id == *selectedOptionId;
        return true;
    }

    bool operator==(const AnswerStoreChange &) const = default;
};
