#pragma once

#include "server/app/Area.h"
#include "server/app/Database.h"
#include "server/app/ListRows.h"
#include "server/kit/Exchange.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QVariant>

#include <optional>

class PageRepeat;

// Learners' to-dos of every kind (learning activities, courses, snippets, events, session and
// assignment items), with who assigned them, their knowledge areas, materials and reopen state, and
// the learning-path items a learner marks as done. Due dates are written relative to the day the
// database is built, so overdue and upcoming to-dos are never empty. The open list is grouped into
// overdue and upcoming; the completed list comes in pages of the platform's paged form.
// TodoSeed.cpp holds the tables and the seed, TodoQueries.cpp what a reply reads from them and
// TodoHandlers.cpp the routes; TodoRows.h what they share.
class TodoArea : public Area {
public:
    TodoArea(Database &database, const PageRepeat &repeat)
        : m_database(database), m_repeat(repeat), m_openLists(database), m_completedOrders(database)
    {
    }

    QString name() const override { return QStringLiteral("todo"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;

    // Completed to-dos per page.
    static constexpr qint64 perPage = 10;

    struct ListFilter;
    struct Selection;

    // An item given to colleagues as to-dos: one to-do per learner, assigned by `assigner`, of `type`
    // with its kind's `fields`, the item's title, the note, priority, due day ("" for none) and flags.
    struct Assigned {
        QString type;
        QString title;
        QJsonObject fields;
        QList<qint64> learners;
        qint64 assigner = 0;
        QString note;
        QVariant priority;
        QString dueDate;
        bool mandatory = false;
        bool deadlineMandatory = false;
    };
    static bool addAssigned(const Database &database, const Assigned &assigned);

private:
    ServerReply list(const ServerRequest &request) const;
    ServerReply details(const ServerRequest &request) const;
    ServerReply itemPreview(const ServerRequest &request) const;
    ServerReply markTodo(const ServerRequest &request);
    ServerReply markItem(const ServerRequest &request);
    ServerReply deleteTodo(const ServerRequest &request);
    ServerReply knowledgeAreas(const ServerRequest &request) const;
    ServerReply courses(const ServerRequest &request) const;
    ServerReply assigners(const ServerRequest &request) const;
    ServerReply addTodo(const ServerRequest &request);
    ServerReply assignCourse(const QJsonObject &fields, qint64 assigner);
    ServerReply editTodo(const ServerRequest &request);
    ServerReply reopenTodo(const ServerRequest &request);
    ServerReply reopenItem(const ServerRequest &request);

    // The learner's to-dos the filter picks; the open ones grouped into overdue and upcoming, and a
    // page of the completed ones in the platform's paged form.
    static Selection selection(const ListFilter &filter, qint64 viewer);
    ServerReply openTodos(const Selection &selection) const;
    ServerReply completedPage(const Selection &selection, const ListRows::Paging &paging,
                              const ServerRequest &request) const;
    // Each list row is kept in its to-do's row as the lists send it, made again by every change to
    // the to-do (its fields, due day, assigners): a list is its kept rows in turn. For the to-dos
    // `where` (over rowColumns' "t") picks, or the one of `id`.
    static bool storeListRows(const Database &database, const QString &where, const QVariantList &values,
                              QString *error = nullptr);
    bool storeListRow(qint64 id) const;

    // The reason an activity or course to-do's fields are refused, or nothing when they are sound.
    std::optional<QString> refusal(const QJsonObject &fields, qint64 viewer) const;
    // Whether an activity's one assigner is the learner (they made it for themselves); any other kind
    // of to-do counts as theirs.
    bool madeBy(qint64 id, qint64 viewer) const;
    // Whether the learner already has as many open to-dos as the seed allows.
    bool tooManyOpen(qint64 viewer) const;
    QString learnerName(qint64 viewer) const;

    // The to-do as its list row shows it; nothing for another learner's or an unknown one.
    std::optional<QJsonObject> row(qint64 id, qint64 viewer) const;
    QJsonArray knowledgeAreaRows(const QJsonArray &ids, qint64 learningActivityId) const;
    QJsonObject itemReply(qint64 id, qint64 viewer, const QString &origin) const;

    // What an open list's reply depends on besides the tables: who asks, where, and the query.
    static QByteArray openListKey(const ServerRequest &request);

    Database &m_database;
    const PageRepeat &m_repeat;
    // The open lists' replies, kept by request until the tables change (a to-do added, marked,
    // edited, reopened or deleted): the app reads the whole list again after each change it makes.
    KeyedFromRows<ServerReply> m_openLists;
    // The completed lists' to-dos in their order, by selection, kept until the tables change: a page
    // is a slice of them and the count their number, so neither walks the to-dos before the page.
    ListRows::KeptOrders m_completedOrders;
    // Past this many open to-dos a reopen is refused with "ERR_MANY_TODO".
    qint64 m_openTodoLimit = 1000;
};
