#pragma once

#include "journal/JournalRecords.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// What one row of the linked to-dos panel shows, from its record alone.
namespace JournalTodoRow {

// The ring's colour asset by priority: 2 "priorityHigh", 1 "priorityMedium", 0 "priorityLow", any
// other or none "neutrals100".
QString ringColor(const std::optional<qint64> &priority);
// The kind's icon asset: "todoCourse" for a course, "todoActivity" otherwise.
QString icon(const std::optional<JournalToDoTypes> &type);
// The due date as "dd MMM yyyy": a calendar day, the same in every time zone; empty when absent or not
// "yyyy-MM-dd".
QString dueDate(const JournalTodoData &todo);
// The status line shows unless the progress is absent, the to-do is not mandatory, there is no due
// date and it is known not to be completed.
bool showsStatus(const JournalTodoData &todo);
// The course status of a course to-do: "completed" at 100, "yetToStart" at 0, else "progress" (the
// badge of its progress, 0 when absent); empty for other kinds.
QString courseStatus(const JournalTodoData &todo);

// {todo (the record), titleHtml and titleText (the title styled and as words), title, ringColor, icon,
// showsStatus, courseStatus, progress, activityCompleted,
//  separator, dueDate, overdue, mandatory}.
QVariantMap of(const JournalTodoData &todo);

} // namespace JournalTodoRow

// The card's read-more rule, on the measured height of its text and its tags.
namespace JournalCardRules {

// The text's frame: cut to 130 while collapsed once it measures 120 or more; its height otherwise.
double textHeight(double measured, bool expanded);
// Read more shows for a text over 100, or for three tags or more.
bool showsReadMore(double measured, const std::optional<qsizetype> &tagCount);
// The tags show at once only for a text of 100 at most with two tags at most; otherwise once expanded.
bool showsTagsAtOnce(double measured, const std::optional<qsizetype> &tagCount);
bool showsTagsExpanded(bool expanded, const std::optional<qsizetype> &tagCount);
// The text's height before its web view has measured it: the fragment laid out as rich text at that
// width in the page's type (16 pixels), with no picture or other resource; 0 for no text or width.
double estimatedTextHeight(const QString &html, double width);
// The footer shows unless the entry's count says no to-do is linked; its label only with a count.
bool showsFooter(const std::optional<TodoCount> &count);
// "jourTodo (completed/total)" in the app's language; empty without a count.
QString footerLabel(const std::optional<TodoCount> &count);

} // namespace JournalCardRules

// One card's state: collapsed or expanded, and the measured height of its text. Until the text has
// measured itself, the card is laid out with the frame of an estimated height (so that a list places
// only the cards that fit), while the read-more rule keeps counting with the unmeasured height.
class JournalCardViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool showView READ showView NOTIFY toggled)
    Q_PROPERTY(bool expanded READ expanded NOTIFY toggled)
    Q_PROPERTY(bool HideButton READ HideButton NOTIFY toggled)
    // The text's height as the web view measured it; a short text until it does.
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY layoutChanged)
    // The entry's number of tags, or -1 for an entry without a tag list.
    Q_PROPERTY(int tagCount READ tagCount WRITE setTagCount NOTIFY layoutChanged)
    Q_PROPERTY(double textHeight READ textHeight NOTIFY layoutChanged)
    // Whether the web view has reported the text's height.
    Q_PROPERTY(bool measured READ measured NOTIFY layoutChanged)
    // The text and the width it is laid out at, for the estimate before the text is measured.
    Q_PROPERTY(QString fragment READ fragment WRITE setFragment NOTIFY layoutChanged)
    Q_PROPERTY(double textWidth READ textWidth WRITE setTextWidth NOTIFY layoutChanged)
    // The text's frame in the card: textHeight once measured, before that the frame of the estimate.
    Q_PROPERTY(double frameHeight READ frameHeight NOTIFY layoutChanged)
    Q_PROPERTY(bool showsReadMore READ showsReadMore NOTIFY layoutChanged)
    Q_PROPERTY(bool showsTagsAtOnce READ showsTagsAtOnce NOTIFY layoutChanged)
    Q_PROPERTY(bool showsTagsExpanded READ showsTagsExpanded NOTIFY layoutChanged)
    Q_PROPERTY(QString readMoreLabel READ readMoreLabel NOTIFY layoutChanged)

public:
    // The height a card counts with before its text is measured.
    static constexpr double descHeight = 10;

    explicit JournalCardViewModel(QObject *parent = nullptr);

    bool showView() const { return m_showView; }
    bool expanded() const { return m_expanded; }
    bool HideButton() const { return m_hideButton; }
    double height() const { return m_height; }
    void setHeight(double height);
    int tagCount() const { return m_tagCount ? int(*m_tagCount) : -1; }
    void setTagCount(int count);
    bool measured() const { return m_measured; }
    QString fragment() const { return m_fragment; }
    void setFragment(const QString &fragment);
    double textWidth() const { return m_textWidth; }
    void setTextWidth(double width);
    double frameHeight() const;

    double textHeight() const { return JournalCardRules::textHeight(m_height, m_expanded); }
    bool showsReadMore() const { return JournalCardRules::showsReadMore(m_height, m_tagCount); }
    bool showsTagsAtOnce() const { return JournalCardRules::showsTagsAtOnce(m_height, m_tagCount); }
    // The tags show once: a card that shows them beside its text does not show them again when open.
    bool showsTagsExpanded() const
    {
        return JournalCardRules::showsTagsExpanded(m_expanded, m_tagCount) && !showsTagsAtOnce();
    }
    QString readMoreLabel() const;

    // Read more or read less: expanded, showView and HideButton toggle together.
    Q_INVOKABLE void toggle();

signals:
    void toggled();
    void layoutChanged();

private:
    bool m_showView = false;
    bool m_expanded = false;
    bool m_hideButton = false;
    double m_height = descHeight;
    bool m_measured = false;
    std::optional<qsizetype> m_tagCount;
    QString m_fragment;
    double m_textWidth = 0;
    // The estimate for the current fragment and width, laid out on first use.
    mutable std::optional<double> m_estimate;
};
