#include "todo/TodoCardModel.h"

#include "base/LocalizationManager.h"
#include "todo/TodoTexts.h"
#include "ui/ColorCatalogue.h"
#include "ui/HTMLViewModel.h"
#include "ui/RichTextLabels.h"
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

namespace {

struct KeptFace {
    QRgb linkColor = 0;
    Face face;
};

QHash<QString, KeptFace> &faces()
{
    static QHash<QString, KeptFace> kept;
    return kept;
}

// The styled text's characters as they stand: todoTitleStyled escapes exactly these.
QString unescaped(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// Words a plain text draws as the styled text does: single spaces between them, no other spacing.
bool plainSpacing(const QString &words)
{
    if (words.startsWith(QLatin1Char(' ')) || words.endsWith(QLatin1Char(' ')) ||
        words.contains(QLatin1String("  ")))
        return false;
    return std::none_of(words.begin(), words.end(),
                        [](QChar c) { return c != QLatin1Char(' ') && c.isSpace(); });
}

} // namespace

const Face &face(const QString &html, const QColor &linkColor)
{
    QHash<QString, KeptFace> &kept = faces();
    const auto found = kept.constFind(html);
    if (found != kept.constEnd() && found->linkColor == linkColor.rgba())
        return found->face;
    if (kept.size() >= maximumTitles)
        kept.clear();
    KeptFace made;
    made.linkColor = linkColor.rgba();
    made.face.text = RichTextLabels::todoTitleStyled(model(html)->attributedStringHtml(), linkColor);
    if (!made.face.text.contains(QLatin1Char('<'))) {
        const QString words = unescaped(made.face.text);
        if (plainSpacing(words)) {
            made.face.text = words;
            made.face.plain = true;
        }
    }
    made.face.words = htmlPlainText(html);
    return kept.insert(html, made)->face;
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

TodoCardModel::TodoCardModel(QObject *parent)
    : QObject(parent), m_linkColor(ColorCatalogue::asset(QStringLiteral("linkColor"), ColorScheme::light)
                                       .value_or(ColorCatalogue::fallbackLinkColor()))
{
    m_titleConnection = connect(titleModel(), &HTMLViewModel::attributedStringChanged, this, [this] {
        updateFace();
        emit titleChanged();
    });
    // The due day and times are written in the app's language.
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &TodoCardModel::update);
    updateFace();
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
        m_titleConnection = connect(titleModel(), &HTMLViewModel::attributedStringChanged, this, [this] {
            updateFace();
            emit titleChanged();
        });
        updateFace();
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

void TodoCardModel::setLinkColor(const QColor &color)
{
    if (m_linkColor == color)
        return;
    m_linkColor = color;
    emit inputsChanged();
    updateFace();
    emit titleChanged();
}

void TodoCardModel::updateFace()
{
    m_face = TodoTitleCache::face(m_todo.title.value_or(QString()), m_linkColor);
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
    switch (shown().badge) {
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
    const QString &title = m_face.words;
    const QString kind = qtTrId(kindKey(m_todo.type));
    const QString &due = shown().dueText;
    if (due.isEmpty())
        //% "%1, %2, no due date"
        return qtTrId("todoCardAccessibleNameNoDue").arg(title, kind);
    //% "%1, %2, due %3"
    return qtTrId("todoCardAccessibleName").arg(title, kind, due);
}

void TodoCardModel::update()
{
    m_cardStale = true;
    emit shownChanged();
}

const TodoCard &TodoCardModel::shown() const
{
    if (m_cardStale) {
        m_card = TodoCard::of(m_todo, m_upcoming, m_isCompleted, m_filterCompleted);
        m_cardStale = false;
    }
    return m_card;
}

QString TodoCardModel::badgeColor() const
{
    const TodoCard &card = shown();
    if (card.badge == TodoCard::Badge::progress)
        return QStringLiteral("priorityMedium");
    return card.statusColor.isEmpty() ? QStringLiteral("priorityHigh") : card.statusColor;
}

QString TodoCardModel::dateLine() const
{
    const TodoCard &card = shown();
    return card.showsTimes ? card.dueText + card.timeRange : card.dueText;
}
