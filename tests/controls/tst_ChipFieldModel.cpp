#include "TestMain.h"
#include "controls/ChipInputs.h"

#include <QtTest>

#include <QSignalSpy>

// The chip inputs' rules over every element type: a pick makes one chip, a chip is removed by the chip
// the learner touched, duplicates are refused by each type's own equality, and the placeholder of the
// user list comes and goes with the input and the chips.
namespace {

const QString marker = QStringLiteral("$#06&");

Department department(qint64 id, const QString &name, std::optional<qint64> rating = std::nullopt)
{
    return Department{id, name, std::nullopt, rating};
}

AssignUsers user(qint64 id, const QString &name, const QString &email)
{
    return AssignUsers{id, name, email, {}, std::nullopt, std::nullopt};
}

GroupTeam groupTeam(qint64 id, const QString &name)
{
    return GroupTeam{id, name, QStringLiteral("Org / ") + name, QStringLiteral("group"), std::nullopt};
}

// One input of each kind, offered two elements that look alike (same title): what the chips must
// keep apart.
struct Fixture {
    std::unique_ptr<ChipFieldModel> model;
    // Whether the two look-alikes count as one element (a second pick is a duplicate).
    bool lookAlikesAreOne = false;
};

Fixture makeFixture(const QString &kind)
{
    Fixture fixture;
    if (kind == "ChipView" || kind == "OnlySelectableChipView") {
        // Same id and name, one with a rating: two different Departments.
        auto *model = kind == "ChipView" ? static_cast<ChipFieldModelOf<Department> *>(new ChipViewModel)
                                         : new OnlySelectableChipViewModel;
        model->setAllTags({department(1, "Swift"), department(1, "Swift", 3), department(2, "Kotlin")});
        fixture.model.reset(model);
    } else if (kind == "UserListChipView") {
        auto *model = new UserListChipViewModel;
        model->setAllTags({user(7, "Asha Verma", "asha@example.com"),
                           user(8, "Asha Verma", "asha.v@example.com"),
                           user(9, "Ravi Das", "ravi@example.com")});
        fixture.model.reset(model);
    } else if (kind == "GroupAndTeamsChipView") {
        auto *model = new GroupAndTeamsChipViewModel;
        model->setAllTags({groupTeam(10, "Sales"), groupTeam(11, "Sales"), groupTeam(12, "Platform")});
        fixture.model.reset(model);
    } else if (kind == "TodoSelectableChipView") {
        auto *model = new TodoSelectableChipViewModel;
        model->setAllTags({{20, "Compliance"}, {21, "Compliance"}, {22, "Onboarding"}});
        fixture.model.reset(model);
    }
    return fixture;
}

QVariantMap chosen(const ChipFieldModel &model, int row)
{
    return model.data(model.index(row), ChipFieldModel::elementRole).toMap();
}

QString title(const ChipFieldModel &model, int row)
{
    return model.data(model.index(row), ChipFieldModel::titleRole).toString();
}

} // namespace

class tst_ChipFieldModel : public QObject {
    Q_OBJECT

private:
    void kinds()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"ChipView", "OnlySelectableChipView", "UserListChipView",
                                 "GroupAndTeamsChipView", "TodoSelectableChipView"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

private slots:
    void aPickMakesOneChip_data() { kinds(); }
    void aPickMakesOneChip()
    {
        QFETCH(QString, kind);
        Fixture fixture = makeFixture(kind);
        ChipFieldModel &model = *fixture.model;
        QSignalSpy tempTagsChanged(&model, &ChipFieldModel::tempTagsChanged);

        const QString pick = model.pickText(2);
        QCOMPARE(pick.endsWith(marker), kind != "ChipView");
        model.setInputText(pick);

        QCOMPARE(model.count(), 1);
        QCOMPARE(title(model, 0), model.allTitles().at(2));
        QCOMPARE(model.tempTagsVariant(), QVariantList{model.allTagsVariant().at(2)});
        QCOMPARE(model.inputText(), QString());
        QCOMPARE(tempTagsChanged.count(), 1);
    }

    void typedTextIsNotAPick_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("chips");
        QTest::newRow("title without marker") << "UserListChipView"
                                              << "Ravi Das" << 0;
        QTest::newRow("title without marker, topics") << "OnlySelectableChipView"
                                                      << "Kotlin" << 0;
        QTest::newRow("title without marker, audience") << "GroupAndTeamsChipView"
                                                        << "Platform" << 0;
        QTest::newRow("title without marker, areas") << "TodoSelectableChipView"
                                                     << "Onboarding" << 0;
        QTest::newRow("expertise: exact name") << "ChipView"
                                               << "Kotlin" << 1;
        QTest::newRow("expertise: other case") << "ChipView"
                                               << "kotlin" << 0;
        QTest::newRow("expertise: trailing space") << "ChipView"
                                                   << "Kotlin " << 0;
        QTest::newRow("expertise: marker is not stripped") << "ChipView"
                                                           << "Kotlin$#06&" << 0;
        QTest::newRow("marker in other case") << "UserListChipView"
                                              << "ravi das$#06&" << 0;
        QTest::newRow("unknown pick") << "UserListChipView"
                                      << "Nobody$#06&" << 0;
    }
    void typedTextIsNotAPick()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(int, chips);
        Fixture fixture = makeFixture(kind);
        fixture.model->userTyped(typed);
        QCOMPARE(fixture.model->count(), chips);
        // What the learner typed stays unless it became a chip.
        QCOMPARE(fixture.model->inputText(), chips ? QString() : typed);
    }

    // A tapped suggestion is that element, also when another one has the same title; a pick text
    // written into the input can only name the first of them.
    void aTappedSuggestionIsThatElement_data() { kinds(); }
    void aTappedSuggestionIsThatElement()
    {
        QFETCH(QString, kind);
        Fixture fixture = makeFixture(kind);
        ChipFieldModel &model = *fixture.model;
        const QVariantMap second = model.allTagsVariant().at(1).toMap();
        model.pickElement(second);
        QCOMPARE(model.count(), 1);
        QCOMPARE(chosen(model, 0), second);
        QCOMPARE(title(model, 0), model.allTitles().at(1));

        Fixture byText = makeFixture(kind);
        byText.model->setInputText(byText.model->pickText(1));
        QCOMPARE(byText.model->count(), 1);
        QCOMPARE(chosen(*byText.model, 0), byText.model->allTagsVariant().at(0).toMap());
    }

    void anElementThatIsNotOfferedIsNotPicked()
    {
        TodoSelectableChipViewModel model;
        model.setAllTags({{20, "Compliance"}});
        model.pickElement({{"id", 20}, {"name", "Ethics"}});
        model.pickElement({{"name", "no id"}});
        QCOMPARE(model.count(), 0);
    }

    void aSecondPickOfTheSameElementOnlyClearsTheInput_data() { kinds(); }
    void aSecondPickOfTheSameElementOnlyClearsTheInput()
    {
        QFETCH(QString, kind);
        Fixture fixture = makeFixture(kind);
        ChipFieldModel &model = *fixture.model;
        model.pick(2);
        model.pick(2);
        QCOMPARE(model.count(), 1);
        QCOMPARE(model.inputText(), QString());
    }

    // Look-alikes are two elements to every type but GroupTeam, where one id is one audience.
    void duplicatesByTheElementsOwnEquality_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariantList>("offered");
        QTest::addColumn<int>("chips");
        const QVariantMap swift{{"id", 1}, {"name", "Swift"}};
        QVariantMap swiftRated = swift;
        swiftRated.insert("rating", 3);
        QVariantMap swiftMarked = swift;
        swiftMarked.insert("isSelected", false);
        QTest::newRow("department: rating differs") << "ChipView" << QVariantList{swift, swiftRated} << 2;
        QTest::newRow("department: absent flag vs false")
            << "OnlySelectableChipView" << QVariantList{swift, swiftMarked} << 2;
        QTest::newRow("department: same") << "OnlySelectableChipView" << QVariantList{swift, swift} << 1;
        QTest::newRow("department: same id, other name")
            << "ChipView" << QVariantList{swift, QVariantMap{{"id", 1}, {"name", "Swift UI"}}} << 2;
        const QVariantMap asha{
            {"id", 7}, {"fullName", "Asha"}, {"email", "a@x.com"}, {"group", QVariantList{1}}};
        QVariantMap ashaOtherGroup = asha;
        ashaOtherGroup.insert("group", QVariantList{2});
        QTest::newRow("user: group differs") << "UserListChipView" << QVariantList{asha, ashaOtherGroup} << 2;
        QTest::newRow("user: same") << "UserListChipView" << QVariantList{asha, asha} << 1;
        const QVariantMap sales{
            {"id", 10}, {"name", "Sales"}, {"nameWithParent", "EU / Sales"}, {"type", "group"}};
        const QVariantMap renamed{
            {"id", 10}, {"name", "Vertrieb"}, {"nameWithParent", "DACH"}, {"type", "team"}};
        QTest::newRow("group: same id, other name")
            << "GroupAndTeamsChipView" << QVariantList{sales, renamed} << 1;
        QTest::newRow("area: same id, other name")
            << "TodoSelectableChipView"
            << QVariantList{QVariantMap{{"id", 20}, {"name", "Compliance"}},
                            QVariantMap{{"id", 20}, {"name", "Ethics"}}}
            << 2;
    }
    void duplicatesByTheElementsOwnEquality()
    {
        QFETCH(QString, kind);
        QFETCH(QVariantList, offered);
        QFETCH(int, chips);
        Fixture fixture = makeFixture(kind);
        ChipFieldModel &model = *fixture.model;
        model.setAllTagsVariant(offered);
        QCOMPARE(model.allTagsVariant().size(), 2);
        model.pickElement(offered.at(0).toMap());
        model.pickElement(offered.at(1).toMap());
        QCOMPARE(model.count(), chips);
        QCOMPARE(model.inputText(), QString());
    }

    // The chip the learner touched goes, and only it: the other look-alike stays, as element and chip.
    void removalIsByTheTouchedChip_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("removedRow");
        for (const char *kind : {"ChipView", "OnlySelectableChipView", "UserListChipView",
                                 "GroupAndTeamsChipView", "TodoSelectableChipView"}) {
            QTest::addRow("%s, first", kind) << QString::fromLatin1(kind) << 0;
            QTest::addRow("%s, second", kind) << QString::fromLatin1(kind) << 1;
        }
    }
    void removalIsByTheTouchedChip()
    {
        QFETCH(QString, kind);
        QFETCH(int, removedRow);
        Fixture fixture = makeFixture(kind);
        ChipFieldModel &model = *fixture.model;
        model.pick(0);
        model.pick(1);
        QCOMPARE(model.count(), 2);
        QCOMPARE(title(model, 0), title(model, 1));
        const QVariantList before = model.tempTagsVariant();
        QVERIFY(before.at(0) != before.at(1));

        QVERIFY(model.removeChip(model.chipKeyAt(removedRow)));
        QCOMPARE(model.count(), 1);
        QCOMPARE(model.tempTagsVariant(), QVariantList{before.at(1 - removedRow)});
        QCOMPARE(chosen(model, 0), before.at(1 - removedRow).toMap());
    }

    void aChipIsRemovedOnce()
    {
        UserListChipViewModel model;
        model.setTags({user(7, "Asha Verma", "a@x.com"), user(9, "Ravi Das", "r@x.com")});
        const int key = model.chipKeyAt(0);
        QVERIFY(model.removeChip(key));
        // A second press of the same (now gone) chip, or a key never given, removes nothing.
        QVERIFY(!model.removeChip(key));
        QVERIFY(!model.removeChip(9999));
        QCOMPARE(model.tempTags(), QList<AssignUsers>{user(9, "Ravi Das", "r@x.com")});
    }

    void theCommittedListSeedsTheChipsOnce()
    {
        TodoSelectableChipViewModel model;
        const QList<TodoKnowledgeAreaTag> committed{{1, "Compliance"}, {2, "Onboarding"}, {3, "Safety"}};
        model.setTags(committed);
        QCOMPARE(model.count(), 3);
        QCOMPARE(model.tempTags(), committed);
        QCOMPARE(title(model, 2), QStringLiteral("Safety"));

        // A later committed list leaves the working selection as it is; the host decides.
        model.setTags({{4, "Ethics"}});
        QCOMPARE(model.tempTags(), committed);
        // The host replacing the working selection: the chips follow.
        model.setTempTags({{4, "Ethics"}});
        QCOMPARE(model.count(), 1);
        QCOMPARE(title(model, 0), QStringLiteral("Ethics"));
    }

    void titlesMatchWhateverTheComposition()
    {
        OnlySelectableChipViewModel model;
        model.setAllTags({department(1, QStringLiteral("Caf\u00e9"))});
        model.setInputText(QStringLiteral("Cafe\u0301") + marker);
        QCOMPARE(model.count(), 1);
        model.setAllTags({department(2, QStringLiteral("\u00c9tudes"))});
        model.setInputText(QStringLiteral("\u00e9tudes") + marker);
        QCOMPARE(model.count(), 1);
    }

    void anEmptyInputPicksNothing()
    {
        ChipViewModel model;
        model.setAllTags({department(1, QString())});
        model.setInputText(QStringLiteral("x"));
        model.userTyped(QString());
        QCOMPARE(model.count(), 0);
    }

    void aPickWaitsForTheOfferedList()
    {
        GroupAndTeamsChipViewModel model;
        model.setInputText(QStringLiteral("Sales") + marker);
        QCOMPARE(model.count(), 0);
        model.setAllTags({groupTeam(10, "Sales")});
        QCOMPARE(model.count(), 1);
        QCOMPARE(model.inputText(), QString());
    }

    void theUserListPlaceholder()
    {
        UserListChipViewModel model;
        model.setText(QStringLiteral("Select users"));
        QVERIFY(!model.placeholderVisible());
        model.setShowPlaceholderWithChips(true);
        QVERIFY(model.placeholderVisible());

        // Typing hides it for good, also once the input is empty again.
        model.userTyped(QStringLiteral("As"));
        QVERIFY(!model.showPlaceholderWithChips());
        model.userTyped(QString());
        QVERIFY(!model.placeholderVisible());

        model.setAllTags({user(7, "Asha Verma", "a@x.com"), user(9, "Ravi Das", "r@x.com")});
        model.pick(0);
        model.pick(1);
        model.removeChip(model.chipKeyAt(0));
        QVERIFY(!model.placeholderVisible());
        // Removing the last chip brings it back.
        QSignalSpy shown(&model, &ChipFieldModel::placeholderVisibleChanged);
        model.removeChip(model.chipKeyAt(0));
        QVERIFY(model.placeholderVisible());
        QCOMPARE(shown.count(), 1);
    }

    void onlyTheUserListHasAPlaceholder_data() { kinds(); }
    void onlyTheUserListHasAPlaceholder()
    {
        QFETCH(QString, kind);
        Fixture fixture = makeFixture(kind);
        fixture.model->setShowPlaceholderWithChips(true);
        QCOMPARE(fixture.model->placeholderVisible(), kind == "UserListChipView");
    }

    void elementsFromTheScreensMustDecode()
    {
        UserListChipViewModel model;
        model.setAllTagsVariant(
            {QVariantMap{{"id", 7}, {"fullName", "Asha"}, {"email", "a@x.com"}, {"group", QVariantList()}}});
        QCOMPARE(model.allTags().size(), 1);
        // An element without its email is refused, and the list with it.
        model.setAllTagsVariant({QVariantMap{{"id", 8}, {"fullName", "Ravi"}, {"group", QVariantList()}}});
        QCOMPARE(model.allTags().size(), 1);
        QCOMPARE(model.allTags().at(0).id, 7);
    }

    void suggestionsLeaveOutWhatIsChosen()
    {
        OnlySelectableChipViewModel model;
        model.setAllTags(
            {department(1, "Data analysis"), department(2, "Data privacy"), department(3, "Design")});
        model.pick(1);
        const QVariantList found = model.suggestions(QStringLiteral("data"));
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.at(0).toMap().value("title").toString(), QStringLiteral("Data analysis"));
        QCOMPARE(found.at(0).toMap().value("element").toMap().value("id").toInt(), 1);
        QCOMPARE(model.suggestions(QStringLiteral("  ")), QVariantList());
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_ChipFieldModel)
#include "tst_ChipFieldModel.moc"
