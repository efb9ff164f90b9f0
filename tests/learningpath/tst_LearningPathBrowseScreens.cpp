// The learning-path browse screens offscreen, from rows handed to the list (no server): the card's
// texts, status and overdue badge, the deleted page for another platform's link, what a tap and the
// keyboard (Tab, Enter) open, the list's loading, empty, failure and deleted pages, and the feed card by
// kind with and without its shimmer.

#include "../shell/ShellScene.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "kit/JSONCoding.h"
#include "learningpath/BrowseLearningPathViewModel.h"
#include "learningpath/LearningPathPages.h"
#include "media/WebEngineStart.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace LearningPathBrowseScreensTest {

using ScreenReply = BrowseLearningPathViewModel::PageReply;
using ScreenPageResult = Result<LearningResult, ServiceError>;

BrowseLearningData row(const QByteArray &json)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const Result<BrowseLearningData, AnyError> decoded = decoder.decode<BrowseLearningData>(json);
    if (!decoded.isSuccess())
        qFatal("fixture does not decode: %s", json.constData());
    return decoded.value();
}

FeedData feed(const QByteArray &json)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const Result<FeedData, AnyError> decoded = decoder.decode<FeedData>(json);
    if (!decoded.isSuccess())
        qFatal("fixture does not decode: %s", json.constData());
    return decoded.value();
}

const QByteArray enrolledPath = R"j({"id": 61, "name": "Health + Safety <b>basics</b>", "progress": 3,
  "is_enrolled": true, "learning_path_level": {"id": 1, "name": "Beginner"},
  "items_count": {"course": 2, "activity": 1}})j";

} // namespace LearningPathBrowseScreensTest

using namespace LearningPathBrowseScreensTest;

class tst_LearningPathBrowseScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<BrowseLearningPathViewModel> m_list;

    QString textOf(const QString &name) const
    {
        QQuickItem *item = m_scene->find(name);
        return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }

    void click(QQuickItem *item)
    {
        QVERIFY(item && item->isVisible());
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    QQuickItem *showCard(const BrowseLearningData &path, const QString &copyLinkHost = QString())
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *card = m_scene->show(QStringLiteral("LearningPathCardView"),
                                         {{QStringLiteral("learningPath"), QVariant::fromValue(path)},
                                          {QStringLiteral("name"), path.name.value_or(QString())},
                                          {QStringLiteral("copyLinkHost"), copyLinkHost}});
        if (card)
            card->setWidth(390);
        return card;
    }

    // The category over a list that answers each page as `answer` says.
    QQuickItem *showMain(std::function<void(int, ScreenReply)> answer)
    {
        m_list = std::make_unique<BrowseLearningPathViewModel>();
        m_list->setPageSource(
            [answer](bool, int number, ScreenReply reply) { answer(number, std::move(reply)); });
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *view =
            m_scene->show(QStringLiteral("LearningPathMainView"),
                          {{QStringLiteral("browseLearningPathVm"), QVariant::fromValue(m_list.get())}});
        if (view)
            view->setHeight(844);
        return view;
    }

    static LearningResult pageOf(const QList<BrowseLearningData> &rows, qint64 total)
    {
        LearningResult result;
        result.data = rows;
        result.total = total;
        return result;
    }

private slots:
    void initTestCase()
    {
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        // The permissions the screen reloads go to a closed port on loopback, never to the platform.
        AppState::shared().setBaseURL(QStringLiteral("127.0.0.1"));
        AppState::shared().setApiPort(9);
    }

    void init()
    {
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        m_registry->registerKind(ScreenKind::learningPathEnrolledMain,
                                 QUrl(QStringLiteral("qrc:/Velmora/ErrorView.qml")),
                                 LearningPathPages::enrolledMainArguments());
        m_registry->registerKind(ScreenKind::learningPathData,
                                 QUrl(QStringLiteral("qrc:/Velmora/ErrorView.qml")),
                                 LearningPathPages::dataArguments());
    }

    void cleanup()
    {
        m_scene.reset();
        m_list.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
    }

    void theCardShowsItsPath()
    {
        QVERIFY(showCard(row(enrolledPath)));
        // The server's name stays plain text.
        QCOMPARE(textOf(QStringLiteral("learningPathName")), QStringLiteral("Health + Safety <b>basics</b>"));
        QCOMPARE(m_scene->find(QStringLiteral("learningPathName"))->property("textFormat").toInt(),
                 int(Qt::PlainText));
        QCOMPARE(textOf(QStringLiteral("countsText")), QStringLiteral("2 Courses & 1 Activity"));
        QVERIFY(m_scene->shown(QStringLiteral("overDue")));
        QVERIFY(!m_scene->shown(QStringLiteral("statusChip")));
        QVERIFY(m_scene->shown(QStringLiteral("thumbPlaceholder")));
        QVERIFY(m_scene->shown(QStringLiteral("countsLine")));
    }

    // A path with no course and no activity shows no counts line, not its mark alone.
    void aCardWithoutCountsShowsNoCountsLine()
    {
        QVERIFY(showCard(row(R"j({"id": 1, "progress": 0, "items_count": {"course": 0, "activity": 0}})j")));
        QCOMPARE(textOf(QStringLiteral("countsText")), QString());
        QVERIFY(!m_scene->shown(QStringLiteral("countsLine")));
    }

    void theCardsStatusChipFollowsTheCode_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("text");
        QTest::newRow("yet to start") << QByteArray(R"j({"id": 1, "progress": 0})j") << "statusChip"
                                      << "Yet to start";
        QTest::newRow("in progress") << QByteArray(R"j({"id": 1, "progress": 1})j") << "statusChip"
                                     << "In progress";
        QTest::newRow("completed") << QByteArray(R"j({"id": 1, "progress": 2})j") << "statusChip"
                                   << "Completed";
        QTest::newRow("new") << QByteArray(R"j({"id": 1, "new_status": false})j") << "newLearningTag"
                             << "";
    }
    void theCardsStatusChipFollowsTheCode()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, shown);
        QFETCH(QString, text);
        QVERIFY(showCard(row(json)));
        QVERIFY(m_scene->shown(shown));
        if (!text.isEmpty())
            QCOMPARE(m_scene->find(shown)->property("text").toString(), text);
        QVERIFY(!m_scene->shown(QStringLiteral("overDue")));
    }

    void anotherPlatformsLinkShowsTheDeletedPage()
    {
        SettingsStore::standard().setValue(StoredKeys::baseUrl(),
                                           QStringLiteral("https://learn.fjordline.example"));
        QVERIFY(showCard(row(enrolledPath), QStringLiteral("https://learn.other.example")));
        QVERIFY(m_scene->shown(QStringLiteral("cardDeleted")));
        QVERIFY(!m_scene->shown(QStringLiteral("learningPathName")));
        SettingsStore::standard().remove(StoredKeys::baseUrl());
    }

    // The list's pages, and the deleted page for a path the server no longer has.
    void theCategoryShowsEachPage_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("loading") << 0 << "learningPathsLoading";
        QTest::newRow("empty") << 1 << "learningPathsEmpty";
        QTest::newRow("failure") << 2 << "learningPathsError";
        QTest::newRow("deleted") << 3 << "learningPathsDeleted";
        QTest::newRow("cards") << 4 << "learningPathCard0";
    }
    void theCategoryShowsEachPage()
    {
        QFETCH(int, answer);
        QFETCH(QString, shown);
        QVERIFY(showMain([answer](int, ScreenReply reply) {
            switch (answer) {
            case 1:
                reply(ScreenPageResult::success(pageOf({}, 0)), 200);
                return;
            case 2:
                reply(ScreenPageResult::failure(ServiceError::noInternetConnection(AnyError(), QString())),
                      std::nullopt);
                return;
            case 3:
                reply(
                    ScreenPageResult::failure(ServiceError::serverError(AnyError(), QStringLiteral("Gone"))),
                    404);
                return;
            case 4:
                reply(ScreenPageResult::success(pageOf({row(enrolledPath)}, 1)), 200);
                return;
            default:
                return;
            }
        }));
        QTRY_VERIFY(m_scene->shown(shown));
        if (answer == 1)
            QCOMPARE(m_scene->find(shown)->property("heading").toString(),
                     QStringLiteral("No learning paths found"));
    }

    // Tab reaches the first card, Enter opens its path page; the arrow goes on to the next card.
    void theKeyboardOpensACard()
    {
        QVERIFY(showMain([](int, ScreenReply reply) {
            BrowseLearningData other = row(enrolledPath);
            other.id = 62;
            other.name = QStringLiteral("Second path");
            reply(ScreenPageResult::success(pageOf({row(enrolledPath), other}, 2)), 200);
        }));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("learningPathCard1")));
        QQuickItem *first = m_scene->find(QStringLiteral("learningPathCard0"));
        for (int tab = 0; tab < 12 && m_scene->window().activeFocusItem() != first; ++tab)
            QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QCOMPARE(m_scene->window().activeFocusItem(), first);
        QTest::keyClick(&m_scene->window(), Qt::Key_Down);
        QTRY_VERIFY(m_scene->find(QStringLiteral("learningPathCard1"))->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QQuickItem *opened = nullptr;
        QTRY_VERIFY((opened = m_scene->find(QStringLiteral("pathScreen"))) != nullptr);
        QCOMPARE(opened->property("kind").toInt(), int(ScreenKind::learningPathEnrolledMain));
        QCOMPARE(opened->property("arguments").toMap().value(QStringLiteral("learningPathId")).toLongLong(),
                 62);
    }

    void theFeedCardShowsByKind_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("dueDate");
        QTest::addColumn<bool>("newTag");
        QTest::addColumn<bool>("footer");
        QTest::newRow("new path")
            << QByteArray(R"j({"type": "new_learning_path_publish", "updated_at": "2026-03-05T09:30:00.000Z",
                "data": {"learning_path_id": 51, "learning_path_name": "New starter path",
                "learning_path_level": "Beginner", "course_count": 3, "learning_activity_count": 2}})j")
            << "New learning path published" << false << true << true;
        QTest::newRow("enrolment")
            << QByteArray(R"j({"type": "learning_path_enrollment", "data": {"learning_path_id": 53,
                "learning_path_name": "Customer care essentials", "course_count": 1}})j")
            << "You have been enrolled in a learning path" << false << false << true;
        QTest::newRow("due date")
            << QByteArray(R"j({"type": "learning_path_due_date_reminder", "due_date": "2026-04-01",
                "data": {"learning_path_id": 54, "learning_path_name": "Warehouse safety path"}})j")
            << "Learning path due soon" << true << false << false;
    }
    void theFeedCardShowsByKind()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, title);
        QFETCH(bool, dueDate);
        QFETCH(bool, newTag);
        QFETCH(bool, footer);
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *card =
            m_scene->show(QStringLiteral("LearningPathFeedCardView"),
                          {{QStringLiteral("feedLearningPath"), QVariant::fromValue(feed(json))}});
        QVERIFY(card);
        QCOMPARE(textOf(QStringLiteral("feedTitle")), title);
        QCOMPARE(m_scene->shown(QStringLiteral("dueDateBlock")), dueDate);
        QCOMPARE(m_scene->shown(QStringLiteral("newTag")), newTag);
        QCOMPARE(m_scene->shown(QStringLiteral("footer")), footer);
        QVERIFY(m_scene->shown(QStringLiteral("imageShimmer")));
        click(m_scene->find(QStringLiteral("cardBody")));
        QQuickItem *opened = nullptr;
        QTRY_VERIFY((opened = m_scene->find(QStringLiteral("pathScreen"))) != nullptr);
        QCOMPARE(opened->property("kind").toInt(), int(ScreenKind::learningPathData));
    }
};

VELMORA_TEST_WEB_MAIN(tst_LearningPathBrowseScreens)
#include "tst_LearningPathBrowseScreens.moc"
