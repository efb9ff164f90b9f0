// The snippet filter sheet's and posted-by picker's rules: the restore of saved posters with the list
// loaded, not yet loaded, failed and in the topic page's context (which leaves the Browse key alone),
// the count with a search hiding chosen posters, the search's match table and its states, the picker's
// heights, Reset then Cancel, each Apply's calls in order on a recording list, the same Apply on the two
// real lists, and a poster without an id.

#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "filter/FilterKeys.h"
#include "filter/SnippetFilterSheet.h"
#include "filter/SnippetFilterTarget.h"
#include "filter/SnippetFilterViewModel.h"
#include "snippet/SnippetViewModel.h"
#include "topic/TopicLandingViewModels.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A list that writes down every call the sheet makes, and whether the applied flag was set by then.
class RecordingSnippetList : public QObject, public SnippetFilterTarget {
    Q_OBJECT
    Q_INTERFACES(SnippetFilterTarget)

public:
    RecordingSnippetList(SettingsStore &store, QString flag) : m_store(store), m_flag(std::move(flag)) {}

    QStringList calls;
    bool flagSeenDuringCalls = false;

    void setIsfilter(bool filter) override { record(QStringLiteral("isfilter=%1").arg(filter)); }
    void setFromMainView(bool fromMainView) override
    {
        record(QStringLiteral("fromMainView=%1").arg(fromMainView));
    }
    void setSelectedUsers(const QList<SnippetPostedUsersData> &users) override
    {
        QStringList ids;
        for (const SnippetPostedUsersData &user : users)
            ids.append(user.id ? QString::number(*user.id) : QStringLiteral("none"));
        record(QStringLiteral("users=") + ids.join(QLatin1Char(',')));
    }
    void setSelectedTags(const QList<BrowseFilterTagsData> &tags) override
    {
        QStringList texts;
        for (const BrowseFilterTagsData &tag : tags)
            texts.append(tag.tag.value_or(QStringLiteral("?")));
        record(QStringLiteral("tags=") + texts.join(QLatin1Char(',')));
    }
    void setSnippetFilterCount(int count) override { record(QStringLiteral("count=%1").arg(count)); }
    void reloadFilteredList() override
    {
        record(QStringLiteral("reload users saved=%1")
                   .arg(m_store.value(FilterKeys::selectedSnippetFilterUser()).isValid() ||
                        m_store.value(FilterKeys::selectedTopicsLandingSnippetFilterUser()).isValid()));
    }

private:
    // A call made once the applied flag is written says so.
    void record(const QString &call)
    {
        const bool flagged = m_store.value(m_flag).isValid();
        calls.append(flagged ? call + QStringLiteral(" (flag)") : call);
        flagSeenDuringCalls = flagSeenDuringCalls || flagged;
    }

    SettingsStore &m_store;
    QString m_flag;
};

namespace SnippetFilterSheetTest {

SnippetPostedUsersData poster(std::optional<qint64> id, const QString &name)
{
    SnippetPostedUsersData user;
    user.id = id;
    user.name = name;
    return user;
}

QList<SnippetPostedUsersData> threePosters()
{
    return {poster(1, QStringLiteral("Ana Lindqvist")), poster(2, QStringLiteral("José Ortega")),
            poster(3, QStringLiteral("Ravi Menon"))};
}

QList<qint64> posterIdsIn(const QList<SnippetPostedUsersData> &users)
{
    QList<qint64> ids;
    for (const SnippetPostedUsersData &user : users)
        ids.append(user.id.value_or(-1));
    return ids;
}

QList<bool> marksOf(const SnippetFilterSheet &sheet)
{
    QList<bool> marks;
    for (const SnippetPostedUsersData &user : sheet.filteredUser())
        marks.append(user.isSelected.value_or(false));
    return marks;
}

BrowseFilterTagsData snippetTag(qint64 id, const QString &text)
{
    BrowseFilterTagsData record;
    record.id = id;
    record.tag = text;
    return record;
}

} // namespace SnippetFilterSheetTest

using namespace SnippetFilterSheetTest;

class tst_SnippetFilterSheet : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<SnippetFilterViewModel> m_loader;

    // A sheet whose loader answers at once with `users` (nothing: as failed).
    std::unique_ptr<SnippetFilterSheet> makeSheet(bool topic,
                                                  std::optional<QList<SnippetPostedUsersData>> users,
                                                  const QList<BrowseFilterTagsData> &offered = {})
    {
        m_loader = std::make_unique<SnippetFilterViewModel>();
        m_loader->answerUsersForPreview(std::move(users));
        auto sheet = std::make_unique<SnippetFilterSheet>(nullptr, m_store.get());
        sheet->useLoader(m_loader.get());
        sheet->setIsFromTopicsLanding(topic);
        sheet->setOriginalSnippetTags(offered);
        sheet->setSnippetTags(offered);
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
        m_loader.reset();
    }

    void restoresSavedPosters_data()
    {
        QTest::addColumn<bool>("topic");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QList<qint64>>("chosen");
        QTest::addColumn<QList<bool>>("marks");
        QTest::addColumn<int>("count");
        // Browse saves 2 and 9 (nobody is 9) and the tag "a"; the topic page saves 3.
        QTest::newRow("browse, loaded")
            << false << true << false << QList<qint64>{2} << QList<bool>{false, true, false} << 2;
        QTest::newRow("browse, not loaded yet")
            << false << false << false << QList<qint64>{2, 9} << QList<bool>() << 3;
        QTest::newRow("browse, failed to load")
            << false << true << true << QList<qint64>{2, 9} << QList<bool>() << 3;
        QTest::newRow("topic, loaded")
            << true << true << false << QList<qint64>{3} << QList<bool>{false, false, true} << 1;
        QTest::newRow("topic, failed to load")
            << true << true << true << QList<qint64>{3} << QList<bool>() << 1;
    }
    void restoresSavedPosters()
    {
        QFETCH(bool, topic);
        QFETCH(bool, loads);
        QFETCH(bool, fails);
        QFETCH(QList<qint64>, chosen);
        QFETCH(QList<bool>, marks);
        QFETCH(int, count);
        FilterSelections::storeIds(FilterKeys::selectedSnippetFilterUser(), {2, 9, 2}, m_store.get());
        FilterSelections::storeIds(FilterKeys::selectedTopicsLandingSnippetFilterUser(), {3}, m_store.get());
        FilterSelections::storeTexts(FilterKeys::selectedSnippetTags(), {QStringLiteral("a")}, m_store.get());
        auto sheet = makeSheet(topic, fails ? std::nullopt : std::optional(threePosters()),
                               topic ? QList<BrowseFilterTagsData>()
                                     : QList<BrowseFilterTagsData>{snippetTag(1, QStringLiteral("a"))});
        if (loads)
            sheet->shown();
        else
            sheet->receiveUserList({});
        QCOMPARE(posterIdsIn(sheet->selectedUsers()), chosen);
        QCOMPARE(marksOf(*sheet), marks);
        QCOMPARE(sheet->noOfFilter(), count);
        QCOMPARE(sheet->usersPage(), fails   ? QStringLiteral("error")
                                     : loads ? QStringLiteral("list")
                                             : QStringLiteral("loading"));
        if (fails)
            QVERIFY(!sheet->usersError().isEmpty());
        // A second reply gives the same choice.
        if (loads && !fails) {
            m_loader->getPostedUsers();
            QCOMPARE(posterIdsIn(sheet->selectedUsers()), chosen);
            QCOMPARE(sheet->noOfFilter(), count);
        }
        // A topic page's sheet leaves the Browse key as it is, even opened and cancelled.
        sheet->cancel();
        QCOMPARE(FilterSelections::ids(FilterKeys::selectedSnippetFilterUser(), m_store.get()),
                 QList<qint64>({2, 9, 2}));
    }

    void aFailedLoadKeepsTheSavedPostersOnApply()
    {
        FilterSelections::storeIds(FilterKeys::selectedSnippetFilterUser(), {2, 9}, m_store.get());
        RecordingSnippetList list(*m_store, FilterKeys::isBrowseSnippetFilterApplied());
        auto sheet = makeSheet(false, std::nullopt);
        sheet->setListViewModel(&list);
        sheet->shown();
        sheet->apply();
        QCOMPARE(FilterSelections::ids(FilterKeys::selectedSnippetFilterUser(), m_store.get()),
                 QList<qint64>({2, 9}));
        QVERIFY(list.calls.contains(QStringLiteral("users=2,9")));
        QVERIFY(list.calls.contains(QStringLiteral("count=2 (flag)")));
        // The retry of the picker loads them.
        auto again = makeSheet(false, std::nullopt);
        again->shown();
        m_loader->answerUsersForPreview(threePosters());
        again->retryUsers();
        QCOMPARE(again->usersPage(), QStringLiteral("list"));
        QCOMPARE(posterIdsIn(again->selectedUsers()), QList<qint64>{2});
    }

    void theCountIgnoresTheSearch()
    {
        auto sheet = makeSheet(false, threePosters(), {snippetTag(1, QStringLiteral("a"))});
        sheet->shown();
        sheet->toggleUser(0);
        sheet->toggleUser(1);
        QCOMPARE(sheet->noOfFilter(), 2);
        sheet->chooseTags(sheet->snippetTags(), sheet->snippetTags());
        QCOMPARE(sheet->noOfFilter(), 3);
        sheet->setSelectedUserName(QStringLiteral("ravi"));
        QCOMPARE(posterIdsIn(sheet->filteredUser()), QList<qint64>{3});
        // The posters the search hides still count, and stay chosen through a tap on another.
        QCOMPARE(sheet->noOfFilter(), 3);
        sheet->toggleUser(0);
        QCOMPARE(posterIdsIn(sheet->selectedUsers()), QList<qint64>({1, 2, 3}));
        QCOMPARE(sheet->userId(), 3);
        QCOMPARE(sheet->noOfFilter(), 4);
        sheet->setSelectedUserName(QString());
        QCOMPARE(marksOf(*sheet), QList<bool>({true, true, true}));
        // A second tap takes a poster out again.
        sheet->toggleUser(1);
        QCOMPARE(posterIdsIn(sheet->selectedUsers()), QList<qint64>({1, 3}));
        QCOMPARE(marksOf(*sheet), QList<bool>({true, false, true}));
        QCOMPARE(sheet->noOfFilter(), 3);
    }

    void searchMatches_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");
        QTest::newRow("accented name") << QStringLiteral("José Ortega") << QStringLiteral("jos") << true;
        QTest::newRow("capitals") << QStringLiteral("José Ortega") << QStringLiteral("JOSÉ") << true;
        QTest::newRow("ring") << QStringLiteral("Ångström") << QStringLiteral("ång") << true;
        QTest::newRow("decomposed text") << QStringLiteral("José") << QStringLiteral("jose\u0301") << true;
        QTest::newRow("middle of a name") << QStringLiteral("Ana Lindqvist") << QStringLiteral("dqv") << true;
        QTest::newRow("Hindi prefix") << QStringLiteral("रवि मेनन") << QStringLiteral("रवि") << true;
        QTest::newRow("no match") << QStringLiteral("Ana Lindqvist") << QStringLiteral("ravi") << false;
        QTest::newRow("a nameless poster") << QString() << QStringLiteral("a") << false;
    }
    void searchMatches()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, matches);
        QCOMPARE(SnippetFilterSheet::nameMatches(name, text), matches);
    }

    void theSearchStates()
    {
        auto sheet = makeSheet(false, threePosters());
        sheet->shown();
        QVERIFY(sheet->isSearch());
        sheet->searchFieldTapped();
        QVERIFY(sheet->showDropDown());
        sheet->setSelectedUserName(QStringLiteral("a"));
        QCOMPARE(sheet->filteredUserCount(), 3);
        sheet->setSelectedUserName(QStringLiteral("zz"));
        QCOMPARE(sheet->filteredUserCount(), 0);
        QVERIFY(sheet->noUserFound());
        QVERIFY(!sheet->isSearch());
        QVERIFY(!sheet->showDropDown());
        // Return does nothing until the field is tapped again.
        sheet->searchCommitted();
        QVERIFY(!sheet->isSearch());
        sheet->searchFieldTapped();
        sheet->searchCommitted();
        QVERIFY(sheet->isSearch());
        // An emptied field shows everyone again, and no "no user found" line.
        sheet->setSelectedUserName(QStringLiteral("zz "));
        sheet->setSelectedUserName(QString());
        QCOMPARE(sheet->filteredUserCount(), 3);
        QVERIFY(!sheet->noUserFound());
        QVERIFY(sheet->isSearch());
    }

    void thePickersHeight_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<qreal>("height");
        QTest::newRow("none") << 0 << 0.0;
        QTest::newRow("3") << 3 << 105.0;
        QTest::newRow("10") << 10 << 350.0;
        QTest::newRow("11") << 11 << 300.0;
        QTest::newRow("2000") << 2000 << 300.0;
    }
    void thePickersHeight()
    {
        QFETCH(int, rows);
        QFETCH(qreal, height);
        QCOMPARE(SnippetFilterSheet::listHeightFor(rows), height);
    }

    void resetThenCancelKeepsEverythingSaved()
    {
        FilterSelections::storeIds(FilterKeys::selectedSnippetFilterUser(), {1}, m_store.get());
        FilterSelections::storeTexts(FilterKeys::selectedSnippetTags(), {QStringLiteral("a")}, m_store.get());
        m_store->setValue(FilterKeys::isBrowseSnippetFilterApplied(), true);
        auto sheet = makeSheet(false, threePosters(), {snippetTag(1, QStringLiteral("a"))});
        sheet->shown();
        sheet->setSelectedUserName(QStringLiteral("ana"));
        QCOMPARE(sheet->noOfFilter(), 2);
        sheet->reset();
        QCOMPARE(sheet->noOfFilter(), 0);
        QVERIFY(sheet->isReset());
        QVERIFY(sheet->selectedUsers().isEmpty());
        QVERIFY(sheet->selectedTags().isEmpty());
        QCOMPARE(sheet->selectedUserName(), QString());
        QCOMPARE(sheet->userId(), 0);
        QCOMPARE(sheet->filteredUserCount(), 3);
        QCOMPARE(marksOf(*sheet), QList<bool>({false, false, false}));
        sheet->toggleUser(2);
        QVERIFY(!sheet->isReset());
        sheet->cancel();
        QCOMPARE(FilterSelections::ids(FilterKeys::selectedSnippetFilterUser(), m_store.get()),
                 QList<qint64>{1});
        QCOMPARE(FilterSelections::texts(FilterKeys::selectedSnippetTags(), m_store.get()),
                 QStringList{QStringLiteral("a")});
        QCOMPARE(m_store->value(FilterKeys::isBrowseSnippetFilterApplied()), QVariant(true));
    }

    void applyCallsInOrder_data()
    {
        QTest::addColumn<bool>("topic");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("browse") << false << QStringList{QStringLiteral("isfilter=1"),
                                                        QStringLiteral("fromMainView=0"),
                                                        QStringLiteral("users=2"),
                                                        QStringLiteral("tags=a"),
                                                        QStringLiteral("reload users saved=0"),
                                                        QStringLiteral("count=2 (flag)")};
        QTest::newRow("topic") << true
                               << QStringList{QStringLiteral("count=1"), QStringLiteral("isfilter=1"),
                                              QStringLiteral("fromMainView=0"), QStringLiteral("users=2"),
                                              QStringLiteral("reload users saved=1")};
    }
    void applyCallsInOrder()
    {
        QFETCH(bool, topic);
        QFETCH(QStringList, calls);
        const QString flag = topic ? FilterKeys::isTopicsLandingSnippetFilterApplied()
                                   : FilterKeys::isBrowseSnippetFilterApplied();
        RecordingSnippetList list(*m_store, flag);
        QList<SnippetPostedUsersData> posters = threePosters();
        posters.append(poster(std::nullopt, QStringLiteral("Nobody")));
        auto sheet = makeSheet(topic, posters,
                               topic ? QList<BrowseFilterTagsData>()
                                     : QList<BrowseFilterTagsData>{snippetTag(1, QStringLiteral("a"))});
        sheet->setListViewModel(&list);
        sheet->shown();
        sheet->toggleUser(1);
        // A poster without an id cannot be chosen: it would be saved as 0.
        sheet->toggleUser(3);
        QCOMPARE(posterIdsIn(sheet->selectedUsers()), QList<qint64>{2});
        if (!topic)
            sheet->chooseTags(sheet->snippetTags(), sheet->snippetTags());
        QSignalSpy closed(sheet.get(), &SnippetFilterSheet::closeRequested);
        sheet->apply();
        QCOMPARE(list.calls, calls);
        // The Browse count is the last step, after the flag.
        QCOMPARE(list.flagSeenDuringCalls, !topic);
        QCOMPARE(m_store->value(flag), QVariant(true));
        QCOMPARE(closed.count(), 1);
        if (topic) {
            QCOMPARE(
                FilterSelections::ids(FilterKeys::selectedTopicsLandingSnippetFilterUser(), m_store.get()),
                QList<qint64>{2});
            QVERIFY(!m_store->value(FilterKeys::selectedSnippetFilterUser()).isValid());
            QVERIFY(!m_store->value(FilterKeys::selectedSnippetTags()).isValid());
        } else {
            QCOMPARE(FilterSelections::ids(FilterKeys::selectedSnippetFilterUser(), m_store.get()),
                     QList<qint64>{2});
            QCOMPARE(FilterSelections::texts(FilterKeys::selectedSnippetTags(), m_store.get()),
                     QStringList{QStringLiteral("a")});
            QVERIFY(!m_store->value(FilterKeys::selectedTopicsLandingSnippetFilterUser()).isValid());
        }
    }

    void applyReachesTheRealLists()
    {
        SnippetViewModel browse(nullptr, m_store.get());
        // Pages that never come: the requests are built, nothing leaves.
        browse.setPageSource([](bool, int, auto) {});
        auto sheet = makeSheet(false, threePosters(), {snippetTag(1, QStringLiteral("c++/ci + qt"))});
        sheet->setListViewModel(&browse);
        sheet->shown();
        sheet->toggleUser(2);
        sheet->chooseTags(sheet->snippetTags(), sheet->snippetTags());
        sheet->apply();
        QVERIFY(browse.isfilter());
        QVERIFY(!browse.fromMainView());
        QCOMPARE(browse.noOfSnippetFilters(), 2);
        const QList<URLQueryItem> items = browse.filterQueryItems(1);
        QVERIFY(items.contains(URLQueryItem{QStringLiteral("filters[created_by][0]"), QStringLiteral("3")}));
        QVERIFY(
            items.contains(URLQueryItem{QStringLiteral("filters[tags][0]"), QStringLiteral("c++/ci + qt")}));

        TopicLandingSnippetViewModel topic(nullptr, m_store.get());
        topic.setPageSource([](bool, int, auto) {});
        topic.setTagName(QStringLiteral("safety"));
        auto topicSheet = makeSheet(true, threePosters());
        topicSheet->setListViewModel(&topic);
        topicSheet->shown();
        topicSheet->toggleUser(0);
        topicSheet->apply();
        QVERIFY(topic.isfilter());
        QCOMPARE(topic.noOfTopicSnippetFilters(), 1);
        QVERIFY(topic.queryItems(1).contains(
            URLQueryItem{QStringLiteral("filters[created_by][0]"), QStringLiteral("1")}));
    }

    void aListThatHasGoneIsTold()
    {
        auto list =
            std::make_unique<RecordingSnippetList>(*m_store, FilterKeys::isBrowseSnippetFilterApplied());
        auto sheet = makeSheet(false, threePosters());
        sheet->setListViewModel(list.get());
        sheet->shown();
        sheet->toggleUser(0);
        list.reset();
        sheet->apply();
        QCOMPARE(sheet->applyError(), qtTrId("somethingWentWrong"));
        QVERIFY(!m_store->value(FilterKeys::selectedSnippetFilterUser()).isValid());
    }

    void topicsShowInTheBrowseSheetOnly()
    {
        QList<BrowseFilterTagsData> tags;
        for (int i = 1; i <= 10; ++i)
            tags.append(snippetTag(i, QStringLiteral("t%1").arg(i)));
        auto browse = makeSheet(false, threePosters(), tags.mid(0, 9));
        QVERIFY(browse->showsTopicsSection());
        QVERIFY(!browse->showsViewMore());
        browse->setSnippetTags(tags);
        QVERIFY(browse->showsViewMore());
        auto topic = makeSheet(true, threePosters(), tags);
        QVERIFY(!topic->showsTopicsSection());
        QVERIFY(topic->isSearch() && topic->showTopics());
    }
};

VELMORA_TEST_MAIN(tst_SnippetFilterSheet)
#include "tst_SnippetFilterSheet.moc"
