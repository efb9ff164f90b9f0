// The rules the four snippet cards share: the media decision per card, the option values per card and
// assign-as-to-do permission, the recommended card's reason key, the followed-topic banner and its
// inset, what each card reads of its record, and the link screen's page per loader state.

#include "TestMain.h"

#include "kit/JSONCoding.h"
#include "snippet/SnippetCard.h"

#include <QtTest>

namespace {

using Kind = SnippetCard::Kind;

template <class T> T decoded(const QByteArray &json)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const Result<T, AnyError> result = decoder.decode<T>(json);
    if (!result.isSuccess())
        qFatal("fixture does not decode: %s", json.constData());
    return result.value();
}

std::optional<QList<Materials>> materialsOf(const QByteArray &json)
{
    if (json.isEmpty())
        return std::nullopt;
    return decoded<QList<Materials>>(json);
}

const QByteArray cardImage = R"({"material_type": "image", "material_url": "https://media.example/a.jpg"})";
const QByteArray video = R"({"material_type": "video", "material_url": "https://media.example/a.mp4"})";
const QByteArray videoEmptyUrl = R"({"material_type": "video", "material_url": ""})";
const QByteArray videoNoUrl = R"({"material_type": "video"})";
const QByteArray cardImageEmptyUrl = R"({"material_type": "image", "material_url": ""})";

} // namespace

Q_DECLARE_METATYPE(SnippetCard::Kind)

class TestSnippetCards : public QObject {
    Q_OBJECT

private slots:
    // One player per video entry, never one for a picture; the strip when an entry is a picture.
    void theMediaDecision_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("materials");
        QTest::addColumn<QString>("postType");
        QTest::addColumn<QString>("postUrl");
        QTest::addColumn<bool>("carousel");
        QTest::addColumn<QList<int>>("players");
        const QString none;
        for (const Kind kind : {Kind::browse, Kind::detail, Kind::home}) {
            const QByteArray k = QByteArray::number(int(kind));
            QTest::newRow(k + " images")
                << kind << "[" + cardImage + "," + cardImage + "]" << none << none << true << QList<int>();
            QTest::newRow(k + " videos")
                << kind << "[" + video + "," + video + "]" << none << none << false << QList<int>{0, 1};
            QTest::newRow(k + " both") << kind << "[" + cardImage + "," + video + "," + cardImage + "]"
                                       << none << none << true << QList<int>{1};
            QTest::newRow(k + " neither")
                << kind << QByteArray("[]") << none << none << false << QList<int>();
            QTest::newRow(k + " absent") << kind << QByteArray() << none << none << false << QList<int>();
            QTest::newRow(k + " video with an empty address")
                << kind << "[" + videoEmptyUrl + "]" << none << none << false << QList<int>();
            QTest::newRow(k + " video without an address")
                << kind << "[" + videoNoUrl + "]" << none << none << false << QList<int>{0};
        }
        // The home card shows the strip only when some entry has an address.
        QTest::newRow("home pictures without addresses")
            << Kind::home << "[" + cardImageEmptyUrl + "]" << none << none << false << QList<int>();
        QTest::newRow("browse pictures without addresses")
            << Kind::browse << "[" + cardImageEmptyUrl + "]" << none << none << true << QList<int>();
        // The recommended card plays only a post that is a video with an address.
        QTest::newRow("recommended video post") << Kind::recommended << "[" + cardImage + "," + video + "]"
                                                << "video"
                                                << "https://media.example/a.mp4" << true << QList<int>{1};
        QTest::newRow("recommended picture post") << Kind::recommended << "[" + cardImage + "," + video + "]"
                                                  << "cardImage"
                                                  << "https://media.example/a.jpg" << true << QList<int>();
        QTest::newRow("recommended video post without address") << Kind::recommended << "[" + video + "]"
                                                                << "video"
                                                                << "" << false << QList<int>();
        QTest::newRow("recommended video post, address absent")
            << Kind::recommended << "[" + video + "]"
            << "video" << QString() << false << QList<int>();
    }
    void theMediaDecision()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, materials);
        QFETCH(QString, postType);
        QFETCH(QString, postUrl);
        QFETCH(bool, carousel);
        QFETCH(QList<int>, players);
        const std::optional<QString> type = postType.isNull() ? std::nullopt : std::optional(postType);
        const std::optional<QString> url = postUrl.isNull() ? std::nullopt : std::optional(postUrl);
        const SnippetCard::Media media = SnippetCard::mediaFor(kind, materialsOf(materials), type, url);
        QCOMPARE(media.carousel, carousel);
        QCOMPARE(media.players, players);
    }

    void theOptionValues_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("can");
        QTest::addColumn<bool>("hideAssignAsTodo");
        const QList<std::pair<QByteArray, QByteArray>> cans{{"allowed", R"({"assign_as_todo": true})"},
                                                            {"refused", R"({"assign_as_todo": false})"},
                                                            {"absent", "{}"},
                                                            {"no can", ""}};
        for (const auto &[name, can] : cans) {
            QTest::newRow("browse, " + name) << Kind::browse << can << (name != "allowed");
            QTest::newRow("home, " + name) << Kind::home << can << false;
            QTest::newRow("recommended, " + name) << Kind::recommended << can << true;
        }
    }
    void theOptionValues()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, can);
        QFETCH(bool, hideAssignAsTodo);
        const std::optional<UserCan> permissions =
            can.isEmpty() ? std::nullopt : std::optional(decoded<UserCan>(can));
        const QVariantMap values = SnippetCard::optionValues(kind, 42, permissions);
        QCOMPARE(values.value(QStringLiteral("snipID")).toLongLong(), 42);
        QCOMPARE(values.value(QStringLiteral("type")).toString(), QStringLiteral("snippet"));
        QCOMPARE(values.value(QStringLiteral("hideReport")).toBool(), false);
        QCOMPARE(values.value(QStringLiteral("hideAssignAsTodo")).toBool(), hideAssignAsTodo);
        QCOMPARE(values.value(QStringLiteral("isSnippet")).toBool(), true);
        QCOMPARE(values.value(QStringLiteral("isEvent")).toBool(), false);
        QCOMPARE(values.value(QStringLiteral("isCourse")).toBool(), false);
        // Without an id the sheet names none.
        QCOMPARE(SnippetCard::optionValues(kind, std::nullopt, permissions)
                     .value(QStringLiteral("snipID"))
                     .toLongLong(),
                 0);
    }

    void theReasonLine_data()
    {
        QTest::addColumn<QString>("subtype");
        QTest::addColumn<QString>("key");
        for (const char *similar :
             {"snippet_personalized_recommendations", "snippet_knowledge_wise", "snippet_journal_entry_wise"})
            QTest::newRow(similar) << similar << "smilarityType";
        for (const char *clustering : {"course_wise", "personalized_recommendations", "tag_weightage_wise",
                                       "jobdept_wise", "knowledge_wise", "journal_wise", "something_new"})
            QTest::newRow(clustering) << clustering << "typeClustering";
        QTest::newRow("absent") << QString() << QString();
    }
    void theReasonLine()
    {
        QFETCH(QString, subtype);
        QFETCH(QString, key);
        const QByteArray json = subtype.isNull()
                                    ? QByteArray(R"({"id": 7})")
                                    : "{\"id\": 7, \"recommendation_subtype\": \"" + subtype.toUtf8() + "\"}";
        const auto data = std::make_shared<DataClass>(decoded<DataClass>(json));
        QCOMPARE(SnippetCard::reasonKey(data->recommendationSubtype), key);
        SnippetCardModel card;
        card.setKind(SnippetCardModel::Kind::recommended);
        FeedData item;
        item.data = data;
        card.setRecord(QVariant::fromValue(item));
        QCOMPARE(card.reason().isEmpty(), key.isEmpty());
    }

    void theBannerAndItsInset_data()
    {
        QTest::addColumn<QByteArray>("subscribed");
        QTest::addColumn<bool>("banner");
        QTest::addColumn<int>("inset");
        QTest::newRow("followed") << QByteArray(R"("is_subscribed": true, )") << true << 0;
        QTest::newRow("not followed") << QByteArray(R"("is_subscribed": false, )") << false << 16;
        QTest::newRow("absent") << QByteArray() << false << 16;
    }
    void theBannerAndItsInset()
    {
        QFETCH(QByteArray, subscribed);
        QFETCH(bool, banner);
        QFETCH(int, inset);
        SnippetCardModel card;
        card.setKind(SnippetCardModel::Kind::home);
        card.setRecord(QVariant::fromValue(
            decoded<FeedData>("{" + subscribed + R"("type": "new_snippet_publish", "data": {"id": 5}})")));
        QCOMPARE(card.subscribed(), banner);
        QCOMPARE(card.authorTopInset(), inset);
    }

    // Each card reads its own record kind: the browse row's snippet, the loaded snippet, a feed item.
    void whatEachCardReads()
    {
        QLocale::setDefault(QLocale::c());
        const auto browse = std::make_shared<SnippetData>(decoded<SnippetData>(
            R"({"id": 9, "created_user": "Ana", "created_at": "2024-03-05T12:00:00.000Z", "tags": ["safety"],
                "description": "<p>Hi</p>", "materials": [)" +
            video + "]}"));
        SnippetCardModel card;
        card.setRecord(QVariant::fromValue(browse));
        QCOMPARE(card.snippetIdValue(), 9.0);
        QVERIFY(card.hasId());
        QCOMPARE(card.author(), QStringLiteral("Ana"));
        QVERIFY(card.date().contains(QStringLiteral("2024")));
        QCOMPARE(card.tags(), QStringList{QStringLiteral("safety")});
        QCOMPARE(card.videos().size(), 1);
        QVERIFY(card.pictures().isEmpty());

        const auto loaded = std::make_shared<UniversalSnippetData>(
            decoded<UniversalSnippetData>(R"({"id": 10, "created_by": "Ravi", "tags": []})"));
        card.setKind(SnippetCardModel::Kind::detail);
        card.setRecord(QVariant::fromValue(loaded));
        QCOMPARE(card.author(), QStringLiteral("Ravi"));
        // A tag list that is there but empty still counts as there (the detail card's empty chip row).
        QVERIFY(card.hasTags());
        QVERIFY(card.tags().isEmpty());

        card.setKind(SnippetCardModel::Kind::home);
        card.setRecord(QVariant::fromValue(decoded<FeedData>(
            R"({"updated_at": "2024-03-05T10:20:30.000Z", "data": {"created_user_name": "Lucía", "materials": [)" +
            cardImage + "]}}")));
        QCOMPARE(card.author(), QStringLiteral("Lucía"));
        QVERIFY(card.date().contains(QStringLiteral("2024")));
        // No id: nothing can be sent for it.
        QVERIFY(!card.hasId());
        QCOMPARE(card.pictures().size(), 1);

        // Nothing at all: every field empty.
        card.setRecord(QVariant());
        QVERIFY(card.author().isEmpty());
        QVERIFY(!card.hasTags());
        QVERIFY(!card.showCarousel());
    }

    void theLinkScreensPage_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("page");
        QTest::newRow("loading") << int(ViewStateCase::loading) << 0 << "loading";
        QTest::newRow("loaded") << int(ViewStateCase::success) << 0 << "body";
        QTest::newRow("loading again") << int(ViewStateCase::loadingMore) << 0 << "body";
        QTest::newRow("no data") << int(ViewStateCase::noData) << 0 << "empty";
        QTest::newRow("404") << int(ViewStateCase::failureWithStatusCode) << 404 << "deleted";
        QTest::newRow("400") << int(ViewStateCase::failureWithStatusCode) << 400 << "blank";
        QTest::newRow("another status") << int(ViewStateCase::failureWithStatusCode) << 410 << "failure";
        QTest::newRow("failure") << int(ViewStateCase::failure) << 0 << "failure";
    }
    void theLinkScreensPage()
    {
        QFETCH(int, state);
        QFETCH(int, status);
        QFETCH(QString, page);
        QCOMPARE(SnippetCard::universalPage(ViewStateCase::Case(state), status), page);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestSnippetCards)
#include "tst_SnippetCards.moc"
