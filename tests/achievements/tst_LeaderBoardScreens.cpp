// The leaderboard's screens offscreen: the board's rows (ranks 1 to 3 on their hexagons, rank 12
// without), the learner's own row in place and pinned (the "(you)", the bold credit, the outline), the
// empty and failure pages with the column titles and the name line still there, the picker opened and
// closed from the keys with its focus ring, the picker opening upwards, and the registry's refusal of
// an open without the profile's view model.

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "achievements/AchievementsPages.h"
#include "achievements/AchievementsRoutes.h"
#include "achievements/LeaderBoardControls.h"
#include "achievements/LeaderBoardScreenModel.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "profile/ProfileViewmodel.h"
#include "shell/ScreenRegistry.h"
#include "ui/TextStyle.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace {

LeaderBoardRankModel standing(qint64 groupRank)
{
    LeaderBoardRankModel rank;
    rank.id = 220;
    rank.name = QStringLiteral("Vesna Thorsrud");
    rank.creditScore = QStringLiteral("31.75");
    rank.organization = LeaderBoardGroup{1, QStringLiteral("Fjordline Logistics"), 64};
    rank.group = LeaderBoardGroup{6, QStringLiteral("Harbour Operations"), groupRank};
    return rank;
}

QList<LeaderBoardData> boardWith(int place, int count = 30)
{
    QList<LeaderBoardData> rows;
    for (int at = 0; at < count; ++at) {
        LeaderBoardData row;
        row.rank = at + 1;
        row.userId = 220001 + at;
        row.name = QStringLiteral("Colleague %1").arg(at + 1);
        row.creditScore = QString::number(90 - at);
        rows.append(at == place ? LeaderBoardData::fromRank(standing(at + 1), false) : row);
    }
    return rows;
}

} // namespace

class tst_LeaderBoardScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<ProfileViewmodel> m_profile;

    QQuickItem *find(const QString &name) const { return m_scene->find(name); }
    QString text(QQuickItem *under, const QString &name) const
    {
        QQuickItem *item = ShellScene::find(under, name);
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }
    void press(Qt::Key key) { QTest::keyClick(&m_scene->window(), key); }
    QQuickItem *showBoard(int place, const QString &page = QStringLiteral("list"), double contentY = 0)
    {
        QQuickItem *view =
            m_scene->show(QStringLiteral("LeaderBoardView"),
                          {{QStringLiteral("profileViewmodel"), QVariant::fromValue(m_profile.get())},
                           {QStringLiteral("leaderBoardRankModel"), QVariant::fromValue(standing(place + 1))},
                           {QStringLiteral("fromParentGroup"), false},
                           {QStringLiteral("loadsOnAppearing"), false},
                           {QStringLiteral("previewRows"), QVariant::fromValue(boardWith(place))},
                           {QStringLiteral("previewPage"), page},
                           {QStringLiteral("startContentY"), contentY}});
        if (view)
            view->setHeight(760);
        return view;
    }
    LeaderBoardScreenModel *screenOf(QQuickItem *view) const
    {
        return view->property("screen").value<LeaderBoardScreenModel *>();
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
    void init()
    {
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        AchievementsPages::registerAchievementScreens(*m_registry);
        m_scene = std::make_unique<ShellScene>();
        m_profile = std::make_unique<ProfileViewmodel>();
    }
    void cleanup()
    {
        m_scene.reset();
        m_profile.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
    }

    void theRowsAndTheOwnRowInPlace()
    {
        QQuickItem *view = showBoard(3);
        QVERIFY(view);
        QTRY_VERIFY(find(QStringLiteral("learnerRow0")));
        QCOMPARE(text(view, QStringLiteral("groupName")), QStringLiteral("Harbour Operations"));
        QCOMPARE(text(view, QStringLiteral("pickerTitle")), QStringLiteral("Lifetime"));
        QVERIFY(find(QStringLiteral("scoreHeaders"))->isVisible());
        for (int at = 0; at < 3; ++at) {
            QQuickItem *row = find(QStringLiteral("learnerRow%1").arg(at));
            QVERIFY(ShellScene::find(row, QStringLiteral("rankHexagon"))->isVisible());
            QCOMPARE(text(row, QStringLiteral("rankText")), QString::number(at + 1));
            QVERIFY(!ShellScene::find(row, QStringLiteral("learnerYou"))->isVisible());
            QCOMPARE(ShellScene::find(row, QStringLiteral("learnerCredit"))
                         ->property("font")
                         .value<QFont>()
                         .bold(),
                     false);
        }
        QQuickItem *own = find(QStringLiteral("ownRow"));
        QVERIFY(own);
        QCOMPARE(own->height(), 72.0);
        QCOMPARE(text(own, QStringLiteral("rankText")), QStringLiteral("4"));
        QCOMPARE(text(own, QStringLiteral("learnerName")), QStringLiteral("Vesna Thorsrud"));
        QVERIFY(ShellScene::find(own, QStringLiteral("learnerYou"))->isVisible());
        QCOMPARE(text(own, QStringLiteral("learnerYou")), QStringLiteral("(you)"));
        QVERIFY(
            ShellScene::find(own, QStringLiteral("learnerCredit"))->property("font").value<QFont>().bold());
        QCOMPARE(QQmlProperty::read(ShellScene::find(own, QStringLiteral("rowOutline")),
                                    QStringLiteral("border.width"))
                     .toInt(),
                 2);
        QCOMPARE(QQmlProperty::read(
                     ShellScene::find(find(QStringLiteral("learnerRow0")), QStringLiteral("rowOutline")),
                     QStringLiteral("border.width"))
                     .toInt(),
                 0);
        QVERIFY(!ShellScene::find(own, QStringLiteral("rankHexagon"))->isVisible());
        QVERIFY(!find(QStringLiteral("pinnedRow"))->isVisible());
        QCOMPARE(own->property("accessibleName").toString().isEmpty(), false);
        QVERIFY(!m_scene->pastTheEdge(view, 390).size());
    }

    void theOwnRowPinnedWhileOutOfSight_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<double>("contentY");
        QTest::addColumn<QString>("edge");
        QTest::newRow("scrolled past it") << 3 << 700.0 << "top";
        QTest::newRow("below the view") << 20 << 0.0 << "bottom";
        QTest::newRow("not loaded") << -1 << 0.0 << "bottom";
    }
    void theOwnRowPinnedWhileOutOfSight()
    {
        QFETCH(int, place);
        QFETCH(double, contentY);
        QFETCH(QString, edge);
        QQuickItem *view = showBoard(place, QStringLiteral("list"), contentY);
        QVERIFY(view);
        QTRY_COMPARE(screenOf(view)->rankList()->pinnedEdgeName(), edge);
        QQuickItem *pinned = find(QStringLiteral("pinnedRow"));
        QTRY_VERIFY(pinned->isVisible());
        QCOMPARE(text(pinned, QStringLiteral("learnerName")), QStringLiteral("Vesna Thorsrud"));
        QVERIFY(ShellScene::find(pinned, QStringLiteral("learnerYou"))->isVisible());
        QQuickItem *list = find(QStringLiteral("leaderBoardRankList"));
        const QPointF at = pinned->mapToItem(list, QPointF(0, 0));
        if (edge == QLatin1String("top"))
            QCOMPARE(at.y(), 0.0);
        else
            QCOMPARE(at.y() + pinned->height(), list->height());
    }

    void theEmptyAndFailurePages()
    {
        QQuickItem *empty = showBoard(3, QStringLiteral("empty"));
        QVERIFY(empty);
        QTRY_VERIFY(find(QStringLiteral("leaderBoardEmpty"))->isVisible());
        QVERIFY(!find(QStringLiteral("leaderBoardRows"))->isVisible());
        QVERIFY(find(QStringLiteral("scoreHeaders"))->isVisible());
        QCOMPARE(find(QStringLiteral("leaderBoardEmpty"))->property("heading").toString(),
                 QStringLiteral("No leaderboard data yet"));
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *failed = showBoard(3, QStringLiteral("error"));
        QVERIFY(failed);
        QTRY_VERIFY(find(QStringLiteral("leaderBoardError"))->isVisible());
        QCOMPARE(text(failed, QStringLiteral("groupName")), QStringLiteral("Harbour Operations"));
        QVERIFY(find(QStringLiteral("dropDownPicker"))->isVisible());
    }

    // Tab reaches the picker; Enter or Space opens it; Up and Down move; Escape closes it unchanged.
    void thePickerFromTheKeys()
    {
        QQuickItem *view = showBoard(3);
        QVERIFY(view);
        m_scene->window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_scene->window()));
        QQuickItem *pickerItem = find(QStringLiteral("dropDownPicker"));
        pickerItem->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(ShellScene::ringShown(pickerItem));
        auto *picker = pickerItem->property("picker").value<DropDownPickerModel *>();
        QCOMPARE(picker->accessibleName(), QStringLiteral("Period: Lifetime"));
        press(Qt::Key_Space);
        QVERIFY(picker->showDropdown());
        QTRY_VERIFY(find(QStringLiteral("pickerOption0"))->isVisible());
        QCOMPARE(picker->zindex(), 1001.0);
        press(Qt::Key_Down);
        press(Qt::Key_Escape);
        QVERIFY(!picker->showDropdown());
        QCOMPARE(screenOf(view)->selectedFilter(), int(LeaderboardFilter::lifetime));
        // Escape again leaves the screen.
        QSignalSpy dismissed(view, SIGNAL(dismissRequested()));
        press(Qt::Key_Escape);
        QCOMPARE(dismissed.count(), 1);
        // The period already shown reloads nothing.
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        QCOMPARE(screenOf(view)->selectedFilter(), int(LeaderboardFilter::lifetime));
    }

    void thePickerOpensUpwards()
    {
        QQuickItem *preview = m_scene->show(QStringLiteral("DropDownPickerPreview"),
                                            {{QStringLiteral("pickerState"), QStringLiteral("top")}});
        QVERIFY(preview);
        QQuickItem *pickerItem = find(QStringLiteral("previewPicker"));
        QTRY_VERIFY(find(QStringLiteral("pickerOption4"))->isVisible());
        QQuickItem *header = find(QStringLiteral("pickerHeader"));
        QQuickItem *firstOption = find(QStringLiteral("pickerOption0"));
        QTRY_VERIFY(firstOption->mapToItem(pickerItem, QPointF(0, 0)).y() < -150);
        QVERIFY(header->mapToItem(pickerItem, QPointF(0, 0)).y() >= -3);
    }

    // The opener's arguments pass; without the profile's view model, or with a standing that is
    // text, the open is refused.
    void opensTheRegistryRefuses()
    {
        const std::optional<ScreenRegistry::Registration> registration =
            m_registry->registration(ScreenKind::leaderBoard);
        QVERIFY(registration);
        QVariantMap given = AchievementsRoutes::openLeaderBoard(m_profile.get(), LeaderboardFilter::thisMonth,
                                                                standing(3), true)
                                .arguments;
        QVERIFY(ScreenRegistry::faults(registration->arguments, given).isEmpty());
        QVariantMap noProfile = given;
        noProfile.remove(QStringLiteral("profileViewmodel"));
        QVERIFY(!ScreenRegistry::faults(registration->arguments, noProfile).isEmpty());
        QVariantMap textRank = given;
        textRank.insert(QStringLiteral("leaderBoardRankModel"), QStringLiteral("rank"));
        QVERIFY(!ScreenRegistry::faults(registration->arguments, textRank).isEmpty());
    }
};

VELMORA_TEST_MAIN(tst_LeaderBoardScreens)
#include "tst_LeaderBoardScreens.moc"
