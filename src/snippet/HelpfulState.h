#pragma once

#include <QString>

#include <optional>

// The helpful button of every snippet card: the learner's mark and the count shown. A tap changes
// both at once and says what to send (an absent or false mark marks, a true one unmarks); the
// server's answer settles it: kept on success, put back on failure. A tap while one is on its way does
// nothing. The count never goes below 0.
class HelpfulState {
public:
    HelpfulState() = default;
    HelpfulState(std::optional<bool> liked, std::optional<qint64> likesCount)
        : m_liked(liked.value_or(false)), m_count(qMax<qint64>(0, likesCount.value_or(0)))
    {
    }

    bool liked() const { return m_liked; }
    qint64 count() const { return m_count; }
    bool isSending() const { return m_sending; }

    // The mark to send, or none while a tap is on its way.
    std::optional<bool> tap()
    {
        if (m_sending)
            return std::nullopt;
        m_before = {m_liked, m_count};
        m_sending = true;
        m_liked = !m_liked;
        m_count = m_liked ? m_count + 1 : qMax<qint64>(0, m_count - 1);
        return m_liked;
    }

    // The answer to the tap: on failure the mark and count are as before it.
    void settle(bool succeeded)
    {
        if (!m_sending)
            return;
        m_sending = false;
        if (!succeeded) {
            m_liked = m_before.liked;
            m_count = m_before.count;
        }
    }

    // What the card shows beside the button when the count is 1 or more, else nothing: the count with
    // "helpful" agreeing with it ("1 útil", "3 útiles").
    QString countText() const;

private:
    struct Before {
        bool liked = false;
        qint64 count = 0;
    };
    bool m_liked = false;
    qint64 m_count = 0;
    bool m_sending = false;
    Before m_before;
};
