// The feed cards' rules and their screens offscreen: the course card's title by subscription, reason
// and kind, its options, due-date row, tags, credit badge, picture and the course screen a tap or Enter
// opens (instructor-led courses their own); the journal card's cut at 97 over 100 points, its expand
// button and the journal tab it selects, with server HTML shown without scripts; the badge texts by
// id; the knowledge-area sentence with its names escaped.

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "base/MainTabSelector.h"
#include "home/FeedCardModels.h"
#include "home/FeedTexts.h"
#include "kit/Console.h"
#include "kit/JSONCoding.h"
#include "shell/ScreenKinds.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

namespace {

FeedData cardItem(const QByteArray &json)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const Result<FeedData, AnyError> result = decoder.decode<FeedData>(json);
    if (!result.isSuccess())
        qFatal("fixture does not decode: %s", json.constData());
    return result.value();
}

FeedData courseItem(const QString &kind, const QString &subtype = QString(), bool subscribed = false,
                    const QByteArray &more = QByteArray())
{
    QByteArray json = "{\"_id\": \"c\", \"updated_at\": \"2024-03-05T10:00:00.000Z\"";
    if (!kind.isEmpty())
        json += ", \"type\": \"" + kind.toUtf8() + "\"";
    if (subscribed)
        json += ", \"is_subscribed\": true";
    json += ", \"data\": {\"course_id\": 101, \"course_name\": \"Forklift <safety>\", \"course_category\": "
            "\"Warehouse\"";
    if (!subtype.isEmpty())
        json += ", \"recommendation_subtype\": \"" + subtype.toUtf8() + "\"";
    if (!more.isEmpty())
        json += ", " + more;
    return cardItem(json + "}}");
}

struct FeedTabRecorder final : MainTabSelector {
    QList<MainTabBarItem> selected;
    void selectMainTab(MainTabBarItem tab) override { selected << tab; }
};

QString shownText(QQuickItem *item)
{
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

} // namespace

class TestFeedCards : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
    }
    void init() { m_scene = std::make_unique<ShellScene>(); }
    void cleanup() { m_scene.reset(); }

    void courseTitle_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("subtype");
        QTest::addColumn<bool>("subscribed");
        QTest::addColumn<QString>("titleKey");
        QTest::newRow("subscribed wins over all")
            << "recommendation"
            << "personalized_recommendations" << true << "newCourseSubscription";
        QTest::newRow("subtype wins over kind") << "new_course_publish"
                                                << "personalized_recommendations" << false << "similarCourse";
        QTest::newRow("course_wise is this card's interest") << "recommendation"
                                                             << "course_wise" << false << "similarInterest";
        QTest::newRow("tag") << "recommendation"
                             << "tag_weightage_wise" << false << "similarInterest";
        QTest::newRow("journal") << "recommendation_with_description"
                                 << "journal_wise" << false << "similarInterest";
        QTest::newRow("unknown reason, no title") << "recommendation"
                                                  << "something_new" << false << "";
        QTest::newRow("snippet reason, no title") << "recommendation"
                                                  << "snippet_knowledge_wise" << false << "";
        QTest::newRow("enrolled") << "course_enrollment_with_description"
                                  << "" << false << "newCourseEnrolled";
        QTest::newRow("deadline") << "course_deadline_reminder"
                                  << "" << false << "courseToFinish";
        QTest::newRow("deadline described") << "course_deadline_reminder_with_description"
                                            << "" << false << "courseToFinish";
        QTest::newRow("new") << "new_course_publish"
                             << "" << false << "newCourse";
        QTest::newRow("new described") << "new_course_publish_with_description"
                                       << "" << false << "newCourse";
        QTest::newRow("recommendation without reason") << "recommendation"
                                                       << "" << false << "";
        QTest::newRow("no kind") << ""
                                 << "" << false << "";
    }
    void courseTitle()
    {
        QFETCH(QString, kind);
        QFETCH(QString, subtype);
        QFETCH(bool, subscribed);
        QFETCH(QString, titleKey);
        QCOMPARE(FeedCourseCardModel::titleKey(courseItem(kind, subtype, subscribed)), titleKey);
    }

    void courseRowsByKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("options");
        QTest::addColumn<bool>("dueRow");
        QTest::addColumn<bool>("newTag");
        QTest::addColumn<bool>("mandatoryTag");
        QTest::newRow("new") << "new_course_publish" << true << false << true << true;
        QTest::newRow("new described")
            << "new_course_publish_with_description" << true << false << true << true;
        QTest::newRow("recommendation") << "recommendation" << true << false << false << true;
        QTest::newRow("recommendation described")
            << "recommendation_with_description" << true << false << false << true;
        QTest::newRow("enrolled") << "course_enrollment_with_description" << true << false << false << true;
        QTest::newRow("deadline") << "course_deadline_reminder" << false << true << false << false;
        QTest::newRow("deadline described")
            << "course_deadline_reminder_with_description" << false << true << false << false;
        QTest::newRow("no kind") << "" << false << false << false << true;
    }
    void courseRowsByKind()
    {
        QFETCH(QString, kind);
        QFETCH(bool, options);
        QFETCH(bool, dueRow);
        QFETCH(bool, newTag);
        QFETCH(bool, mandatoryTag);
        FeedCourseCardModel card;
        card.setFeedCourse(
            courseItem(kind, QString(), false, R"("is_mandatory": true, "due_date": "2024-03-31")"));
        QCOMPARE(card.showsOptions(), options);
        QCOMPARE(card.showsDueDateRow(), dueRow);
        QCOMPARE(card.showsNewTag(), newTag);
        QCOMPARE(card.showsMandatoryTag(), mandatoryTag);
        QCOMPARE(card.dueDateText(), QStringLiteral("31 Mar 2024"));
    }

    void creditBadgeAndPicture_data()
    {
        QTest::addColumn<QByteArray>("more");
        QTest::addColumn<bool>("badge");
        QTest::addColumn<bool>("picture");
        QTest::newRow("credit and picture")
            << QByteArray(R"("credit_score": "2.5", "image_url": "https:\/\/cdn.example\/c.png")") << true
            << true;
        QTest::newRow("credit 0") << QByteArray(R"("credit_score": "0")") << false << false;
        QTest::newRow("credit unreadable") << QByteArray(R"("credit_score": "2,5")") << false << false;
        QTest::newRow("empty address") << QByteArray(R"("image_url": "")") << false << false;
        QTest::newRow("malformed address") << QByteArray(R"("image_url": "not a picture")") << false << false;
        QTest::newRow("no scheme for pictures")
            << QByteArray(R"("image_url": "file:\/\/\/etc\/passwd")") << false << false;
    }
    void creditBadgeAndPicture()
    {
        QFETCH(QByteArray, more);
        QFETCH(bool, badge);
        QFETCH(bool, picture);
        FeedCourseCardModel card;
        card.setFeedCourse(courseItem(QStringLiteral("new_course_publish"), QString(), false, more));
        QCOMPARE(card.showsCreditBadge(), badge);
        QCOMPARE(card.hasImageUrl(), picture);
    }

    // An instructor-led course opens the instructor-led screen, every other the self-paced one.
    void tapOpensTheCourseOfItsType_data()
    {
        QTest::addColumn<QByteArray>("more");
        QTest::addColumn<int>("kind");
        QTest::newRow("self-paced") << QByteArray(R"("course_type": "self_paced")")
                                    << int(ScreenKind::selfPacedMain);
        QTest::newRow("no type") << QByteArray() << int(ScreenKind::selfPacedMain);
        QTest::newRow("instructor-led")
            << QByteArray(R"("course_type": "instructor_led")") << int(ScreenKind::iltMain);
    }
    void tapOpensTheCourseOfItsType()
    {
        QFETCH(QByteArray, more);
        QFETCH(int, kind);
        const std::optional<ScreenOpen> open = FeedCourseCardModel::openFor(
            courseItem(QStringLiteral("recommendation"), QString(), false, more));
        QVERIFY(open);
        QCOMPARE(int(open->kind), kind);
        QVERIFY(!open->arguments.isEmpty());
    }

    // A card whose payload names no course opens nothing: no course screen for id 0 (its not-found
    // page), as the course and to-do cards do.
    void cardWithoutACourseIdOpensNothing_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("no id") << QByteArray(
            R"({"_id": "c", "updated_at": "2024-03-05T10:00:00.000Z", "type": "recommendation", "data": {"course_name": "A"}})");
        QTest::newRow("id 0") << QByteArray(
            R"({"_id": "c", "updated_at": "2024-03-05T10:00:00.000Z", "type": "recommendation", "data": {"course_id": 0}})");
        QTest::newRow("no payload") << QByteArray(
            R"({"_id": "c", "updated_at": "2024-03-05T10:00:00.000Z", "type": "recommendation"})");
    }
    void cardWithoutACourseIdOpensNothing()
    {
        QFETCH(QByteArray, json);
        const FeedData item = cardItem(json);
        QVERIFY(!FeedCourseCardModel::openFor(item));
        FeedCourseCardModel card;
        card.setFeedCourse(item);
        QSignalSpy opened(&card, &FeedCourseCardModel::openRequested);
        card.tap();
        QCOMPARE(opened.count(), 0);
    }

    void optionValuesOfTheCourse()
    {
        FeedCourseCardModel card;
        card.setFeedCourse(courseItem(QStringLiteral("new_course_publish")));
        const QVariantMap values = card.optionValues();
        QCOMPARE(values.value(QStringLiteral("snipID")).toLongLong(), 101);
        QCOMPARE(values.value(QStringLiteral("type")).toString(), QStringLiteral("course"));
        QCOMPARE(values.value(QStringLiteral("isCourse")).toBool(), true);
        QCOMPARE(values.value(QStringLiteral("hideReport")).toBool(), true);
        QCOMPARE(values.value(QStringLiteral("hideAssignAsTodo")).toBool(), false);
    }

    void journalCut_data()
    {
        QTest::addColumn<double>("measured");
        QTest::addColumn<double>("collapsed");
        QTest::addColumn<bool>("button");
        QTest::newRow("99") << 99.0 << 99.0 << false;
        QTest::newRow("100") << 100.0 << 97.0 << false;
        QTest::newRow("100.5") << 100.5 << 97.0 << true;
        QTest::newRow("300") << 300.0 << 97.0 << true;
    }
    void journalCut()
    {
        QFETCH(double, measured);
        QFETCH(double, collapsed);
        QFETCH(bool, button);
        QCOMPARE(FeedJournalCardModel::visibleHeight(measured, false), collapsed);
        QCOMPARE(FeedJournalCardModel::visibleHeight(measured, true), measured);
        QCOMPARE(FeedJournalCardModel::showsExpandButton(measured), button);
    }

    void readMoreExpandsAndSelectsTheJournalTab()
    {
        FeedTabRecorder tabs;
        SharedOverride<MainTabSelector> installed(tabs);
        FeedJournalCardModel card;
        card.setJournalHeight(240);
        QCOMPARE(card.visibleHeight(), 97.0);
        QCOMPARE(card.expandButtonText(), localized(QStringLiteral("readMore")));
        card.toggleExpanded();
        QCOMPARE(card.visibleHeight(), 240.0);
        QVERIFY(card.homeVm()->showView() && card.homeVm()->HideButton());
        QCOMPARE(card.expandButtonText(), localized(QStringLiteral("showless")));
        card.toggleExpanded();
        QCOMPARE(card.visibleHeight(), 97.0);
        QCOMPARE(tabs.selected,
                 QList<MainTabBarItem>({MainTabBarItem::myJournal, MainTabBarItem::myJournal}));
    }

    void badgeTexts_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("withLabel");
        QTest::addColumn<QString>("titleKey");
        QTest::addColumn<QString>("line");
        const QString signUp = localized(QStringLiteral("singnUpMsg1")) + QLatin1Char('\n') +
                               localized(QStringLiteral("singnUpMsg2"));
        const QString streak = localized(QStringLiteral("streakMsg"));
        QTest::newRow("1") << 1 << true << "welcomeBadge" << signUp;
        QTest::newRow("2 without label") << 2 << false << "congratulations1"
                                         << "Forklift";
        QTest::newRow("2 with label") << 2 << true << "congratulations1"
                                      << "Course: Forklift";
        QTest::newRow("3") << 3 << true << "congratulations1"
                           << "Course: Forklift";
        QTest::newRow("4") << 4 << true << "congratulations1" << streak;
        QTest::newRow("5") << 5 << false << "congratulations1" << streak;
        QTest::newRow("6") << 6 << true << "congratulations1"
                           << "Course: Forklift";
        QTest::newRow("8 without label") << 8 << false << "congratulations1"
                                         << "Forklift";
    }
    void badgeTexts()
    {
        QFETCH(int, id);
        QFETCH(bool, withLabel);
        QFETCH(QString, titleKey);
        QFETCH(QString, line);
        const FeedData item = cardItem(
            QStringLiteral(R"({"type": "user_badge", "data": {"badge_id": %1, "type_name": "Forklift"%2}})")
                .arg(id)
                .arg(withLabel ? QStringLiteral(R"(, "type_label": "Course")") : QString())
                .toUtf8());
        const std::optional<BadgeDetails> details = UserBadgeCardModel::details(item);
        QVERIFY(details);
        QCOMPARE(details->badgeTitle, titleKey);
        QCOMPARE(details->line(), line);
        QVERIFY(!UserBadgeCardModel::details(cardItem(R"({"type": "user_badge", "data": {"name": "x"}})")));
        QVERIFY(!UserBadgeCardModel::details(cardItem(R"({"type": "user_badge"})")));
        QCOMPARE(jsonRawValue(UserBadgeType::courseChampionGold), QStringLiteral("course-champion-gold"));
    }

    void knowledgeSentenceEscapesNames()
    {
        const FeedData item = cardItem(R"({"type": "knowledge_area_level_update", "data": {
            "prev_knowledge_area_level_name": "Beginner", "new_knowledge_area_level_name": "<i>Expert</i>",
            "knowledge_area_name": "Warehouse & <safety>"}})");
        const QString sentence = KnowledgeAreaBadgeModel::sentence(item);
        QVERIFY(sentence.contains(QStringLiteral("<b>Beginner</b>")));
        QVERIFY(sentence.contains(QStringLiteral("<b>&lt;i&gt;Expert&lt;/i&gt;</b>")));
        QVERIFY(sentence.endsWith(QStringLiteral("Warehouse &amp; &lt;safety&gt;")));
        QVERIFY(!sentence.contains(QStringLiteral("<safety>")));
        // Missing names leave the fixed runs.
        QCOMPARE(
            KnowledgeAreaBadgeModel::plainSentence(cardItem(R"({"type": "knowledge_area_level_update"})")),
            localized(QStringLiteral("You’ve moved from ")) + localized(QStringLiteral(" to ")) +
                localized(QStringLiteral(" in ")));
    }

    // ---- Screens ----

    void courseCardShowsItsRowsAndOpensOnEnter()
    {
        QQuickItem *card =
            m_scene->show(QStringLiteral("FeedCourseView"),
                          {{QStringLiteral("feedCourse"),
                            QVariant::fromValue(courseItem(
                                QStringLiteral("course_deadline_reminder"), QString(), false,
                                R"("due_date": "2024-03-31", "is_mandatory": true, "credit_score": "1.5",
                                                "image_url": "not a picture", "course_type": "instructor_led")"))}});
        QVERIFY(card);
        QCOMPARE(shownText(m_scene->find(QStringLiteral("courseName"))), QStringLiteral("Forklift <safety>"));
        QCOMPARE(shownText(m_scene->find(QStringLiteral("feedTitle"))),
                 localized(QStringLiteral("courseToFinish")));
        QCOMPARE(shownText(m_scene->find(QStringLiteral("feedDate"))),
                 FeedTexts::feedDateUpdated(courseItem(QStringLiteral("x"))));
        QVERIFY(m_scene->find(QStringLiteral("dueDateRow"))->isVisible());
        QCOMPARE(shownText(m_scene->find(QStringLiteral("dueDate"))), QStringLiteral("31 Mar 2024"));
        QVERIFY(!m_scene->find(QStringLiteral("optionsButton"))->isVisible());
        QVERIFY(!m_scene->find(QStringLiteral("mandatoryTag"))->isVisible());
        // A malformed picture address shows the placeholder, never a shimmer.
        QVERIFY(m_scene->find(QStringLiteral("coursePlaceholder"))->isVisible());
        QVERIFY(!m_scene->find(QStringLiteral("imageShimmer"))->isVisible());
        QVERIFY(ShellScene::pastTheEdge(card, 390).isEmpty());

        QSignalSpy opened(card, SIGNAL(openRequested(int, QVariant)));
        card->forceActiveFocus();
        QTRY_VERIFY(card->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0).at(0).toInt(), int(ScreenKind::iltMain));
    }

    void newCourseCardShowsTagsOptionsAndShimmerUntilThePictureIsThere()
    {
        m_scene->show(QStringLiteral("FeedCourseView"),
                      {{QStringLiteral("feedCourse"),
                        QVariant::fromValue(courseItem(
                            QStringLiteral("new_course_publish"), QString(), true,
                            R"("is_mandatory": true, "image_url": "https:\/\/127.0.0.1:1\/c.png")"))}});
        QVERIFY(m_scene->find(QStringLiteral("hashTagView"))->isVisible());
        QCOMPARE(shownText(m_scene->find(QStringLiteral("subscriptionText"))),
                 localized(QStringLiteral("newCourseSubscription")));
        QVERIFY(m_scene->find(QStringLiteral("newLearningTag"))->isVisible());
        QVERIFY(m_scene->find(QStringLiteral("mandatoryTag"))->isVisible());
        QVERIFY(m_scene->find(QStringLiteral("optionsButton"))->isVisible());
        QVERIFY(!m_scene->find(QStringLiteral("coursePlaceholder"))->isVisible());
        // The address cannot be reached: the shimmer gives way once the picture has failed.
        QTRY_VERIFY_WITH_TIMEOUT(!m_scene->find(QStringLiteral("imageShimmer"))->isVisible(), 10000);
    }

    void journalCardShowsTheEntryWithoutScriptsAndExpands()
    {
        FeedTabRecorder tabs;
        SharedOverride<MainTabSelector> installed(tabs);
        QString entry;
        for (int i = 0; i < 12; ++i)
            entry += QStringLiteral("<p>I listened first and answered second, line %1.</p>").arg(i);
        entry += QStringLiteral("<script>document.title='ran'</script><p>is a programming language</p>");
        const FeedData item = cardItem(
            QStringLiteral(R"({"type": "new_learning_journal", "updated_at": "2024-03-05T10:00:00.000Z",
            "data": {"created_user_name": "Ana", "description": "%1", "knowledge_area_tags": ["Listening", "Care"]}})")
                .arg(entry)
                .toUtf8());
        QQuickItem *card = m_scene->show(QStringLiteral("FeedJournal"),
                                         {{QStringLiteral("feedJournal"), QVariant::fromValue(item)}});
        QVERIFY(card);
        QCOMPARE(shownText(m_scene->find(QStringLiteral("authorName"))), QStringLiteral("Ana"));
        QQuickItem *text = m_scene->find(QStringLiteral("entryText"));
        QTRY_VERIFY(text->property("attributedText").toString().contains(QStringLiteral("line 11")));
        QVERIFY(!text->property("attributedText").toString().contains(QStringLiteral("document.title")));
        // Nothing of the learner's entry is highlighted (no search text reaches the label).
        QCOMPARE(text->property("searchText").toString(), QString());
        QQuickItem *frame = m_scene->find(QStringLiteral("entryFrame"));
        QQuickItem *button = m_scene->find(QStringLiteral("expandButton"));
        QTRY_VERIFY(button->isVisible());
        QTRY_COMPARE(frame->height(), 97.0);
        // Cut to whole lines that fit, never clipped mid-line.
        QTRY_VERIFY(text->property("maxLines").toInt() > 0);
        QVERIFY(text->height() <= frame->height());
        QCOMPARE(shownText(button), localized(QStringLiteral("readMore")));
        button->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY(frame->height() > 100);
        QCOMPARE(shownText(button), localized(QStringLiteral("showless")));
        QCOMPARE(tabs.selected.size(), 1);
        QVERIFY(m_scene->find(QStringLiteral("journalTags"))->isVisible());
    }

    void badgeCardShowsItsTexts()
    {
        m_scene->show(
            QStringLiteral("UserBadgeView"),
            {{QStringLiteral("homefeedData"),
              QVariant::fromValue(cardItem(R"({"type": "user_badge", "updated_at": "2024-03-05T10:00:00.000Z",
                            "data": {"badge_id": 6, "name": "Bronze", "type_label": "Course", "type_name": "Forklift"}})"))}});
        QCOMPARE(shownText(m_scene->find(QStringLiteral("badgeName"))), QStringLiteral("Bronze"));
        QCOMPARE(shownText(m_scene->find(QStringLiteral("badgeTitle"))),
                 localized(QStringLiteral("congratulations1")));
        QCOMPARE(shownText(m_scene->find(QStringLiteral("badgeLine0"))), QStringLiteral("Course: Forklift"));
        QVERIFY(!m_scene->find(QStringLiteral("badgeLine1")));
        QVERIFY(!shownText(m_scene->find(QStringLiteral("feedDate"))).isEmpty());
    }

    void knowledgeCardShowsOneSentence()
    {
        m_scene->show(
            QStringLiteral("KnowledgeAreaBadge"),
            {{QStringLiteral("knowledgeData"),
              QVariant::fromValue(cardItem(
                  R"({"type": "knowledge_area_level_update", "updated_at": "2024-03-05T10:00:00.000Z",
                            "data": {"prev_knowledge_area_level_name": "Beginner", "new_knowledge_area_level_name": "Expert",
                            "knowledge_area_name": "Care & <complaints>"}})"))}});
        QQuickItem *sentence = m_scene->find(QStringLiteral("knowledgeSentence"));
        QVERIFY(shownText(sentence).contains(QStringLiteral("<b>Expert</b>")));
        QCOMPARE(shownText(m_scene->find(QStringLiteral("knowledgeTitle"))),
                 localized(QStringLiteral("Congratulations!")));
        QVERIFY(ShellScene::pastTheEdge(m_scene->item(), 390).isEmpty());
    }
};

VELMORA_TEST_MAIN(TestFeedCards)
#include "tst_FeedCards.moc"
