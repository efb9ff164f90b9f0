// The feed row's card choice: every kind with the course types "instructor_led", "self_paced", none and
// no data (only the three course announcements follow the type; deadline reminders and recommendations
// stay on the course card), the other areas' cards opened as their registry kinds with the item, the
// snippet cards' starting count, no kind and `unknown`; and the option values each card of the row
// writes.

#include "TestMain.h"

#include "announcement/AnnouncementRoutes.h"
#include "book/BookRoutes.h"
#include "event/EventRoutes.h"
#include "home/FeedCardModels.h"
#include "home/HomeFeedCards.h"
#include "home/HomePages.h"
#include "ilt/IltRoutes.h"
#include "kit/Console.h"
#include "kit/JSONCoding.h"
#include "learningpath/LearningPathRoutes.h"
#include "snippet/SnippetCard.h"

#include <QtTest>

namespace {

FeedData chooserItem(const QString &kind, const QString &courseType)
{
    QByteArray json = R"({"_id": "f1", "updated_at": "2026-03-05T09:30:00.000Z")";
    if (!kind.isEmpty())
        json += ", \"type\": \"" + kind.toUtf8() + "\"";
    if (courseType != QLatin1String("no data")) {
        json += R"(, "data": {"id": 41, "course_id": 7, "event_id": 8, "learning_path_id": 9, "book_id": 10)";
        if (!courseType.isEmpty())
            json += ", \"course_type\": \"" + courseType.toUtf8() + "\"";
        json += "}";
    }
    json += "}";
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const Result<FeedData, AnyError> result = decoder.decode<FeedData>(json);
    if (!result.isSuccess())
        qFatal("fixture does not decode: %s", json.constData());
    return result.value();
}

const QStringList chooserCourseTypes{QStringLiteral("instructor_led"), QStringLiteral("self_paced"),
                                     QString(), QStringLiteral("no data")};

} // namespace

class tst_HomeFeedCards : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
    }

    void choice_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("courseType");
        QTest::addColumn<QString>("card");
        QTest::addColumn<int>("screenKind");
        struct Row {
            const char *kind;
            const char *card;
            int screenKind;
            // Whether exactly "instructor_led" picks the instructor-led card.
            bool followsCourseType;
        };
        const int none = -1;
        const QList<Row> rows{
            {"new_learning_journal", "journal", none, false},
            {"update_event_publish", "kind", int(ScreenKind::event), false},
            {"new_event_publish", "kind", int(ScreenKind::event), false},
            {"new_course_publish", "course", none, true},
            {"new_course_publish_with_description", "course", none, true},
            {"course_enrollment_with_description", "course", none, true},
            {"course_deadline_reminder", "course", none, false},
            {"course_deadline_reminder_with_description", "course", none, false},
            {"recommendation", "course", none, false},
            {"recommendation_with_description", "course", none, false},
            {"user_badge", "badge", none, false},
            {"knowledge_area_level_update", "knowledgeArea", none, false},
            {"new_snippet_publish", "snippet", none, false},
            {"snippet_recommendation", "snippetRecommendation", none, false},
            {"new_learning_path_publish", "kind", int(ScreenKind::learningPathFeedCard), false},
            {"learning_path_enrollment", "kind", int(ScreenKind::learningPathFeedCard), false},
            {"learning_path_due_date_reminder", "kind", int(ScreenKind::learningPathFeedCard), false},
            {"new_book_publish", "kind", int(ScreenKind::booksFeedCard), false},
            {"new_announcement_publish", "kind", int(ScreenKind::announcementHomeCard), false},
            {"unknown", "", none, false},
            {"", "", none, false},
        };
        for (const Row &row : rows) {
            for (const QString &type : chooserCourseTypes) {
                const bool iltCard = row.followsCourseType && type == QLatin1String("instructor_led");
                QTest::addRow("%s, %s", row.kind,
                              qPrintable(type.isEmpty() ? QStringLiteral("no type") : type))
                    << QString::fromLatin1(row.kind) << type
                    << (iltCard ? QStringLiteral("kind") : QString::fromLatin1(row.card))
                    << (iltCard ? int(ScreenKind::iltFeedCard) : row.screenKind);
            }
        }
        // The comparison is exact.
        QTest::newRow("new_course_publish, Instructor_Led")
            << QStringLiteral("new_course_publish") << QStringLiteral("Instructor_Led")
            << QStringLiteral("course") << none;
    }
    void choice()
    {
        QFETCH(QString, kind);
        QFETCH(QString, courseType);
        QFETCH(QString, card);
        QFETCH(int, screenKind);
        const FeedData item = chooserItem(kind, courseType);
        const FeedCardChoice choice = HomeFeedCards::choose(item);
        QCOMPARE(HomeFeedCards::cardName(choice.card), card);
        QCOMPARE(choice.open ? int(choice.open->kind) : -1, screenKind);
        QCOMPARE(choice.unknownKind, kind == QLatin1String("unknown"));

        // The QML's face of the same choice.
        const QVariantMap values = HomeScreens::card(QVariant::fromValue(item));
        QCOMPARE(values.value(QStringLiteral("card")).toString(), card);
        QCOMPARE(values.value(QStringLiteral("kind")).toInt(), screenKind);
    }

    // Each kind's arguments are its typed opener's, with the item.
    void kindsOpenThroughTheirOpeners()
    {
        const auto check = [](const QString &kind, const QString &type, const ScreenOpen &expected) {
            const FeedData item = chooserItem(kind, type);
            const FeedCardChoice choice = HomeFeedCards::choose(item);
            QVERIFY(choice.open);
            QCOMPARE(choice.open->kind, expected.kind);
            QCOMPARE(choice.open->arguments.keys(), expected.arguments.keys());
        };
        const FeedData any = chooserItem(QStringLiteral("new_event_publish"), QString());
        check(QStringLiteral("new_event_publish"), QString(), EventRoutes::openFeedCard(any));
        check(QStringLiteral("new_course_publish"), QStringLiteral("instructor_led"),
              IltRoutes::openFeedCard(any));
        check(QStringLiteral("learning_path_enrollment"), QString(), LearningPathRoutes::openFeedCard(any));
        check(QStringLiteral("new_book_publish"), QString(), BookRoutes::openFeedCard(any));
        check(QStringLiteral("new_announcement_publish"), QString(), AnnouncementRoutes::openHomeCard(any));
        const FeedCardChoice announcement =
            HomeFeedCards::choose(chooserItem(QStringLiteral("new_announcement_publish"), {}));
        QCOMPARE(announcement.open->arguments.value(QStringLiteral("announcementData")).value<FeedData>()._id,
                 std::optional<QString>(QStringLiteral("f1")));
    }

    // The snippet cards start with the item's count, 0 without one.
    void snippetCardsStartWithTheCount_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<qint64>("liked");
        QTest::newRow("12") << QByteArray(R"({"id": 3, "likes_count": 12})") << qint64(12);
        QTest::newRow("absent count") << QByteArray(R"({"id": 3})") << qint64(0);
        QTest::newRow("no data") << QByteArray() << qint64(0);
    }
    void snippetCardsStartWithTheCount()
    {
        QFETCH(QByteArray, data);
        QFETCH(qint64, liked);
        for (const char *kind : {"new_snippet_publish", "snippet_recommendation"}) {
            QByteArray json = "{\"_id\": \"s\", \"type\": \"" + QByteArray(kind) + "\"";
            if (!data.isEmpty())
                json += ", \"data\": " + data;
            json += "}";
            JSONDecoder decoder;
            decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
            const FeedData item = decoder.decode<FeedData>(json).value();
            QCOMPARE(HomeFeedCards::choose(item).liked, liked);
        }
    }

    // The option values the row's own cards write: the course card's and the two snippet cards'.
    void optionValuesOfEachCard_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("course") << QStringLiteral("new_course_publish")
                                << QVariantMap{{"snipID", 7},        {"type", "course"},
                                               {"hideReport", true}, {"hideAssignAsTodo", false},
                                               {"isCourse", true},   {"isEvent", false},
                                               {"isSnippet", false}, {"imageUrl", ""},
                                               {"courseName", ""}};
        QTest::newRow("snippet") << QStringLiteral("new_snippet_publish")
                                 << QVariantMap{{"snipID", 41},        {"type", "snippet"},
                                                {"hideReport", false}, {"hideAssignAsTodo", false},
                                                {"isCourse", false},   {"isEvent", false},
                                                {"isSnippet", true}};
        QTest::newRow("recommended snippet")
            << QStringLiteral("snippet_recommendation")
            << QVariantMap{
                   {"snipID", 41}, {"type", "snippet"}, {"hideReport", false}, {"hideAssignAsTodo", true}};
    }
    void optionValuesOfEachCard()
    {
        QFETCH(QString, kind);
        QFETCH(QVariantMap, expected);
        const FeedData item = chooserItem(kind, QStringLiteral("self_paced"));
        QVariantMap values;
        if (kind == QLatin1String("new_course_publish")) {
            FeedCourseCardModel card;
            card.setFeedCourse(item);
            values = card.optionValues();
        } else {
            SnippetCardModel card;
            card.setKind(kind == QLatin1String("new_snippet_publish") ? SnippetCardModel::Kind::home
                                                                      : SnippetCardModel::Kind::recommended);
            card.setRecord(QVariant::fromValue(item));
            values = card.optionValues();
        }
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(values.value(it.key()).toString(), it.value().toString());
    }
};

VELMORA_TEST_MAIN(tst_HomeFeedCards)
#include "tst_HomeFeedCards.moc"
