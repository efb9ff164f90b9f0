// The event records as the server sends them: the registration state read from any kind of value,
// the page and the rows all or nothing, the page's address fields that never match, the preview with
// only its id, the registration reply without envelope; the day and times the cards and the preview
// show, in every time zone and language; and the query items of the filtered list.

#include "../course/RecordFixture.h"
#include "TestMain.h"

#include "api/API.h"
#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "event/EventKinds.h"
#include "event/EventQuery.h"
#include "event/EventRecords.h"
#include "event/EventTexts.h"
#include "event/EventViewmodel.h"
#include "filter/FilterKeys.h"
#include "kit/Console.h"

#include <QtTest>

#include <TestPaths.h>
#include <time.h>

using namespace RecordFixture;

namespace {

QByteArray fixture(const char *name)
{
    return read(VELMORA_TEST_DATA("/") + QLatin1String(name));
}

void useTimeZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

QLocale localeNamed(const QString &language)
{
    if (language == QLatin1String("es"))
        return QLocale(QLocale::Spanish, QLocale::Spain);
    if (language == QLatin1String("hi"))
        return QLocale(QLocale::Hindi, QLocale::India);
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QStringList itemTexts(const QList<URLQueryItem> &items)
{
    QStringList texts;
    for (const URLQueryItem &item : items)
        texts.append(item.name + QLatin1Char('=') + item.value.value_or(QStringLiteral("<none>")));
    return texts;
}

} // namespace

class tst_EventRecords : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
    }
    void cleanup()
    {
        useTimeZone("UTC");
        SettingsStore::standard().remove(FilterKeys::selectedEventTags());
        SettingsStore::standard().remove(FilterKeys::selectedEventType());
    }

    // ---- the registration state

    void registrationStatusReadsAnyValue_data()
    {
        QTest::addColumn<QByteArray>("can");
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        using C = RegistrationStatus::Case;
        QTest::newRow("true") << QByteArray(R"({"register": true})") << true << int(C::available)
                              << QString();
        QTest::newRow("false") << QByteArray(R"({"register": false})") << true << int(C::unknown)
                               << QStringLiteral("false");
        QTest::newRow("the text true")
            << QByteArray(R"({"register": "true"})") << true << int(C::unknown) << QStringLiteral("true");
        QTest::newRow("a number") << QByteArray(R"({"register": 1})") << true << int(C::unknown)
                                  << QStringLiteral("invalidType");
        QTest::newRow("a list") << QByteArray(R"({"register": [true]})") << true << int(C::unknown)
                                << QStringLiteral("invalidType");
        QTest::newRow("null") << QByteArray(R"({"register": null})") << false << 0 << QString();
        QTest::newRow("missing") << QByteArray(R"({"view": true})") << false << 0 << QString();
        QTest::newRow("unavailable") << QByteArray(R"({"register": "ERR_EVENT_UNAVAILABLE"})") << true
                                     << int(C::eventUnavailable) << QString();
        QTest::newRow("closed") << QByteArray(R"({"register": "ERR_REGISTRATION_CLOSED"})") << true
                                << int(C::registrationClosed) << QString();
        QTest::newRow("registered") << QByteArray(R"({"register": "REGISTERED_USER"})") << true
                                    << int(C::registeredUser) << QString();
        QTest::newRow("registered in lower case") << QByteArray(R"({"register": "registered_user"})") << true
                                                  << int(C::unknown) << QStringLiteral("registered_user");
    }
    void registrationStatusReadsAnyValue()
    {
        QFETCH(QByteArray, can);
        QFETCH(bool, present);
        QFETCH(int, kind);
        QFETCH(QString, text);
        const Result<UserCan, AnyError> decoded = decodeBothWays<UserCan>(can);
        QVERIFY2(decoded.isSuccess(), "a registration state never fails");
        const std::optional<RegistrationStatus> status = decoded.value().register_;
        QCOMPARE(status.has_value(), present);
        if (!present)
            return;
        QCOMPARE(int(status->kind()), kind);
        QCOMPARE(status->unknownText(), text);
        // Exactly one flag for the four named cases, none for unknown.
        QCOMPARE(status->isAvailableForRegistration(), kind == int(RegistrationStatus::Case::available));
        QCOMPARE(status->isRegistrationClosed(), kind == int(RegistrationStatus::Case::registrationClosed));
        QCOMPARE(status->eventUnavailable(), kind == int(RegistrationStatus::Case::eventUnavailable));
        QCOMPARE(status->isUserRegistered(), kind == int(RegistrationStatus::Case::registeredUser));
        // Written back, it reads the same.
        const Result<QByteArray, AnyError> encoded = JSONEncoder().encode(decoded.value());
        QVERIFY(encoded.isSuccess());
        QCOMPARE(replyDecoder().decode<UserCan>(encoded.value()).value(), decoded.value());
    }

    void registrationStatusEquality()
    {
        using C = RegistrationStatus::Case;
        QCOMPARE(RegistrationStatus(C::available), RegistrationStatus(C::available));
        QVERIFY(RegistrationStatus(C::available) != RegistrationStatus(C::registeredUser));
        QCOMPARE(RegistrationStatus::unknown(QStringLiteral("x")),
                 RegistrationStatus::unknown(QStringLiteral("x")));
        QVERIFY(RegistrationStatus::unknown(QStringLiteral("x")) !=
                RegistrationStatus::unknown(QStringLiteral("y")));
    }

    // ---- the page and its rows

    void aPageDecodesAllOrNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("as sent") << QString() << QByteArray() << true;
        QTest::newRow("no data") << QStringLiteral("data") << absent << false;
        QTest::newRow("an event without id") << QStringLiteral("data/1/id") << absent << false;
        QTest::newRow("an event without is_registered")
            << QStringLiteral("data/1/is_registered") << absent << false;
        QTest::newRow("an event without is_mandatory")
            << QStringLiteral("data/1/is_mandatory") << absent << false;
        QTest::newRow("a null is_mandatory")
            << QStringLiteral("data/1/is_mandatory") << QByteArray("null") << false;
        QTest::newRow("a name of the wrong type")
            << QStringLiteral("data/0/name") << QByteArray("5") << false;
        QTest::newRow("tags of the wrong type")
            << QStringLiteral("data/0/tags") << QByteArray(R"("safety")") << false;
        QTest::newRow("an odd register value")
            << QStringLiteral("data/0/can/register") << QByteArray("{}") << true;
        QTest::newRow("no name") << QStringLiteral("data/0/name") << absent << true;
        QTest::newRow("no tags") << QStringLiteral("data/0/tags") << absent << true;
        QTest::newRow("no can") << QStringLiteral("data/0/can") << absent << true;
        QTest::newRow("no total") << QStringLiteral("total") << absent << true;
    }
    void aPageDecodesAllOrNothing()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(bool, decodes);
        const Result<EventResult, AnyError> page =
            decodeBothWays<EventResult>(withChange(fixture("event-page.json"), path, value));
        QCOMPARE(page.isSuccess(), decodes);
    }

    void aPageKeepsWhatTheServerSent()
    {
        const Result<EventResult, AnyError> decoded = decodeBothWays<EventResult>(fixture("event-page.json"));
        QVERIFY(decoded.isSuccess());
        const EventResult &page = decoded.value();
        QCOMPARE(page.total, std::optional<qint64>(40));
        QCOMPARE(page.data.size(), 2);
        const EventData &first = page.data.at(0);
        QCOMPARE(first.id, 7);
        QCOMPARE(first.imageThumbUrl,
                 std::optional<QString>(QStringLiteral("https://cdn.example/events/7-thumb.png")));
        QCOMPARE(first.startTime, std::optional<QString>(QStringLiteral("14:05")));
        QCOMPARE(first.createdUser, std::optional<QString>(QStringLiteral("Priya Raman")));
        QVERIFY(first.isMandatory);
        QVERIFY(!first.isRegistered);
        QCOMPARE(first.can->assignAsTodo, std::optional<bool>(true));
        QVERIFY(first.can->register_->isAvailableForRegistration());
        // The second row carries only what is required.
        QCOMPARE(page.data.at(1).name, std::optional<QString>(QStringLiteral("Welcome webinar")));
        QVERIFY(!page.data.at(1).tags);
        QVERIFY(!page.data.at(1).can);
    }

    // The page's address fields keep their own names as keys, which the converted keys never match.
    void theAddressFieldsStayAbsent()
    {
        const Result<EventResult, AnyError> decoded = decodeBothWays<EventResult>(fixture("event-page.json"));
        QVERIFY(decoded.isSuccess());
        QVERIFY(!decoded.value().firstPageURL);
        QVERIFY(!decoded.value().lastPageURL);
        QVERIFY(!decoded.value().nextPageURL);
        QVERIFY(!decoded.value().prevPageURL);
        QCOMPARE(decoded.value().path,
                 std::optional<QString>(QStringLiteral("https://mobile.example/api/mobile/browse-events")));
    }

    void jsonNullTakesOnlyNull()
    {
        JSONDecoder decoder;
        QVERIFY(decoder.decode<JSONNull>(QByteArray("null")).isSuccess());
        QVERIFY(decoder.decode<JSONNull>(QByteArray("\"x\"")).isFailure());
        QVERIFY(decoder.decode<JSONNull>(QByteArray("0")).isFailure());
        QCOMPARE(qHash(JSONNull{}), size_t(0));
        QCOMPARE(JSONEncoder().encode(JSONNull{}).value(), QByteArray("null"));
    }

    // ---- the preview and the registration reply

    void aPreviewNeedsOnlyItsId_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("only id") << QByteArray(R"({"id": 9})") << true;
        QTest::newRow("nulls beside the id")
            << QByteArray(
                   R"({"id": 9, "name": null, "tags": null, "can": null, "participation_status": null})")
            << true;
        QTest::newRow("no id") << QByteArray(R"({"name": "Walk"})") << false;
        QTest::newRow("a mandatory mark of the wrong type")
            << QByteArray(R"({"id": 9, "is_mandatory": "yes"})") << false;
    }
    void aPreviewNeedsOnlyItsId()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        const Result<EventPreviewData, AnyError> preview = decodeBothWays<EventPreviewData>(json);
        QCOMPARE(preview.isSuccess(), decodes);
        if (decodes) {
            // Every other field is absent.
            QCOMPARE(preview.value(), EventPreviewData{9});
        }
    }

    void aPreviewKeepsWhatTheServerSent()
    {
        const Result<EventPreviewData, AnyError> decoded =
            decodeBothWays<EventPreviewData>(fixture("event-preview.json"));
        QVERIFY(decoded.isSuccess());
        QCOMPARE(decoded.value().imageUrl,
                 std::optional<QString>(QStringLiteral("https://cdn.example/events/7.png")));
        QCOMPARE(decoded.value().participationStatus, std::optional<bool>(true));
        QCOMPARE(decoded.value().timeStatus, std::optional<bool>(false));
        QVERIFY(decoded.value().can->register_->isUserRegistered());
    }

    void aRegistrationReplyIsTheWholeBody_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<bool>("success");
        QTest::newRow("done") << QByteArray(R"({"success": true, "message": "ok", "result": "registered"})")
                              << true << true;
        QTest::newRow("refused") << QByteArray(R"({"success": false, "message": "Registration is closed."})")
                                 << true << false;
        QTest::newRow("no success") << QByteArray(R"({"message": "ok"})") << false << false;
        QTest::newRow("success as text") << QByteArray(R"({"success": "true"})") << false << false;
        // An envelope is not unwrapped: its payload is not the reply.
        QTest::newRow("an envelope without success")
            << QByteArray(R"({"result": {"success": true}})") << false << false;
    }
    void aRegistrationReplyIsTheWholeBody()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QFETCH(bool, success);
        const Result<RegisterResponse, AnyError> reply = decodeBothWays<RegisterResponse>(json);
        QCOMPARE(reply.isSuccess(), decodes);
        if (decodes)
            QCOMPARE(reply.value().success, success);
    }

    // ---- the plain query

    void thePlainQuerySendsSearchWhenSet_data()
    {
        QTest::addColumn<std::optional<QString>>("search");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("absent") << std::optional<QString>() << QStringList{"page", "pageSize"};
        QTest::newRow("empty") << std::optional<QString>(QString())
                               << QStringList{"page", "pageSize", "search"};
        QTest::newRow("a text") << std::optional<QString>(QStringLiteral("safety"))
                                << QStringList{"page", "pageSize", "search"};
    }
    void thePlainQuerySendsSearchWhenSet()
    {
        QFETCH(std::optional<QString>, search);
        QFETCH(QStringList, keys);
        EventQuery query;
        QCOMPARE(query.pageSize, 16);
        query.page = 2;
        query.search = search;
        const Result<QByteArray, AnyError> encoded = JSONEncoder().encode(query);
        QVERIFY(encoded.isSuccess());
        const QJsonObject object = QJsonDocument::fromJson(encoded.value()).object();
        QStringList found = object.keys();
        found.sort();
        QCOMPARE(found, keys);
        QCOMPARE(object.value(QLatin1String("pageSize")).toInt(), 16);
        if (search)
            QCOMPARE(object.value(QLatin1String("search")).toString(), *search);
    }

    // ---- the day and the times

    void theDayIsTheSameEverywhere_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("eventDate");
        QTest::addColumn<QString>("eventDateUpdated");
        const QList<QByteArray> zones{"UTC", "America/New_York", "Asia/Kolkata"};
        for (const QByteArray &zone : zones) {
            const char *z = zone.constData();
            QTest::addRow("%s en 1st", z) << zone << "en"
                                          << "2024-03-01"
                                          << "01 Mar 2024"
                                          << "1st Mar 2024";
            QTest::addRow("%s en 2nd", z) << zone << "en"
                                          << "2024-03-02"
                                          << "02 Mar 2024"
                                          << "2nd Mar 2024";
            QTest::addRow("%s en 3rd", z) << zone << "en"
                                          << "2024-03-03"
                                          << "03 Mar 2024"
                                          << "3rd Mar 2024";
            QTest::addRow("%s en 11th", z) << zone << "en"
                                           << "2024-03-11"
                                           << "11 Mar 2024"
                                           << "11th Mar 2024";
            QTest::addRow("%s en 22nd", z) << zone << "en"
                                           << "2024-03-22"
                                           << "22 Mar 2024"
                                           << "22nd Mar 2024";
            QTest::addRow("%s es", z) << zone << "es"
                                      << "2024-03-01"
                                      << "01 mar 2024"
                                      << "1 mar 2024";
            QTest::addRow("%s hi", z) << zone << "hi"
                                      << "2024-03-22"
                                      << "22 मार्च 2024"
                                      << "22 मार्च 2024";
            QTest::addRow("%s not a day", z) << zone << "en"
                                             << "2024-02-30"
                                             << ""
                                             << "";
            QTest::addRow("%s absent", z) << zone << "en"
                                          << "<absent>"
                                          << ""
                                          << "";
        }
    }
    void theDayIsTheSameEverywhere()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, language);
        QFETCH(QString, date);
        QFETCH(QString, eventDate);
        QFETCH(QString, eventDateUpdated);
        useTimeZone(zone);
        const QLocale locale = localeNamed(language);
        EventData row;
        EventPreviewData preview;
        if (date != QLatin1String("<absent>")) {
            row.date = date;
            preview.date = date;
        }
        QCOMPARE(EventTexts::eventDate(row, locale), eventDate);
        QCOMPARE(EventTexts::eventDateUpdated(preview, locale), eventDateUpdated);
    }

    void timesAreShownAsTheyAre_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("shown");
        for (const QByteArray &zone :
             {QByteArray("UTC"), QByteArray("America/New_York"), QByteArray("Asia/Kolkata")}) {
            QTest::addRow("%s afternoon", zone.constData()) << zone << "14:05"
                                                            << "02:05 PM";
            QTest::addRow("%s late", zone.constData()) << zone << "23:30"
                                                       << "11:30 PM";
            QTest::addRow("%s midnight", zone.constData()) << zone << "00:30"
                                                           << "12:30 AM";
            QTest::addRow("%s not a time", zone.constData()) << zone << "25:00"
                                                             << "";
            QTest::addRow("%s absent", zone.constData()) << zone << "<absent>"
                                                         << "";
        }
    }
    void timesAreShownAsTheyAre()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, time);
        QFETCH(QString, shown);
        useTimeZone(zone);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        EventData row;
        EventPreviewData preview;
        if (time != QLatin1String("<absent>")) {
            row.startTime = time;
            row.endTime = time;
            preview.startTime = time;
            preview.endTime = time;
        }
        QCOMPARE(EventTexts::eventStartTimeUpdated(row, english), shown);
        QCOMPARE(EventTexts::eventEndTimeUpdated(row, english), shown);
        QCOMPARE(EventTexts::eventStartTimeUpdated(preview, english), shown);
        QCOMPARE(EventTexts::eventEndTimeUpdated(preview, english), shown);
    }

    // ---- the filtered list's items

    void kindsGoOutAsTheServersCodes_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("code");
        QTest::newRow("the code") << "online"
                                  << "online";
        QTest::newRow("the code in capitals") << "OFFLINE"
                                              << "offline";
        QTest::newRow("English") << "Online"
                                 << "online";
        QTest::newRow("English in person") << "In person"
                                           << "offline";
        QTest::newRow("Spanish") << "En línea"
                                 << "online";
        QTest::newRow("Spanish in lower case") << "presencial"
                                               << "offline";
        QTest::newRow("Hindi online") << "ऑनलाइन"
                                      << "online";
        QTest::newRow("Hindi offline") << "ऑफ़लाइन"
                                       << "offline";
        QTest::newRow("unknown") << "Hybrid"
                                 << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void kindsGoOutAsTheServersCodes()
    {
        QFETCH(QString, entry);
        QFETCH(QString, code);
        const std::optional<QString> sent = EventKinds::filterCode(entry);
        QCOMPARE(sent.value_or(QString()), code);
        QCOMPARE(sent.has_value(), !code.isEmpty());
    }

    // A kind reads in the learner's language; a code the app does not know reads as sent.
    void kindsReadInTheLearnersLanguage()
    {
        const auto restore =
            qScopeGuard([] { LocalizationManager::shared().setLanguage(SelectedLanguage::english); });
        LocalizationManager::shared().setLanguage(SelectedLanguage::spanish);
        QCOMPARE(EventKinds::displayText(QStringLiteral("offline")), QStringLiteral("Presencial"));
        QCOMPARE(EventKinds::displayText(QStringLiteral("online")), QStringLiteral("En línea"));
        QCOMPARE(EventKinds::displayText(QStringLiteral("hybrid")), QStringLiteral("hybrid"));
    }

    void theFilteredItems_data()
    {
        QTest::addColumn<bool>("fromMainView");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QStringList>("items");
        const QStringList base{"search=walk", "page=2", "pageSize=16"};
        for (const bool stored : {true, false}) {
            const char *road = stored ? "stored" : "handed";
            QTest::addRow("%s: no tags, no kinds", road) << stored << QStringList() << QStringList() << base;
            QTest::addRow("%s: the starting kind list", road)
                << stored << QStringList() << QStringList{QString()} << base;
            QTest::addRow("%s: tags and kinds", road)
                << stored << QStringList{"safety", "team + partners"} << QStringList{"Offline", "online"}
                << base + QStringList{"filters[tags][0]=safety", "filters[tags][1]=team + partners",
                                      "filters[type][0]=offline", "filters[type][1]=online"};
            QTest::addRow("%s: kinds in three languages, one unknown", road)
                << stored << QStringList() << QStringList{"Presencial", "Hybrid", "ऑनलाइन"}
                << base + QStringList{"filters[type][0]=offline", "filters[type][2]=online"};
        }
    }
    void theFilteredItems()
    {
        QFETCH(bool, fromMainView);
        QFETCH(QStringList, tags);
        QFETCH(QStringList, kinds);
        QFETCH(QStringList, items);
        EventViewmodel model;
        model.setSearchText(QStringLiteral("walk"));
        model.setFromMainView(fromMainView);
        if (fromMainView) {
            FilterSelections::storeTexts(FilterKeys::selectedEventTags(), tags);
            FilterSelections::storeTexts(FilterKeys::selectedEventType(), kinds);
            // The sheet's own lists do not count then.
            model.setSelectedTags({BrowseFilterTagsData{1, QStringLiteral("webinar"), {}, {}}});
            model.setSelectedEventType({QStringLiteral("Online")});
        } else {
            QList<BrowseFilterTagsData> chosen;
            for (const QString &tag : tags)
                chosen.append(BrowseFilterTagsData{1, tag, {}, {}});
            model.setSelectedTags(chosen);
            model.setSelectedEventType(kinds);
        }
        QCOMPARE(itemTexts(model.filterQueryItems(2)), items);
    }

    void aTagWithoutTextAndStoredListsOfAnotherType()
    {
        EventViewmodel model;
        QCOMPARE(model.selectedEventType(), QStringList{QString()});
        model.setSelectedTags({BrowseFilterTagsData{1, std::nullopt, {}, {}}});
        QCOMPARE(itemTexts(model.filterQueryItems(1)),
                 (QStringList{"search=", "page=1", "pageSize=16", "filters[tags][0]="}));
        // A stored list with a number among its texts reads as no selection.
        SettingsStore::standard().setValue(FilterKeys::selectedEventTags(),
                                           QVariantList{QStringLiteral("safety"), 5});
        QCOMPARE(model.passSelectedTags(), QStringList());
        QCOMPARE(model.passisOnlineOrOffLine(), QStringLiteral("offline"));
        QCOMPARE(model.passisMandatory(), false);
    }

    // The hand-built request escapes its items with the kit's escape set: "+" is no space.
    void theFilteredRequestEscapesItsItems()
    {
        EventViewmodel model;
        model.setSelectedTags({BrowseFilterTagsData{1, QStringLiteral("team + partners"), {}, {}},
                               BrowseFilterTagsData{2, QStringLiteral("a/b testing"), {}, {}}});
        const std::optional<URLRequest> request = model.filteredRequest(1);
        QVERIFY(request);
        const QString query = request->url->query(QUrl::FullyEncoded);
        QVERIFY2(query.contains(QStringLiteral("team%20%2B%20partners")), qPrintable(query));
        QVERIFY2(query.contains(QStringLiteral("a/b%20testing")), qPrintable(query));
        QVERIFY2(request->url->path().endsWith(QStringLiteral("/browse-events")),
                 qPrintable(request->url->path()));
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_EventRecords)
#include "tst_EventRecords.moc"
