// The event and snippet filter sheets, the posted-by picker and the three Browse hosts offscreen through
// the real QML: the sections of each context, the saved choice ticked and counted, the keys (Tab, Space,
// Enter, Escape), the picker at ten and eleven posters, its search with and without a match and its
// failed load, and every host loading, failed (with its retry), empty and showing its sheet.

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "SceneInput.h"
#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "controls/RecordVariants.h"
#include "course/CoursesViewModel.h"
#include "event/EventViewmodel.h"
#include "filter/CourseFilterViewModel.h"
#include "filter/EventFilterSheet.h"
#include "filter/EventFilterViewModel.h"
#include "filter/FilterKeys.h"
#include "filter/FilterPages.h"
#include "filter/SnippetFilterSheet.h"
#include "filter/SnippetFilterViewModel.h"
#include "snippet/SnippetViewModel.h"
#include "topic/TopicLandingViewModels.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace EventSnippetFilterScreensTest {

QList<BrowseFilterTagsData> offeredTagList(int count)
{
    QList<BrowseFilterTagsData> list;
    for (int i = 1; i <= count; ++i) {
        BrowseFilterTagsData tag;
        tag.id = i;
        tag.tag = QStringLiteral("tag %1").arg(i);
        list.append(tag);
    }
    return list;
}

QList<SnippetPostedUsersData> posters(int count)
{
    QList<SnippetPostedUsersData> list;
    const QStringList names{QStringLiteral("Ana Lindqvist"), QStringLiteral("José Ortega"),
                            QStringLiteral("Josefin Berg"), QStringLiteral("Ravi Menon")};
    for (int i = 1; i <= count; ++i) {
        SnippetPostedUsersData user;
        user.id = i;
        user.name = i <= names.size() ? names.at(i - 1) : QStringLiteral("Poster %1").arg(i);
        list.append(user);
    }
    return list;
}

QString shownText(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

} // namespace EventSnippetFilterScreensTest

using namespace EventSnippetFilterScreensTest;

class tst_EventSnippetFilterScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<QObject> m_list;
    std::unique_ptr<FilterOptionsLoader> m_tags;
    std::unique_ptr<SnippetFilterViewModel> m_users;

    bool drawn()
    {
        QSignalSpy swapped(&m_scene->window(), &QQuickWindow::frameSwapped);
        m_scene->window().update();
        return swapped.wait(5000);
    }

    QQuickItem *show(const QString &component, QVariantMap properties)
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *view = m_scene->show(component, properties);
        if (view)
            view->setHeight(844);
        return view && drawn() ? view : nullptr;
    }

    QQuickItem *showEventSheet(bool topic, int tags)
    {
        if (topic)
            m_list = std::make_unique<TopicLandingEventViewModel>();
        else
            m_list = std::make_unique<EventViewmodel>();
        // Pages that never come: an Apply builds its request and nothing leaves.
        if (auto *events = qobject_cast<EventViewmodel *>(m_list.get()))
            events->setPageSource([](bool, int, auto) {});
        if (auto *topicEvents = qobject_cast<TopicLandingEventViewModel *>(m_list.get()))
            topicEvents->setPageSource([](bool, int, auto) {});
        return show(QStringLiteral("EventFilterView"),
                    FilterPages::openEventFilter(m_list.get(), topic,
                                                 RecordVariants::toVariantList(offeredTagList(tags)))
                        .arguments);
    }

    QQuickItem *showSnippetSheet(bool topic, std::optional<QList<SnippetPostedUsersData>> users)
    {
        if (topic)
            m_list = std::make_unique<TopicLandingSnippetViewModel>();
        else
            m_list = std::make_unique<SnippetViewModel>();
        m_users = std::make_unique<SnippetFilterViewModel>();
        m_users->answerUsersForPreview(std::move(users));
        QVariantMap properties = FilterPages::openSnippetFilter(
                                     m_list.get(), topic, RecordVariants::toVariantList(offeredTagList(3)))
                                     .arguments;
        properties.insert(QStringLiteral("optionsLoader"), QVariant::fromValue(m_users.get()));
        return show(QStringLiteral("SnippetFilterView"), properties);
    }

    EventFilterSheet *eventSheet() const
    {
        return m_scene->item()->property("sheet").value<EventFilterSheet *>();
    }
    SnippetFilterSheet *snippetSheet() const
    {
        return m_scene->item()->property("sheet").value<SnippetFilterSheet *>();
    }

    void press(int key)
    {
        QTest::keyClick(&m_scene->window(), Qt::Key(key));
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() { LocalizationManager::shared().setLanguage(SelectedLanguage::english); }
    void init()
    {
        for (const FilterKeys::Key &key : FilterKeys::all())
            SettingsStore::standard().remove(key.name);
    }
    void cleanup()
    {
        m_scene.reset();
        m_list.reset();
        m_tags.reset();
        m_users.reset();
    }

    void theEventSheetsSections_data()
    {
        QTest::addColumn<bool>("topic");
        QTest::newRow("browse") << false;
        QTest::newRow("topic page") << true;
    }
    void theEventSheetsSections()
    {
        QFETCH(bool, topic);
        FilterSelections::storeTexts(topic ? FilterKeys::selectedTopicsLandingEventType()
                                           : FilterKeys::selectedEventType(),
                                     {QStringLiteral("Offline")});
        QVERIFY(showEventSheet(topic, 4));
        QCOMPARE(shownText(m_scene->find(QStringLiteral("filterTitle"))), qtTrId("filterBy"));
        QCOMPARE(
            shownText(ShellScene::find(m_scene->find(QStringLiteral("typeHeader")), QStringLiteral("title"))),
            qtTrId("eventType"));
        QQuickItem *online = m_scene->find(QStringLiteral("typeRow0"));
        QQuickItem *offline = m_scene->find(QStringLiteral("typeRow1"));
        QVERIFY(online && offline);
        QCOMPARE(online->property("label").toString(), qtTrId("online"));
        QVERIFY(!online->property("checked").toBool());
        QVERIFY(offline->property("checked").toBool());
        QVERIFY(offline->property("accessibleName").toString().contains(qtTrId("offline")));
        QCOMPARE(shownText(m_scene->find(QStringLiteral("count"))), QStringLiteral("1"));
        QCOMPARE(m_scene->find(QStringLiteral("mandatorySection"))->isVisible(), topic);
        QCOMPARE(m_scene->find(QStringLiteral("topicsSection"))->isVisible(), !topic);
        if (topic) {
            SceneInput::tapCentre(&m_scene->window(), m_scene->find(QStringLiteral("mandatoryRow")));
            QCOMPARE(eventSheet()->noOfFilter(), 2);
            QVERIFY(drawn());
            QCOMPARE(shownText(m_scene->find(QStringLiteral("count"))), QStringLiteral("2"));
        }
    }

    // Tab reaches a kind row, Space ticks it, Enter applies (the list is told), Escape cancels.
    void theEventSheetsKeys()
    {
        QVERIFY(showEventSheet(false, 2));
        QQuickItem *online = m_scene->find(QStringLiteral("typeRow0"));
        for (int i = 0; i < 10 && !online->hasActiveFocus(); ++i)
            press(Qt::Key_Tab);
        QVERIFY(online->hasActiveFocus());
        press(Qt::Key_Space);
        QCOMPARE(eventSheet()->selectedTypes(), QStringList{QStringLiteral("online")});
        QSignalSpy closed(m_scene->item(), SIGNAL(dismissRequested()));
        m_scene->find(QStringLiteral("applyButton"))->forceActiveFocus();
        press(Qt::Key_Return);
        QCOMPARE(closed.size(), 1);
        auto *events = static_cast<EventViewmodel *>(m_list.get());
        QVERIFY(events->isfilter());
        QCOMPARE(events->noOfEventFilters(), 1);

        SettingsStore::standard().remove(FilterKeys::selectedEventType());
        QVERIFY(showEventSheet(false, 2));
        QSignalSpy cancelled(m_scene->item(), SIGNAL(dismissRequested()));
        m_scene->find(QStringLiteral("typeRow1"))->forceActiveFocus();
        press(Qt::Key_Space);
        press(Qt::Key_Escape);
        QCOMPARE(cancelled.size(), 1);
        QVERIFY(!SettingsStore::standard().value(FilterKeys::selectedEventType()).isValid());
    }

    void thePickerAtTenAndElevenPosters_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<qreal>("height");
        QTest::newRow("ten") << 10 << 350.0;
        QTest::newRow("eleven") << 11 << 300.0;
    }
    void thePickerAtTenAndElevenPosters()
    {
        QFETCH(int, count);
        QFETCH(qreal, height);
        QVERIFY(showSnippetSheet(false, posters(count)));
        QQuickItem *list = m_scene->find(QStringLiteral("userListView"));
        QVERIFY(list && list->isVisible());
        QCOMPARE(list->height(), height);
        QCOMPARE(shownText(m_scene->find(QStringLiteral("postedByTitle"))), qtTrId("postedBy"));
        QCOMPARE(m_scene->find(QStringLiteral("topicsSection"))->isVisible(), true);
    }

    // The search narrows the picker; a tap marks and counts; no match shows the line instead.
    void theSearchAndTheMarks()
    {
        QVERIFY(showSnippetSheet(false, posters(4)));
        QQuickItem *field = m_scene->find(QStringLiteral("userSearchField"));
        field->setProperty("text", QStringLiteral("jos"));
        QCOMPARE(snippetSheet()->filteredUserCount(), 2);
        QVERIFY(drawn());
        QQuickItem *first = m_scene->find(QStringLiteral("userRow0"));
        QCOMPARE(first->property("label").toString(), QStringLiteral("José Ortega"));
        SceneInput::tapCentre(&m_scene->window(), first);
        QCOMPARE(snippetSheet()->noOfFilter(), 1);
        QVERIFY(drawn());
        QVERIFY(m_scene->find(QStringLiteral("userRow0"))->property("checked").toBool());
        QCOMPARE(shownText(m_scene->find(QStringLiteral("count"))), QStringLiteral("1"));
        field->setProperty("text", QStringLiteral("zzz"));
        QVERIFY(drawn());
        QVERIFY(m_scene->find(QStringLiteral("noUserFound"))->isVisible());
        QCOMPARE(shownText(m_scene->find(QStringLiteral("noUserFoundText"))), qtTrId("noUserFound"));
        QVERIFY(!m_scene->find(QStringLiteral("userSlot"))->isVisible());
        // Still counted while the search hides it.
        QCOMPARE(shownText(m_scene->find(QStringLiteral("count"))), QStringLiteral("1"));
    }

    void aFailedPosterLoadOffersItsRetry()
    {
        QVERIFY(showSnippetSheet(true, std::nullopt));
        QVERIFY(m_scene->find(QStringLiteral("usersFailure"))->isVisible());
        QVERIFY(!shownText(m_scene->find(QStringLiteral("usersError"))).isEmpty());
        QVERIFY(!m_scene->find(QStringLiteral("topicsSection"))->isVisible());
        m_users->answerUsersForPreview(posters(3));
        SceneInput::tapCentre(&m_scene->window(), m_scene->find(QStringLiteral("usersRetry")));
        QCOMPARE(snippetSheet()->usersPage(), QStringLiteral("list"));
        QVERIFY(drawn());
        QVERIFY(m_scene->find(QStringLiteral("userListView"))->isVisible());
    }

    void theHosts_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("shown");
        using P = FilterOptionsLoader::TagsPreview;
        for (const QString &host :
             {QStringLiteral("EventFilterMainView"), QStringLiteral("SnippetFilterMainView"),
              QStringLiteral("CourseFilterMainView")}) {
            QTest::addRow("%s loading", qPrintable(host))
                << host << int(P::held) << QStringLiteral("hostLoading");
            QTest::addRow("%s failed", qPrintable(host))
                << host << int(P::failed) << QStringLiteral("hostError");
            QTest::addRow("%s empty", qPrintable(host))
                << host << int(P::empty) << QStringLiteral("hostEmpty");
            QTest::addRow("%s tags", qPrintable(host)) << host << int(P::tags) << QStringLiteral("hostSheet");
        }
    }
    void theHosts()
    {
        QFETCH(QString, host);
        QFETCH(int, answer);
        QFETCH(QString, shown);
        QVariantMap properties;
        if (host == QLatin1String("EventFilterMainView")) {
            m_list = std::make_unique<EventViewmodel>();
            m_tags = std::make_unique<EventFilterViewModel>();
            properties = FilterPages::openEventFilterMain(m_list.get()).arguments;
        } else if (host == QLatin1String("SnippetFilterMainView")) {
            m_list = std::make_unique<SnippetViewModel>();
            m_tags = std::make_unique<SnippetFilterViewModel>();
            m_users = std::make_unique<SnippetFilterViewModel>();
            m_users->answerUsersForPreview(posters(3));
            properties = FilterPages::openSnippetFilterMain(m_list.get()).arguments;
            properties.insert(QStringLiteral("usersLoader"), QVariant::fromValue(m_users.get()));
        } else {
            m_list = std::make_unique<CoursesViewModel>(CourseStatus::all);
            auto *loader = new CourseFilterViewModel;
            loader->answerForPreview(CategoryAndLevelData{});
            m_tags.reset(loader);
            properties =
                FilterPages::openCourseFilterMain(m_list.get(), FilterPages::CourseSheetSource::courses)
                    .arguments;
            properties.insert(QStringLiteral("optionsLoader"), QVariant::fromValue(m_tags.get()));
        }
        m_tags->answerTagsForPreview(FilterOptionsLoader::TagsPreview(answer), offeredTagList(12));
        properties.insert(QStringLiteral("tagLoader"), QVariant::fromValue(m_tags.get()));
        QVERIFY(show(host, properties));
        QTRY_VERIFY(m_scene->item()->property("host").value<QObject *>()->property("requests").toInt() == 1);
        QVERIFY(drawn());
        for (const QString &part :
             {QStringLiteral("hostLoading"), QStringLiteral("hostError"), QStringLiteral("hostEmpty")})
            QCOMPARE(m_scene->find(part)->isVisible(), part == shown);
        QQuickItem *sheet = m_scene->find(QStringLiteral("hostSheet"));
        QCOMPARE(sheet->property("active").toBool(), shown == QLatin1String("hostSheet"));
        if (shown == QLatin1String("hostSheet")) {
            QVERIFY(m_scene->find(QStringLiteral("topicsSection"))->isVisible());
            QCOMPARE(m_scene->find(QStringLiteral("viewMore"))->isVisible(), true);
        }
        if (shown == QLatin1String("hostEmpty"))
            QVERIFY(m_scene->find(QStringLiteral("hostEmpty"))->isVisible());
        if (shown == QLatin1String("hostError")) {
            // The retry asks again and builds the sheet.
            m_tags->answerTagsForPreview(FilterOptionsLoader::TagsPreview::tags, offeredTagList(2));
            QVERIFY(QMetaObject::invokeMethod(m_scene->find(QStringLiteral("hostError")), "action"));
            QTRY_VERIFY(sheet->property("active").toBool());
            QCOMPARE(m_scene->item()->property("host").value<QObject *>()->property("requests").toInt(), 2);
        }
    }
};

VELMORA_TEST_MAIN(tst_EventSnippetFilterScreens)
#include "tst_EventSnippetFilterScreens.moc"
