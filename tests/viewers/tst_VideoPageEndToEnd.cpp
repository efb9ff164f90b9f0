// The video card and page against the demo server: the uploaded lesson watched to its end on the
// fake player and closed stores 0 as the last position and the whole length as the furthest point,
// which reach the watched-time route as "H:MM:SS" texts and come back with the course; reopening
// resumes there with seeking free. The video service's page on its HTML5 test adapter reports its
// progress into the page, which reports it on leaving.
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "FetchRecord.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "api/API.h"
#include "base/Clock.h"
#include "course/CourseDetail.h"
#include "course/LearnDetailViewModel.h"
#include "kit/Console.h"
#include "media/FakeMediaPlayer.h"
#include "media/WebEngineStart.h"
#include "viewers/VideoCardModel.h"
#include "viewers/VideoPlayerCustomViewModel.h"
#include "viewers/VideoWrapperModel.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {
constexpr qint64 courseId = 101;
constexpr qint64 unitId = 3001;
} // namespace

class VideoPageEndToEndTest : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    QQmlEngine m_engine;
    std::unique_ptr<ManualClock> m_clock;
    QList<QPointer<FakeMediaPlayer>> m_players;

    std::optional<Material> servedMaterial(qint64 id)
    {
        const std::optional<PrimaryDetail> unit =
            fetchRecord<PrimaryDetail>(API::getCoursePrimary(courseId, unitId));
        if (!unit)
            return std::nullopt;
        for (const Secondary &item : unit->secondaries)
            if (item.content)
                for (const Material &material : item.content->materials)
                    if (material.contentMaterialId == id)
                        return material;
        return std::nullopt;
    }

    // The card in a stack, as the content page places it, with the item's view model.
    std::unique_ptr<QQuickWindow> showCard(const Material &material, LearnDetailViewModel *viewModel)
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport Velmora\n"
                          "StackView { id: stack; objectName: 'stack'; property var material;"
                          " property LearnDetailViewModel viewModel\n"
                          "  initialItem: Item { VideoType { objectName: 'card'; width: 358;"
                          " material: stack.material; viewModel: stack.viewModel } } }",
                          QUrl());
        QObject *object = component.createWithInitialProperties(
            {{QStringLiteral("material"), QVariant::fromValue(material)},
             {QStringLiteral("viewModel"), QVariant::fromValue(viewModel)}});
        if (!object) {
            qWarning() << component.errors();
            return nullptr;
        }
        auto window = std::make_unique<QQuickWindow>();
        window->resize(390, 844);
        auto *item = qobject_cast<QQuickItem *>(object);
        item->setParentItem(window->contentItem());
        item->setSize(window->size());
        item->setParent(window.get());
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        return window;
    }

    static QQuickItem *find(QQuickWindow &window, const QString &name)
    {
        return window.findChild<QQuickItem *>(name);
    }

    static void tap(QQuickWindow &window, QQuickItem *item)
    {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }

    // Taps the card and waits for its page; null when none came.
    static QQuickItem *openPage(QQuickWindow &window)
    {
        QQuickItem *stack = find(window, QStringLiteral("stack"));
        // A stack still moving takes no taps.
        if (!QTest::qWaitFor([&] { return !stack->property("busy").toBool(); }))
            return nullptr;
        tap(window, find(window, QStringLiteral("thumbnail")));
        if (!QTest::qWaitFor(
                [&] { return stack->property("depth").toInt() == 2 && !stack->property("busy").toBool(); }))
            return nullptr;
        return stack->property("currentItem").value<QQuickItem *>();
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        m_engine.addImportPath(QStringLiteral("qrc:/"));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_app.server.clearRequests());
        m_clock = std::make_unique<ManualClock>();
        m_clock->setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc()));
        Clock::setShared(m_clock.get());
        m_players.clear();
        MediaPlayer::setFactory([this] {
            auto player = std::make_unique<FakeMediaPlayer>(180000);
            m_players.append(player.get());
            return player;
        });
    }

    void cleanup()
    {
        MediaPlayer::setFactory({});
        Clock::setShared(nullptr);
        m_clock.reset();
        m_app.endTest();
    }

    void uploadedVideoWatchedToTheEnd()
    {
        std::optional<Material> lesson = servedMaterial(5201);
        QVERIFY(lesson);
        QCOMPARE(lesson->recentWatchedTime, std::optional<QString>(QStringLiteral("0:00:12")));
        LearnDetailViewModel viewModel(std::nullopt, lesson);
        std::unique_ptr<QQuickWindow> window = showCard(*lesson, &viewModel);
        QVERIFY(window);
        QQuickItem *card = find(*window, QStringLiteral("card"));
        QVERIFY(!card->property("isControllEnabled").toBool());

        QQuickItem *page = openPage(*window);
        QVERIFY(page);
        auto *model = page->property("model").value<VideoWrapperModel *>();
        QCOMPARE(model->playerChoice(), VideoRules::PlayerChoice::uploadedFile);
        QTRY_VERIFY(!m_players.isEmpty() && m_players.last());
        FakeMediaPlayer *player = m_players.last();
        // It resumes at the stored position, and plays to the end on the clock.
        QTRY_COMPARE(player->position(), qint64(12000));
        player->play();
        for (int second = 0; second < 180 && model->recentWatchTime() != 0; ++second)
            m_clock->advance(1000);
        QTRY_COMPARE(model->elapsedVideoTime(), 180.0);
        QCOMPARE(model->recentWatchTime(), 0.0);

        QSignalSpy answered(&viewModel, &LearnDetailViewModel::viewStateChanged);
        tap(*window, page->findChild<QQuickItem *>(QStringLiteral("backButton")));
        QTRY_COMPARE(find(*window, QStringLiteral("stack"))->property("depth").toInt(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, replyTimeoutMs);
        QCOMPARE(viewModel.viewStateCase(), ViewStateCase::success);

        const QList<LoggedRequest> sent = m_app.server.requestsTo(QStringLiteral("videoSeekTime"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().path, QStringLiteral("/api/mobile/content-material/5201/visit"));
        const QUrlQuery query(sent.first().query);
        QCOMPARE(query.queryItemValue(QStringLiteral("max_watched_time"), QUrl::FullyDecoded),
                 QStringLiteral("0:03:00"));
        QCOMPARE(query.queryItemValue(QStringLiteral("recent_watched_time"), QUrl::FullyDecoded),
                 QStringLiteral("0:00:00"));

        // The card keeps the new times: seeking is free, and the page opens again at the start.
        QTRY_VERIFY(card->property("isControllEnabled").toBool());
        QQuickItem *again = openPage(*window);
        QVERIFY(again);
        QCOMPARE(again->property("model").value<VideoWrapperModel *>()->startAt(), 0.0);

        // And the server serves them with the course.
        lesson = servedMaterial(5201);
        QVERIFY(lesson);
        QCOMPARE(lesson->maxWatchedTime, std::optional<QString>(QStringLiteral("0:03:00")));
        QCOMPARE(lesson->recentWatchedTime, std::optional<QString>(QStringLiteral("0:00:00")));
        LearnDetailViewModel reopened(std::nullopt, lesson);
        window = showCard(*lesson, &reopened);
        QVERIFY(window);
        QVERIFY(find(*window, QStringLiteral("card"))->property("isControllEnabled").toBool());
    }

    // The video service's page plays the demo file on its test adapter; its progress reaches the
    // page, and leaving reports it.
    void videoServicePageReportsIntoThePage()
    {
        const std::optional<Material> film = servedMaterial(5203);
        QVERIFY(film);
        LearnDetailViewModel viewModel(std::nullopt, film);
        const std::unique_ptr<QQuickWindow> window = showCard(*film, &viewModel);
        QVERIFY(window);
        QQuickItem *page = openPage(*window);
        QVERIFY(page);
        auto *model = page->property("model").value<VideoWrapperModel *>();
        QCOMPARE(model->playerChoice(), VideoRules::PlayerChoice::vimeoPage);
        QCOMPARE(model->recentWatchTime(), 2.0);
        QTRY_VERIFY_WITH_TIMEOUT(model->recentWatchTime() > 2.5, replyTimeoutMs);
        QVERIFY(model->elapsedVideoTime() >= 4.0);

        QSignalSpy reported(model, &VideoWrapperModel::reported);
        QSignalSpy answered(&viewModel, &LearnDetailViewModel::viewStateChanged);
        page->forceActiveFocus();
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QTRY_COMPARE(reported.count(), 1);
        QVERIFY(reported.first().at(2).toDouble() > 2.5);
        QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, replyTimeoutMs);
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("videoSeekTime")).size(), 1);
    }
};

VELMORA_TEST_WEB_MAIN(VideoPageEndToEndTest)
#include "tst_VideoPageEndToEnd.moc"
