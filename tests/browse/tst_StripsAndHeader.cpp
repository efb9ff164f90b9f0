// The Browse categories and their permission rule, the strips' offered elements and badges, the
// Browse header's table, trailing control and filter controls, without a server.

#include "SharedOverride.h"
#include "TestMain.h"

#include "auth/Perm.h"
#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "base/StoredKeys.h"
#include "base/User.h"
#include "base/ZvUserDefault.h"
#include "browse/BrowseCourseCategorySelecterModel.h"
#include "browse/CategoryStripLook.h"
#include "browse/CategoryStrips.h"
#include "browse/GlobalSearchCategorySelector.h"
#include "browse/LearningPathCategorySelecterModel.h"
#include "browse/MyCourseCategorySelector.h"
#include "browse/NewSearchViewRules.h"
#include "browse/TodoCategorySelecterModel.h"
#include "browse/TopicCategorySelector.h"
#include "filter/FilterPages.h"
#include "kit/Console.h"
#include "search/GlobalSearchSelector.h"
#include "shell/BrowseLists.h"
#include "state/AppState.h"
#include "todo/MyToDoTypeSelecter.h"
#include "topic/TopicLandingSelector.h"
#include "ui/ColorCatalogue.h"
#include "ui/TextStyle.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using Lists = std::optional<QStringList>;
using Record = std::optional<Lists>;

const QStringList everyPermission{QStringLiteral("browse_courses_all"),    QStringLiteral("view_trainings"),
                                  QStringLiteral("view_snippets"),         QStringLiteral("browse_events"),
                                  QStringLiteral("browse_learning_paths"), QStringLiteral("browse_books")};
// Others only, with the snippet and event permissions' near names (no final s).
const QStringList lackingEvery{QStringLiteral("view_profile_own"), QStringLiteral("view_snippet"),
                               QStringLiteral("browse_event")};

Record recordOf(const Lists &list)
{
    return Record(list);
}

// The record as the permissions fetch stores it.
void store(const Record &record)
{
    if (!record) {
        Perm::setPermission(std::nullopt);
        return;
    }
    ::Permissions stored;
    stored.permissions = *record;
    Perm::setPermission(stored);
}

QStringList offeredBy(const Lists &user, const Record &record)
{
    QStringList shown;
    for (const BrowseCourseCategory category : allCases(BrowseCourseCategory::courses)) {
        if (BrowseCourseCategorySelecterModel::shouldShow(category, user, record))
            shown.append(rawName(category));
    }
    return shown;
}

// Keeps what the header asks of each list, in order.
class RecordingLists : public BrowseLists {
public:
    int filterCount(const QString &category) const override { return counts.value(category); }
    QString searchText(const QString &category) const override { return texts.value(category); }
    void setSearchText(const QString &category, const QString &text) override
    {
        texts.insert(category, text);
        calls.append(QStringLiteral("text ") + category);
    }
    void submit(const QString &category) override { calls.append(QStringLiteral("submit ") + category); }
    void cancelSearch(const QString &category) override
    {
        texts.insert(category, QString());
        calls.append(QStringLiteral("cancel ") + category);
    }

    QHash<QString, int> counts;
    QHash<QString, QString> texts;
    QStringList calls;
};

} // namespace

Q_DECLARE_METATYPE(BrowseCourseCategory)

class tst_StripsAndHeader : public QObject {
    Q_OBJECT

private slots:
    void init() { LocalizationManager::shared().setLanguage(SelectedLanguage::english); }
    void cleanup()
    {
        Perm::setPermission(std::nullopt);
        Auth::setUser(std::nullopt);
        AppState::shared().setSelectedBrowseTab(std::nullopt);
    }

    // --- The categories ---

    // The user's own list counts until permissions are fetched; the fetched record, once there, is the
    // current list, also when it carries none.
    void categoriesOfferedByTheStoredRecords_data()
    {
        QTest::addColumn<Lists>("user");
        QTest::addColumn<Record>("record");
        QTest::addColumn<QStringList>("offered");
        const QStringList all = offeredBy(everyPermission, std::nullopt);
        const QStringList none;
        const QStringList courses{QStringLiteral("courses")};
        QCOMPARE(all.size(), 6);
        const QList<std::pair<const char *, Lists>> users{{"user with", everyPermission},
                                                          {"user lacking", lackingEvery},
                                                          {"user empty", QStringList()},
                                                          {"no user list", std::nullopt}};
        for (const auto &[name, user] : users) {
            QTest::addRow("%s, record with", name) << user << recordOf(everyPermission) << all;
            QTest::addRow("%s, record lacking", name) << user << recordOf(lackingEvery) << none;
            QTest::addRow("%s, record without a list", name) << user << recordOf(std::nullopt) << courses;
        }
        QTest::newRow("user with, no record") << Lists(everyPermission) << Record() << all;
        QTest::newRow("user lacking, no record") << Lists(lackingEvery) << Record() << none;
        QTest::newRow("user empty, no record") << Lists(QStringList()) << Record() << none;
        QTest::newRow("no user list, no record") << Lists() << Record() << courses;
    }
    void categoriesOfferedByTheStoredRecords()
    {
        QFETCH(Lists, user);
        QFETCH(Record, record);
        QFETCH(QStringList, offered);
        QCOMPARE(offeredBy(user, record), offered);
        // The strip asks the same rule of what is stored.
        User signedIn;
        signedIn.firstName = QStringLiteral("Ana");
        signedIn.permissions = user;
        Auth::setUser(signedIn);
        store(record);
        BrowseCourseCategorySelecterModel strip;
        QStringList shown;
        for (const CategorySelectorModel::Entry &entry : strip.categories()->entries())
            shown.append(entry.id.toString());
        QCOMPARE(shown, offered);
        // The element's own answer reads the same stored records, and a strip over the kind asks it.
        QStringList own;
        QStringList asked;
        for (const BrowseCourseCategory category : allCases(BrowseCourseCategory::courses)) {
            if (shouldShow(category))
                own.append(rawName(category));
        }
        for (const CategorySelectorModel::Entry &entry :
             CategorySelectorModel::entries(BrowseCourseCategory::courses)) {
            if (entry.shouldShow)
                asked.append(entry.id.toString());
        }
        QCOMPARE(own, offered);
        QCOMPARE(asked, offered);
    }

    void singlePermissionsShowTheirCategory()
    {
        for (const BrowseCourseCategory category : allCases(BrowseCourseCategory::courses)) {
            const QStringList one{everyPermission.at(int(category))};
            QCOMPARE(offeredBy(std::nullopt, recordOf(one)), QStringList{rawName(category)});
        }
    }

    void rawValuesAreExact_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<int>("category");
        QTest::newRow("courses") << "courses" << int(BrowseCourseCategory::courses);
        QTest::newRow("instructor-led")
            << "instructorLedCourses" << int(BrowseCourseCategory::instructorLedCourses);
        QTest::newRow("snippets") << "snippets" << int(BrowseCourseCategory::snippets);
        QTest::newRow("events") << "events" << int(BrowseCourseCategory::events);
        QTest::newRow("learning paths") << "learningPath" << int(BrowseCourseCategory::learningPath);
        QTest::newRow("book") << "book" << int(BrowseCourseCategory::book);
        QTest::newRow("a capital") << "Courses" << -1;
        QTest::newRow("books") << "books" << -1;
        QTest::newRow("spaces") << " courses" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void rawValuesAreExact()
    {
        QFETCH(QString, raw);
        QFETCH(int, category);
        const std::optional<BrowseCourseCategory> found = browseCourseCategoryFromRaw(raw);
        QCOMPARE(found ? int(*found) : -1, category);
        if (found) {
            QCOMPARE(id(*found), raw);
            QCOMPARE(rawName(*found), raw);
        }
    }

    void titlesFollowTheLanguage()
    {
        const QString english = title(BrowseCourseCategory::snippets);
        QVERIFY(!english.isEmpty());
        QVERIFY(english != QStringLiteral("snippets"));
        LocalizationManager::shared().setLanguage(SelectedLanguage::spanish);
        QVERIFY(title(BrowseCourseCategory::snippets) != english);
        QCOMPARE(BrowseCourseCategorySelecterModel::title(BrowseCourseCategory::book),
                 title(BrowseCourseCategory::book));
    }

    void theStartingCategory_data()
    {
        QTest::addColumn<std::optional<BrowseCourseCategory>>("stored");
        QTest::addColumn<int>("shown");
        for (const BrowseCourseCategory category : allCases(BrowseCourseCategory::courses)) {
            // A stored book starts on courses.
            const BrowseCourseCategory shown =
                category == BrowseCourseCategory::book ? BrowseCourseCategory::courses : category;
            QTest::addRow("%s", qPrintable(rawName(category)))
                << std::optional<BrowseCourseCategory>(category) << int(shown);
        }
        QTest::newRow("none") << std::optional<BrowseCourseCategory>() << int(BrowseCourseCategory::courses);
    }
    void theStartingCategory()
    {
        QFETCH(std::optional<BrowseCourseCategory>, stored);
        QFETCH(int, shown);
        store(recordOf(everyPermission));
        AppState::shared().setSelectedBrowseTab(stored);
        BrowseCourseCategorySelecterModel strip;
        QCOMPARE(strip.shownCategory(), shown);
        // Never written back.
        QCOMPARE(AppState::shared().selectedBrowseTab(), stored);
    }

    void anExplicitListStillDropsHiddenCategories()
    {
        store(recordOf(QStringList{QStringLiteral("browse_courses_all"), QStringLiteral("browse_books")}));
        BrowseCourseCategorySelecterModel strip;
        strip.setCategoryList({QStringLiteral("book"), QStringLiteral("events"), QStringLiteral("courses")});
        QStringList shown;
        for (const CategorySelectorModel::Entry &entry : strip.categories()->entries())
            shown.append(entry.id.toString());
        QCOMPARE(shown, (QStringList{QStringLiteral("book"), QStringLiteral("courses")}));
        QCOMPARE(strip.shownCategory(), int(BrowseCourseCategory::courses));
    }

    void theCaptureGuardIsForSnippetsAlone()
    {
        for (const BrowseCourseCategory category : allCases(BrowseCourseCategory::courses)) {
            QCOMPARE(BrowseCourseCategorySelecterModel::guardsCaptures(int(category), true),
                     category == BrowseCourseCategory::snippets);
            QVERIFY(!BrowseCourseCategorySelecterModel::guardsCaptures(int(category), false));
        }
        QVERIFY(!BrowseCourseCategorySelecterModel::guardsCaptures(-1, true));
    }

    // --- The feature strips ---

    void theOfferedElements_data()
    {
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QStringList>("everyCase");
        QTest::addColumn<Lists>("permissions");
        QTest::addColumn<QStringList>("offered");
        QStringList todo;
        for (const MyToDoTypeSelecter kind : allCases(MyToDoTypeSelecter{}))
            todo.append(id(kind));
        QStringList topic;
        for (const TopicLandingSelector tab : allCases(TopicLandingSelector::all))
            topic.append(rawValue(tab));
        QStringList search;
        for (const GlobalSearchSelector::Case tab : GlobalSearchSelector::allCases())
            search.append(GlobalSearchSelector::rawValue(tab));
        const Lists lacking(QStringList{QStringLiteral("browse_courses_all")});
        const Lists granted(QStringList{QStringLiteral("browse_events")});
        for (const auto &[name, cases] :
             {std::pair{"to-do", todo}, std::pair{"topic", topic}, std::pair{"global search", search}}) {
            QTest::addRow("%s, lacking browse_events", name) << QStringList() << cases << lacking << cases;
            QTest::addRow("%s, granted", name) << QStringList() << cases << granted << cases;
            QTest::addRow("%s, no list", name) << QStringList() << cases << Lists() << cases;
            QTest::addRow("%s, explicit", name) << cases.mid(1, 2) << cases << lacking << cases.mid(1, 2);
        }
        // A kind with a case whose raw value reads "courses" keeps that case alone.
        const QStringList browse{QStringLiteral("courses"), QStringLiteral("events")};
        QTest::newRow("a courses case, lacking")
            << QStringList() << browse << lacking << QStringList{"courses"};
        QTest::newRow("a courses case, granted") << QStringList() << browse << granted << browse;
        QTest::newRow("a capitalised case")
            << QStringList() << QStringList{"Courses", "x"} << lacking << QStringList{"Courses"};
    }
    void theOfferedElements()
    {
        QFETCH(QStringList, categories);
        QFETCH(QStringList, everyCase);
        QFETCH(Lists, permissions);
        QFETCH(QStringList, offered);
        QCOMPARE(CategoryStrips::offered(categories, everyCase, permissions), offered);
    }

    // The narrowing reads raw values: no language changes what the to-do strip offers.
    void theNarrowingIgnoresTheLanguage()
    {
        User user;
        user.firstName = QStringLiteral("Mei");
        user.permissions = QStringList{QStringLiteral("browse_courses_all")};
        Auth::setUser(user);
        for (const SelectedLanguage language :
             {SelectedLanguage::english, SelectedLanguage::spanish, SelectedLanguage::hindi}) {
            LocalizationManager::shared().setLanguage(language);
            TodoCategorySelecterModel strip;
            QCOMPARE(strip.categories()->count(), 7);
            QCOMPARE(TodoCategorySelecterModel::offered(user.permissions), allCases(MyToDoTypeSelecter{}));
        }
    }

    void theUnreadBadge_data()
    {
        QTest::addColumn<bool>("announcements");
        QTest::addColumn<int>("unread");
        QTest::addColumn<QStringList>("badges");
        QTest::addColumn<QList<qreal>>("titlePaddings");
        QTest::addColumn<QList<qreal>>("leadingPaddings");
        QTest::newRow("announcements, none unread")
            << true << 0 << QStringList{"", ""} << QList<qreal>{10, 0} << QList<qreal>{0, 0};
        QTest::newRow("announcements, 12 unread")
            << true << 12 << QStringList{"", "12"} << QList<qreal>{10, 0} << QList<qreal>{0, 10};
        QTest::newRow("announcements, 1234 unread")
            << true << 1234 << QStringList{"", "1234"} << QList<qreal>{10, 0} << QList<qreal>{0, 10};
        QTest::newRow("learning path, 12")
            << false << 12 << QStringList{"", "", ""} << QList<qreal>{10, 10, 10} << QList<qreal>{0, 0, 0};
    }
    void theUnreadBadge()
    {
        QFETCH(bool, announcements);
        QFETCH(int, unread);
        QFETCH(QStringList, badges);
        QFETCH(QList<qreal>, titlePaddings);
        QFETCH(QList<qreal>, leadingPaddings);
        LearningPathCategorySelecterModel strip;
        strip.setAnnouncementView(announcements);
        strip.setUnreadCount(unread);
        const QVariantList marks = strip.tabMarks();
        QCOMPARE(marks.size(), badges.size());
        for (int i = 0; i < marks.size(); ++i) {
            const QVariantMap mark = marks.at(i).toMap();
            QCOMPARE(mark.value(QStringLiteral("badge")).toString(), badges.at(i));
            QCOMPARE(mark.value(QStringLiteral("titlePadding")).toReal(), titlePaddings.at(i));
            QCOMPARE(mark.value(QStringLiteral("leadingPadding")).toReal(), leadingPaddings.at(i));
        }
        QCOMPARE(strip.selectedCategory(), announcements ? QStringLiteral("all") : QStringLiteral("learn"));
    }

    void theWidthTrace()
    {
        QCOMPARE(CategoryStrips::widthTrace({42, 57.5}), QStringLiteral("Text widths: [42, 57.5]"));
    }

    // The to-do, topic and global search strips write the line each time the widths change; the others
    // never.
    void theWidthTraceIsWrittenWhenTheWidthsChange_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<bool>("traces");
        QTest::newRow("to-do") << int(CategoryStripLook::Todo) << true;
        QTest::newRow("topic") << int(CategoryStripLook::Topic) << true;
        QTest::newRow("global search") << int(CategoryStripLook::GlobalSearch) << true;
        QTest::newRow("learning path") << int(CategoryStripLook::LearningPath) << false;
        QTest::newRow("my course") << int(CategoryStripLook::MyCourse) << false;
    }
    void theWidthTraceIsWrittenWhenTheWidthsChange()
    {
        QFETCH(int, member);
        QFETCH(bool, traces);
        QStringList lines;
        Console::setSink([&](const QString &line) { lines.append(line); });
        CategoryStripLook look;
        look.setMember(CategoryStripLook::Member(member));
        look.reportWidths({52, 70});
        look.reportWidths({52, 70});
        look.reportWidths({52, 74.5});
        look.reportWidths({});
        Console::setSink({});
        const QStringList expected =
            traces ? QStringList{QStringLiteral("Text widths: [52, 70]"),
                                 QStringLiteral("Text widths: [52, 74.5]"), QStringLiteral("Text widths: []")}
                   : QStringList();
        QCOMPARE(lines.filter(QStringLiteral("Text widths")), expected);
    }

    // Each member's values, as its screen draws them.
    void theMemberTable_data()
    {
        using M = CategoryStrips::StripMember;
        QTest::addColumn<int>("member");
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<QList<qreal>>(
            "spacings"); // row spacing, row padding, item spacing, item padding, top
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QStringList>("colours"); // selected, other, bar selected, bar other, background
        QTest::addColumn<QList<qreal>>("titlePaddings"); // horizontal, top
        QTest::addColumn<bool>("traces");
        const qreal top = CategoryStrips::defaultTopPadding;
        QTest::newRow("learning path")
            << int(M::learningPath) << true << QList<qreal>{0, 0, 5, 16, top}
            << TextStyle::contentSemiBold16() << QStringList{"primary", "neutrals700", "primary", "base0", ""}
            << QList<qreal>{10, 0} << false;
        QTest::newRow("to-do") << int(M::todo) << true << QList<qreal>{0, 14, 15, 5, 10}
                               << TextStyle::contentSemiBold16()
                               << QStringList{"primary", "neutrals700", "primary", "base0", "base0"}
                               << QList<qreal>{10, 0} << true;
        QTest::newRow("topic") << int(M::topic) << true << QList<qreal>{15, 16, 5, 5, top}
                               << TextStyle::contentRegular16()
                               << QStringList{"primary", "neutrals500", "primary", "base0", "base0"}
                               << QList<qreal>{10, 0} << true;
        QTest::newRow("global search")
            << int(M::globalSearch) << true << QList<qreal>{0, 16, 5, 5, top} << TextStyle::contentRegular16()
            << QStringList{"primary", "neutrals500", "primary", "base0", "base0"} << QList<qreal>{10, 0}
            << true;
        QTest::newRow("my course") << int(M::myCourse) << false << QList<qreal>{0, 6, 15, 16, top}
                                   << TextStyle::contentRegular16()
                                   << QStringList{"textSelected", "unselectedColor", "textSelected",
                                                  "feedColor", "feedColor"}
                                   << QList<qreal>{0, 5} << false;
    }
    void theMemberTable()
    {
        QFETCH(int, member);
        QFETCH(bool, scrolls);
        QFETCH(QList<qreal>, spacings);
        QFETCH(QFont, font);
        QFETCH(QStringList, colours);
        QFETCH(QList<qreal>, titlePaddings);
        QFETCH(bool, traces);
        const CategoryStrips::StripLook look = CategoryStrips::look(CategoryStrips::StripMember(member));
        QCOMPARE(look.scrolls, scrolls);
        QCOMPARE((QList<qreal>{look.rowSpacing, look.rowPadding, look.itemSpacing, look.itemHorizontalPadding,
                               look.itemTopPadding}),
                 spacings);
        QCOMPARE(look.titleFont, font);
        QCOMPARE((QStringList{look.selectedColour, look.otherColour, look.barSelectedColour,
                              look.barOtherColour, look.background}),
                 colours);
        QCOMPARE((QList<qreal>{look.titleHorizontalPadding, look.titleTopPadding}), titlePaddings);
        QCOMPARE(look.tracesWidths, traces);
        // The screens read the same values.
        CategoryStripLook shown;
        shown.setMember(CategoryStripLook::Member(member));
        QCOMPARE(shown.rowPadding(), look.rowPadding);
        QCOMPARE(shown.background(), look.background);
        // Every colour is one of the catalogue's.
        for (const QString &colour : std::as_const(colours)) {
            if (!colour.isEmpty())
                QVERIFY2(ColorCatalogue::asset(colour, ColorScheme::light), qPrintable(colour));
        }
    }

    // The global search strip: every tab in order (the narrowing keeps them all), a given list
    // unchanged; the selection starts on "all" and names only its own tabs.
    void theGlobalSearchStrip_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<Lists>("permissions");
        QTest::addColumn<QStringList>("offered");
        const QStringList every = GlobalSearchSelector::textKeys();
        const Lists lacking(QStringList{QStringLiteral("browse_courses_all")});
        QTest::newRow("every tab, lacking browse_events") << QStringList() << lacking << every;
        QTest::newRow("every tab, no list") << QStringList() << Lists() << every;
        QTest::newRow("given") << QStringList{"book", "all"} << lacking << QStringList{"book", "all"};
    }
    void theGlobalSearchStrip()
    {
        QFETCH(QStringList, given);
        QFETCH(Lists, permissions);
        QFETCH(QStringList, offered);
        User user;
        user.firstName = QStringLiteral("Mei");
        user.permissions = permissions;
        Auth::setUser(user);
        GlobalSearchCategorySelector strip;
        strip.setCategoryList(given);
        QCOMPARE(strip.offered(), offered);
        QCOMPARE(strip.categories()->count(), offered.size());
        QCOMPARE(strip.categories()->entries().first().title,
                 GlobalSearchSelector::title(*GlobalSearchSelector::fromRawValue(offered.first())));
        QCOMPARE(strip.selectedCategory(), QStringLiteral("all"));
        strip.setSelectedCategory(QStringLiteral("courses"));
        QCOMPARE(strip.selectedCategory(), QStringLiteral("all"));
        strip.select(int(offered.size()) - 1);
        QCOMPARE(strip.selectedCategory(), offered.last());
        QCOMPARE(strip.categories()->currentIndex(), int(offered.size()) - 1);
        strip.move(1);
        QCOMPARE(strip.selectedCategory(), offered.last());
    }

    void theStripTitlesFollowTheLanguage()
    {
        GlobalSearchCategorySelector strip;
        const QString english = strip.categories()->entries().at(2).title;
        LocalizationManager::shared().setLanguage(SelectedLanguage::hindi);
        QCOMPARE(strip.categories()->entries().at(2).title,
                 GlobalSearchSelector::title(GlobalSearchSelector::event));
        QVERIFY(strip.categories()->entries().at(2).title != english);
    }

    // The fixed row offers the given list or every case of its kind, with no narrowing.
    void theMyCourseStrip()
    {
        User user;
        user.firstName = QStringLiteral("Mei");
        user.permissions = QStringList{QStringLiteral("browse_courses_all")};
        Auth::setUser(user);
        std::unique_ptr<MyCourseCategorySelector> strip(MyCourseCategorySelector::of(MyToDoTypeSelecter{}));
        QStringList every;
        for (const MyToDoTypeSelecter kind : allCases(MyToDoTypeSelecter{}))
            every.append(MyCourseCategorySelector::rawOf(kind));
        QCOMPARE(every.first(), QStringLiteral("0"));
        QCOMPARE(strip->offered(), every);
        QCOMPARE(strip->categories()->entries().at(1).title, title(allCases(MyToDoTypeSelecter{}).at(1)));
        strip->setCategoryList({every.at(3), every.at(0)});
        QCOMPARE(strip->offered(), (QStringList{every.at(3), every.at(0)}));
        QCOMPARE(strip->selectedCategory(), every.at(0));
        QCOMPARE(strip->categories()->currentIndex(), 1);
    }

    // A tap on any strip, also on the selected title, lets the main screen reload its lists again.
    void everyTapLetsTheListsReload_data()
    {
        QTest::addColumn<QString>("strip");
        for (const char *name :
             {"browse", "to-do", "learning path", "topic", "global search", "my course", "plain"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyTapLetsTheListsReload()
    {
        QFETCH(QString, strip);
        store(recordOf(everyPermission));
        ZvUserDefault<bool> reloadOff(false, StoredKeys::disableCourseListReload());
        reloadOff.setWrappedValue(true);
        int selected = -1;
        if (strip == QLatin1String("browse")) {
            BrowseCourseCategorySelecterModel model;
            model.select(0);
            selected = model.categories()->currentIndex();
        } else if (strip == QLatin1String("to-do")) {
            TodoCategorySelecterModel model;
            model.select(0);
            selected = model.categories()->currentIndex();
        } else if (strip == QLatin1String("learning path")) {
            LearningPathCategorySelecterModel model;
            model.categories()->tap(0);
            selected = model.selectedIndex();
        } else if (strip == QLatin1String("topic")) {
            TopicCategorySelector model;
            model.categories()->tap(0);
            selected = model.selectedIndex();
        } else if (strip == QLatin1String("global search")) {
            GlobalSearchCategorySelector model;
            model.select(0);
            selected = model.selectedIndex();
        } else if (strip == QLatin1String("my course")) {
            std::unique_ptr<MyCourseCategorySelector> model(
                MyCourseCategorySelector::of(MyToDoTypeSelecter{}));
            model->select(0);
            selected = model->selectedIndex();
        } else {
            CategorySelectorModel model;
            model.setCategories(MyToDoTypeSelecter{});
            model.tap(0);
            selected = model.currentIndex();
        }
        QCOMPARE(selected, 0);
        QCOMPARE(reloadOff.wrappedValue(), false);
    }

    // --- The header ---

    void theHeaderTable_data()
    {
        QTest::addColumn<BrowseCourseCategory>("category");
        QTest::addColumn<QString>("placeholderKey");
        QTest::addColumn<bool>("instructorLed");
        QTest::addColumn<int>("sheetKind");
        QTest::addColumn<QString>("flag");
        using C = BrowseCourseCategory;
        const int course = int(ScreenKind::courseFilterMain);
        QTest::newRow("courses") << C::courses << "searchCourses" << false << course << "isCoursePresent";
        QTest::newRow("instructor-led") << C::instructorLedCourses << "searchCourses" << true << -1 << "";
        QTest::newRow("snippets") << C::snippets << "searchSnippets" << false
                                  << int(ScreenKind::snippetFilterMain) << "isSnippetPresent";
        QTest::newRow("events") << C::events << "searchEvents" << false << int(ScreenKind::eventFilterMain)
                                << "isEventPresent";
        QTest::newRow("learning paths")
            << C::learningPath << "searchLearningPath" << false << course << "isLearningPathPresent";
        QTest::newRow("books") << C::book << "searchBooks" << false << course << "isBookPresent";
    }
    void theHeaderTable()
    {
        QFETCH(BrowseCourseCategory, category);
        QFETCH(QString, placeholderKey);
        QFETCH(bool, instructorLed);
        QFETCH(int, sheetKind);
        QFETCH(QString, flag);
        RecordingLists lists;
        SharedOverride<BrowseLists> installed(lists);
        const QString raw = rawName(category);
        lists.counts.insert(raw, 3);
        lists.texts.insert(raw, QStringLiteral("forklift"));
        QObject list;
        NewSearchViewRules header;
        header.setCoursesViewModel(&list);
        header.setInstructorLedCourseViewModel(&list);
        header.setSnippetVM(&list);
        header.setEventVM(&list);
        header.setBrowseLearningPathVm(&list);
        header.setBrowseBookVm(&list);
        header.setCategory(int(category));

        QCOMPARE(header.placeholder(), qtTrId(placeholderKey.toUtf8().constData()));
        QVERIFY(header.placeholder() != placeholderKey);
        QCOMPARE(header.searchText(), QStringLiteral("forklift"));
        QCOMPARE(header.filterCount(), 3);
        QCOMPARE(header.badgeText(), QStringLiteral("3"));
        QCOMPARE(header.isInstructorLed(), instructorLed);

        // Typing changes the bound text alone; Enter submits the shown list.
        header.setSearchText(QStringLiteral("forklift 2"));
        header.submit();
        QCOMPARE(lists.calls, (QStringList{QStringLiteral("text ") + raw, QStringLiteral("submit ") + raw}));

        // The filter button raises the category's flag, and a dismissal lowers it again.
        QSignalSpy sheet(&header, &NewSearchViewRules::sheetChanged);
        header.filterTapped();
        QCOMPARE(header.sheetKind(), sheetKind);
        QCOMPARE(header.sheetShown(), !instructorLed);
        if (!flag.isEmpty()) {
            QVERIFY(header.property(flag.toLatin1().constData()).toBool());
            const QVariantMap arguments = header.sheetArguments();
            QCOMPARE(arguments.value(FilterPages::Name::listViewModel).value<QObject *>(), &list);
        }
        QVERIFY(!header.isILTPresent());
        header.sheetDismissed();
        QVERIFY(!header.sheetShown());
        QCOMPARE(sheet.size(), instructorLed ? 0 : 2);
        // Closed, it opens again.
        header.filterTapped();
        QCOMPARE(header.sheetShown(), !instructorLed);
    }

    // A new header shows no sheet, whatever the category and lists it is given.
    void aNewHeaderStartsWithEverySheetFlagFalse_data()
    {
        QTest::addColumn<int>("category");
        QTest::newRow("none") << -1;
        for (const BrowseSearchRow &row : BrowseSearchRow::rows())
            QTest::addRow("%s", qPrintable(rawName(row.category))) << int(row.category);
    }
    void aNewHeaderStartsWithEverySheetFlagFalse()
    {
        QFETCH(int, category);
        QObject list;
        NewSearchViewRules header;
        header.setCoursesViewModel(&list);
        header.setInstructorLedCourseViewModel(&list);
        header.setSnippetVM(&list);
        header.setEventVM(&list);
        header.setBrowseLearningPathVm(&list);
        header.setBrowseBookVm(&list);
        header.setCategory(category);
        for (const char *flag : {"isCoursePresent", "isSnippetPresent", "isEventPresent",
                                 "isLearningPathPresent", "isBookPresent", "isILTPresent", "sheetShown"})
            QVERIFY2(!header.property(flag).toBool(), flag);
        QCOMPARE(header.sheetKind(), -1);
        QVERIFY(header.sheetArguments().isEmpty());
        FilterILTCourseRules ilt;
        QVERIFY(!ilt.isILTPresent());
    }

    void theCourseSheetTellsItsList()
    {
        QObject courses;
        QObject paths;
        QObject books;
        NewSearchViewRules header;
        header.setCoursesViewModel(&courses);
        header.setBrowseLearningPathVm(&paths);
        header.setBrowseBookVm(&books);
        namespace Name = FilterPages::Name;
        const auto flagsOf = [&](BrowseCourseCategory category) {
            header.sheetDismissed();
            header.setCategory(int(category));
            header.filterTapped();
            const QVariantMap arguments = header.sheetArguments();
            return QList<QVariant>{arguments.value(Name::isFromLearningPath),
                                   arguments.value(Name::isFromBooks), arguments.value(Name::isFromILT),
                                   arguments.value(Name::listViewModel)};
        };
        QCOMPARE(flagsOf(BrowseCourseCategory::courses),
                 (QList<QVariant>{false, false, false, QVariant::fromValue<QObject *>(&courses)}));
        QCOMPARE(flagsOf(BrowseCourseCategory::learningPath),
                 (QList<QVariant>{true, false, false, QVariant::fromValue<QObject *>(&paths)}));
        QCOMPARE(flagsOf(BrowseCourseCategory::book),
                 (QList<QVariant>{false, true, false, QVariant::fromValue<QObject *>(&books)}));
    }

    void theTrailingControl_data()
    {
        QTest::addColumn<QString>("withText");
        QTest::addColumn<bool>("clears");
        QTest::newRow("all empty") << QString() << false;
        for (const QString &raw :
             {QStringLiteral("courses"), QStringLiteral("snippets"), QStringLiteral("events"),
              QStringLiteral("learningPath"), QStringLiteral("book")})
            QTest::addRow("%s", qPrintable(raw)) << raw << true;
        // The instructor-led text takes no part.
        QTest::newRow("instructor-led") << QStringLiteral("instructorLedCourses") << false;
    }
    void theTrailingControl()
    {
        QFETCH(QString, withText);
        QFETCH(bool, clears);
        RecordingLists lists;
        SharedOverride<BrowseLists> installed(lists);
        if (!withText.isEmpty())
            lists.texts.insert(withText, QStringLiteral("safety"));
        NewSearchViewRules header;
        header.setCategory(int(BrowseCourseCategory::instructorLedCourses));
        QCOMPARE(header.showsClearButton(), clears);
        if (!clears)
            return;
        header.clear();
        QCOMPARE(lists.calls,
                 (QStringList{QStringLiteral("cancel courses"), QStringLiteral("cancel snippets"),
                              QStringLiteral("cancel events"), QStringLiteral("cancel learningPath"),
                              QStringLiteral("cancel book")}));
        QVERIFY(!header.showsClearButton());
    }

    // A category whose list has not joined: an empty field, no badge, and a submit that only logs.
    void aListNotJoinedIsInert()
    {
        JoinedBrowseLists lists;
        SharedOverride<BrowseLists> installed(lists);
        QStringList lines;
        Console::setSink([&](const QString &line) { lines.append(line); });
        QLoggingCategory::setFilterRules(QStringLiteral("velmora.shell.debug=true"));
        NewSearchViewRules header;
        header.setCategory(int(BrowseCourseCategory::book));
        QCOMPARE(header.searchText(), QString());
        QCOMPARE(header.badgeText(), QString());
        header.submit();
        QLoggingCategory::setFilterRules(QString());
        Console::setSink({});
        QVERIFY(!lines.isEmpty());
        QVERIFY(lines.last().contains(QLatin1String("book")));
        QVERIFY(lines.last().contains(QLatin1String("submit")));
    }

    void theFilterBadge_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("badge");
        QTest::newRow("-1") << -1 << "";
        QTest::newRow("0") << 0 << "";
        QTest::newRow("1") << 1 << "1";
        QTest::newRow("12") << 12 << "12";
    }
    void theFilterBadge()
    {
        QFETCH(int, count);
        QFETCH(QString, badge);
        RecordingLists lists;
        SharedOverride<BrowseLists> installed(lists);
        lists.counts.insert(QStringLiteral("instructorLedCourses"), count);
        lists.counts.insert(QStringLiteral("events"), count);
        FilterILTCourseRules ilt;
        QCOMPARE(ilt.count(), count);
        QCOMPARE(ilt.badgeText(), badge);
        NewSearchViewRules header;
        header.setCategory(int(BrowseCourseCategory::events));
        QCOMPARE(header.badgeText(), badge);
    }

    void theInstructorLedSheet()
    {
        QObject list;
        FilterILTCourseRules ilt;
        ilt.setInstructorLedCourseViewModel(&list);
        QVERIFY(!ilt.isILTPresent());
        ilt.tapped();
        QVERIFY(ilt.isILTPresent());
        const QVariantMap arguments = ilt.sheetArguments();
        namespace Name = FilterPages::Name;
        QCOMPARE(arguments.value(Name::isFromILT).toBool(), true);
        QCOMPARE(arguments.value(Name::isFromLearningPath).toBool(), false);
        QCOMPARE(arguments.value(Name::isFromBooks).toBool(), false);
        QCOMPARE(arguments.value(Name::listViewModel).value<QObject *>(), &list);
        QVERIFY(ScreenRegistry::faults(FilterPages::courseFilterMainArguments(), arguments).isEmpty());
        // Dismissed by a swipe, without applying: closed, and the next tap opens it again.
        ilt.dismissed();
        QVERIFY(!ilt.isILTPresent());
        ilt.tapped();
        QVERIFY(ilt.isILTPresent());
    }
};

VELMORA_TEST_MAIN(tst_StripsAndHeader)
#include "tst_StripsAndHeader.moc"
