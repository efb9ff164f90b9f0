#pragma once

#include <QList>
#include <QString>

#include <optional>

// The answer store's rows, as read from the object store "Test". They are copies: a write goes
// through DatabaseHandler, and readers read again on its change signal.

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
