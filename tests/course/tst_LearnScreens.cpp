#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "auth/KeychainViewModel.h"
#include "base/LocalizationManager.h"
#include "course/CourseDetailSummary.h"
#include "course/CourseDetailViewModel.h"
#include "course/PrimaryLearnList.h"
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
#include <QScopeGuard>
#include <QtTest>

#include <TestPaths.h>
#include <functional>
#include <memory>

namespace {

QUrl data(const QString &file)
{
    return QUrl::fromLocalFile(VELMORA_TEST_DATA("/") + file);
}

QByteArray detailBody(const std::function<void(QJsonObject &)> &change)
{
    QFile file(VELMORA_TEST_DATA("/course_detail.json"));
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

// Whether the learner sees the item: its frame lies inside the window and the window's picture is not
// one flat colour there (a notice laid out above the list's top edge, or drawn in no colour, is not
// seen however it grabs on its own).
bool seenInWindow(QQuickWindow &window, QQuickItem *item)
{
    if (!item || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    const QRectF frame = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (!QRectF(0, 0, window.width(), window.height()).contains(frame))
        return false;
    const QImage image = window.grabWindow();
    const QRect area =
        QRectF(frame.topLeft() * image.devicePixelRatio(), frame.size() * image.devicePixelRatio())
            .toAlignedRect() &
        image.rect();
    if (area.isEmpty())
        return false;
    const QRgb first = image.pixel(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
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
    // the content-lock toast, an open one (chosen from the keyboard) opens the player with the view
    // model's drip position, and the player's unit moves reach the view model.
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

        // The open item from the keyboard: the unit's header and its items are Tab stops with a ring,
        // and Enter opens the item as a tap does.
        QQuickItem *header = m_scene->find(QStringLiteral("unitHeader"));
        header->forceActiveFocus(Qt::TabFocusReason);
        QQuickItem *headerRing = ShellScene::find(header, QStringLiteral("focusRing"));
        QVERIFY(headerRing && headerRing->isVisible());
        QQuickItem *open = m_scene->find(QStringLiteral("item1"));
        open->forceActiveFocus(Qt::TabFocusReason);
        QQuickItem *itemRing = ShellScene::find(open, QStringLiteral("focusRing"));
        QVERIFY(itemRing && itemRing->isVisible());
        QVERIFY(!headerRing->isVisible());
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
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

    // A list whose view model has no course yet opens the player without one, never on the sample
    // course (id -1): the real player closes again at once, the cover goes with it, and nothing is
    // asked of the server for any course.
    void playerWithoutTheCourseClosesWithoutARequest()
    {
        PlayerPages::registerPlayer(*m_registry);
        m_vm = std::make_unique<CourseDetailViewModel>();
        QVERIFY(!m_vm->hasCourseDetail());
        QQuickItem *view = showList(true);
        QVERIFY(view);
        auto *list = qvariant_cast<PrimaryLearnList *>(view->property("list"));
        QVERIFY(list);
        QVERIFY(!list->playerArguments().contains(QStringLiteral("coursDetail")));
        QVERIFY(waitUntilRequestsEnd());
        QVERIFY(m_app.server.clearRequests());

        list->setNavigate(true);
        QTRY_VERIFY(!list->navigate());
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("playerCover")));
        QVERIFY(!openedScreen(QStringLiteral("playerScreen")));
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(m_app.server.requests().size(), 0);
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

        // From the keyboard: Tab walks the rows, each ringed, and Return opens the one in focus.
        QQuickItem *firstButton = ShellScene::find(first, QStringLiteral("rowButton"));
        firstButton->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(firstButton->hasActiveFocus());
        QQuickItem *firstRing = ShellScene::find(firstButton, QStringLiteral("focusRing"));
        QVERIFY(firstRing && firstRing->isVisible());
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QTRY_VERIFY(button->hasActiveFocus());
        QVERIFY(ShellScene::find(button, QStringLiteral("focusRing"))->isVisible());
        QVERIFY(!firstRing->isVisible());
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY((path = openedScreen(QStringLiteral("learningPathScreen"))) != nullptr);
        QCOMPARE(path->property("learningPathId").toLongLong(), qint64(0));
        QVERIFY(QMetaObject::invokeMethod(path, "dismissRequested"));
        QTRY_VERIFY(!openedScreen(QStringLiteral("learningPathScreen")));

        // Before enrolment no notice shows.
        QVERIFY(showList(false));
        QTRY_VERIFY(m_scene->find(QStringLiteral("unit0")));
        QVERIFY(!m_scene->shown(QStringLiteral("archivedView")));
        QVERIFY(!m_scene->shown(QStringLiteral("learningPathPrerequisiteSection")));
    }

    // Each notice and section of the learn tab draws its text where the learner looks, whether the list
    // scrolls itself (the enrolled learn tab) or grows inside the page.
    void noticesShowTheirTexts_data()
    {
        QTest::addColumn<SelectedLanguage>("language");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("textItem");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("scrolls");
        const auto es = SelectedLanguage::spanish;
        const auto hi = SelectedLanguage::hindi;
        const auto en = SelectedLanguage::english;
        for (const bool scrolls : {false, true}) {
            const QByteArray form = scrolls ? ", scrolling" : ", in a page";
            QTest::newRow("archived" + form) << es << "is_archived"
                                             << "archivedView"
                                             << "message"
                                             << "archivedMessage" << scrolls;
            QTest::newRow("locked" + form) << hi << "is_locked_course"
                                           << "lockedCourseView"
                                           << "message"
                                           << "overDueMsg" << scrolls;
            QTest::newRow("prerequisite" + form) << es << "has_learning_path_prerequisite"
                                                 << "learningPathPrerequisiteSection"
                                                 << "heading"
                                                 << "thisCoursehasaprerequisiteaspartLp" << scrolls;
            QTest::newRow("learning path" + form) << en << "is_learning_path_course"
                                                  << "learningPathSection"
                                                  << "heading"
                                                  << "courseIsIncludedInLp" << scrolls;
        }
    }

    void noticesShowTheirTexts()
    {
        QFETCH(SelectedLanguage, language);
        QFETCH(QString, flag);
        QFETCH(QString, notice);
        QFETCH(QString, textItem);
        QFETCH(QString, key);
        QFETCH(bool, scrolls);
        LocalizationManager::shared().setLanguage(language);
        const auto restore =
            qScopeGuard([] { LocalizationManager::shared().setLanguage(SelectedLanguage::english); });
        QVERIFY(load(104, [&](QJsonObject &detail) {
            for (const char *each : {"is_archived", "is_locked_course", "has_learning_path_prerequisite",
                                     "is_learning_path_course"})
                detail.insert(QLatin1String(each), false);
            detail.insert(flag, true);
        }));
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *list =
            m_scene->show(QStringLiteral("PrimaryLearnListView"),
                          {{QStringLiteral("courseDetailVM"), QVariant::fromValue(m_vm.get())},
                           {QStringLiteral("feedBackViewModel"), QVariant::fromValue(m_feedback.get())},
                           {QStringLiteral("fromMyCourse"), true},
                           {QStringLiteral("scrolls"), scrolls}});
        QVERIFY(list);
        if (scrolls)
            list->setHeight(844);
        QTRY_VERIFY(m_scene->find(QStringLiteral("unit0")));
        QTRY_VERIFY(m_scene->shown(notice));
        QQuickItem *text = ShellScene::find(m_scene->find(notice), textItem);
        QVERIFY(text);
        const QString expected = qtTrId(key.toUtf8().constData());
        QVERIFY(expected != key);
        QCOMPARE(text->property("text").toString(), expected);
        QTRY_VERIFY2(seenInWindow(m_scene->window(), text), qPrintable(notice));
        // Above the first unit, not over it.
        QQuickItem *unit = m_scene->find(QStringLiteral("unit0"));
        QVERIFY(text->mapToScene(QPointF(0, text->height())).y() <= unit->mapToScene(QPointF(0, 0)).y());
    }

    // The cover before enrolment is the course's own picture, asked of the server at the course's
    // address; the signed-in learner's picture is not asked for.
    void coverIsTheCoursePicture()
    {
        QVERIFY(load(104));
        const QString cover = CourseDetailSummary::coverOf(*m_vm->courseDetail()).toString();
        QVERIFY(!cover.isEmpty());
        QVERIFY(m_app.server.clearRequests());
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *detail = m_scene->show(QStringLiteral("AllCourseDetailView"),
                                           {{QStringLiteral("viewModel"), QVariant::fromValue(m_vm.get())}});
        QVERIFY(detail);
        detail->setHeight(844);
        QQuickItem *coverItem = nullptr;
        QTRY_VERIFY((coverItem = m_scene->find(QStringLiteral("courseCover"))) != nullptr);
        QVERIFY(coverItem->isVisible());
        auto *loader = qvariant_cast<QObject *>(coverItem->property("loader"));
        QVERIFY(loader);
        QCOMPARE(loader->property("address").toString(), cover);
        const QString path = QUrl(cover).path();
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const LoggedRequest &request : m_app.server.requests())
                    if (request.path == path)
                        return true;
                return false;
            }(),
            replyTimeoutMs);
        // The picture arrived and shows (it decoded, which the bytes alone did not say).
        auto *picture = qvariant_cast<QObject *>(coverItem->property("picture"));
        QVERIFY(picture);
        QTRY_VERIFY(picture->property("hasImage").toBool());
        QVERIFY(!picture->property("failed").toBool());
        QVERIFY(seenInWindow(m_scene->window(), coverItem));
        // No avatar stands in its place.
        QVERIFY(!m_scene->find(QStringLiteral("placeholder")) ||
                !m_scene->find(QStringLiteral("placeholder"))->isVisible());
    }

    // The about tab in Spanish and Hindi: each composite text is one sentence of the language, the
    // singular for one, the dates with the language's month names.
    void aboutTabTextsAreWholeSentences_data()
    {
        QTest::addColumn<SelectedLanguage>("language");
        QTest::addColumn<int>("enrolled");
        QTest::addColumn<QString>("creditScore");
        QTest::addColumn<QString>("learners");
        QTest::addColumn<QString>("authors");
        QTest::addColumn<QString>("dates");
        QTest::addColumn<QString>("credits");
        QTest::newRow("es, one") << SelectedLanguage::spanish << 1 << "1.0"
                                 << "1 alumno inscrito"
                                 << "Autores: Ada, Grace"
                                 << "05 ene 2021 - 05 feb 2021"
                                 << "1 crédito de aprendizaje";
        QTest::newRow("es, two") << SelectedLanguage::spanish << 2 << "2.5"
                                 << "2 alumnos inscritos"
                                 << "Autores: Ada, Grace"
                                 << "05 ene 2021 - 05 feb 2021"
                                 << "2.5 créditos de aprendizaje";
        QTest::newRow("hi, one") << SelectedLanguage::hindi << 1 << "2.5"
                                 << "1 शिक्षार्थी नामांकित"
                                 << "लेखक: Ada, Grace"
                                 << "05 जन॰ 2021 - 05 फ़र॰ 2021"
                                 << "2.5 लर्निंग क्रेडिट";
    }

    void aboutTabTextsAreWholeSentences()
    {
        QFETCH(SelectedLanguage, language);
        QFETCH(int, enrolled);
        QFETCH(QString, creditScore);
        QFETCH(QString, learners);
        QFETCH(QString, authors);
        QFETCH(QString, dates);
        QFETCH(QString, credits);
        LocalizationManager::shared().setLanguage(language);
        const auto restore =
            qScopeGuard([] { LocalizationManager::shared().setLanguage(SelectedLanguage::english); });
        QVERIFY(load(104, [&](QJsonObject &detail) {
            detail.insert("enrolled_students", enrolled);
            detail.insert("credit_score", creditScore);
        }));
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *about = m_scene->show(QStringLiteral("MyCourseDetailAboutView"),
                                          {{QStringLiteral("viewModel"), QVariant::fromValue(m_vm.get())}});
        QVERIFY(about);
        about->setHeight(844);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("learners")));
        QCOMPARE(m_scene->find(QStringLiteral("learners"))->property("text").toString(), learners);
        QCOMPARE(m_scene->find(QStringLiteral("authors"))->property("text").toString(), authors);
        QCOMPARE(m_scene->find(QStringLiteral("dates"))->property("text").toString(), dates);
        QCOMPARE(m_scene->find(QStringLiteral("creditText"))->property("text").toString(), credits);
        QVERIFY(seenInWindow(m_scene->window(), m_scene->find(QStringLiteral("creditText"))));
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
