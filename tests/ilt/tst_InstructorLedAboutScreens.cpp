#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"
#include "TestMetaTypes.h"

#include "base/LocalizationManager.h"
#include "course/CourseDetail.h"
#include "course/CourseDetailViewModel.h"
#include "course/Session.h"
#include "ilt/PrerequisiteCard.h"
#include "ilt/SessionCard.h"
#include "ui/ColorCatalogue.h"
#include "ui/TextStyle.h"

#include "media/WebEngineStart.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QtTest>

#include <algorithm>
#include <time.h>

namespace {

QString screenText(QQuickItem *item)
{
    return item ? item->property("text").toString() : QStringLiteral("<none>");
}

// The text of a labelled row (an icon and a text named "text").
QString rowText(QQuickItem *row)
{
    return screenText(ShellScene::find(row, QStringLiteral("text")));
}

int visibleChildrenNamed(QQuickItem *under, const QString &name)
{
    if (!under)
        return 0;
    int count = under->objectName() == name && under->isVisible() ? 1 : 0;
    for (QQuickItem *child : under->childItems())
        count += visibleChildrenNamed(child, name);
    return count;
}

Prerequisite screenPrerequisite(qint64 id, bool published, bool mandatory, std::optional<QString> status)
{
    Prerequisite item;
    item.id = id;
    item.prerequisiteId = id;
    item.prerequisiteName = QStringLiteral("Knots %1").arg(id);
    item.isPublished = published;
    item.isMandatory = mandatory;
    item.status = std::move(status);
    return item;
}

ILTSession screenSession(const QString &name, const QString &location)
{
    ILTSession session;
    session.name = name;
    session.date = QStringLiteral("2027-03-10");
    session.startTime = QStringLiteral("09:00");
    session.endTime = QStringLiteral("10:30");
    session.location = location;
    return session;
}

CourseDetail fullCourse()
{
    CourseDetail detail = CourseDetail::sample();
    detail.type = CourseType::instructorLed;
    detail.name = QStringLiteral("Harbour safety");
    detail.contributors = QStringLiteral("Ina Holm");
    detail.startDate = QStringLiteral("2027-03-01");
    detail.endDate = QStringLiteral("2027-03-31");
    detail.categoryName = QStringLiteral("Operations");
    detail.subcategory = QStringLiteral("Ports");
    detail.levelName = QStringLiteral("Beginner");
    detail.enrolledStudents = 1;
    detail.creditScore = QStringLiteral("2.5");
    detail.tags = {QStringLiteral("safety"), QStringLiteral("harbour")};
    detail.description = QStringLiteral("<p>About the course</p>");
    detail.hasPrerequisites = true;
    detail.prerequisiteDescription = QStringLiteral("<p>Take these first</p>");
    detail.prerequisites =
        QList<Prerequisite>{screenPrerequisite(1, true, true, QStringLiteral("In Progress")),
                            screenPrerequisite(2, false, false, std::nullopt),
                            screenPrerequisite(3, true, false, QStringLiteral("Completed"))};
    detail.batchSessionSummary = {screenSession(QStringLiteral("Morning drill"), QStringLiteral("Quay hall")),
                                  screenSession(QStringLiteral("Evening drill"), QStringLiteral("Online"))};
    detail.enrollmentType = QStringLiteral("self");
    detail.status = std::nullopt;
    detail.hasManyTodos = false;
    detail.isLearningPathCourse = std::nullopt;
    return detail;
}

// A long batch: `prerequisites` published prerequisites ("Knots 1", …) and `sessions` sessions ("Drill 1",
// …).
CourseDetail longCourse(int prerequisites, int sessions)
{
    CourseDetail detail = fullCourse();
    QList<Prerequisite> items;
    for (int i = 1; i <= prerequisites; ++i)
        items.append(screenPrerequisite(i, true, i % 2 == 0, QStringLiteral("Completed")));
    detail.prerequisites = items;
    detail.batchSessionSummary.clear();
    for (int i = 1; i <= sessions; ++i)
        detail.batchSessionSummary.append(
            screenSession(QStringLiteral("Drill %1").arg(i), QStringLiteral("Online")));
    return detail;
}

void collectNamed(QQuickItem *under, const QString &name, QList<QQuickItem *> &found)
{
    if (!under)
        return;
    if (under->objectName() == name)
        found.append(under);
    for (QQuickItem *child : under->childItems())
        collectNamed(child, name, found);
}

// Shown and wholly inside the window.
bool inWindow(QQuickItem *item, const QQuickWindow &window)
{
    if (!item || !item->isVisible() || item->height() <= 0)
        return false;
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return box.top() >= -0.5 && box.bottom() <= window.height() + 0.5;
}

QString prerequisiteName(QQuickItem *card)
{
    return card ? card->property("prerequisites").toMap().value(QStringLiteral("prerequisiteName")).toString()
                : QString();
}

CourseDetail shortestCourse()
{
    CourseDetail detail = fullCourse();
    detail.contributors = std::nullopt;
    detail.startDate = std::nullopt;
    detail.endDate = std::nullopt;
    detail.subcategory = std::nullopt;
    detail.enrolledStudents = 0;
    detail.creditScore = QStringLiteral("0");
    detail.tags.clear();
    detail.hasPrerequisites = std::nullopt;
    detail.batchSessionSummary.clear();
    detail.enrollmentType = QStringLiteral("Self");
    return detail;
}

} // namespace

// The instructor-led about tab and the shared chips and cards, offscreen through the real QML: what the
// learner reads in each variant, and the un-enrol button from the keyboard.
class TestInstructorLedAboutScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<CourseDetailViewModel> m_viewModel;

    QQuickItem *showTab(const CourseDetail &detail)
    {
        m_viewModel = std::make_unique<CourseDetailViewModel>(Course::sample());
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *tab =
            m_scene->show(QStringLiteral("InstructorLedAboutView"),
                          {{QStringLiteral("viewModel"), QVariant::fromValue(m_viewModel.get())},
                           {QStringLiteral("courseDetail"), QVariant::fromValue(detail)}});
        if (tab)
            tab->setHeight(844);
        return tab;
    }

private slots:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        tzset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    void cleanup()
    {
        m_scene.reset();
        m_viewModel.reset();
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    void fullTab()
    {
        QVERIFY(showTab(fullCourse()));
        QCOMPARE(screenText(m_scene->find(QStringLiteral("name"))), QStringLiteral("Harbour safety"));
        QVERIFY(m_scene->shown(QStringLiteral("authors")));
        QCOMPARE(screenText(m_scene->find(QStringLiteral("authors"))), QStringLiteral("Authors: Ina Holm"));
        QCOMPARE(rowText(m_scene->find(QStringLiteral("dates"))),
                 QStringLiteral("01 Mar 2027 - 31 Mar 2027"));
        QCOMPARE(rowText(m_scene->find(QStringLiteral("category"))), QStringLiteral("Operations > Ports"));
        QCOMPARE(rowText(m_scene->find(QStringLiteral("learners"))), QStringLiteral("1 learner enrolled"));
        QVERIFY(m_scene->shown(QStringLiteral("credit")));
        QVERIFY(m_scene->shown(QStringLiteral("tags")));
        QVERIFY(m_scene->shown(QStringLiteral("tag1")));
        QVERIFY(m_scene->shown(QStringLiteral("prerequisites")));
        QVERIFY(m_scene->shown(QStringLiteral("prerequisiteDescription")));
        QVERIFY(m_scene->shown(QStringLiteral("sessions")));
        QTRY_COMPARE(visibleChildrenNamed(m_scene->item(), QStringLiteral("prerequisiteViewNew")), 2);
        QTRY_COMPARE(visibleChildrenNamed(m_scene->item(), QStringLiteral("sessionCardViewNew")), 2);
        QVERIFY(m_scene->shown(QStringLiteral("unenrollButton")));
        QCOMPARE(ShellScene::pastTheEdge(m_scene->item(), 390), QStringList());
        // The descriptions' heights arrive after the first frame: the tab still opens at its title.
        QTRY_VERIFY(m_scene->find(QStringLiteral("description"))->height() > 0);
        QTRY_VERIFY(inWindow(m_scene->find(QStringLiteral("name")), m_scene->window()));
    }

    void shortestTab()
    {
        QVERIFY(showTab(shortestCourse()));
        QVERIFY(!m_scene->shown(QStringLiteral("authors")));
        // Without run days no lone dash: the date row is left out; without a subcategory no dangling
        // arrow: the category alone.
        QVERIFY(!m_scene->shown(QStringLiteral("dates")));
        QCOMPARE(rowText(m_scene->find(QStringLiteral("category"))), QStringLiteral("Operations"));
        QCOMPARE(rowText(m_scene->find(QStringLiteral("learners"))), QStringLiteral("0 learners enrolled"));
        QVERIFY(m_scene->shown(QStringLiteral("titleBlock")));
        QVERIFY(m_scene->shown(QStringLiteral("classificationBlock")));
        QVERIFY(m_scene->find(QStringLiteral("description")));
        for (const char *hidden : {"credit", "tags", "prerequisites", "sessions", "unenrollButton"})
            QVERIFY2(!m_scene->shown(QString::fromLatin1(hidden)), hidden);
    }

    // The tab makes only the cards in view: a batch of 40 and 40 starts with a screenful, and the
    // last session and the un-enrol button come when the list reaches its end.
    void longBatchMakesOnlyTheCardsInView()
    {
        QVERIFY(showTab(longCourse(40, 40)));
        QTRY_VERIFY(inWindow(m_scene->find(QStringLiteral("prerequisiteViewNew")), m_scene->window()));
        QList<QQuickItem *> cards;
        collectNamed(m_scene->item(), QStringLiteral("prerequisiteViewNew"), cards);
        collectNamed(m_scene->item(), QStringLiteral("sessionCardViewNew"), cards);
        QVERIFY2(cards.size() < 20, qPrintable(QString::number(cards.size())));

        QQuickItem *list = m_scene->find(QStringLiteral("aboutList"));
        QVERIFY(list);
        // Scrolled to the end until it stays there: the descriptions' heights arrive meanwhile.
        QTRY_VERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd") &&
                    inWindow(m_scene->find(QStringLiteral("unenrollButton")), m_scene->window()));
        QList<QQuickItem *> sessions;
        collectNamed(m_scene->item(), QStringLiteral("sessionCardViewNew"), sessions);
        QStringList names;
        for (QQuickItem *card : sessions)
            names << card->property("session").toMap().value(QStringLiteral("name")).toString();
        QVERIFY2(names.contains(QStringLiteral("Drill 40")), qPrintable(names.join(QLatin1Char(','))));
    }

    // Tab walks the prerequisite cards in the list's order, each brought into view, then the un-enrol
    // button; Backtab from there goes back to the last card. The list first scrolls to its end and
    // back, so its first rows are made again after the others.
    void tabWalksTheCardsInOrder()
    {
        QVERIFY(showTab(longCourse(12, 3)));
        QQuickItem *list = m_scene->find(QStringLiteral("aboutList"));
        QVERIFY(list);
        // Scrolled to the end until it stays there: the descriptions' heights arrive meanwhile.
        QTRY_VERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd") &&
                    inWindow(m_scene->find(QStringLiteral("unenrollButton")), m_scene->window()));
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtBeginning"));
        QTRY_VERIFY(inWindow(m_scene->find(QStringLiteral("name")), m_scene->window()));

        // The card the learner sees (a row the list let go of may linger unseen until it is deleted).
        const auto firstCard = [this]() -> QQuickItem * {
            QList<QQuickItem *> cards;
            collectNamed(m_scene->item(), QStringLiteral("prerequisiteViewNew"), cards);
            for (QQuickItem *card : cards)
                if (prerequisiteName(card) == QLatin1String("Knots 1") && inWindow(card, m_scene->window()))
                    return card;
            return nullptr;
        };
        QTRY_VERIFY(firstCard());
        QQuickItem *first = firstCard();
        first->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(first->hasActiveFocus());
        QQuickWindow &window = m_scene->window();
        for (int i = 2; i <= 12; ++i) {
            QTest::keyClick(&window, Qt::Key_Tab);
            QTRY_COMPARE(prerequisiteName(window.activeFocusItem()), QStringLiteral("Knots %1").arg(i));
            QTRY_VERIFY2(inWindow(window.activeFocusItem(), window), qPrintable(QString::number(i)));
        }
        QTest::keyClick(&window, Qt::Key_Tab);
        QTRY_COMPARE(window.activeFocusItem() ? window.activeFocusItem()->objectName() : QString(),
                     QStringLiteral("unenrollButton"));
        QTRY_VERIFY(inWindow(window.activeFocusItem(), window));
        QTest::keyClick(&window, Qt::Key_Backtab);
        QTRY_COMPARE(prerequisiteName(window.activeFocusItem()), QStringLiteral("Knots 12"));
        QTRY_VERIFY(inWindow(window.activeFocusItem(), window));
    }

    // The enrolled detail offers the feedback card above its page for a completed course whose form
    // is still to be given, and no card otherwise.
    void enrolledDetailFeedbackCard_data()
    {
        QTest::addColumn<bool>("completed");
        QTest::addColumn<bool>("submitted");
        QTest::addColumn<bool>("offered");
        QTest::newRow("completed, to give") << true << false << true;
        QTest::newRow("completed, given") << true << true << false;
        QTest::newRow("not completed") << false << false << false;
    }

    void enrolledDetailFeedbackCard()
    {
        QFETCH(bool, completed);
        QFETCH(bool, submitted);
        CourseDetail detail = fullCourse();
        detail.id = 156;
        detail.isCourseCompleted = completed;
        detail.hasFeedback = true;
        detail.feedbackId = 7;
        detail.hasFeedbackBeenSubmitted = submitted;
        m_viewModel = std::make_unique<CourseDetailViewModel>(Course::sample());
        m_viewModel->showForPreview(CourseDetailViewModel::DetailState::success(detail));
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *screen =
            m_scene->show(QStringLiteral("ILTCourseDetailsEnrolledView"),
                          {{QStringLiteral("viewModel"), QVariant::fromValue(m_viewModel.get())},
                           {QStringLiteral("courseDetails"), QVariant::fromValue(detail)}});
        QVERIFY(screen);
        screen->setHeight(844);
        QTRY_VERIFY(m_scene->find(QStringLiteral("instructorLedAboutView")));
        QFETCH(bool, offered);
        QCOMPARE(m_scene->shown(QStringLiteral("courseFeedBack")), offered);
        if (!offered)
            return;
        QQuickItem *card = m_scene->find(QStringLiteral("courseFeedBack"));
        QQuickItem *about = m_scene->find(QStringLiteral("instructorLedAboutView"));
        // Above the page, under the bar, and the page starts below it.
        QVERIFY(card->mapToScene(QPointF(0, card->height())).y() <=
                about->mapToScene(QPointF(0, 0)).y() + 0.5);
        QVERIFY(card->mapToScene(QPointF(0, 0)).y() > 0);
        QQuickItem *share = m_scene->find(QStringLiteral("shareFeedbackButton"));
        QVERIFY(share && share->isVisible());
        QCOMPARE(ShellScene::find(card, QStringLiteral("shareFeedbackHelp"))->property("text").toString(),
                 QStringLiteral("You have finished this course. Tell us how it went."));
        // The card's form gets the screen's own full feedback view model.
        QVERIFY(qobject_cast<QObject *>(card->property("feedBackViewModel").value<QObject *>()));
        QCOMPARE(QString::fromLatin1(
                     card->property("feedBackViewModel").value<QObject *>()->metaObject()->className()),
                 QStringLiteral("FeedBackViewModel"));
    }

    void unenrollFromTheKeyboard()
    {
        QVERIFY(showTab(fullCourse()));
        m_viewModel->setCurrentAlert(CurrentAlert::second);
        QQuickItem *button = m_scene->find(QStringLiteral("unenrollButton"));
        QVERIFY(button);
        QCOMPARE(button->property("activeFocusOnTab").toBool(), true);
        button->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QVERIFY(m_viewModel->isAlertPresented());
        QCOMPARE(m_viewModel->currentAlert(), CurrentAlert::first);
    }

    void learnersInSpanish()
    {
        LocalizationManager::shared().setLanguage(SelectedLanguage::spanish);
        CourseDetail detail = fullCourse();
        detail.enrolledStudents = 2;
        QVERIFY(showTab(detail));
        QCOMPARE(rowText(m_scene->find(QStringLiteral("learners"))), QStringLiteral("2 alumnos en el curso"));
    }

    void sessionCard_data()
    {
        QTest::addColumn<QString>("venue");
        QTest::addColumn<std::optional<QString>>("address");
        QTest::addColumn<QString>("venueName");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("online") << "Online" << std::optional<QString>() << "Online"
                                << "Online";
        QTest::newRow("classroom") << "Quay hall" << std::optional<QString>(QStringLiteral("<p>Pier 4</p>"))
                                   << "Quay hall"
                                   << "<p>Pier 4</p>";
    }

    void sessionCard()
    {
        QFETCH(QString, venue);
        QFETCH(std::optional<QString>, address);
        Location location;
        location.location = venue;
        location.address = address;
        const SecondarySession session =
            SecondarySession::make(QStringLiteral("Drill"), QStringLiteral("2027-03-10"),
                                   QStringLiteral("14:30"), QStringLiteral("15:00"), location, {});
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *card = m_scene->show(QStringLiteral("SessionCardView"),
                                         {{QStringLiteral("session"), SessionCard::fields(session)}});
        QVERIFY(card);
        QCOMPARE(rowText(m_scene->find(QStringLiteral("name"))), QStringLiteral("Drill"));
        QCOMPARE(rowText(m_scene->find(QStringLiteral("day"))), QStringLiteral("10 Mar 2027"));
        QCOMPARE(rowText(m_scene->find(QStringLiteral("time"))), QStringLiteral("02:30 PM -03:00 PM"));
        QTEST(rowText(m_scene->find(QStringLiteral("venueName"))), "venueName");
        QQuickItem *web = m_scene->find(QStringLiteral("venue"));
        QVERIFY(web);
        QCOMPARE(web->x(), 25.0);
        QTEST(web->property("viewModel").value<QObject *>()->property("fragment").toString(), "fragment");
    }

    void prerequisiteCard_data()
    {
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<std::optional<QString>>("status");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("badgeColour");
        QTest::addColumn<bool>("statusShown");
        QTest::addColumn<QString>("statusTitle");
        QTest::newRow("mandatory, in progress")
            << true << std::optional<QString>(QStringLiteral("In Progress")) << "Mandatory"
            << "priorityHigh" << true << "Ongoing";
        QTest::newRow("optional, yet to start")
            << false << std::optional<QString>(QStringLiteral("Yet to start")) << "Optional"
            << "optionalFontColor" << true << "Yet to start";
        QTest::newRow("optional, completed")
            << false << std::optional<QString>(QStringLiteral("Completed")) << "Optional"
            << "optionalFontColor" << true << "Completed";
        QTest::newRow("mandatory, lower case")
            << true << std::optional<QString>(QStringLiteral("completed")) << "Mandatory"
            << "priorityHigh" << false << "";
        QTest::newRow("optional, none") << false << std::optional<QString>() << "Optional"
                                        << "optionalFontColor" << false << "";
    }

    void prerequisiteCard()
    {
        QFETCH(bool, mandatory);
        QFETCH(std::optional<QString>, status);
        QFETCH(QString, badgeColour);
        Prerequisite item = screenPrerequisite(7, true, mandatory, status);
        item.prerequisiteImage = QStringLiteral("https://images.example/own.png");
        m_scene = std::make_unique<ShellScene>();
        QVERIFY(m_scene->show(QStringLiteral("PrerequisiteView"),
                              {{QStringLiteral("prerequisites"), PrerequisiteCard::fields(item)},
                               {QStringLiteral("cardColor"), QColor(Qt::yellow)}}));
        QCOMPARE(m_scene->item()->property("color").value<QColor>(), QColor(Qt::yellow));
        QCOMPARE(screenText(m_scene->find(QStringLiteral("name"))), QStringLiteral("Knots 7"));
        QTEST(screenText(m_scene->find(QStringLiteral("badgeText"))), "badge");
        QCOMPARE(m_scene->find(QStringLiteral("badgeText"))->property("color").value<QColor>(),
                 ColorCatalogue::member(badgeColour, ColorScheme::light).value_or(QColor()));
        QTEST(m_scene->shown(QStringLiteral("status")), "statusShown");
        QTEST(screenText(m_scene->find(QStringLiteral("title"))), "statusTitle");
        // The fixed illustration, whatever picture the prerequisite has.
        QCOMPARE(m_scene->find(QStringLiteral("picture"))->property("name").toString(),
                 QStringLiteral("prerequisitepreview"));
        QCOMPARE(m_scene->find(QStringLiteral("illustration"))->width(), 84.0);
    }

    // The chip keeps what it is given for weight and rendering but draws caption-regular text and a
    // template icon.
    void categoryChipIgnoresWeightAndRendering()
    {
        m_scene = std::make_unique<ShellScene>();
        QVERIFY(
            m_scene->show(QStringLiteral("CourseCategoryView"),
                          {{QStringLiteral("asset"), QStringLiteral("category")},
                           {QStringLiteral("text"), QStringLiteral("Operations > Ports > Quays > Cranes")},
                           {QStringLiteral("weight"), int(QFont::Black)},
                           {QStringLiteral("renderingMode"), 1}}));
        QCOMPARE(m_scene->item()->property("weight").toInt(), int(QFont::Black));
        QCOMPARE(m_scene->item()->property("renderingMode").toInt(), 1);
        QCOMPARE(m_scene->find(QStringLiteral("asset"))->property("template").toBool(), true);
        QCOMPARE(m_scene->find(QStringLiteral("text"))->property("font").value<QFont>().weight(),
                 TextStyle::captionRegular().weight());
        QCOMPARE(m_scene->find(QStringLiteral("asset"))->width(), 16.0);
    }

    void statusAndTag()
    {
        m_scene = std::make_unique<ShellScene>();
        QVERIFY(m_scene->show(QStringLiteral("CourseStatusView"),
                              {{QStringLiteral("title"), QStringLiteral("Ongoing")},
                               {QStringLiteral("asset"), QStringLiteral("inProgressNew")}}));
        QCOMPARE(screenText(m_scene->find(QStringLiteral("title"))), QStringLiteral("Ongoing"));
        QCOMPARE(m_scene->find(QStringLiteral("asset"))->width(), 16.0);

        m_scene = std::make_unique<ShellScene>();
        QVERIFY(m_scene->show(QStringLiteral("TagView"),
                              {{QStringLiteral("tagName"), QStringLiteral("safety")}}));
        QCOMPARE(screenText(m_scene->find(QStringLiteral("label"))), QStringLiteral("safety"));
        QCOMPARE(m_scene->find(QStringLiteral("pill"))->property("radius").toReal(), 20.0);
        QVERIFY(m_scene->item()->height() >= 25);
    }
};

VELMORA_TEST_WEB_MAIN(TestInstructorLedAboutScreens)
#include "tst_InstructorLedAboutScreens.moc"
