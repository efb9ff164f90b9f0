// The assignment page and its parts rendered offscreen with the real screens: the title, banner and
// numbered cards of each kind of item, the header's collapse and its due date, a card that opens
// alone, a long note shown whole, cards made as they come into sight (by scrolling or by Tab), the
// wheel over a web view scrolling the page while a link in a note still opens, and the attachment
// rows' names and keyboard access.
#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "assignment/AssignmentSamples.h"
#include "assignment/AssignmentViewModel.h"
#include "assignment/SubmissionCardModel.h"
#include "base/LocalizationManager.h"
#include "media/WebEngineStart.h"

#include "RecordingBrowser.h"
#include "SharedOverride.h"

#include <QQuickItem>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace {

using AssignmentSamples::Kind;

QString textOf(QQuickItem *item)
{
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

bool shown(QQuickItem *item)
{
    return item && item->isVisible();
}

// The card a card place holds.
QQuickItem *cardAt(ShellScene &scene, int index)
{
    QQuickItem *place = scene.find(QStringLiteral("card%1").arg(index));
    return place ? qvariant_cast<QQuickItem *>(place->property("item")) : nullptr;
}

// The index of the card place `item` lies in; -1 outside every card.
int placeOf(QQuickItem *item)
{
    for (QQuickItem *at = item; at; at = at->parentItem()) {
        const QString name = at->objectName();
        if (name.startsWith(QLatin1String("cardPlace")))
            return name.mid(9).toInt();
    }
    return -1;
}

QList<QQuickItem *> named(QQuickItem *under, const QString &name)
{
    QList<QQuickItem *> found;
    if (!under)
        return found;
    if (under->objectName() == name)
        found.append(under);
    for (QQuickItem *child : under->childItems())
        found += named(child, name);
    return found;
}

} // namespace

class TestAssignmentViews : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<AssignmentViewModel> m_flags;

    QQuickItem *showPage(const Secondary &item, QVariantMap extra = {})
    {
        m_scene = std::make_unique<ShellScene>();
        m_flags = std::make_unique<AssignmentViewModel>(1, 1);
        extra.insert(QStringLiteral("secondary"), QVariant::fromValue(item));
        extra.insert(QStringLiteral("assignmentViewModel"), QVariant::fromValue<QObject *>(m_flags.get()));
        QQuickItem *page = m_scene->show(QStringLiteral("TestView"), extra);
        if (page)
            page->setHeight(844);
        return page;
    }

    // The description has been measured and the header has decided with that height.
    bool descriptionMeasured()
    {
        QQuickItem *description = m_scene->find(QStringLiteral("description"));
        return description &&
               QTest::qWaitFor([&] { return !description->property("measuring").toBool(); }, 20000);
    }

private slots:
    void init() { LocalizationManager::shared().setLanguage(SelectedLanguage::english); }
    void cleanup()
    {
        m_scene.reset();
        m_flags.reset();
    }

    void showsEachKindOfItem_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("banner");
        QTest::addColumn<bool>("heading");
        QTest::addColumn<QStringList>("cards");
        QTest::newRow("no submissions")
            << int(Kind::noSubmission)
            << QStringLiteral("Submit this assignment from the web portal before the due date.") << false
            << QStringList{};
        QTest::newRow("completed") << int(Kind::completed) << QString() << true
                                   << QStringList{"Submission 1"};
        QTest::newRow("resubmit")
            << int(Kind::resubmit)
            << QStringLiteral(
                   "Your reviewer asked for changes. Resubmit this assignment from the web portal.")
            << true << QStringList{"Submission 1"};
        QTest::newRow("pending") << int(Kind::pending) << QString() << true << QStringList{"Submission 1"};
        QTest::newRow("saved alone") << int(Kind::saved)
                                     << QStringLiteral(
                                            "Submit this assignment from the web portal before the due date.")
                                     << true << QStringList{"Submission 1"};
        // Two saved and one sent back: numbered 3, 2, 1 from the top.
        QTest::newRow("three submissions")
            << int(Kind::mixed)
            << QStringLiteral(
                   "Your reviewer asked for changes. Resubmit this assignment from the web portal.")
            << true << QStringList{"Submission 3", "Submission 2", "Submission 1"};
    }
    void showsEachKindOfItem()
    {
        QFETCH(int, kind);
        QFETCH(QString, banner);
        QFETCH(bool, heading);
        QFETCH(QStringList, cards);
        QVERIFY(showPage(AssignmentSamples::item(Kind(kind))));
        QCOMPARE(textOf(m_scene->find(QStringLiteral("assignmentTitle"))),
                 QStringLiteral("Review one of your calls"));
        QQuickItem *statusBanner = m_scene->find(QStringLiteral("statusBanner"));
        QCOMPARE(shown(statusBanner), !banner.isEmpty());
        if (!banner.isEmpty())
            QCOMPARE(textOf(m_scene->find(QStringLiteral("bannerText"))), banner);
        QCOMPARE(shown(m_scene->find(QStringLiteral("submissionsHeading"))), heading);
        for (int i = 0; i < cards.size(); ++i) {
            QQuickItem *card = nullptr;
            QTRY_VERIFY((card = cardAt(*m_scene, i)) != nullptr);
            QCOMPARE(textOf(ShellScene::find(card, QStringLiteral("title"))), cards.at(i));
        }
        QVERIFY(!m_scene->find(QStringLiteral("card%1").arg(cards.size())));
        // The page draws no lock of its own: that is the player's.
        QVERIFY(!m_scene->find(QStringLiteral("dripLock")));
        QVERIFY(ShellScene::pastTheEdge(m_scene->item(), 390).isEmpty());
    }

    void theHeaderCollapsesAndExpands()
    {
        QVERIFY(showPage(AssignmentSamples::item(Kind::noSubmission)));
        QVERIFY(descriptionMeasured());
        QQuickItem *button = m_scene->find(QStringLiteral("viewButton"));
        QQuickItem *due = m_scene->find(QStringLiteral("submitBefore"));
        // Without submissions the header opens with both attachments and the due day.
        QTRY_VERIFY(shown(due));
        QCOMPARE(textOf(m_scene->find(QStringLiteral("submitBeforeDate"))), QStringLiteral("15 Apr 2026"));
        QVERIFY(shown(m_scene->find(QStringLiteral("attachment0"))));
        QVERIFY(shown(m_scene->find(QStringLiteral("attachment1"))));
        QVERIFY(shown(m_scene->find(QStringLiteral("attachmentDescription"))));
        QVERIFY(shown(button));
        QCOMPARE(textOf(ShellScene::find(button, QStringLiteral("label"))), qtTrId("viewLess"));

        // From the keyboard: Space on the control closes it.
        button->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Space);
        QTRY_VERIFY(!m_flags->isExpanded());
        QVERIFY(!m_flags->isExpandedPdfDescription());
        QCOMPARE(textOf(ShellScene::find(button, QStringLiteral("label"))), qtTrId("viewMore"));
        QTRY_VERIFY(!shown(due));
        // The first file stays (a short description); the second goes.
        QVERIFY(shown(m_scene->find(QStringLiteral("attachment0"))));
        QVERIFY(!shown(m_scene->find(QStringLiteral("attachment1"))));
        QVERIFY(!m_scene->find(QStringLiteral("attachmentDescription")));

        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY(m_flags->isExpanded());
        QTRY_VERIFY(shown(due));
    }

    void aTallDescriptionIsFramedWhileCollapsed()
    {
        QVERIFY(showPage(AssignmentSamples::item(Kind::longDescription)));
        QVERIFY(descriptionMeasured());
        QQuickItem *description = m_scene->find(QStringLiteral("description"));
        QTRY_VERIFY(description->height() > 100);
        m_flags->toggleExpanded();
        QTRY_COMPARE(description->height(), 100.0);
    }

    void aCardOpensAlone()
    {
        QVERIFY(showPage(AssignmentSamples::item(Kind::mixed)));
        QQuickItem *first = nullptr;
        QTRY_VERIFY((first = cardAt(*m_scene, 0)) != nullptr);
        // The cards below the first are made once the page's first layout has placed them in sight.
        QQuickItem *second = nullptr;
        QQuickItem *third = nullptr;
        QTRY_VERIFY((second = cardAt(*m_scene, 1)) && (third = cardAt(*m_scene, 2)));
        QQuickItem *button = ShellScene::find(second, QStringLiteral("viewButton"));
        QCOMPARE(textOf(ShellScene::find(button, QStringLiteral("label"))), qtTrId("viewMore"));
        button->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Enter);
        QTRY_VERIFY(ShellScene::find(second, QStringLiteral("noteSection"))->property("active").toBool());
        QCOMPARE(textOf(ShellScene::find(button, QStringLiteral("label"))), qtTrId("viewLess"));
        QVERIFY(!ShellScene::find(first, QStringLiteral("noteSection"))->property("active").toBool());
        QVERIFY(!ShellScene::find(third, QStringLiteral("details"))->property("active").toBool());
        // The sent-back card: its request line with the day, and the divider while closed.
        SubmissionCardModel expected;
        expected.setMenteeAssignment(AssignmentSamples::submission(MenteeStatus::resubmit));
        QCOMPARE(textOf(ShellScene::find(third, QStringLiteral("resubmissionRequest"))),
                 qtTrId("resubmissionRequest") + expected.resubmitDateText());
        QVERIFY(!expected.resubmitDateText().isEmpty());
        QVERIFY(shown(ShellScene::find(third, QStringLiteral("collapsedDivider"))));
        QMetaObject::invokeMethod(ShellScene::find(third, QStringLiteral("viewButton")), "activated");
        QTRY_VERIFY(ShellScene::find(third, QStringLiteral("details"))->property("active").toBool());
        QVERIFY(!shown(ShellScene::find(third, QStringLiteral("collapsedDivider"))));
    }

    // A note taller than 1000 points is shown whole: the card grows with it.
    void aLongNoteIsNotCut()
    {
        Secondary item = AssignmentSamples::item(Kind::pending);
        QString note;
        for (int i = 0; i < 40; ++i)
            note +=
                QStringLiteral("<p>Every step of the complaint call: the greeting, the question that found "
                               "the real problem, the promise I made and the follow-up I sent.</p>");
        item.assignment->menteeAssignments.first().note = note;
        QVERIFY(showPage(item, {{QStringLiteral("openCards"), true}}));
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = cardAt(*m_scene, 0)) != nullptr);
        QQuickItem *shownNote = nullptr;
        QTRY_VERIFY((shownNote = ShellScene::find(card, QStringLiteral("note"))) != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(shownNote->property("dynamicHeight").toDouble() > 1000, 20000);
        QCOMPARE(shownNote->height(), shownNote->property("dynamicHeight").toDouble());
        QTRY_VERIFY(card->height() > shownNote->height());
    }

    // A long list of open cards: only the cards in and near sight are made (their notes' web pages
    // with them); scrolling down brings each card in at its full height, with its note whole, and
    // scrolling back up makes each again whole, at the height it had, without moving what is in sight.
    void cardsAreMadeAsThePageScrolls()
    {
        QString note;
        for (int i = 0; i < 6; ++i)
            note +=
                QStringLiteral("<p>I listed every step of the call: the greeting, the question that found "
                               "the real problem, the promise I made and the follow-up.</p>");
        QQuickItem *page =
            showPage(AssignmentSamples::withSubmissions(30, note), {{QStringLiteral("openCards"), true}});
        QVERIFY(page);
        QQuickItem *scroll = m_scene->find(QStringLiteral("assignmentScroll"));
        QVERIFY(scroll);
        auto *flickable = qvariant_cast<QQuickItem *>(scroll->property("contentItem"));
        QVERIFY(flickable);
        auto place = [&](int index) { return m_scene->find(QStringLiteral("cardPlace%1").arg(index)); };
        auto made = [&](int index) { return place(index)->property("made").toBool(); };
        auto contentY = [&] { return flickable->property("contentY").toDouble(); };
        // Every place in sight holds its card, laid out at the card's height, its note measured and
        // shown at its measured height.
        auto inSight = [&](int index) {
            QQuickItem *at = place(index);
            return at->mapRectToScene(QRectF(0, 0, at->width(), at->height()))
                .intersects(QRectF(0, 0, 390, 844));
        };
        auto sightSettled = [&] {
            for (int i = 0; i < 30; ++i) {
                QQuickItem *at = place(i);
                if (!inSight(i))
                    continue;
                QQuickItem *card = cardAt(*m_scene, i);
                if (!card || qAbs(at->height() - card->implicitHeight()) > 0.5)
                    return false;
                // Every card is open, with its note.
                const QList<QQuickItem *> notes = named(card, QStringLiteral("note"));
                if (notes.isEmpty())
                    return false;
                for (QQuickItem *shown : notes) {
                    const double measured = shown->property("dynamicHeight").toDouble();
                    if (shown->property("measuring").toBool() || measured <= 0 ||
                        qAbs(shown->height() - measured) > 0.5)
                        return false;
                    // The card holds its note whole.
                    if (shown->mapRectToItem(card, QRectF(0, 0, shown->width(), shown->height())).bottom() >
                        card->implicitHeight() + 0.5)
                        return false;
                }
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(sightSettled(), 20000);
        QVERIFY(made(0));
        QVERIFY(!made(29));
        int madeCount = 0;
        for (int i = 0; i < 30; ++i)
            madeCount += made(i) ? 1 : 0;
        QVERIFY2(madeCount < 10, qPrintable(QString::number(madeCount)));

        // Down a screen at a time to the end: each card comes in whole and notes its height.
        QList<double> heights(30, -1);
        auto noteHeights = [&] {
            for (int i = 0; i < 30; ++i)
                if (inSight(i))
                    heights[i] = place(i)->height();
        };
        noteHeights();
        for (int step = 0; step < 200; ++step) {
            const double last = flickable->property("contentHeight").toDouble() - flickable->height();
            if (contentY() >= last - 0.5)
                break;
            flickable->setProperty("contentY", qMin(last, contentY() + 600));
            QTRY_VERIFY_WITH_TIMEOUT(sightSettled(), 20000);
            noteHeights();
        }
        QVERIFY(made(29));
        QVERIFY(!made(0));
        for (int i = 0; i < 30; ++i)
            QVERIFY2(heights.at(i) > 0, qPrintable(QString::number(i)));

        // Back up: every card is made again whole at the height it had, and the view stays where it
        // was put.
        while (contentY() > 0.5) {
            const double wanted = qMax(0.0, contentY() - 600);
            flickable->setProperty("contentY", wanted);
            QTRY_VERIFY_WITH_TIMEOUT(sightSettled(), 20000);
            QCOMPARE(contentY(), wanted);
            for (int i = 0; i < 30; ++i)
                if (inSight(i))
                    QVERIFY2(qAbs(place(i)->height() - heights.at(i)) < 0.5,
                             qPrintable(QStringLiteral("card %1: %2, before %3")
                                            .arg(i)
                                            .arg(place(i)->height())
                                            .arg(heights.at(i))));
        }
        QVERIFY(made(0));
        QVERIFY(!made(29));
    }

    // Tab goes through every card in order, each card made as the keys reach it and scrolled into
    // sight; Shift+Tab goes back through them all.
    void tabReachesEveryCardInOrder()
    {
        QVERIFY(showPage(AssignmentSamples::withSubmissions(30, QStringLiteral("<p>A short note.</p>"))));
        QVERIFY(descriptionMeasured());
        QQuickItem *first = nullptr;
        QTRY_VERIFY((first = cardAt(*m_scene, 0)) != nullptr);
        QVERIFY(!m_scene->find(QStringLiteral("cardPlace29"))->property("made").toBool());
        QQuickItem *button = ShellScene::find(first, QStringLiteral("viewButton"));
        button->forceActiveFocus(Qt::TabFocusReason);
        QQuickWindow &window = m_scene->window();
        auto inSight = [&](QQuickItem *item) {
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            return box.top() >= -0.5 && box.bottom() <= 844.5;
        };
        QList<int> reached{0};
        for (int presses = 0; presses < 200 && reached.last() != 29; ++presses) {
            QTest::keyClick(&window, Qt::Key_Tab);
            QQuickItem *focused = window.activeFocusItem();
            QVERIFY(focused);
            const int at = placeOf(focused);
            QVERIFY2(at >= reached.last() && at <= reached.last() + 1,
                     qPrintable(QStringLiteral("%1 after %2").arg(at).arg(reached.last())));
            QVERIFY(focused->objectName() != QLatin1String("cardEntry"));
            QTRY_VERIFY2(inSight(focused), qPrintable(QStringLiteral("card %1: %2 at %3, height %4")
                                                          .arg(at)
                                                          .arg(focused->metaObject()->className())
                                                          .arg(focused->mapToScene(QPointF()).y())
                                                          .arg(focused->height())));
            if (at != reached.last())
                reached.append(at);
        }
        QCOMPARE(reached.size(), 30);
        for (int presses = 0; presses < 200 && reached.last() != 0; ++presses) {
            QTest::keyClick(&window, Qt::Key_Backtab);
            QQuickItem *focused = window.activeFocusItem();
            QVERIFY(focused);
            const int at = placeOf(focused);
            QVERIFY2(at <= reached.last() && at >= reached.last() - 1,
                     qPrintable(QStringLiteral("%1 after %2").arg(at).arg(reached.last())));
            QVERIFY(focused->objectName() != QLatin1String("cardExit"));
            QTRY_VERIFY2(inSight(focused), qPrintable(QStringLiteral("card %1").arg(at)));
            if (at != reached.last())
                reached.append(at);
        }
        QCOMPARE(reached.last(), 0);
        QCOMPARE(reached.size(), 59);
    }

    // The web views are as tall as their pages and never scroll themselves: a mouse wheel turned
    // over the description or a card's note scrolls the page, as it does anywhere else on it.
    void theWheelOverAWebViewScrollsThePage_data()
    {
        QTest::addColumn<QString>("view");
        // The same wheel over plain text, for comparison.
        QTest::newRow("title") << QStringLiteral("assignmentTitle");
        QTest::newRow("description") << QStringLiteral("description");
        QTest::newRow("note") << QStringLiteral("note");
    }
    void theWheelOverAWebViewScrollsThePage()
    {
        QFETCH(QString, view);
        QVERIFY(showPage(AssignmentSamples::withSubmissions(30, QStringLiteral("<p>A short note.</p>")),
                         {{QStringLiteral("openCards"), true}}));
        QVERIFY(descriptionMeasured());
        auto *flickable = qvariant_cast<QQuickItem *>(
            m_scene->find(QStringLiteral("assignmentScroll"))->property("contentItem"));
        QVERIFY(flickable);
        QQuickItem *web = nullptr;
        QTRY_VERIFY((web = m_scene->find(view)) != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!web->property("measuring").toBool() && web->height() > 0, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!web->property("resizing").toBool(), 20000);
        const QPointF at = web->mapToScene(QPointF(web->width() / 2, web->height() / 2));
        QVERIFY2(at.y() > 0 && at.y() < 844, qPrintable(QString::number(at.y())));
        const double before = flickable->property("contentY").toDouble();
        QWheelEvent wheel(at, m_scene->window().mapToGlobal(at), QPoint(), QPoint(0, -3 * 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&m_scene->window(), &wheel);
        QTRY_VERIFY2(flickable->property("contentY").toDouble() > before + 10,
                     qPrintable(QString::number(flickable->property("contentY").toDouble())));
    }

    // The wheel goes past the note, its links do not: a click on one opens it in the browser.
    void aLinkInTheNoteOpensOnClick()
    {
        RecordingBrowser browser;
        SharedOverride<BrowserOpener> browserOverride(browser);
        Secondary item = AssignmentSamples::item(Kind::pending);
        item.assignment->menteeAssignments.first().note =
            QStringLiteral("<p><a href=\"https://example.org/brief\" style=\"display:block;height:60px\">"
                           "The brief</a></p>");
        QVERIFY(showPage(item, {{QStringLiteral("openCards"), true}}));
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = cardAt(*m_scene, 0)) != nullptr);
        QQuickItem *note = nullptr;
        QTRY_VERIFY((note = ShellScene::find(card, QStringLiteral("note"))) != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!note->property("measuring").toBool() && note->height() > 30, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!note->property("resizing").toBool(), 20000);
        const QPoint at = note->mapToScene(QPointF(20, 20)).toPoint();
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_COMPARE_WITH_TIMEOUT(browser.opened,
                                  QList<QUrl>{QUrl(QStringLiteral("https://example.org/brief"))}, 10000);
    }

    void theAttachmentRowsNameTheirFiles()
    {
        QVERIFY(showPage(AssignmentSamples::item(Kind::completed), {{QStringLiteral("openCards"), true}}));
        QQuickItem *row = m_scene->find(QStringLiteral("attachment0"));
        QVERIFY(row);
        QCOMPARE(textOf(ShellScene::find(row, QStringLiteral("name"))), QStringLiteral("Template"));
        QQuickItem *eye = ShellScene::find(row, QStringLiteral("eyeButton"));
        QVERIFY(eye->activeFocusOnTab());
        QVERIFY(!shown(ShellScene::find(row, QStringLiteral("loading"))));
        // The grey row of the completed card's file.
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = cardAt(*m_scene, 0)) != nullptr);
        QQuickItem *grey = nullptr;
        QTRY_VERIFY((grey = ShellScene::find(card, QStringLiteral("name"))) != nullptr);
        QCOMPARE(textOf(grey), QStringLiteral("call-review.pdf"));
        QCOMPARE(textOf(ShellScene::find(card, QStringLiteral("grade"))), QStringLiteral("A"));
        QCOMPARE(textOf(ShellScene::find(card, QStringLiteral("feedback"))),
                 QStringLiteral("Clear and honest; add what you would say next time."));
    }
};

VELMORA_TEST_WEB_MAIN(TestAssignmentViews)
#include "tst_AssignmentViews.moc"
