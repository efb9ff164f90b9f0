// The filter option loaders end to end against the demo server's seeded learners: Ana's full lists
// in both editions, Ravi's nine course tags, Lucía's empty lists, Jonas's replies with both payloads,
// Mei's wrongly typed and payload-less replies, a refusal that survives the refresh, and a dropped
// connection followed by a load that succeeds.

#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"

#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "course/CoursesViewModel.h"
#include "filter/CourseFilterViewModel.h"
#include "filter/EventFilterViewModel.h"
#include "filter/FilterKeys.h"
#include "filter/SnippetFilterViewModel.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

namespace {

QStringList tagTexts(const FilterOptionsLoader &loader)
{
    QStringList texts;
    for (const BrowseFilterTagsData &tag :
         loader.fullBrowseFilterTagsData().value_or(QList<BrowseFilterTagsData>()))
        texts.append(tag.tag.value_or(QString()));
    return texts;
}

} // namespace

class tst_FilterOptionsEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;

    bool signedOut() const { return !Auth::user() && KeychainViewModel::sharedInstance().showAlert(); }

    // Signs the seeded learner in and makes them the app's signed-in user.
    bool signInAs(const QString &email)
    {
        const QString token = m_server.signIn(email);
        if (token.isEmpty())
            return false;
        User user = DemoAppFixture::learner();
        user.email = email;
        user.token = token;
        Auth::setUser(user);
        return true;
    }

    // Every request of the three loaders, waited for.
    struct All {
        CourseFilterViewModel course;
        EventFilterViewModel event;
        SnippetFilterViewModel snippet;
        std::unique_ptr<QSignalSpy> usersArrived;

        bool load()
        {
            usersArrived = std::make_unique<QSignalSpy>(&snippet, &SnippetFilterViewModel::snippetApiSuccess);
            course.getCourseCategoryAndLevel();
            course.getCourseTags();
            event.getEventTags();
            snippet.getPostedUsers();
            snippet.getSnippetTags();
            return QTest::qWaitFor(
                       [&] { return !course.isLoading() && !event.isLoading() && !snippet.isLoading(); },
                       replyTimeoutMs) &&
                   waitUntilRequestsEnd(replyTimeoutMs);
        }
    };

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
    }

    void cleanup()
    {
        AppState::shared().setIsBrantholmStandalone(true);
        m_app.endTest();
    }

    void everyOptionLoadsForBothEditions_data()
    {
        QTest::addColumn<bool>("standalone");
        QTest::newRow("standalone") << true;
        QTest::newRow("platform") << false;
    }

    void everyOptionLoadsForBothEditions()
    {
        QFETCH(bool, standalone);
        AppState::shared().setIsBrantholmStandalone(standalone);
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_server.clearRequests());
        All all;
        QVERIFY(all.load());
        QCOMPARE(all.course.viewStateCase(), ViewStateCase::success);
        QCOMPARE(all.course.categoryAndLevelsData()->categories->size(), 12);
        QCOMPARE(all.course.categoryAndLevelsData()->courselevels->size(), 3);
        QCOMPARE(all.course.tagsViewStateCase(), ViewStateCase::success);
        // The tags whole, the platform's hard characters and Hindi included.
        const QStringList course = tagTexts(all.course);
        QCOMPARE(course.size(), 15);
        for (const char *tag : {"data & reporting", "c++", "key=value", "#release", "ci/cd", "C&C++"})
            QVERIFY2(course.contains(QString::fromUtf8(tag)), tag);
        QVERIFY(course.contains(QStringLiteral("ग्राहक सेवा")));
        QVERIFY(tagTexts(all.event).contains(QStringLiteral("team + partners")));
        QCOMPARE(all.snippet.tagsViewStateCase(), ViewStateCase::success);
        QCOMPARE(all.snippet.userViewStateCase(), ViewStateCase::success);
        QCOMPARE(all.snippet.userList().size(), 30);
        QStringList names;
        for (const SnippetPostedUsersData &user : all.snippet.userList())
            names.append(user.name.value_or(QString()));
        QVERIFY(names.contains(QStringLiteral("José Álvarez")));
        QVERIFY(names.contains(QStringLiteral("Ångström Lind")));
        QVERIFY(names.contains(QStringLiteral("आरव शर्मा")));
        QCOMPARE(all.usersArrived->size(), 1);

        // The listing went out in its pinned form and was read as such.
        const std::optional<URLRequest> listing = CourseFilterViewModel::categoryAndLevelRequest();
        bool found = false;
        for (const LoggedRequest &request : m_server.requests()) {
            QCOMPARE(request.path.startsWith(QLatin1String("/brantholm/brantholmapi/")), !standalone);
            if (request.route == QLatin1String("getCourseCategoryAndLevel")) {
                QCOMPARE(request.query, listing->url->query(QUrl::FullyEncoded));
                found = true;
            }
        }
        QVERIFY(found);
    }

    void aLearnerWithNineTags()
    {
        QVERIFY(signInAs(QStringLiteral("ravi.menon@fjordline.example")));
        CourseFilterViewModel loader;
        loader.getCourseTags();
        QTRY_VERIFY_WITH_TIMEOUT(!loader.isLoading(), replyTimeoutMs);
        QCOMPARE(tagTexts(loader).size(), 9);
    }

    // Empty lists: the tags are an empty success, the posted users the empty state.
    void theEmptyLearner()
    {
        QVERIFY(signInAs(QStringLiteral("lucia.ortega@fjordline.example")));
        All all;
        QVERIFY(all.load());
        QCOMPARE(all.course.tagsViewStateCase(), ViewStateCase::success);
        QCOMPARE(tagTexts(all.course), QStringList());
        QCOMPARE(all.event.tagsViewStateCase(), ViewStateCase::success);
        QCOMPARE(all.snippet.userViewStateCase(), ViewStateCase::noData);
        QCOMPARE(all.snippet.userViewStateMessage(), localized(QStringLiteral("noCoursesFound")));
        QCOMPARE(all.usersArrived->size(), 1);
        QVERIFY(!signedOut());
    }

    void bothPayloadsGiveOneSuccess()
    {
        QVERIFY(signInAs(QStringLiteral("jonas.berg@fjordline.example")));
        All all;
        QVERIFY(all.load());
        QCOMPARE(all.course.viewStateCase(), ViewStateCase::success);
        QCOMPARE(all.course.categoryAndLevelsData()->categories->size(), 12);
        QCOMPARE(tagTexts(all.course).size(), 15);
        QVERIFY(!tagTexts(all.course).contains(QStringLiteral("from data")));
        QCOMPARE(all.snippet.userList().size(), 30);
        QCOMPARE(all.usersArrived->size(), 1);
    }

    // A wrongly typed tag fails the whole reply; an envelope without payload is the empty state, on
    // the listing too, and nobody is signed out.
    void oddRepliesEndInAVisibleState()
    {
        QVERIFY(signInAs(QStringLiteral("mei.chen@fjordline.example")));
        All all;
        QVERIFY(all.load());
        QCOMPARE(all.course.viewStateCase(), ViewStateCase::noData);
        QCOMPARE(all.course.tagsViewStateCase(), ViewStateCase::failure);
        QVERIFY(!all.course.fullBrowseFilterTagsData());
        QCOMPARE(all.event.tagsViewStateCase(), ViewStateCase::noData);
        QCOMPARE(all.snippet.tagsViewStateCase(), ViewStateCase::failure);
        QCOMPARE(all.snippet.userViewStateCase(), ViewStateCase::noData);
        QCOMPARE(all.usersArrived->size(), 0);
        QVERIFY(!signedOut());
        QVERIFY(Auth::user());
    }

    void aRefusalThatSurvivesTheRefreshSignsOut_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("listing") << QStringLiteral("getCourseCategoryAndLevel");
        QTest::newRow("course tags") << QStringLiteral("getCourseTags");
        QTest::newRow("posted users") << QStringLiteral("getPostedUsers");
    }

    void aRefusalThatSurvivesTheRefreshSignsOut()
    {
        QFETCH(QString, route);
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(route, 401)));
        All all;
        QVERIFY(all.load());
        QTRY_VERIFY_WITH_TIMEOUT(signedOut(), replyTimeoutMs);
        QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::userNotAuthorized);
    }

    // Saved tag texts go out whole in the courses list's filtered request: "&", "+", "=", "#" and "/"
    // escaped, and read back by the server as they were saved.
    void savedTagsReachTheServerWhole()
    {
        QVERIFY(m_app.signInLearner());
        const QStringList saved{
            QStringLiteral("data & reporting"), QStringLiteral("c++"),   QStringLiteral("key=value"),
            QStringLiteral("#release"),         QStringLiteral("ci/cd"), QStringLiteral("ग्राहक सेवा")};
        FilterSelections::storeTexts(FilterKeys::selectedCourseTags(), saved);
        QVERIFY(m_server.clearRequests());
        CoursesViewModel courses(CourseStatus::all);
        courses.setIsfilter(true);
        courses.setFromMainView(true);
        courses.fetchCourses();
        QTRY_VERIFY_WITH_TIMEOUT(!courses.isLoading(), replyTimeoutMs);
        QVERIFY(waitUntilRequestsEnd(replyTimeoutMs));
        QStringList sent;
        for (const LoggedRequest &request : m_server.requests())
            for (const auto &[name, value] : QUrlQuery(request.query).queryItems(QUrl::FullyDecoded))
                if (name.startsWith(QLatin1String("filters[tags]")))
                    sent.append(value);
        QCOMPARE(sent, saved);
        QCOMPARE(courses.viewStateCase(), ViewStateCase::success);
    }

    void aDroppedConnectionFailsAndTheNextLoadSucceeds()
    {
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_server.addFault(DemoFault::droppedConnection(QStringLiteral("getCourseTags"))));
        CourseFilterViewModel loader;
        loader.getCourseTags();
        QTRY_VERIFY_WITH_TIMEOUT(!loader.isLoading(), replyTimeoutMs);
        QCOMPARE(loader.tagsViewStateCase(), ViewStateCase::failure);
        QVERIFY(!loader.tagsViewStateMessage().isEmpty());
        // The connection is back; the sheet's retry loads again.
        QVERIFY(m_server.clearFaults());
        loader.getCourseTags();
        QTRY_VERIFY_WITH_TIMEOUT(!loader.isLoading(), replyTimeoutMs);
        QCOMPARE(loader.tagsViewStateCase(), ViewStateCase::success);
        QCOMPARE(tagTexts(loader).size(), 15);
        QVERIFY(!signedOut());
    }
};

VELMORA_TEST_MAIN(tst_FilterOptionsEndToEnd)
#include "tst_FilterOptionsEndToEnd.moc"
