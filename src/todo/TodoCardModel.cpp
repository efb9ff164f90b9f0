#include "todo/TodoCardModel.h"

#include "base/LocalizationManager.h"
#include "todo/TodoTexts.h"
#include "ui/HTMLViewModel.h"
#include "ui/SafeTextDocument.h"

#include <QCoreApplication>
#include <QHash>

TodoCard TodoCard::of(const TodoData &todo, bool upcoming, bool isCompleted, bool filterCompleted)
{
    TodoCard card;
    card.ringColor = ringColorFor(todo.priority);
    card.icon = iconFor(todo.type);
    card.dueText = TodoTexts::formattedDate(todo);
    card.startText = TodoTexts::todoStartTimeUpdated(todo);
    card.timeRange = card.startText + QStringLiteral(" - ") + TodoTexts::todoEndTimeUpdated(todo);
    // A dated kind without a start time shows its day alone, not a lone " - ".
    card.showsTimes =
        (todo.type == ToDoTypes::event || todo.type == ToDoTypes::session) && !card.startText.isEmpty();
    const bool mandatory = todo.isMandatory.value_or(false);
    const bool hasDue = !card.dueText.isEmpty();
    const bool hasStart = !card.startText.isEmpty();

    if (todo.type == ToDoTypes::course) {
        const std::optional<qint64> &progress = todo.courseProgress;
        if (progress == 100) {
            if (!upcoming) {
                card.badge = Badge::status;
                card.statusKey = QStringLiteral("completed");
                card.statusColor = QStringLiteral("priorityLow");
            }
        } else if (progress == 0) {
            card.badge = Badge::status;
            card.statusKey = QStringLiteral("yetToStart");
            card.statusColor = QStringLiteral("priorityHigh");
        } else {
            card.badge = Badge::progress;
            card.progress = progress.value_or(0);
        }
        if (card.badge != Badge::none)
            card.showsDivider = upcoming ? mandatory || (hasDue && !isCompleted) || hasStart
                                         : mandatory || hasDue || hasStart;
    }
    card.showsDatePart = (hasDue || hasStart) && !(upcoming && isCompleted);
    card.showsMandatory = mandatory && todo.type != ToDoTypes::event && (upcoming || !filterCompleted);
    card.showsOptions = (todo.type == ToDoTypes::course || todo.type == ToDoTypes::activity) &&
                        todo.isAssignedByLoggedInUser.value_or(false) && !todo.learningPathId &&
                        !filterCompleted;
    card.showsChip = todo.learningPathId.has_value() && todo.learningPathName.has_value();
    if (upcoming) {
        const bool negative = todo.courseProgress && *todo.courseProgress < 0;
        card.showsInfoRow = !(negative && !mandatory && !hasDue && !hasStart);
    } else {
        card.showsInfoRow = todo.courseProgress == 0 || mandatory || hasDue || hasStart;
    }
    return card;
}

QString TodoCard::ringColorFor(const std::optional<qint64> &priority)
{
    return priorityRingColor(priority);
}

QString TodoCard::iconFor(ToDoTypes type)
{
    switch (type) {
    case ToDoTypes::all:
    case ToDoTypes::activity:
        return QStringLiteral("todoActivity");
    case ToDoTypes::course:
        return QStringLiteral("todoCourse");
    case ToDoTypes::snippet:
        return QStringLiteral("todoSnippet");
    case ToDoTypes::event:
        return QStringLiteral("todoEvent");
    case ToDoTypes::session:
        return QStringLiteral("todoSession");
    case ToDoTypes::assignement:
        return QStringLiteral("todoAsssignment");
    }
    return QStringLiteral("todoActivity");
}

namespace TodoTitleCache {

namespace {

// Past this many distinct titles the oldest half goes; a card holding one keeps its own pointer
// guarded (QPointer in QML bindings is not needed: the models are only dropped between lists).
constexpr qsizetype maximumTitles = 4000;

QObject &owner()
{
    static QObject *object = [] {
        auto *made = new QObject;
        if (QCoreApplication *app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, made, &QObject::deleteLater);
        return made;
    }();
    return *object;
}

QHash<QString, HTMLViewModel *> &models()
{
    static QHash<QString, HTMLViewModel *> cache;
    return cache;
}

} // namespace

HTMLViewModel *model(const QString &html)
{
    QHash<QString, HTMLViewModel *> &cache = models();
    if (HTMLViewModel *found = cache.value(html))
        return found;
    if (cache.size() >= maximumTitles) {
        // Titles are small; a list this long is not held by any card any more once it is replaced.
        for (HTMLViewModel *old : std::as_const(cache))
            old->deleteLater();
        cache.clear();
    }
    auto *made = new HTMLViewModel(&owner());
    QObject::connect(made, &QObject::destroyed, &owner(), [html, made] {
        if (models().value(html) == made)
            models().remove(html);
    });
    // Published at once, so that a card's first frame already shows its title.
    made->parseHTMLNow(html);
    cache.insert(html, made);
    return made;
}

} // namespace TodoTitleCache

namespace {

// The kind's tab title key ("assignement" so spelt).
const char *kindKey(ToDoTypes type)
{
    switch (type) {
    case ToDoTypes::all:
    case ToDoTypes::activity:
        return "activity";
    case ToDoTypes::course:
        return "course";
    case ToDoTypes::snippet:
        return "snippet";
    case ToDoTypes::event:
        return "event";
    case ToDoTypes::session:
        return "session";
    case ToDoTypes::assignement:
        return "assignement";
    }
    return "activity";
}

} // namespace

TodoCardModel::TodoCardModel(QObject *parent) : QObject(parent)
{
    m_titleConnection =
        connect(titleModel(), &HTMLViewModel::attributedStringChanged, this, &TodoCardModel::titleChanged);
    // The due day and times are written in the app's language.
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &TodoCardModel::update);
    update();
}

void TodoCardModel::setTodo(const QVariant &todo)
{
    if (!todo.canConvert<TodoData>())
        return;
    setTodoData(todo.value<TodoData>());
}

void TodoCardModel::setTodoData(const TodoData &todo)
{
    if (todo == m_todo)
        return;
    const bool titleMoved = todo.title != m_todo.title || !m_titleConnection;
    m_todo = todo;
    if (titleMoved) {
        disconnect(m_titleConnection);
        m_titleConnection = connect(titleModel(), &HTMLViewModel::attributedStringChanged, this,
                                    &TodoCardModel::titleChanged);
    }
    emit todoChanged();
    if (titleMoved)
        emit titleChanged();
    update();
}

void TodoCardModel::setUpcoming(bool upcoming)
{
    if (m_upcoming == upcoming)
        return;
    m_upcoming = upcoming;
    emit inputsChanged();
    update();
}

void TodoCardModel::setIsCompleted(bool completed)
{
    if (m_isCompleted == completed)
        return;
    m_isCompleted = completed;
    emit inputsChanged();
    update();
}

void TodoCardModel::setFilterCompleted(bool completed)
{
    if (m_filterCompleted == completed)
        return;
    m_filterCompleted = completed;
    emit inputsChanged();
    update();
}

HTMLViewModel *TodoCardModel::titleModel() const
{
    return TodoTitleCache::model(m_todo.title.value_or(QString()));
}

QString TodoCardModel::titleHtml() const
{
    return titleModel()->attributedStringHtml();
}

QString TodoCardModel::titleText() const
{
    return titleModel()->plainText();
}

QString TodoCardModel::badge() const
{
    switch (m_card.badge) {
    case TodoCard::Badge::status:
        return QStringLiteral("status");
    case TodoCard::Badge::progress:
        return QStringLiteral("progress");
    case TodoCard::Badge::none:
        break;
    }
    return QStringLiteral("none");
}

QString TodoCardModel::accessibleName() const
{
    const QString title = htmlPlainText(m_todo.title.value_or(QString()));
    const QString kind = qtTrId(kindKey(m_todo.type));
    if (m_card.dueText.isEmpty())
        //% "%1, %2, no due date"
        return qtTrId("todoCardAccessibleNameNoDue").arg(title, kind);
    //% "%1, %2, due %3"
    return qtTrId("todoCardAccessibleName").arg(title, kind, m_card.dueText);
}

void TodoCardModel::update()
{
    m_card = TodoCard::of(m_todo, m_upcoming, m_isCompleted, m_filterCompleted);
    emit shownChanged();
}
