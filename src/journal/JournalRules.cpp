#include "journal/JournalRules.h"

#include "course/RecordTexts.h"
#include "ui/HTMLViewModel.h"
#include "ui/SafeTextDocument.h"

#include <QCoreApplication>
#include <QFont>

#include <algorithm>
#include <cmath>

QString JournalTodoRow::ringColor(const std::optional<qint64> &priority)
{
    return priorityRingColor(priority);
}

QString JournalTodoRow::icon(const std::optional<JournalToDoTypes> &type)
{
    return type == JournalToDoTypes::course ? QStringLiteral("todoCourse") : QStringLiteral("todoActivity");
}

QString JournalTodoRow::dueDate(const JournalTodoData &todo)
{
    return RecordTexts::calendarDay(todo.dueDate.value_or(QString()));
}

bool JournalTodoRow::showsStatus(const JournalTodoData &todo)
{
    return todo.courseProgress.has_value() || todo.isMandatory.value_or(false) || !dueDate(todo).isEmpty() ||
           todo.isCompleted.value_or(true);
}

QString JournalTodoRow::courseStatus(const JournalTodoData &todo)
{
    if (todo.type != JournalToDoTypes::course)
        return QString();
    if (todo.courseProgress == 100)
        return QStringLiteral("completed");
    if (todo.courseProgress == 0)
        return QStringLiteral("yetToStart");
    return QStringLiteral("progress");
}

QVariantMap JournalTodoRow::of(const JournalTodoData &todo)
{
    const QString due = dueDate(todo);
    const bool mandatory = todo.isMandatory.value_or(false);
    // The title's HTML as styled text (no scripts, no pictures fetched), and as words for its name.
    HTMLViewModel title;
    title.parseHTMLNow(todo.title.value_or(QString()));
    return {{QStringLiteral("todo"), QVariant::fromValue(todo)},
            {QStringLiteral("titleHtml"), title.attributedStringHtml()},
            {QStringLiteral("titleText"), title.plainText()},
            {QStringLiteral("todoId"), todo.id.value_or(0)},
            {QStringLiteral("title"), todo.title.value_or(QString())},
            {QStringLiteral("ringColor"), ringColor(todo.priority)},
            {QStringLiteral("icon"), icon(todo.type)},
            {QStringLiteral("showsStatus"), showsStatus(todo)},
            {QStringLiteral("courseStatus"), courseStatus(todo)},
            {QStringLiteral("progress"), todo.courseProgress.value_or(0)},
            {QStringLiteral("activityCompleted"),
             todo.type == JournalToDoTypes::activity && todo.isCompleted.value_or(false)},
            {QStringLiteral("separator"), mandatory || !due.isEmpty()},
            {QStringLiteral("dueDate"), due},
            {QStringLiteral("overdue"), todo.isOverdue.value_or(false)},
            {QStringLiteral("mandatory"), mandatory}};
}

double JournalCardRules::textHeight(double measured, bool expanded)
{
    return !expanded && measured >= 120 ? 130 : measured;
}

double JournalCardRules::estimatedTextHeight(const QString &html, double width)
{
    if (html.trimmed().isEmpty() || width <= 0)
        return 0;
    SafeTextDocument document;
    QFont font(QStringLiteral("Lato"));
    font.setPixelSize(16);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.importHtml(html);
    document.setTextWidth(width);
    return std::ceil(document.size().height());
}

bool JournalCardRules::showsReadMore(double measured, const std::optional<qsizetype> &tagCount)
{
    return measured > 100 || (tagCount && *tagCount >= 3);
}

bool JournalCardRules::showsTagsAtOnce(double measured, const std::optional<qsizetype> &tagCount)
{
    return tagCount && measured <= 100 && *tagCount <= 2;
}

bool JournalCardRules::showsTagsExpanded(bool expanded, const std::optional<qsizetype> &tagCount)
{
    return expanded && tagCount.has_value();
}

bool JournalCardRules::showsFooter(const std::optional<TodoCount> &count)
{
    return !count || count->total != 0;
}

QString JournalCardRules::footerLabel(const std::optional<TodoCount> &count)
{
    // Without a count the footer still opens the panel: it says so rather than showing an empty row.
    if (!count)
        //% "Show the linked to-dos"
        return qtTrId("journalTodoShow");
    //% "Linked to-dos"
    return qtTrId("jourTodo") + QStringLiteral(" (%1/%2)").arg(count->completed).arg(count->total);
}

JournalCardViewModel::JournalCardViewModel(QObject *parent) : QObject(parent) {}

void JournalCardViewModel::setHeight(double height)
{
    if (qFuzzyCompare(m_height, height) && m_measured)
        return;
    m_height = height;
    m_measured = true;
    emit layoutChanged();
}

void JournalCardViewModel::setFragment(const QString &fragment)
{
    if (m_fragment == fragment)
        return;
    m_fragment = fragment;
    m_estimate.reset();
    emit layoutChanged();
}

void JournalCardViewModel::setTextWidth(double width)
{
    if (qFuzzyCompare(m_textWidth, width))
        return;
    m_textWidth = width;
    m_estimate.reset();
    emit layoutChanged();
}

double JournalCardViewModel::frameHeight() const
{
    if (m_measured)
        return textHeight();
    if (!m_estimate)
        m_estimate = JournalCardRules::estimatedTextHeight(m_fragment, m_textWidth);
    return JournalCardRules::textHeight(std::max(*m_estimate, m_height), m_expanded);
}

void JournalCardViewModel::setTagCount(int count)
{
    const std::optional<qsizetype> next = count < 0 ? std::nullopt : std::optional<qsizetype>(count);
    if (m_tagCount == next)
        return;
    m_tagCount = next;
    emit layoutChanged();
}

QString JournalCardViewModel::readMoreLabel() const
{
    if (m_hideButton)
        //% "Read less"
        return qtTrId("journalReadLess");
    return qtTrId("readMore");
}

void JournalCardViewModel::toggle()
{
    m_expanded = !m_expanded;
    m_showView = !m_showView;
    m_hideButton = !m_hideButton;
    emit toggled();
    emit layoutChanged();
}
