// The to-do filter's records and rules without a server: the one priority table, the assigner list's
// decoding, the filtered-search signal's delivery, the chip marker rule, the knowledge-area lists of
// the activity form, and the due day a reopen sends in every time zone and language.

#include "../course/RecordFixture.h"
#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "todo/FilterSearch.h"
#include "todo/FilterSearchViewModel.h"
#include "todo/PriorityLevel.h"
#include "todo/ReopenDate.h"
#include "todo/TodoKnowledgeAreaTagViewModal.h"
#include "ui/ChipMarker.h"

#include <QLocale>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <time.h>

using namespace RecordFixture;

namespace {

void useZoneForReopen(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

knowledgeAreaData kaArea(qint64 id, const QString &name)
{
    knowledgeAreaData data;
    data.id = id;
    data.name = name;
    return data;
}

} // namespace

Q_DECLARE_METATYPE(SelectedLanguage)

class tst_TodoFilterAndTags : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        useZoneForReopen("UTC");
    }

    void priorityLevels_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<int>("id");
        QTest::addColumn<SelectedLanguage>("language");
        QTest::addColumn<QString>("title");

        QTest::newRow("high") << 0 << "High" << 2 << SelectedLanguage::english << "High";
        QTest::newRow("medium, Spanish") << 1 << "Medium" << 1 << SelectedLanguage::spanish << "Media";
        QTest::newRow("low, Hindi") << 2 << "Low" << 0 << SelectedLanguage::hindi << "कम";
        QTest::newRow("high, Hindi") << 0 << "High" << 2 << SelectedLanguage::hindi << "उच्च";
    }

    void priorityLevels()
    {
        QFETCH(int, place);
        QFETCH(QString, raw);
        QFETCH(int, id);
        QFETCH(SelectedLanguage, language);
        QFETCH(QString, title);
        const PriorityLevel level = PriorityLevels::allCases.at(place);
        QCOMPARE(PriorityLevels::rawValue(level), raw);
        QCOMPARE(PriorityLevels::id(level), id);
        QCOMPARE(PriorityLevels::fromRawValue(raw), std::optional<PriorityLevel>(level));
        QCOMPARE(FindPriorityValue(raw), id);
        LocalizationManager::shared().setLanguage(language);
        QCOMPARE(PriorityLevels::title(level), title);
    }

    void priorityRawValuesCompareExactly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("lower case") << "high";
        QTest::newRow("upper case") << "LOW";
        QTest::newRow("a blank after") << "Medium ";
        QTest::newRow("empty") << "";
        QTest::newRow("a translation") << "Alta";
    }

    void priorityRawValuesCompareExactly()
    {
        QFETCH(QString, text);
        QVERIFY(!PriorityLevels::fromRawValue(text));
        QCOMPARE(FindPriorityValue(text), 0);
    }

    void assignerListDecoding_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("count");

        QTest::newRow("two assigners")
            << QByteArray(R"({"assigned_by": [{"id": 1, "name": "Self", "email": "ana@example.com"},
                                              {"id": 4, "name": "Ravi Menon", "email": "ravi@example.com"}]})")
            << 2;
        QTest::newRow("an empty list") << QByteArray(R"({"assigned_by": []})") << 0;
        QTest::newRow("missing assigned_by") << QByteArray(R"({"assigners": []})") << -1;
        QTest::newRow("an assigner without email")
            << QByteArray(R"({"assigned_by": [{"id": 1, "name": "Self"}]})") << -1;
        QTest::newRow("an assigner with a text id")
            << QByteArray(R"({"assigned_by": [{"id": "1", "name": "Self", "email": "a@b.c"}]})") << -1;
    }

    void assignerListDecoding()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, count);
        const Result<FilterSearch, AnyError> decoded = decodeBothWays<FilterSearch>(json);
        QCOMPARE(decoded.isSuccess(), count >= 0);
        if (count >= 0)
            QCOMPARE(decoded.value().assignedBy.size(), count);

        // The envelope as its own record needs all three fields.
        const QByteArray envelope = "{\"success\": true, \"message\": \"ok\", \"result\": " + json + "}";
        QCOMPARE(decodeBothWays<FilterSearchModal>(envelope).isSuccess(), count >= 0);
        QVERIFY(decodeBothWays<FilterSearchModal>(R"({"success": true, "result": {"assigned_by": []}})")
                    .isFailure());
    }

    void assignersAreEqualAndHashedOverAllFields()
    {
        const AssignedBy ana{1, QStringLiteral("Ana"), QStringLiteral("ana@example.com")};
        QSet<AssignedBy> set{ana, ana,
                             AssignedBy{1, QStringLiteral("Ana"), QStringLiteral("other@example.com")},
                             AssignedBy{1, QStringLiteral("ana"), QStringLiteral("ana@example.com")},
                             AssignedBy{2, QStringLiteral("Ana"), QStringLiteral("ana@example.com")}};
        QCOMPARE(set.size(), 4);
        QCOMPARE(qHash(ana), qHash(AssignedBy(ana)));
    }

    void filterStartsOpenAndUnfiltered()
    {
        FilterSearchViewModel filter;
        QCOMPARE(filter.todoFilterStatus(), QStringLiteral("incomplete"));
        QVERIFY(!filter.isFiltering() && !filter.isCompleted() && !filter.isLoading());
        QVERIFY(filter.todoFilterPriority().isEmpty() && filter.todoFilterAssigne().isEmpty());
        QCOMPARE(filter.viewStateCase(), ViewStateCase::loading);
        QVERIFY(!filter.todoFilterSearchData());

        // Sets keep each id once.
        filter.setTodoFilterPriority({2, 0, 2});
        QCOMPARE(filter.todoFilterPriority(), (QList<qint64>{0, 2}));

        QSignalSpy data(&filter, &FilterSearchViewModel::todoFilterSearchDataChanged);
        filter.handleResult(FilterSearch{{AssignedBy{7, QStringLiteral("Self"), QStringLiteral("a@b.c")}}});
        QCOMPARE(data.size(), 1);
        QCOMPARE(filter.viewStateCase(), ViewStateCase::success);
        QCOMPARE(filter.assignedByRows().value(0).toMap().value(QStringLiteral("name")).toString(),
                 QStringLiteral("Self"));
    }

    void aFalseSentFromAHandlerReachesTheNextListenerFirst()
    {
        FilterSearchViewModel filter;
        QList<QString> seen;
        bool sending = false;
        connect(&filter, &FilterSearchViewModel::searchNowPass, this, [&](bool value) {
            seen.append(QStringLiteral("first ") +
                        (value ? QStringLiteral("true") : QStringLiteral("false")));
            // A list that has searched answers false from its own handler.
            if (value)
                filter.sendSearchNowPass(false);
        });
        connect(&filter, &FilterSearchViewModel::searchNowPass, this, [&](bool value) {
            seen.append(QStringLiteral("second ") +
                        (value ? QStringLiteral("true") : QStringLiteral("false")));
            // Still inside the first send.
            QVERIFY(sending);
        });
        sending = true;
        filter.sendSearchNowPass(true);
        sending = false;
        QCOMPARE(seen, (QList<QString>{QStringLiteral("first true"), QStringLiteral("first false"),
                                       QStringLiteral("second false"), QStringLiteral("second true")}));
    }

    void chipMarkerRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("at the end") << "Safety$#06&"
                                    << "Safety";
        QTest::newRow("in the middle: the last five go") << "Saf$#06&ety12"
                                                         << "Saf$#06&";
        QTest::newRow("no marker") << "Safety"
                                   << "Safety";
        QTest::newRow("the marker alone") << "$#06&"
                                          << "";
        QTest::newRow("a part of the marker") << "Safety$#06"
                                              << "Safety$#06";
        QTest::newRow("Hindi") << "ग्राहक सेवा$#06&"
                               << "ग्राहक सेवा";
        QTest::newRow("empty") << ""
                               << "";
    }

    void chipMarkerRule()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(removeUID(text), expected);
        TodoKnowledgeAreaTagViewModal tags;
        QCOMPARE(tags.removeUID(text), expected);
    }

    void duplicatesAreFoundInTheOfferedTags_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("duplicate");

        QTest::newRow("offered") << "Safety" << true;
        QTest::newRow("other letter case") << "safety" << false;
        QTest::newRow("chosen but not offered") << "Chosen only" << false;
        QTest::newRow("with blanks, exactly") << "  Customer  care  " << true;
        QTest::newRow("trimmed is another name") << "Customer care" << false;
        QTest::newRow("Hindi") << "ग्राहक सेवा" << true;
        QTest::newRow("empty") << "" << false;
    }

    void duplicatesAreFoundInTheOfferedTags()
    {
        QFETCH(QString, text);
        QFETCH(bool, duplicate);
        TodoKnowledgeAreaTagViewModal tags;
        QVERIFY(!tags.checkDuplicates(text));
        tags.setAllTags({{3, QStringLiteral("Safety")},
                         {6, QStringLiteral("  Customer  care  ")},
                         {7, QStringLiteral("ग्राहक सेवा")}});
        tags.setTags({{99, QStringLiteral("Chosen only")}});
        QCOMPARE(tags.checkDuplicates(text), duplicate);
    }

    void editedToDosTagsArePrefilled_data()
    {
        QTest::addColumn<std::optional<QList<knowledgeAreaData>>>("ka");
        QTest::addColumn<QList<qint64>>("ids");

        QTest::newRow("absent") << std::optional<QList<knowledgeAreaData>>() << QList<qint64>();
        QTest::newRow("empty") << std::optional<QList<knowledgeAreaData>>(QList<knowledgeAreaData>())
                               << QList<qint64>();
        QTest::newRow("two areas") << std::optional<QList<knowledgeAreaData>>(
                                          {kaArea(2, QStringLiteral("Listening")),
                                           kaArea(8, QStringLiteral("C++ & tools"))})
                                   << QList<qint64>{2, 8};
    }

    void editedToDosTagsArePrefilled()
    {
        using Areas = std::optional<QList<knowledgeAreaData>>;
        QFETCH(Areas, ka);
        QFETCH(QList<qint64>, ids);
        TodoKnowledgeAreaTagViewModal tags;
        // What an earlier opening left goes.
        tags.knowledgeAreaForEdit(Areas({kaArea(5, QStringLiteral("Logistics"))}));
        tags.setKnowledgeArrayChanged(false);
        QSignalSpy raised(&tags, &TodoKnowledgeAreaTagViewModal::knowledgeArrayChangedChanged);
        tags.knowledgeAreaForEdit(ka);
        QList<qint64> found;
        for (const TodoKnowledgeAreaTag &tag : tags.editKnowledgeDataFromHome())
            found.append(tag.id);
        QCOMPARE(found, ids);
        QVERIFY(tags.knowledgeArrayChanged());
        QCOMPARE(raised.size(), 1);
        if (!ids.isEmpty())
            QCOMPARE(tags.editKnowledgeDataFromHome().constLast().name, QStringLiteral("C++ & tools"));
    }

    void reopenDayIsTheCalendarDay_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<SelectedLanguage>("language");
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<QString>("day");

        // 09:30 UTC on the 5th is still the 4th ten hours west, and already the 5th thirteen hours east.
        const QDateTime morning(QDate(2024, 3, 5), QTime(9, 30), Qt::UTC);
        // 12:30 UTC on the 4th is past midnight, on the 5th, thirteen hours east.
        const QDateTime noon(QDate(2024, 3, 4), QTime(12, 30), Qt::UTC);
        QTest::newRow("UTC-10") << QByteArray("HST10") << SelectedLanguage::english << morning
                                << "2024-03-04";
        QTest::newRow("UTC+13") << QByteArray("TOT-13") << SelectedLanguage::english << noon << "2024-03-05";
        QTest::newRow("UTC+13, Hindi")
            << QByteArray("TOT-13") << SelectedLanguage::hindi << noon << "2024-03-05";
        QTest::newRow("UTC-10, Spanish")
            << QByteArray("HST10") << SelectedLanguage::spanish << morning << "2024-03-04";
    }

    void reopenDayIsTheCalendarDay()
    {
        QFETCH(QByteArray, zone);
        QFETCH(SelectedLanguage, language);
        QFETCH(QDateTime, instant);
        QFETCH(QString, day);
        useZoneForReopen(zone);
        LocalizationManager::shared().setLanguage(language);
        const QLocale before = QLocale();
        // A device set to Hindi digits changes nothing sent.
        QLocale::setDefault(QLocale(QLocale::Hindi, QLocale::India));
        QCOMPARE(reOpenDateFormatter(instant), day);
        QCOMPARE(reOpenDateFormatter(QDate(2024, 3, 5)), QStringLiteral("2024-03-05"));
        QCOMPARE(reOpenDateFormatter(QDate()), QString());
        QLocale::setDefault(before);
    }
};

VELMORA_TEST_MAIN(tst_TodoFilterAndTags)
#include "tst_TodoFilterAndTags.moc"
