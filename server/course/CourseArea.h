#pragma once

#include "server/app/Area.h"
#include "server/app/Database.h"
#include "server/app/ListRows.h"
#include "server/kit/Exchange.h"
#include "server/kit/Router.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

class PageRepeat;

// The course catalogue: courses with their categories, levels, tags, instructors, prerequisites and
// learning-path links; units of learn items (content with materials, tests, assignments and dated
// sessions); and each learner's enrolments, completed items, watched times, test attempts,
// assignment submissions and achievements. Lists are pages in the platform's paged form; what a
// learner sees (team courses, progress, locks, open items) is worked out per request from the tables.
// The media the materials name are small files made on the fly under "/storage/course-media/".
// CourseSeed.cpp holds the tables and the seed, CourseQueries.cpp what a reply reads from them and
// CourseHandlers.cpp the routes; CourseRows.h what they share.
class CourseArea : public Area {
public:
    CourseArea(Database &database, const PageRepeat &repeat)
        : m_database(database), m_repeat(repeat), m_outlines(database), m_replies(database),
          m_listOrders(database), m_departments(database), m_learnerCounts(database),
          m_listed(database, 1024), m_courses(database, 1024), m_payloads(database, 4096)
    {
    }

    QString name() const override { return QStringLiteral("course"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;
    // The media host's port (0 while it is not listening): a material link under "/media-host/" is
    // written as that host's address.
    void setMediaHostPort(std::function<quint16()> port) { m_mediaHostPort = std::move(port); }

private:
    struct Viewer;
    struct CourseRow;

    ServerReply courses(const ServerRequest &request) const;
    ServerReply courseDetail(const ServerRequest &request) const;
    ServerReply coursePrimary(const ServerRequest &request) const;
    ServerReply trainings(const ServerRequest &request) const;
    ServerReply media(const ServerRequest &request) const;

    // Self-enrolment and leaving a course.
    void addEnrolmentRoutes(Router &router);
    ServerReply selfEnrol(const ServerRequest &request);
    ServerReply selfUnenrol(const ServerRequest &request);
    Viewer viewerOf(const ServerRequest &request) const;
    // The learn-item routes: watched times of a video, LinkedIn sharing and the generated large file.
    void addLearnRoutes(Router &router);
    ServerReply materialVisit(const ServerRequest &request) const;
    ServerReply linkedInShare(const ServerRequest &request) const;
    ServerReply generatedFile(const ServerRequest &request) const;

    // The lists' courses that `where` (over courseColumns as "v", bound by `values`: the viewer's
    // column values, then the filter's) selects: how many, and a page of them in `order`. A page sorts
    // and cuts the courses by the few columns `where` and `order` name and reads `columns` (every
    // column unless told) of the page's courses alone; its values are pageValues(), then the page's
    // LIMIT and OFFSET.
    qint64 countCourses(const QString &where, const QVariantList &values) const;
    static QString coursePage(const QString &where, const QString &order,
                              const QString &columns = QStringLiteral("*"));
    static QVariantList pageValues(const Viewer &viewer, const QVariantList &values);
    // The course as this learner may open it: nothing for an unknown course or another team's. The
    // course's own columns come from its kept part (courseParts()); the learner's enrolment is read.
    // Without `withEnrolment` the row is as if the learner were not enrolled: the caller reads the
    // enrolment itself (the detail, with the learner's other values).
    std::optional<CourseRow> visibleCourse(qint64 courseId, const Viewer &viewer,
                                           bool withEnrolment = true) const;
    // What a course's row and its prerequisites hold for every learner, read once per course until the
    // tables change; nothing when the read failed (the next request reads again).
    struct CourseParts;
    using CoursePartsRef = std::shared_ptr<const CourseParts>;
    CoursePartsRef courseParts(qint64 courseId) const;
    CoursePartsRef makeCourseParts(qint64 courseId) const;
    // The course of the route's {id}, as visibleCourse gives it; nothing without an id.
    std::optional<CourseRow> requestedCourse(const ServerRequest &request, const Viewer &viewer) const;
    // What a course's units, items and sessions send that is the same for every learner (CourseRows.h),
    // encoded once per course, origin and media host until the tables change.
    struct Outline;
    using OutlineRef = std::shared_ptr<const Outline>;
    OutlineRef outline(qint64 courseId, const QString &origin) const;
    OutlineRef makeOutline(qint64 courseId, const QString &origin) const;
    // The learner's part of a course's outline, read per request in one statement: completed items,
    // watched times, test attempts and assignment submissions; with `parts` (the detail) also the
    // learner's achievements in the course and their visits of its prerequisites.
    struct Progress;
    // With `enrolment`, the learner's enrolment in the course goes into that row (left as it is when
    // they are not enrolled).
    Progress progress(const CourseRow &course, const Outline &outline, const Viewer &viewer,
                      const CourseParts *parts = nullptr, CourseRow *enrolment = nullptr) const;
    // A stored JSON object (an attempt's, a submission's or an achievement's payload) in its wire
    // form, its addresses under `origin` unless that is empty; kept by text and origin until the
    // tables change.
    QByteArray storedPayload(const QVariant &payload, const QString &origin) const;
    QJsonObject instructor(qint64 id, const QString &origin) const;
    QJsonObject location(qint64 id) const;
    // The reply `make` gives for this request, or the same reply kept from an earlier request for the
    // same thing by the same learner while the tables are unchanged: the reads the app repeats (a
    // list refreshed, a detail reopened) cost one read of the rows.
    template <typename Make> ServerReply keptReply(const ServerRequest &request, Make &&make) const;
    QByteArray replyKey(const ServerRequest &request) const;
    // A read route whose replies are kept by request.
    Router::Route keptRoute(QString name, QString pattern,
                            ServerReply (CourseArea::*read)(const ServerRequest &) const);

    Database &m_database;
    const PageRepeat &m_repeat;
    std::function<quint16()> m_mediaHostPort;
    KeyedFromRows<OutlineRef> m_outlines;
    KeyedFromRows<ServerReply> m_replies;
    // The course list's courses in their order, by learner and selection, kept until the tables
    // change: a page is a slice of them and the count their number.
    ListRows::KeptOrders m_listOrders;
    // Each learner's team, by learner, kept until the tables change: every read of a course asks.
    KeyedFromRows<QVariant> m_departments;
    // Each learner's completed items by course and the courses whose mandatory prerequisites they
    // have not completed, by learner, kept until the tables change: a page of the course list reads
    // its rows without a count per row.
    struct LearnerCounts {
        QHash<qint64, qint64> done;
        QSet<qint64> prerequisitesOpen;
    };
    using LearnerCountsRef = std::shared_ptr<const LearnerCounts>;
    LearnerCountsRef learnerCounts(qint64 userId) const;
    KeyedFromRows<LearnerCountsRef> m_learnerCounts;
    // A course of the list as every learner gets it, by course and origin, kept until the tables
    // change: its members before the learner's, between them and after them, encoded.
    struct ListedCourse {
        QByteArray head;
        QByteArray middle;
        QByteArray tail;
        qint64 itemCount = 0;
        bool lockedByAdmin = false;
    };
    std::optional<ListedCourse> listedCourse(qint64 id, const QString &origin) const;
    // The statement of the course list's order for what selects (`where`) and sorts (`order`), made
    // once per `selection` (the two together): each is some thousand characters.
    QString listOrder(const QString &selection, const QString &where, const QString &order) const;
    mutable QMutex m_orderLock;
    mutable QHash<QString, QString> m_orderStatements;
    KeyedFromRows<std::optional<ListedCourse>> m_listed;
    KeyedFromRows<CoursePartsRef> m_courses;
    KeyedFromRows<QByteArray> m_payloads;
};
