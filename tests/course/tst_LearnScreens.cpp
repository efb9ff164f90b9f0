#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "auth/KeychainViewModel.h"
#include "course/CourseDetailViewModel.h"
#include "feedback/FeedbackState.h"
#include "media/WebEngineStart.h"
#include "player/PlayerPages.h"
#include "shell/ScreenRegistry.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItemGrabResult>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

QUrl data(const QString &file)
{
    return QUrl::fromLocalFile(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + file);
}

QByteArray detailBody(const std::function<void(QJsonObject &)> &change)
{
    QFile file(QStringLiteral(VELMORA_TEST_DATA_DIR "/course_detail.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the course detail fixture is missing");
    QJsonObject detail = QJsonDocument::fromJson(file.readAll()).object();
    change(detail);
    return QJsonDocument(QJsonObject{{"success", true}, {"result", detail}}).toJson(QJsonDocument::Compact);
}

DemoFault customBody(const QString &route, const QByteArray &body)
{
    DemoFault fault = DemoFault::brokenBody(route, QStringLiteral("custom"));
    fault.customBody = body;
    fault.contentType = "application/json";
    return fault;
}

// Whether the item draws anything but one flat colour.
bool drawsSomething(QQuickItem *item)
{
    const QSharedPointer<QQuickItemGrabResult> result = item->grabToImage();
    if (!result)
        return false;
    bool ready = false;
    QObject::connect(result.data(), &QQuickItemGrabResult::ready, [&] { ready = true; });
    if (!QTest::qWaitFor([&] { return ready; }, 5000))
        return false;
    const QImage image = result->image();
    if (image.isNull())
        return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

} // namespace

// The unit list, its notices and sections, and the about tab through the real QML against the demo
// server, with doubles for the screens they open (the player, the learning path, the topic page).
class TestLearnScreens : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<CourseDetailViewModel> m_vm;
    std::unique_ptr<FeedbackState> m_feedback;
    std::unique_ptr<ShellScene> m_scene;

    bool load(qint64 id, const std::function<void(QJsonObject &)> &change = {})
    {
        if (change &&
            !m_app.server.addFault(customBody(QStringLiteral("getCourseDetail"), detailBody(change))))
            return false;
        m_vm = std::make_unique<CourseDetailViewModel>();
        m_vm->fetchCourseDetail(id);
        const bool loaded = QTest::qWaitFor([&] { return m_vm->hasCourseDetail(); }, replyTimeoutMs);
        m_app.server.clearFaults();
        return loaded;
    }

    QQuickItem *showList(bool fromMyCourse)
    {
        m_scene = std::make_unique<ShellScene>();
        return m_scene->show(QStringLiteral("PrimaryLearnListView"),
                             {{QStringLiteral("courseDetailVM"), QVariant::fromValue(m_vm.get())},
                              {QStringLiteral("feedBackViewModel"), QVariant::fromValue(m_feedback.get())},
                              {QStringLiteral("fromMyCourse"), fromMyCourse}});
    }

    bool click(const QString &name)
    {
        QQuickItem *item = m_scene->find(name);
        if (!item || !item->isVisible())
            return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre.toPoint());
        return true;
    }

    QQuickItem *openedScreen(const QString &loaderName) const
    {
        QQuickItem *loader = m_scene->find(loaderName);
        return loader ? qvariant_cast<QQuickItem *>(loader->property("screen")) : nullptr;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInLearner());
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        m_registry->registerKind(ScreenKind::container, data(QStringLiteral("PlayerDouble.qml")),
                                 PlayerPages::playerArguments());
        m_registry->registerKind(ScreenKind::learningPathData, data(QStringLiteral("LearningPathDouble.qml")),
                                 {QStringLiteral("learningPathPreviewDetailVm"),
                                  QStringLiteral("backBoolHome"), QStringLiteral("fromTodo"),
                                  QStringLiteral("learningPathId"), QStringLiteral("copyLinkHost")});
        m_registry->registerKind(ScreenKind::topicLandingMainContent, data(QStringLiteral("TopicDouble.qml")),
                                 {QStringLiteral("tagTitle"), QStringLiteral("selectedTag")});
        m_feedback = std::make_unique<FeedbackState>();
    }

    void cleanup()
    {
        m_scene.reset();
        m_vm.reset();
        m_feedback.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        m_app.server.clearFaults();
        m_app.endTest();
    }

    // The dripping seed course in the learn tab: the unit opens into its items, a locked item raises
    // the content-lock toast, an open one opens the player with the view model's drip position, and the
    // player's unit moves reach the view model.
    void learnTabOpensUnitsAndThePlayer()
    {
        QVERIFY(load(104));
        QQuickItem *list = showList(true);
        QVERIFY(list);
        QTRY_VERIFY(m_scene->find(QStringLiteral("unit1")));
        QVERIFY(drawsSomething(list));
        QVERIFY(!m_scene->shown(QStringLiteral("archivedView")));

        if (m_vm->selectedPrimaryIndex() != 0)
            QVERIFY(click(QStringLiteral("unitHeader")));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("item2")));
        QVERIFY(m_scene->shown(QStringLiteral("item3")));

        QVERIFY(click(QStringLiteral("item2")));
        QVERIFY(m_vm->showContentLockToast());
        QVERIFY(!m_scene->shown(QStringLiteral("playerCover")));

        QVERIFY(click(QStringLiteral("item1")));
        QQuickItem *player = nullptr;
        QTRY_VERIFY((player = openedScreen(QStringLiteral("playerScreen"))) != nullptr);
        QCOMPARE(player->objectName(), QStringLiteral("playerDouble"));
        QCOMPARE(player->property("coursDetail").value<CourseDetail>().id, qint64(104));
        QCOMPARE(player->property("primaryDetail").value<PrimaryDetail>().structurePrimaryId, qint64(3005));
        QCOMPARE(player->property("primaryIndex").toInt(), 0);
        QCOMPARE(player->property("secondaryIndex").toInt(), 1);
        QCOMPARE(player->property("isDetailActive").toBool(), false);
        QCOMPARE(player->property("isActiveFromFeed").toBool(), true);
        QCOMPARE(player->property("leastOpenPrimaryId").toLongLong(), qint64(3005));
        QCOMPARE(player->property("leastOpenSecondaryIndex").toInt(), 1);
        QCOMPARE(qvariant_cast<QObject *>(player->property("feedBackViewModel")), m_feedback.get());

        QVERIFY(QMetaObject::invokeMethod(player, "latestUnitIndexWritten", Q_ARG(int, 1)));
        QCOMPARE(m_vm->selectedPrimaryIndex(), 1);

        QVERIFY(QMetaObject::invokeMethod(player, "dismissRequested"));
        QTRY_VERIFY(!openedScreen(QStringLiteral("playerScreen")));
    }

    // The enrolled form shows the notices in order; a section row opens its learning path.
    void noticesAndSectionsOpenALearningPath()
    {
        QVERIFY(load(104, [](QJsonObject &detail) {
            detail.insert("is_archived", true);
            detail.insert("is_locked_course", false);
            detail.insert("has_learning_path_prerequisite", true);
            detail.insert("learning_path_prerequisite",
                          QJsonArray{QJsonObject{{"learning_path_id", 2}, {"learning_path_name", "Basics"}},
                                     QJsonObject{{"learning_path_name", "No id"}}});
        }));
        QVERIFY(showList(true));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("archivedView")));
        QVERIFY(!m_scene->shown(QStringLiteral("lockedCourseView")));
        QVERIFY(!m_scene->shown(QStringLiteral("learningPathSection")));
        QQuickItem *section = m_scene->find(QStringLiteral("learningPathPrerequisiteSection"));
        QVERIFY(section && section->isVisible());
        QVERIFY(m_scene->find(QStringLiteral("archivedView"))->y() < section->y());
        QVERIFY(drawsSomething(section));
        QQuickItem *first = ShellScene::find(section, QStringLiteral("sectionRow0"));
        QQuickItem *second = ShellScene::find(section, QStringLiteral("sectionRow1"));
        QVERIFY(first && second);
        QVERIFY(ShellScene::find(first, QStringLiteral("divider"))->isVisible());
        QVERIFY(!ShellScene::find(second, QStringLiteral("divider"))->isVisible());

        // The row without an id opens the learning path with id 0.
        QQuickItem *button = ShellScene::find(second, QStringLiteral("rowButton"));
        const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre.toPoint());
        QQuickItem *path = nullptr;
        QTRY_VERIFY((path = openedScreen(QStringLiteral("learningPathScreen"))) != nullptr);
        QCOMPARE(path->property("learningPathId").toLongLong(), qint64(0));
        QCOMPARE(path->property("fromTodo").toBool(), true);
        QCOMPARE(path->property("backBoolHome").toBool(), false);
        QCOMPARE(path->property("copyLinkHost").toString(), QString());
        QVERIFY(QMetaObject::invokeMethod(path, "dismissRequested"));
        QTRY_VERIFY(!openedScreen(QStringLiteral("learningPathScreen")));

        // Before enrolment no notice shows.
        QVERIFY(showList(false));
        QTRY_VERIFY(m_scene->find(QStringLiteral("unit0")));
        QVERIFY(!m_scene->shown(QStringLiteral("archivedView")));
        QVERIFY(!m_scene->shown(QStringLiteral("learningPathPrerequisiteSection")));
    }

    // The about tab with every row: texts, the session and prerequisite cards, a tag chip opening the
    // topic page, and the un-enrol button raising the view model's first alert.
    void aboutTabShowsItsRows()
    {
        QVERIFY(load(104, [](QJsonObject &detail) {
            detail.insert("status", 0);
            detail.insert("is_learning_path_course", false);
            detail.insert("prerequisites", QJsonArray{detail.value("prerequisites").toArray().first(),
                                                      QJsonObject{{"id", 2},
                                                                  {"prerequisite_id", 45},
                                                                  {"is_mandatory", false},
                                                                  {"prerequisite_name", "Hidden"},
                                                                  {"prerequisite_image", ""},
                                                                  {"is_published", false}}});
        }));
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *about = m_scene->show(QStringLiteral("MyCourseDetailAboutView"),
                                          {{QStringLiteral("viewModel"), QVariant::fromValue(m_vm.get())}});
        QVERIFY(about);
        m_scene->window().resize(390, 2400);
        about->setHeight(2400);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("unenrollButton")));
        QCOMPARE(m_scene->find(QStringLiteral("name"))->property("text").toString(),
                 QStringLiteral("Negotiation basics"));
        QVERIFY(m_scene->shown(QStringLiteral("authors")));
        QVERIFY(m_scene->shown(QStringLiteral("dates")));
        QVERIFY(m_scene->shown(QStringLiteral("credit")));
        QVERIFY(m_scene->shown(QStringLiteral("tags")));
        QVERIFY(m_scene->shown(QStringLiteral("prerequisites")));
        QVERIFY(m_scene->shown(QStringLiteral("sessions")));
        QVERIFY(m_scene->shown(QStringLiteral("sessionCardView")));
        QVERIFY(m_scene->shown(QStringLiteral("prerequisiteView")));
        QVERIFY(drawsSomething(about));

        QVERIFY(click(QStringLiteral("unenrollButton")));
        QVERIFY(m_vm->isAlertPresented());
        QCOMPARE(m_vm->currentAlert(), CurrentAlert::first);

        QVERIFY(click(QStringLiteral("tag1")));
        QQuickItem *topic = nullptr;
        QTRY_VERIFY((topic = openedScreen(QStringLiteral("topicScreen"))) != nullptr);
        QCOMPARE(topic->property("tagTitle").toString(), QStringLiteral("skills"));
        QVERIFY(QMetaObject::invokeMethod(topic, "dismissRequested"));
        QTRY_VERIFY(!openedScreen(QStringLiteral("topicScreen")));
    }
};

VELMORA_TEST_WEB_MAIN(TestLearnScreens)

#include "tst_LearnScreens.moc"
