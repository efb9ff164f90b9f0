#include "PermissionGates.h"
#include "TestMain.h"
#include "TestMetaTypes.h"
#include "auth/Perm.h"
#include "base/Auth.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "base/User.h"

#include <QtTest>

#include <QTemporaryDir>

namespace {

const QList<QPair<const char *, bool (*)()>> &gates()
{
    return permissionGates();
}

// The gates in the order above, as a string of 1 and 0, so that a failing row shows every answer.
QString answers()
{
    QString text;
    for (const auto &gate : gates())
        text += gate.second() ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

User userWith(std::optional<QStringList> permissions)
{
    User user;
    user.firstName = QStringLiteral("Ana");
    user.lastName = QStringLiteral("Lindqvist");
    user.email = QStringLiteral("ana@example.com");
    user.token = QStringLiteral("t");
    user.permissions = std::move(permissions);
    return user;
}

} // namespace

// The ten permission gates answer from the one current list (the fetched one once there is one, the
// stored user's before), with their own answer when there is none.
class TestPermissionGates : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    MemorySecureStore m_secrets;

private slots:
    void initTestCase()
    {
        SettingsStore::standard().setFolder(m_folder.path());
        SecureStore::setShared(&m_secrets);
        m_secrets.load();
    }

    void init()
    {
        Auth::setUser(std::nullopt);
        Perm::setPermission(std::nullopt);
    }

    void gatesAnswerFromTheStoredList_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<std::optional<QStringList>>("permissions");
        // selfEnroll, addSnippet, editProfile, browseCourses, previewCourse, viewProfile, browseEvents,
        // viewSnippet, viewBooks, viewLearningPaths
        QTest::addColumn<QString>("expected");

        QTest::newRow("nobody signed in") << false << std::optional<QStringList>() << "1011111111";
        QTest::newRow("no list") << true << std::optional<QStringList>() << "1011111111";
        QTest::newRow("empty list") << true << std::optional<QStringList>(QStringList{}) << "0000000000";
        QTest::newRow("one permission")
            << true << std::optional<QStringList>(QStringList{"browse_events"}) << "0000001000";
        QTest::newRow("other letter case")
            << true << std::optional<QStringList>(QStringList{"Browse_Events", "CREATE_SNIPPETS"})
            << "0000000000";
        QTest::newRow("part of a word is not the permission")
            << true << std::optional<QStringList>(QStringList{"browse_events_all", "view_snippet"})
            << "0000000000";
        QTest::newRow("every permission")
            << true
            << std::optional<QStringList>(
                   QStringList{"self_enroll_courses", "create_snippets", "edit_profile_own",
                               "browse_courses_all", "preview_courses_all", "view_profile_own",
                               "browse_events", "view_snippets", "browse_books", "browse_learning_paths"})
            << "1111111111";
        QTest::newRow("snippets only")
            << true << std::optional<QStringList>(QStringList{"create_snippets", "view_snippets"})
            << "0100000100";
    }

    void gatesAnswerFromTheStoredList()
    {
        QFETCH(bool, stored);
        QFETCH(std::optional<QStringList>, permissions);
        QFETCH(QString, expected);

        if (stored)
            Auth::setUser(userWith(permissions));
        QCOMPARE(answers(), expected);
    }

    // The fetch takes the list out of the stored user and keeps it in Perm: from then on every gate,
    // not only the preview's, answers from the fetched list.
    void gatesAnswerFromTheFetchedListOnceThereIsOne_data()
    {
        QTest::addColumn<std::optional<QStringList>>("signedInWith");
        QTest::addColumn<bool>("fetched");
        QTest::addColumn<std::optional<QStringList>>("fetchedList");
        QTest::addColumn<QString>("expected");

        const std::optional<QStringList> none;
        const std::optional<QStringList> events(QStringList{"browse_events"});
        const std::optional<QStringList> books(QStringList{"browse_books"});
        const std::optional<QStringList> restricted(QStringList{"browse_courses_all", "view_profile_own"});
        QTest::newRow("before the fetch: the list signed in with") << events << false << none << "0000001000";
        QTest::newRow("after the fetch: the fetched list") << none << true << books << "0000000010";
        QTest::newRow("the restricted role, fetched") << none << true << restricted << "0001010000";
        QTest::newRow("a fetched record comes before the list signed in with")
            << events << true << books << "0000000010";
        QTest::newRow("a fetched record without a list allows") << none << true << none << "1011111111";
        QTest::newRow("a fetched empty list refuses")
            << none << true << std::optional<QStringList>(QStringList{}) << "0000000000";
    }

    void gatesAnswerFromTheFetchedListOnceThereIsOne()
    {
        QFETCH(std::optional<QStringList>, signedInWith);
        QFETCH(bool, fetched);
        QFETCH(std::optional<QStringList>, fetchedList);
        QFETCH(QString, expected);

        Auth::setUser(userWith(signedInWith));
        if (fetched) {
            Permissions record;
            record.permissions = fetchedList;
            Perm::setPermission(record);
        }
        QCOMPARE(answers(), expected);
        QCOMPARE(Permission::currentList(), fetched ? fetchedList : signedInWith);
    }

    void aStoredListWithNullReadsAsNoList()
    {
        SettingsStore::standard().setValue(
            Auth::userKey(),
            QByteArray(R"({"firstName":"A","lastName":"B","email":"a@b.cc","permissions":null})"));
        QVERIFY(Auth::user().has_value());
        QCOMPARE(answers(), QStringLiteral("1011111111"));
    }

    void anUnreadableStoredUserReadsAsNobody()
    {
        SettingsStore::standard().setValue(Auth::userKey(), QByteArray("{not json"));
        QCOMPARE(answers(), QStringLiteral("1011111111"));
    }

    void aNewSignInShowsAtTheNextQuestion()
    {
        Auth::setUser(userWith(QStringList{"browse_books"}));
        QVERIFY(Permission::allowViewBooks());
        QVERIFY(!Permission::allowBrowseEvents());
        Auth::setUser(userWith(QStringList{"browse_events"}));
        QVERIFY(!Permission::allowViewBooks());
        QVERIFY(Permission::allowBrowseEvents());
        Auth::setUser(std::nullopt);
        QVERIFY(Permission::allowViewBooks());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestPermissionGates)
#include "tst_PermissionGates.moc"
