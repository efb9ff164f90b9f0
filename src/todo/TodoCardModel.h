#pragma once

#include "todo/TodoData.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

class HTMLViewModel;

// What a to-do card shows of its item: the ring and icon, the texts of its info row, the course badge,
// the mandatory pill, the options mark and the learning-path chip. The overdue card and the upcoming
// card differ in a few rules; `isCompleted` is the card's own (a list of completed to-dos), while
// `filterCompleted` is the applied status filter. Dates are calendar days, the same in every zone.
struct TodoCard {
    enum class Badge { none, status, progress };

    QString ringColor;
    QString icon;
    QString dueText;
    QString startText;
    QString timeRange;
    // Event and session cards add the time range after the due day.
    bool showsTimes = false;
    Badge badge = Badge::none;
    QString statusKey;
    QString statusColor;
    qint64 progress = 0;
    bool showsDivider = false;
    bool showsDatePart = false;
    bool showsMandatory = false;
    bool showsOptions = false;
    bool showsChip = false;
    bool showsInfoRow = false;

    static TodoCard of(const TodoData &todo, bool upcoming, bool isCompleted, bool filterCompleted);
    static QString ringColorFor(const std::optional<qint64> &priority);
    static QString iconFor(ToDoTypes type);
};

// Where a title's HTML is parsed: once per title text, through HTMLViewModel (SafeTextDocument: no
// script, no picture, no resource loaded); the cards of every list share the result.
namespace TodoTitleCache {
HTMLViewModel *model(const QString &html);

// A title as a card's one-line text draws it. `plain`: the title's words as they stand, drawn as plain
// text (no link, no line break, nothing the styled text would read otherwise); else the styled text
// (RichTextLabels::todoTitleStyled: every character escaped, the link colour around linked words).
struct Face {
    QString text;
    bool plain = false;
    // Title, without markup, whitespace simplified (the card's accessible name).
    QString words;
};
// Worked out once per title and link colour; the cards share it.
const Face &face(const QString &html, const QColor &linkColor);
} // namespace TodoTitleCache

// One card's view of its item, for the card's QML.
class TodoCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // A TodoData (a section row's "record").
    Q_PROPERTY(QVariant todo READ todo WRITE setTodo NOTIFY todoChanged)
    Q_PROPERTY(bool upcoming READ upcoming WRITE setUpcoming NOTIFY inputsChanged)
    Q_PROPERTY(bool isCompleted READ isCompleted WRITE setIsCompleted NOTIFY inputsChanged)
    Q_PROPERTY(bool filterCompleted READ filterCompleted WRITE setFilterCompleted NOTIFY inputsChanged)

    Q_PROPERTY(int todoId READ todoIdInt NOTIFY todoChanged)
    Q_PROPERTY(QString type READ typeRaw NOTIFY todoChanged)
    Q_PROPERTY(bool isCourse READ isCourse NOTIFY todoChanged)
    // The title's rich text (safe HTML), once it is parsed; empty until then.
    Q_PROPERTY(QString titleHtml READ titleHtml NOTIFY titleChanged)
    // The title's words without markup.
    Q_PROPERTY(QString titleText READ titleText NOTIFY titleChanged)
    // The colour of the title's linked words.
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY inputsChanged)
    // The title as the card's text draws it, and whether as plain text (TodoTitleCache::Face).
    Q_PROPERTY(QString titleShown READ titleShown NOTIFY titleChanged)
    Q_PROPERTY(bool titleIsPlain READ titleIsPlain NOTIFY titleChanged)
    Q_PROPERTY(QString ringColor READ ringColor NOTIFY shownChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY shownChanged)
    Q_PROPERTY(QString dueText READ dueText NOTIFY shownChanged)
    Q_PROPERTY(QString timeRange READ timeRange NOTIFY shownChanged)
    Q_PROPERTY(bool showsTimes READ showsTimes NOTIFY shownChanged)
    // "none", "status" or "progress".
    Q_PROPERTY(QString badge READ badge NOTIFY shownChanged)
    Q_PROPERTY(QString statusKey READ statusKey NOTIFY shownChanged)
    Q_PROPERTY(QString statusColor READ statusColor NOTIFY shownChanged)
    // The colour asset of the course's badge: the status's, or the progress's.
    Q_PROPERTY(QString badgeColor READ badgeColor NOTIFY shownChanged)
    Q_PROPERTY(int progress READ progressInt NOTIFY shownChanged)
    Q_PROPERTY(bool showsDivider READ showsDivider NOTIFY shownChanged)
    Q_PROPERTY(bool showsDatePart READ showsDatePart NOTIFY shownChanged)
    // The due day and time range take a separator in a colour of its own (styled text); else the
    // line as plain text (`dateLine`).
    Q_PROPERTY(bool dateSeparated READ dateSeparated NOTIFY shownChanged)
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY shownChanged)
    Q_PROPERTY(bool showsMandatory READ showsMandatory NOTIFY shownChanged)
    Q_PROPERTY(bool showsOptions READ showsOptions NOTIFY shownChanged)
    Q_PROPERTY(bool showsChip READ showsChip NOTIFY shownChanged)
    Q_PROPERTY(bool showsInfoRow READ showsInfoRow NOTIFY shownChanged)
    Q_PROPERTY(QString chipText READ chipText NOTIFY todoChanged)
    Q_PROPERTY(int learningPathId READ learningPathIdInt NOTIFY todoChanged)
    Q_PROPERTY(bool hasLearningPath READ hasLearningPath NOTIFY todoChanged)
    // Title, kind and due day, translated.
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY shownChanged)

public:
    explicit TodoCardModel(QObject *parent = nullptr);

    QVariant todo() const { return QVariant::fromValue(m_todo); }
    void setTodo(const QVariant &todo);
    void setTodoData(const TodoData &todo);
    const TodoData &todoData() const { return m_todo; }
    bool upcoming() const { return m_upcoming; }
    void setUpcoming(bool upcoming);
    bool isCompleted() const { return m_isCompleted; }
    void setIsCompleted(bool completed);
    bool filterCompleted() const { return m_filterCompleted; }
    void setFilterCompleted(bool completed);
    QColor linkColor() const { return m_linkColor; }
    void setLinkColor(const QColor &color);

    qint64 todoId() const { return m_todo.id.value_or(0); }
    int todoIdInt() const { return int(todoId()); }
    QString typeRaw() const { return jsonRawValue(m_todo.type); }
    bool isCourse() const { return m_todo.type == ToDoTypes::course; }
    HTMLViewModel *titleModel() const;
    QString titleHtml() const;
    QString titleText() const;
    QString titleShown() const { return m_face.text; }
    bool titleIsPlain() const { return m_face.plain; }
    QString ringColor() const { return shown().ringColor; }
    QString icon() const { return shown().icon; }
    QString dueText() const { return shown().dueText; }
    QString timeRange() const { return shown().timeRange; }
    bool showsTimes() const { return shown().showsTimes; }
    QString badge() const;
    QString statusKey() const { return shown().statusKey; }
    QString statusColor() const { return shown().statusColor; }
    QString badgeColor() const;
    bool dateSeparated() const { return shown().showsTimes && !shown().dueText.isEmpty(); }
    QString dateLine() const;
    qint64 progress() const { return shown().progress; }
    int progressInt() const { return int(shown().progress); }
    bool showsDivider() const { return shown().showsDivider; }
    bool showsDatePart() const { return shown().showsDatePart; }
    bool showsMandatory() const { return shown().showsMandatory; }
    bool showsOptions() const { return shown().showsOptions; }
    bool showsChip() const { return shown().showsChip; }
    bool showsInfoRow() const { return shown().showsInfoRow; }
    QString chipText() const { return m_todo.learningPathName.value_or(QString()); }
    qint64 learningPathId() const { return m_todo.learningPathId.value_or(0); }
    int learningPathIdInt() const { return int(learningPathId()); }
    bool hasLearningPath() const { return m_todo.learningPathId.has_value(); }
    QString accessibleName() const;

signals:
    void todoChanged();
    void inputsChanged();
    void shownChanged();
    void titleChanged();

private:
    // The shown values are worked out when first read after a change: a card made in QML sets its
    // inputs one by one, and only the last of them counts.
    void update();
    const TodoCard &shown() const;
    void updateFace();

    TodoData m_todo;
    bool m_upcoming = false;
    bool m_isCompleted = false;
    bool m_filterCompleted = false;
    QColor m_linkColor{0x1a, 0x73, 0xe8};
    mutable TodoCard m_card;
    mutable bool m_cardStale = true;
    TodoTitleCache::Face m_face;
    QMetaObject::Connection m_titleConnection;
};
