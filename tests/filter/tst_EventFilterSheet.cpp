// The event filter sheet's rules: the restores and the count over saved sets (codes, the English,
// Spanish and Hindi texts, unknown entries, wrong types) in each context, a restore twice, the kind rows
// and Reset then Cancel, each Apply's calls in order on a recording list with the context's keys and no
// other written, the same Apply on the two real lists, a saved choice across a language switch, and a
// sheet whose list has gone.

#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "base/ZvUserDefault.h"
#include "event/EventViewmodel.h"
#include "filter/EventFilterSheet.h"
#include "filter/EventFilterTarget.h"
#include "filter/FilterKeys.h"
#include "topic/TopicLandingViewModels.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A list that writes down every call the sheet makes, and whether the applied flag was set by then.
class RecordingEventList : public QObject, public EventFilterTarget {
    Q_OBJECT
    Q_INTERFACES(EventFilterTarget)

public:
    RecordingEventList(SettingsStore &store, QString flag) : m_store(store), m_flag(std::move(flag)) {}

    QStringList calls;
    bool flagSeenDuringCalls = false;

    void setIsfilter(bool filter) override { record(QStringLiteral("isfilter=%1").arg(filter)); }
    void setFromMainView(bool fromMainView) override
    {
        record(QStringLiteral("fromMainView=%1").arg(fromMainView));
    }
    void setSelectedEventType(const QStringList &kinds) override
    {
        record(QStringLiteral("types=") + kinds.join(QLatin1Char(',')));
    }
    void setIsMandatory(bool mandatory) override { record(QStringLiteral("mandatory=%1").arg(mandatory)); }
    void setSelectedTags(const QList<BrowseFilterTagsData> &tags) override
    {
        QStringList texts;
        for (const BrowseFilterTagsData &tag : tags)
            texts.append(tag.tag.value_or(QStringLiteral("?")));
        record(QStringLiteral("tags=") + texts.join(QLatin1Char(',')));
    }
    void setOnlineOrOfffile(const QString &code) override
    {
        record(QStringLiteral("onlineOrOffline=") + code);
    }
    void setEventFilterCount(int count) override { record(QStringLiteral("count=%1").arg(count)); }
    void reloadFilteredList() override
    {
        // Where the stores stand at the reload.
        record(QStringLiteral("reload types saved=%1")
                   .arg(m_store.value(FilterKeys::selectedEventType()).isValid() ||
                        m_store.value(FilterKeys::selectedTopicsLandingEventType()).isValid()));
    }

private:
    void record(const QString &call)
    {
        calls.append(call);
        if (m_store.value(m_flag).isValid())
            flagSeenDuringCalls = true;
    }

    SettingsStore &m_store;
    QString m_flag;
};

namespace EventFilterSheetTest {

BrowseFilterTagsData eventTag(qint64 id, const QString &text)
{
    BrowseFilterTagsData record;
    record.id = id;
    record.tag = text;
    return record;
}

// "es:online" is the Spanish text of the key "online"; anything else stands as written.
QString entryText(const QString &entry)
{
    const QStringList parts = entry.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return entry;
    const SelectedLanguage language = parts.first() == QLatin1String("es")   ? SelectedLanguage::spanish
                                      : parts.first() == QLatin1String("hi") ? SelectedLanguage::hindi
                                                                             : SelectedLanguage::english;
    const QByteArray key = parts.last().toLatin1();
    return LocalizationManager::textIn(language, [&key] { return qtTrId(key.constData()); }).value_or(entry);
}

// The saved kinds as the table gives them: a list of entries, or a number list (another element type).
QVariant savedKinds(const QVariant &entries)
{
    if (entries.typeId() != QMetaType::QStringList)
        return entries;
    QStringList texts;
    for (const QString &entry : entries.toStringList())
        texts.append(entryText(entry));
    return texts;
}

} // namespace EventFilterSheetTest

using namespace EventFilterSheetTest;

class tst_EventFilterSheet : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<SettingsStore> m_store;

    std::unique_ptr<EventFilterSheet> makeSheet(bool topic, const QList<BrowseFilterTagsData> &offered = {})
    {
        auto sheet = std::make_unique<EventFilterSheet>(nullptr, m_store.get());
        sheet->setIsFromTopicsLanding(topic);
        sheet->setOriginalEventTags(offered);
        sheet->setEventTags(offered);
        return sheet;
    }

private slots:
    void initTestCase()
    {
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QVERIFY(m_folder.isValid());
    }
    void init()
    {
        static int run = 0;
        m_store = std::make_unique<SettingsStore>(m_folder.filePath(QStringLiteral("s%1.json").arg(++run)));
    }
    void cleanup()
    {
        m_store.reset();
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    void restoresAndCounts_data()
    {
        QTest::addColumn<bool>("topic");
        QTest::addColumn<QVariant>("browseKinds");
        QTest::addColumn<QVariant>("topicKinds");
        QTest::addColumn<QStringList>("browseTags");
        QTest::addColumn<QString>("onlineOrOffline");
        QTest::addColumn<bool>("browseMandatory");
        QTest::addColumn<bool>("topicMandatory");
        QTest::addColumn<QStringList>("expectedKinds");
        QTest::addColumn<QStringList>("expectedTags");
        QTest::addColumn<bool>("expectedMandatory");
        QTest::addColumn<int>("expectedCount");

        const QVariant none;
        const auto kinds = [](QStringList entries) { return QVariant(entries); };
        const QStringList both{QStringLiteral("online"), QStringLiteral("offline")};
        QTest::newRow("browse, nothing saved") << false << none << none << QStringList() << QString() << false
                                               << false << QStringList() << QStringList() << false << 0;
        QTest::newRow("browse, codes") << false << kinds(both) << none << QStringList() << QString() << false
                                       << false << both << QStringList() << false << 2;
        QTest::newRow("browse, English texts")
            << false << kinds({QStringLiteral("Online"), QStringLiteral("Offline")}) << none << QStringList()
            << QString() << false << false << both << QStringList() << false << 2;
        QTest::newRow("browse, Spanish texts")
            << false << kinds({QStringLiteral("es:offline"), QStringLiteral("es:online")}) << none
            << QStringList() << QString() << false << false
            << QStringList{QStringLiteral("offline"), QStringLiteral("online")} << QStringList() << false
            << 2;
        QTest::newRow("browse, a Hindi text")
            << false << kinds({QStringLiteral("hi:offline")}) << none << QStringList() << QString() << false
            << false << QStringList{QStringLiteral("offline")} << QStringList() << false << 1;
        QTest::newRow("browse, one kind three ways, counted once")
            << false
            << kinds({QStringLiteral("online"), QStringLiteral("ONLINE"), QStringLiteral("en:online")})
            << none << QStringList() << QString() << false << false << QStringList{QStringLiteral("online")}
            << QStringList() << false << 1;
        QTest::newRow("browse, unknown texts send nothing")
            << false << kinds({QStringLiteral("hybrid"), QString(), QStringLiteral("onlin")}) << none
            << QStringList() << QString() << false << false << QStringList() << QStringList() << false << 0;
        QTest::newRow("browse, numbers are no kinds")
            << false << QVariant(QVariantList{1, 2}) << none << QStringList() << QString() << false << false
            << QStringList() << QStringList() << false << 0;
        QTest::newRow("browse, saved tags a and b over options a and c")
            << false << none << none << QStringList{QStringLiteral("a"), QStringLiteral("b")} << QString()
            << false << false << QStringList() << QStringList{QStringLiteral("a")} << false << 1;
        // What the Browse sheet cannot show is kept but not counted.
        QTest::newRow("browse, online and mandatory kept, not counted")
            << false << none << none << QStringList() << QStringLiteral("online") << true << false
            << QStringList() << QStringList() << true << 0;
        QTest::newRow("browse, two tags, a kind")
            << false << kinds({QStringLiteral("online")}) << none
            << QStringList{QStringLiteral("a"), QStringLiteral("c")} << QString() << false << false
            << QStringList{QStringLiteral("online")} << QStringList{QStringLiteral("a"), QStringLiteral("c")}
            << false << 3;
        QTest::newRow("topic, its own kinds and mandatory")
            << true << kinds(both) << kinds({QStringLiteral("es:offline")})
            << QStringList{QStringLiteral("a")} << QStringLiteral("online") << false << true
            << QStringList{QStringLiteral("offline")} << QStringList() << true << 2;
        QTest::newRow("topic, the Browse choice is not its own")
            << true << kinds(both) << none << QStringList{QStringLiteral("a")} << QStringLiteral("online")
            << true << false << QStringList() << QStringList() << false << 0;
        QTest::newRow("topic, numbers are no kinds")
            << true << none << QVariant(QVariantList{3}) << QStringList() << QString() << false << false
            << QStringList() << QStringList() << false << 0;
    }
    void restoresAndCounts()
    {
        QFETCH(bool, topic);
        QFETCH(QVariant, browseKinds);
        QFETCH(QVariant, topicKinds);
        QFETCH(QStringList, browseTags);
        QFETCH(QString, onlineOrOffline);
        QFETCH(bool, browseMandatory);
        QFETCH(bool, topicMandatory);
        QFETCH(QStringList, expectedKinds);
        QFETCH(QStringList, expectedTags);
        QFETCH(bool, expectedMandatory);
        QFETCH(int, expectedCount);

        if (browseKinds.isValid())
            QVERIFY(m_store->setValue(FilterKeys::selectedEventType(), savedKinds(browseKinds)));
        if (topicKinds.isValid())
            QVERIFY(m_store->setValue(FilterKeys::selectedTopicsLandingEventType(), savedKinds(topicKinds)));
        FilterSelections::storeTexts(FilterKeys::selectedEventTags(), browseTags, m_store.get());
        m_store->setValue(FilterKeys::selectedEventOnlineOrOffLine(), onlineOrOffline);
        m_store->setValue(FilterKeys::selectedEventIsMadatory(), browseMandatory);
        m_store->setValue(FilterKeys::selectedTopicsLandingEventIsMadatory(), topicMandatory);

        const QList<BrowseFilterTagsData> offered{eventTag(1, QStringLiteral("a")),
                                                  eventTag(2, QStringLiteral("c"))};
        auto sheet = makeSheet(topic, topic ? QList<BrowseFilterTagsData>() : offered);
        sheet->shown();
        QCOMPARE(sheet->selectedTypes(), expectedKinds);
        QStringList tags;
        for (const BrowseFilterTagsData &tag : sheet->selectedTags())
            tags.append(*tag.tag);
        QCOMPARE(tags, expectedTags);
        QCOMPARE(sheet->isMandatorySelected(), expectedMandatory);
        QCOMPARE(sheet->noOfFilter(), expectedCount);
        // The rows show the restored kinds chosen.
        for (int i = 0; i < 2; ++i)
            QCOMPARE(sheet->typeRows().at(i).toMap().value(QStringLiteral("chosen")).toBool(),
                     expectedKinds.contains(EventFilterSheet::typeCodes().at(i)));
        // A second restore gives the same choice and count.
        sheet->shown();
        QCOMPARE(sheet->selectedTypes(), expectedKinds);
        QCOMPARE(sheet->selectedTags().size(), expectedTags.size());
        QCOMPARE(sheet->noOfFilter(), expectedCount);
    }

    void rowsCountAndResetThenCancel()
    {
        FilterSelections::storeTexts(FilterKeys::selectedTopicsLandingEventType(), {QStringLiteral("online")},
                                     m_store.get());
        auto sheet = makeSheet(true);
        sheet->shown();
        QCOMPARE(sheet->noOfFilter(), 1);
        sheet->toggleSelection(1);
        sheet->toggleMandatory();
        QCOMPARE(sheet->noOfFilter(), 3);
        QCOMPARE(sheet->selectedTypes(), QStringList({QStringLiteral("online"), QStringLiteral("offline")}));
        // A row tapped twice is as it was.
        sheet->toggleSelection(0);
        sheet->toggleSelection(0);
        QCOMPARE(sheet->noOfFilter(), 3);
        QCOMPARE(sheet->selectedTypes(), QStringList({QStringLiteral("offline"), QStringLiteral("online")}));
        sheet->toggleSelection(7);
        QCOMPARE(sheet->noOfFilter(), 3);

        QSignalSpy closed(sheet.get(), &EventFilterSheet::closeRequested);
        sheet->reset();
        QCOMPARE(sheet->noOfFilter(), 0);
        QVERIFY(sheet->selectedTypes().isEmpty());
        QVERIFY(!sheet->isMandatorySelected());
        sheet->cancel();
        QCOMPARE(closed.count(), 1);
        // Nothing saved changed: the next sheet shows the saved choice again.
        QCOMPARE(FilterSelections::texts(FilterKeys::selectedTopicsLandingEventType(), m_store.get()),
                 QStringList{QStringLiteral("online")});
        QVERIFY(!m_store->value(FilterKeys::isTopicLandingEventFilterApplied()).isValid());
        auto again = makeSheet(true);
        again->shown();
        QCOMPARE(again->noOfFilter(), 1);
    }

    void resetGivesTheChipsTheirDeliveredMarks()
    {
        FilterSelections::storeTexts(FilterKeys::selectedEventTags(), {QStringLiteral("a")}, m_store.get());
        BrowseFilterTagsData delivered = eventTag(2, QStringLiteral("c"));
        delivered.isSelected = false;
        auto sheet = makeSheet(false, {eventTag(1, QStringLiteral("a")), delivered});
        sheet->shown();
        QCOMPARE(sheet->eventTags().first().isSelected, std::optional<bool>(true));
        sheet->reset();
        QCOMPARE(sheet->eventTags(), sheet->originalEventTags());
        QVERIFY(sheet->selectedTags().isEmpty());
        QCOMPARE(FilterSelections::texts(FilterKeys::selectedEventTags(), m_store.get()),
                 QStringList{QStringLiteral("a")});
    }

    void applyCallsInOrder_data()
    {
        QTest::addColumn<bool>("topic");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("browse") << false
                                << QStringList{QStringLiteral("isfilter=1"),
                                               QStringLiteral("fromMainView=0"),
                                               QStringLiteral("onlineOrOffline=offline"),
                                               QStringLiteral("mandatory=1"),
                                               QStringLiteral("tags=a"),
                                               QStringLiteral("types=online"),
                                               QStringLiteral("reload types saved=0"),
                                               QStringLiteral("count=2")};
        QTest::newRow("topic") << true << QStringList{QStringLiteral("count=2"),
                                                      QStringLiteral("isfilter=1"),
                                                      QStringLiteral("fromMainView=0"),
                                                      QStringLiteral("types=online"),
                                                      QStringLiteral("mandatory=1"),
                                                      QStringLiteral("reload types saved=1")};
    }
    void applyCallsInOrder()
    {
        QFETCH(bool, topic);
        QFETCH(QStringList, calls);
        // Each context's saved mandatory and online-or-offline choice, and a Browse choice a topic
        // sheet must leave alone.
        m_store->setValue(FilterKeys::selectedEventOnlineOrOffLine(), QStringLiteral("Offline"));
        m_store->setValue(FilterKeys::selectedEventIsMadatory(), true);
        m_store->setValue(FilterKeys::selectedTopicsLandingEventIsMadatory(), true);
        FilterSelections::storeTexts(FilterKeys::selectedEventTags(), {QStringLiteral("a")}, m_store.get());
        const QString flag =
            topic ? FilterKeys::isTopicLandingEventFilterApplied() : FilterKeys::isBrowseEventFilterApplied();
        RecordingEventList list(*m_store, flag);
        auto sheet = makeSheet(topic, topic ? QList<BrowseFilterTagsData>()
                                            : QList<BrowseFilterTagsData>{eventTag(1, QStringLiteral("a"))});
        sheet->setListViewModel(&list);
        sheet->shown();
        sheet->toggleSelection(0);
        QSignalSpy closed(sheet.get(), &EventFilterSheet::closeRequested);
        sheet->apply();
        QCOMPARE(list.calls, calls);
        QVERIFY(!list.flagSeenDuringCalls);
        QCOMPARE(m_store->value(flag), QVariant(true));
        QCOMPARE(closed.count(), 1);
        if (topic) {
            QCOMPARE(FilterSelections::texts(FilterKeys::selectedTopicsLandingEventType(), m_store.get()),
                     QStringList{QStringLiteral("online")});
            QCOMPARE(m_store->value(FilterKeys::selectedTopicsLandingEventIsMadatory()), QVariant(true));
            // The Browse keys are as they were.
            QVERIFY(!m_store->value(FilterKeys::selectedEventType()).isValid());
            QCOMPARE(m_store->value(FilterKeys::selectedEventOnlineOrOffLine()),
                     QVariant(QStringLiteral("Offline")));
            QVERIFY(!m_store->value(FilterKeys::isBrowseEventFilterApplied()).isValid());
        } else {
            // Codes, whatever the language: the kind, and the online-or-offline choice written back.
            QCOMPARE(FilterSelections::texts(FilterKeys::selectedEventType(), m_store.get()),
                     QStringList{QStringLiteral("online")});
            QCOMPARE(m_store->value(FilterKeys::selectedEventOnlineOrOffLine()),
                     QVariant(QStringLiteral("offline")));
            QCOMPARE(m_store->value(FilterKeys::selectedEventIsMadatory()), QVariant(true));
            QCOMPARE(FilterSelections::texts(FilterKeys::selectedEventTags(), m_store.get()),
                     QStringList{QStringLiteral("a")});
            QVERIFY(!m_store->value(FilterKeys::selectedTopicsLandingEventType()).isValid());
            QVERIFY(!m_store->value(FilterKeys::isTopicLandingEventFilterApplied()).isValid());
        }
    }

    void applyReachesTheRealLists()
    {
        LocalizationManager::shared().setLanguage(SelectedLanguage::spanish);
        EventViewmodel browse(nullptr, m_store.get());
        // Pages that never come: the requests are built, nothing leaves.
        browse.setPageSource([](bool, int, auto) {});
        auto sheet = makeSheet(false, {eventTag(1, QStringLiteral("C&C++"))});
        sheet->setListViewModel(&browse);
        sheet->shown();
        sheet->toggleSelection(1);
        sheet->chooseTags(sheet->eventTags(), sheet->eventTags());
        sheet->apply();
        QVERIFY(browse.isfilter());
        QVERIFY(!browse.fromMainView());
        QCOMPARE(browse.noOfEventFilters(), 2);
        QCOMPARE(browse.selectedEventType(), QStringList{QStringLiteral("offline")});
        const QList<URLQueryItem> items = browse.filterQueryItems(1);
        QVERIFY(items.contains(URLQueryItem{QStringLiteral("filters[type][0]"), QStringLiteral("offline")}));
        QVERIFY(items.contains(URLQueryItem{QStringLiteral("filters[tags][0]"), QStringLiteral("C&C++")}));

        TopicLandingEventViewModel topic(nullptr, m_store.get());
        topic.setPageSource([](bool, int, auto) {});
        topic.setTagName(QStringLiteral("safety"));
        auto topicSheet = makeSheet(true);
        topicSheet->setListViewModel(&topic);
        topicSheet->shown();
        topicSheet->toggleMandatory();
        topicSheet->apply();
        QVERIFY(topic.isfilter());
        QVERIFY(!topic.fromMainView());
        QCOMPARE(topic.noOfTopicEventFilters(), 1);
        QVERIFY(topic.isMandatory());
        QVERIFY(topic.queryItems(1).contains(
            URLQueryItem{QStringLiteral("filters[is_mandatory][0]"), QStringLiteral("true")}));
    }

    void aSavedChoiceOutlivesALanguageSwitch()
    {
        LocalizationManager::shared().setLanguage(SelectedLanguage::spanish);
        RecordingEventList list(*m_store, FilterKeys::isBrowseEventFilterApplied());
        auto sheet = makeSheet(false);
        sheet->setListViewModel(&list);
        sheet->shown();
        QCOMPARE(sheet->types().first(), entryText(QStringLiteral("es:online")));
        sheet->toggleSelection(0);
        sheet->apply();
        LocalizationManager::shared().setLanguage(SelectedLanguage::hindi);
        auto again = makeSheet(false);
        again->shown();
        QCOMPARE(again->selectedTypes(), QStringList{QStringLiteral("online")});
        QCOMPARE(again->noOfFilter(), 1);
        const QVariantMap row = again->typeRows().first().toMap();
        QVERIFY(row.value(QStringLiteral("chosen")).toBool());
        QCOMPARE(row.value(QStringLiteral("label")).toString(), entryText(QStringLiteral("hi:online")));
    }

    void aListThatHasGoneIsTold()
    {
        auto list = std::make_unique<RecordingEventList>(*m_store, FilterKeys::isBrowseEventFilterApplied());
        auto sheet = makeSheet(false);
        sheet->setListViewModel(list.get());
        sheet->shown();
        sheet->toggleSelection(0);
        list.reset();
        QSignalSpy closed(sheet.get(), &EventFilterSheet::closeRequested);
        sheet->apply();
        QCOMPARE(closed.count(), 0);
        QCOMPARE(sheet->applyError(), qtTrId("somethingWentWrong"));
        QVERIFY(!m_store->value(FilterKeys::selectedEventType()).isValid());
        QVERIFY(!m_store->value(FilterKeys::isBrowseEventFilterApplied()).isValid());
    }

    void sectionsFollowTheContext()
    {
        QList<BrowseFilterTagsData> tags;
        for (int i = 1; i <= 10; ++i)
            tags.append(eventTag(i, QStringLiteral("t%1").arg(i)));
        auto browse = makeSheet(false, tags.mid(0, 9));
        QVERIFY(browse->showsTopicsSection());
        QVERIFY(!browse->showsViewMore());
        QVERIFY(!browse->isFromTopicsLanding());
        browse->setEventTags(tags);
        QVERIFY(browse->showsViewMore());
        auto topic = makeSheet(true, tags);
        QVERIFY(!topic->showsTopicsSection());
        QVERIFY(topic->showEventType() && topic->showMandatory() && topic->showTopics() &&
                topic->showDropDown());
    }
};

VELMORA_TEST_MAIN(tst_EventFilterSheet)
#include "tst_EventFilterSheet.moc"
