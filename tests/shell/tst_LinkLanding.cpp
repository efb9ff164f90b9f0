#include "TestMain.h"
#include "app/ContentUnavailablePage.h"
#include "app/MainViewModel.h"
#include "app/UniversalLinkNavigation.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "course/Course.h"
#include "course/CourseDetailViewModel.h"
#include "ilt/ILTCourses.h"
#include "kit/Console.h"
#include "shell/HostState.h"
#include "shell/LinkLanding.h"
#include "state/AppState.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// What a link names (kind and id), which platform it came from, the share links composed for copying,
// and what the landing opens for each.
class TestLinkLanding : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

    static void storeWebSite(const std::optional<QString> &site)
    {
        if (site)
            SettingsStore::standard().setValue(StoredKeys::baseUrl(), *site);
        else
            SettingsStore::standard().remove(StoredKeys::baseUrl());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        SettingsStore::standard().setFolder(m_folder.path());
    }

    void init() { storeWebSite(QStringLiteral("https://learn.fjordline.example")); }

    void kindOfALink_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("fromFeedBack");
        const QString feedback = QStringLiteral("/home/feedback-assessment");
        QTest::newRow("instructor-led before course preview") << "/home/courses/ilt-course-preview"
                                                              << "preview=true&id=4"
                                                              << "iltCourse" << false;
        QTest::newRow("course preview") << "/home/courses/course-preview"
                                        << "preview=true&id=4"
                                        << "preview" << false;
        QTest::newRow("events before every other word") << "/home/learning-path/events"
                                                        << "id=1"
                                                        << "event" << false;
        QTest::newRow("snippet") << "/home/learning-snippets/browse"
                                 << "snippet=3"
                                 << "snippet" << false;
        QTest::newRow("learning path") << "/home/learning-path/browse/learning-path-dashboard"
                                       << "id=2"
                                       << "learningPath" << false;
        QTest::newRow("books") << "/home/books/browse/books-preview"
                               << "id=2"
                               << "books" << false;
        QTest::newRow("attendance") << "/session-attendance"
                                    << "id=2"
                                    << "attendance" << false;
        QTest::newRow("announcement whatever the query") << "/learning-home"
                                                         << "x=1"
                                                         << "announcement" << false;
        QTest::newRow("feedback, instructor-led") << feedback << "courseType=instructor_led&id=9"
                                                  << "iltCourse" << true;
        QTest::newRow("feedback, self-paced") << feedback << "courseType=self_paced&id=9"
                                              << "preview" << true;
        QTest::newRow("feedback, percent-encoded type") << feedback << "courseType=instructor%5Fled&id=9"
                                                        << "iltCourse" << true;
        QTest::newRow("feedback, type in another case") << feedback << "courseType=Self_Paced&id=9"
                                                        << "preview" << false;
        QTest::newRow("feedback, empty type") << feedback << "courseType=&id=9"
                                              << "preview" << false;
        QTest::newRow("feedback, no type") << feedback << "id=9"
                                           << "preview" << false;
        QTest::newRow("no word of the table") << "/home/profile"
                                              << "id=9"
                                              << "" << false;
        QTest::newRow("no URL from the path") << "/home/events browse"
                                              << "event=9"
                                              << "" << false;
        QTest::newRow("empty path") << ""
                                    << "id=9"
                                    << "" << false;
        QTest::newRow("words are case-sensitive") << "/home/Events/browse"
                                                  << "event=9"
                                                  << "" << false;
    }
    void kindOfALink()
    {
        QFETCH(QString, path);
        QFETCH(QString, query);
        QFETCH(QString, kind);
        QFETCH(bool, fromFeedBack);
        bool flag = false;
        QCOMPARE(LinkLanding::extractNavigationType(path, query, &flag), kind);
        QCOMPARE(flag, fromFeedBack);
    }

    void idOfALink_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<qint64>("id");
        QTest::newRow("after the id key") << "preview=true&id=7" << qint64(7);
        QTest::newRow("leftmost key wins") << "event=12&id=5" << qint64(12);
        QTest::newRow("a key without digits is passed over") << "event=abc&id=5" << qint64(5);
        QTest::newRow("key inside a word") << "eventid=5" << qint64(0);
        QTest::newRow("keys are case-sensitive") << "courseId=5" << qint64(0);
        QTest::newRow("leading zeros") << "x&id=0005" << qint64(5);
        QTest::newRow("announcement key") << "announcement=8" << qint64(8);
        QTest::newRow("largest 64-bit number") << "id=9223372036854775807" << qint64(9223372036854775807);
        QTest::newRow("one past the largest") << "id=9223372036854775808" << qint64(0);
        QTest::newRow("twenty digits") << "id=12345678901234567890" << qint64(0);
        QTest::newRow("digits outside 0 to 9") << QStringLiteral("id=\u0665\u0666") << qint64(0);
        QTest::newRow("a run mixing both kinds of digits") << QStringLiteral("id=5\u0665") << qint64(0);
        QTest::newRow("no key") << "preview=true" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
    }
    void idOfALink()
    {
        QFETCH(QString, query);
        QFETCH(qint64, id);
        QCOMPARE(LinkLanding::extractNavigationID(query, LinkLanding::standardKeys()), id);
    }

    void idKeysAreTheCallersAndTheirOrderDoesNotMatter()
    {
        QCOMPARE(LinkLanding::extractNavigationID(QStringLiteral("event=12&id=5"),
                                                  {QStringLiteral("id"), QStringLiteral("event")}),
                 qint64(12));
        QCOMPARE(LinkLanding::extractNavigationID(QStringLiteral("book=3&id=5"), {QStringLiteral("book")}),
                 qint64(3));
    }

    void shareLink_data()
    {
        QTest::addColumn<std::optional<QString>>("site");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("link");
        const std::optional<QString> site = QStringLiteral("https://learn.fjordline.example");
        QTest::newRow("event") << site << qint64(12) << "event"
                               << "https://learn.fjordline.example/home/events/browse?event=12";
        QTest::newRow("site ending in a slash")
            << std::optional<QString>(QStringLiteral("https://learn.fjordline.example/")) << qint64(12)
            << "event"
            << "https://learn.fjordline.example//home/events/browse?event=12";
        // Nothing to copy: a bare path opens nowhere.
        QTest::newRow("no site stored") << std::optional<QString>() << qint64(12) << "event"
                                        << "";
        QTest::newRow("an empty site stored") << std::optional<QString>(QString()) << qint64(12) << "event"
                                              << "";
        QTest::newRow("negative id") << site << qint64(-3) << "books"
                                     << "https://learn.fjordline.example/home/books/browse/"
                                        "books-preview?preview=true&id=-3";
        QTest::newRow("a landing kind is no share kind") << site << qint64(12) << "preview"
                                                         << "";
        QTest::newRow("trailing space") << site << qint64(12) << "course "
                                        << "";
        QTest::newRow("kinds are case-sensitive") << site << qint64(12) << "Event"
                                                  << "";
    }
    void shareLink()
    {
        QFETCH(std::optional<QString>, site);
        QFETCH(qint64, id);
        QFETCH(QString, type);
        QFETCH(QString, link);
        storeWebSite(site);
        QCOMPARE(LinkLanding::copyLinkBaseUrl(id, type), link);
    }

    // Each share link, opened as a link, lands on its kind with the id it was composed with.
    void shareLinksRoundTrip_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<ScreenKind>("screen");
        QTest::addColumn<QString>("idArgument");
        QTest::newRow("snippet") << "snippet" << ScreenKind::universalSnippet << "snippetId";
        QTest::newRow("event") << "event" << ScreenKind::eventPreview << "eventId";
        QTest::newRow("course") << "course" << ScreenKind::selfPacedMain << "selfPacedCourse";
        QTest::newRow("learning path") << "learningPath" << ScreenKind::learningPathData << "learningPathId";
        QTest::newRow("books") << "books" << ScreenKind::booksDetailsMain << "bookId";
        QTest::newRow("instructor-led course") << "iltCourse" << ScreenKind::iltMain << "iltCourse";
    }
    void shareLinksRoundTrip()
    {
        QFETCH(QString, type);
        QFETCH(ScreenKind, screen);
        QFETCH(QString, idArgument);
        const QString link = LinkLanding::copyLinkBaseUrl(4711, type);
        const std::optional<UniversalLinkNavigation::Split> split =
            UniversalLinkNavigation::split(QUrl(link));
        QVERIFY(split);
        UniversalLinkNavigation holder;
        holder.apply(*split);
        QCOMPARE(holder.base(), QStringLiteral("https://learn.fjordline.example"));
        const std::optional<LinkLanding::Destination> landed =
            LinkLanding::destination(holder.path(), holder.query(), holder.base());
        QVERIFY(landed);
        QCOMPARE(landed->kind, screen);
        QCOMPARE(landed->id, qint64(4711));
        QCOMPARE(landed->unavailablePage, -1);
        const QVariant id = landed->arguments.value(idArgument);
        if (id.canConvert<Course>())
            QCOMPARE(id.value<Course>().id, qint64(4711));
        else if (id.canConvert<ILTCourses>())
            QCOMPARE(id.value<ILTCourses>().id, qint64(4711));
        else
            QCOMPARE(id.toLongLong(), qint64(4711));
    }

    void copyLinkHost_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("host");
        QTest::newRow("scheme, host and port")
            << "https://learn.fjordline.example:8443/home/events/browse?event=3"
            << "https://learn.fjordline.example:8443/brantholm";
        QTest::newRow("first link in a text") << "open http://a.example/x then https://b.example/y"
                                              << "http://a.example/brantholm";
        QTest::newRow("a bare path") << "/home/events/browse"
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no link at all") << "learn.fjordline.example"
                                        << "";
    }
    void copyLinkHost()
    {
        QFETCH(QString, text);
        QFETCH(QString, host);
        QCOMPARE(LinkLanding::extractCopyLinkHost(text), host);
    }

    // The copy-link host is compared with the stored web site by host and port, as hosts from
    // outside are.
    void anotherPlatformsLink_data()
    {
        QTest::addColumn<QString>("copyLinkHost");
        QTest::addColumn<std::optional<QString>>("site");
        QTest::addColumn<bool>("foreign");
        const std::optional<QString> site = QStringLiteral("https://learn.fjordline.example/brantholm");
        const QString ours = QStringLiteral("https://learn.fjordline.example/brantholm");
        QTest::newRow("same site") << ours << site << false;
        QTest::newRow("site without a path")
            << ours << std::optional<QString>(QStringLiteral("https://learn.fjordline.example/")) << false;
        QTest::newRow("site without a scheme")
            << ours << std::optional<QString>(QStringLiteral("learn.fjordline.example")) << false;
        QTest::newRow("host in capitals") << "https://LEARN.fjordline.example/brantholm" << site << false;
        QTest::newRow("the default port written out")
            << "https://learn.fjordline.example:443/brantholm" << site << false;
        QTest::newRow("another host") << "https://learn.other.example/brantholm" << site << true;
        QTest::newRow("another port") << "https://learn.fjordline.example:8443/brantholm" << site << true;
        QTest::newRow("a longer host")
            << "https://learn.fjordline.example.evil.example/brantholm" << site << true;
        QTest::newRow("no site stored") << ours << std::optional<QString>() << true;
        QTest::newRow("no copy-link host") << "" << site << false;
    }
    void anotherPlatformsLink()
    {
        QFETCH(QString, copyLinkHost);
        QFETCH(std::optional<QString>, site);
        QFETCH(bool, foreign);
        storeWebSite(site);
        QCOMPARE(LinkLanding::isForeignCopyLinkHost(copyLinkHost), foreign);
    }

    // The kinds that take a copy-link host show their deleted page for another platform's link; the
    // others open as usual.
    void anotherPlatformsLinkShowsTheDeletedPage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("page");
        QTest::newRow("event") << "/home/events/browse" << int(ContentUnavailablePage::ErrorDeletedEvent);
        QTest::newRow("snippet") << "/home/learning-snippets/browse"
                                 << int(ContentUnavailablePage::ErrorDeletedSnippet);
        QTest::newRow("learning path")
            << "/home/learning-path/browse" << int(ContentUnavailablePage::ErrorDeletedLearningPath);
        QTest::newRow("books") << "/home/books/browse" << int(ContentUnavailablePage::ErrorDeletedBook);
        QTest::newRow("instructor-led course")
            << "/home/courses/ilt-course-preview" << int(ContentUnavailablePage::ErrorDeletedCourse);
        QTest::newRow("course takes no host") << "/home/courses/course-preview" << -1;
        QTest::newRow("announcement takes no host") << "/learning-home" << -1;
    }
    void anotherPlatformsLinkShowsTheDeletedPage()
    {
        QFETCH(QString, path);
        QFETCH(int, page);
        const std::optional<LinkLanding::Destination> landed = LinkLanding::destination(
            path, QStringLiteral("id=3"), QStringLiteral("https://learn.other.example"));
        QVERIFY(landed);
        QCOMPARE(landed->unavailablePage, page);
        const std::optional<LinkLanding::Destination> own = LinkLanding::destination(
            path, QStringLiteral("id=3"), QStringLiteral("https://learn.fjordline.example"));
        QCOMPARE(own->unavailablePage, -1);
    }

    void destinationArguments_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<ScreenKind>("screen");
        QTest::addColumn<QVariantMap>("arguments");
        const QString host = QStringLiteral("https://learn.fjordline.example/brantholm");
        QTest::newRow("event") << "/home/events/browse" << ScreenKind::eventPreview
                               << QVariantMap{{"eventId", 6}, {"copyLinkHost", host}};
        QTest::newRow("learning path") << "/home/learning-path/browse" << ScreenKind::learningPathData
                                       << QVariantMap{{"learningPathId", 6},
                                                      {"copyLinkHost", host},
                                                      {"fromTodo", false},
                                                      {"backBoolHome", false}};
        QTest::newRow("books") << "/home/books/browse" << ScreenKind::booksDetailsMain
                               << QVariantMap{{"bookId", 6}, {"copyLinkHost", host}, {"initHasRun", false}};
        QTest::newRow("attendance") << "/session-attendance" << ScreenKind::attendanceMain
                                    << QVariantMap{{"sectionId", 6}};
        QTest::newRow("announcement")
            << "/learning-home" << ScreenKind::announcementsDatailsMain << QVariantMap{{"announcementId", 6}};
    }
    void destinationArguments()
    {
        QFETCH(QString, path);
        QFETCH(ScreenKind, screen);
        QFETCH(QVariantMap, arguments);
        const std::optional<LinkLanding::Destination> landed = LinkLanding::destination(
            path, QStringLiteral("id=6"), QStringLiteral("https://learn.fjordline.example"));
        QVERIFY(landed);
        QCOMPARE(landed->kind, screen);
        QCOMPARE(landed->arguments.keys(), arguments.keys());
        for (auto it = arguments.cbegin(); it != arguments.cend(); ++it)
            QCOMPARE(landed->arguments.value(it.key()).toString(), it.value().toString());
    }

    void courseLinkOpensAPlaceholderOfItsId()
    {
        const std::optional<LinkLanding::Destination> landed = LinkLanding::destination(
            QStringLiteral("/home/courses/course-preview"), QStringLiteral("preview=true&id=4"), QString());
        QVERIFY(landed);
        const Course course = landed->arguments.value(QStringLiteral("selfPacedCourse")).value<Course>();
        QCOMPARE(course.id, qint64(4));
        QVERIFY(course.name.isEmpty());
        QCOMPARE(course.accessRight, AccessRight::open);
        QVERIFY(course.isPublished);
        QVERIFY(course.newStatus);
        QCOMPARE(course.isCompleted, std::optional<bool>(false));
        QCOMPARE(course.isLockedCourse, std::optional<bool>(false));
        QCOMPARE(course.type, CourseType::instructorLed);
        QVERIFY(!course.isArchived);
        QVERIFY(!course.progress);
        QVERIFY(!course.imageUrl);
    }

    // The landing object: the instructor-led course gets the host's own course view model, a feedback
    // link sets the host's flag, and a link that names nothing is dropped.
    void instructorLedFeedbackLinkUsesTheHostsObjects()
    {
        UniversalLinkNavigation links;
        HostState state(800);
        CourseDetailViewModel course(Course::sample());
        LinkLanding landing;
        landing.setHostState(&state);
        landing.setCourseViewModel(&course);
        landing.setLinkNavigation(&links);
        QCOMPARE(landing.kind(), -1);
        links.setQuery(QStringLiteral("courseType=instructor_led&id=9"));
        links.setPath(QStringLiteral("/home/feedback-assessment"));
        QCOMPARE(landing.kind(), int(ScreenKind::iltMain));
        QCOMPARE(landing.identifier(), QStringLiteral("9"));
        QVERIFY(state.isFromFeedBack());
        QCOMPARE(landing.arguments().value(QStringLiteral("viewModel")).value<QObject *>(), &course);
        QCOMPARE(landing.arguments().value(QStringLiteral("isFromFeedBack")).toBool(), true);
        QCOMPARE(landing.arguments().value(QStringLiteral("iltCourse")).value<ILTCourses>().id, qint64(9));
    }

    void aLinkNamingNothingIsDropped()
    {
        QStringList lines;
        Console::setSink([&lines](const QString &line) { lines << line; });
        AppState::shared().setFromCopyLink(true);
        UniversalLinkNavigation links;
        links.setBase(QStringLiteral("https://learn.fjordline.example"));
        links.setQuery(QStringLiteral("id=3"));
        links.setPath(QStringLiteral("/home/profile"));
        LinkLanding landing;
        landing.setLinkNavigation(&links);
        QCOMPARE(landing.kind(), -1);
        QTRY_COMPARE(links.path(), QString());
        QCOMPARE(links.query(), QString());
        QCOMPARE(links.base(), QString());
        QVERIFY(!AppState::shared().fromCopyLink());
        QVERIFY(lines.contains(QStringLiteral("no universal parameter")));
        Console::setSink({});
    }
};

VELMORA_TEST_MAIN(TestLinkLanding)
#include "tst_LinkLanding.moc"
