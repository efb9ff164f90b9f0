#include "app/StandardTour.h"
#include "base/SettingsStore.h"
#include "book/BrowseBookViewModel.h"
#include "controls/RecordVariants.h"
#include "course/CoursesViewModel.h"
#include "event/EventViewmodel.h"
#include "filter/CourseFilterSheet.h"
#include "filter/EventFilterViewModel.h"
#include "filter/FilterKeys.h"
#include "filter/FilterPages.h"
#include "filter/SnippetFilterViewModel.h"
#include "ilt/InstructorLedCourseViewModel.h"
#include "learningpath/BrowseLearningPathViewModel.h"
#include "snippet/SnippetViewModel.h"
#include "topic/TopicLandingViewModels.h"
#include "ui/GalleryPages.h"

namespace {

using Source = CourseFilterSheet::Source;

const QStringList tourCategoryNames{
    QStringLiteral("Customer Service"),    QStringLiteral("Logistics & Warehousing"),
    QStringLiteral("Safety & Compliance"), QStringLiteral("Leadership"),
    QStringLiteral("Software & Data"),     QStringLiteral("Sales")};
const QStringList tourLevelNames{QStringLiteral("Beginner"), QStringLiteral("Intermediate"),
                                 QStringLiteral("Advanced")};
const QStringList tourTagNames{
    QStringLiteral("customer care"), QStringLiteral("complaints"), QStringLiteral("onboarding"),
    QStringLiteral("safety"),        QStringLiteral("forklift"),   QStringLiteral("data & reporting"),
    QStringLiteral("c++"),           QStringLiteral("excel"),      QStringLiteral("leadership"),
    QStringLiteral("coaching"),      QStringLiteral("ci/cd"),      QStringLiteral("C&C++")};

CategoryAndLevelData tourOptions()
{
    CategoryAndLevelData data;
    data.categories = QList<Category>();
    for (int i = 0; i < tourCategoryNames.size(); ++i) {
        Category category;
        category.id = i + 1;
        category.name = tourCategoryNames.at(i);
        data.categories->append(category);
    }
    data.courselevels = QList<Courselevel>();
    for (int i = 0; i < tourLevelNames.size(); ++i) {
        Courselevel level;
        level.id = i + 1;
        level.name = tourLevelNames.at(i);
        data.courselevels->append(level);
    }
    return data;
}

QVariantList tourTags(int count)
{
    QList<BrowseFilterTagsData> tags;
    for (int i = 0; i < count && i < tourTagNames.size(); ++i) {
        BrowseFilterTagsData tag;
        tag.id = i + 1;
        tag.tag = tourTagNames.at(i);
        tags.append(tag);
    }
    return RecordVariants::toVariantList(tags);
}

// The keys of each list, emptied before a step so that only the step's saved choice is there.
void clearSavedChoices()
{
    for (const FilterKeys::Key &key : FilterKeys::all())
        if (key.list != FilterKeys::List::todos)
            SettingsStore::standard().remove(key.name);
}

// A saved choice under the source's keys: categories 1 and 3, level 2 and, in the Browse, two tags.
void saveChoiceFor(Source source)
{
    const bool topic = CourseFilterSheet::isTopicPage(source);
    QString categories, levels, tags;
    switch (source) {
    case Source::browseCourses:
        categories = FilterKeys::selectedCourseCategory();
        levels = FilterKeys::selectedCourselevel();
        tags = FilterKeys::selectedCourseTags();
        break;
    case Source::browseInstructorLed:
        categories = FilterKeys::selectedILTCourseCategory();
        levels = FilterKeys::selectedILTCourselevel();
        tags = FilterKeys::selectedILTCourseTags();
        break;
    case Source::browseLearningPaths:
        categories = FilterKeys::selectedLPCategory();
        levels = FilterKeys::selectedLPlevel();
        tags = FilterKeys::selectedLPTags();
        break;
    case Source::browseBooks:
        categories = FilterKeys::selectedBookCategory();
        levels = FilterKeys::selectedBooklevel();
        tags = FilterKeys::selectedBookTags();
        break;
    case Source::topicCourses:
        categories = FilterKeys::selectedCourseCategoryForTopicsLanding();
        levels = FilterKeys::selectedCourselevelForTopicsLanding();
        break;
    case Source::topicLearningPaths:
        categories = FilterKeys::selectedLearningPathCategoryForTopicsLanding();
        levels = FilterKeys::selectedLearningPathlevelForTopicsLanding();
        break;
    case Source::topicBooks:
        categories = FilterKeys::selectedBooksCategoryForTopicsLanding();
        levels = FilterKeys::selectedBookslevelForTopicsLanding();
        break;
    }
    FilterSelections::storeIds(categories, {1, 3});
    FilterSelections::storeIds(levels, {2});
    if (!topic)
        FilterSelections::storeTexts(tags, {QStringLiteral("safety"), QStringLiteral("C&C++")});
}

QObject *tourListFor(Source source, QObject *owner)
{
    switch (source) {
    case Source::browseCourses:
        return new CoursesViewModel(CourseStatus::all, owner);
    case Source::browseInstructorLed:
        return new InstructorLedCourseViewModel(owner);
    case Source::browseLearningPaths:
        return new BrowseLearningPathViewModel(owner);
    case Source::browseBooks:
        return new BrowseBookViewModel(owner);
    case Source::topicCourses:
        return new TopicLandingCourseViewModel(owner);
    case Source::topicLearningPaths:
        return new TopicLandingLearningPathViewModel(owner);
    case Source::topicBooks:
        return new TopicLandingBooksViewModel(owner);
    }
    return nullptr;
}

// The options' answer: the listing, nothing (failed) or none yet (loading).
enum class Options { listed, failed, loading };

struct SheetStep {
    Source source = Source::browseCourses;
    bool saved = true;
    int tags = 6;
    Options options = Options::listed;
    bool reset = false;
    bool viewMore = false;
};

TourStep::Prepare sheetStep(SheetStep step)
{
    return [step](TourScene &scene, std::function<void(const QString &)> ready) {
        clearSavedChoices();
        if (step.saved)
            saveChoiceFor(step.source);
        auto *loader = new CourseFilterViewModel(scene.owner());
        loader->answerForPreview(step.options == Options::listed ? std::optional(tourOptions())
                                                                 : std::nullopt,
                                 step.options == Options::loading);
        // Topic pages hand no tags.
        const QVariantList tags =
            CourseFilterSheet::isTopicPage(step.source) ? QVariantList() : tourTags(step.tags);
        scene.properties = FilterPages::openCourseFilter(tourListFor(step.source, scene.owner()), step.source,
                                                         QString(), tags, tags)
                               .arguments;
        scene.properties.insert({{QStringLiteral("optionsLoader"), QVariant::fromValue(loader)},
                                 {QStringLiteral("resetOnceShown"), step.reset},
                                 {QStringLiteral("viewMoreOnceShown"), step.viewMore}});
        ready(QString());
    };
}

const QStringList tourPosterNames{
    QStringLiteral("Ana Lindqvist"), QStringLiteral("José Ortega"),  QStringLiteral("Josefin Berg"),
    QStringLiteral("Ravi Menon"),    QStringLiteral("Lucía Ortega"), QStringLiteral("Jonas Berg"),
    QStringLiteral("Elif Kaya"),     QStringLiteral("Maja Lund"),    QStringLiteral("Sven Holm"),
    QStringLiteral("Priya Nair"),    QStringLiteral("Lars Eide"),    QStringLiteral("Sofia Marin")};

QList<SnippetPostedUsersData> tourPosters(int count)
{
    QList<SnippetPostedUsersData> users;
    for (int i = 0; i < count && i < tourPosterNames.size(); ++i) {
        SnippetPostedUsersData user;
        user.id = i + 1;
        user.name = tourPosterNames.at(i);
        users.append(user);
    }
    return users;
}

// The event sheet of the Browse list or of a topic page, with a saved choice of its own context.
TourStep::Prepare eventSheetStep(bool topic)
{
    return [topic](TourScene &scene, std::function<void(const QString &)> ready) {
        clearSavedChoices();
        if (topic) {
            FilterSelections::storeTexts(FilterKeys::selectedTopicsLandingEventType(),
                                         {QStringLiteral("online")});
            SettingsStore::standard().setValue(FilterKeys::selectedTopicsLandingEventIsMadatory(), true);
        } else {
            FilterSelections::storeTexts(FilterKeys::selectedEventType(), {QStringLiteral("offline")});
            FilterSelections::storeTexts(FilterKeys::selectedEventTags(), {QStringLiteral("safety")});
        }
        QObject *list = topic ? static_cast<QObject *>(new TopicLandingEventViewModel(scene.owner()))
                              : new EventViewmodel(scene.owner());
        scene.properties = FilterPages::openEventFilter(list, topic, tourTags(6)).arguments;
        ready(QString());
    };
}

// The Browse snippet sheet with `posters` loaded, one of them saved, and a search typed.
TourStep::Prepare snippetSheetStep(int posters, const QString &search)
{
    return [posters, search](TourScene &scene, std::function<void(const QString &)> ready) {
        clearSavedChoices();
        FilterSelections::storeIds(FilterKeys::selectedSnippetFilterUser(), {2});
        auto *loader = new SnippetFilterViewModel(scene.owner());
        loader->answerUsersForPreview(tourPosters(posters));
        scene.properties =
            FilterPages::openSnippetFilter(new SnippetViewModel(scene.owner()), false, tourTags(4)).arguments;
        scene.properties.insert({{QStringLiteral("optionsLoader"), QVariant::fromValue(loader)},
                                 {QStringLiteral("searchOnceShown"), search}});
        ready(QString());
    };
}

// A Browse host whose tags answer as `answer` says.
TourStep::Prepare hostStep(const QString &host, FilterOptionsLoader::TagsPreview answer)
{
    return [host, answer](TourScene &scene, std::function<void(const QString &)> ready) {
        clearSavedChoices();
        FilterOptionsLoader *tags = nullptr;
        if (host == QLatin1String("event")) {
            tags = new EventFilterViewModel(scene.owner());
            scene.properties = FilterPages::openEventFilterMain(new EventViewmodel(scene.owner())).arguments;
        } else if (host == QLatin1String("snippet")) {
            tags = new SnippetFilterViewModel(scene.owner());
            scene.properties =
                FilterPages::openSnippetFilterMain(new SnippetViewModel(scene.owner())).arguments;
        } else {
            tags = new CourseFilterViewModel(scene.owner());
            scene.properties =
                FilterPages::openCourseFilterMain(new CoursesViewModel(CourseStatus::all, scene.owner()),
                                                  FilterPages::CourseSheetSource::courses)
                    .arguments;
        }
        tags->answerTagsForPreview(answer);
        scene.properties.insert(QStringLiteral("tagLoader"), QVariant::fromValue(tags));
        ready(QString());
    };
}

} // namespace

// Gallery pages of the filter sheets' pickers ("components" group), in English, Spanish and Hindi, the
// course filter sheet for each of its seven lists and in its states, the event and snippet sheets, and
// the Browse hosts loading, failed and empty.
void addFilterTourSteps(TourRegistry &registry)
{
    addGalleryPages(registry,
                    {
                        {"GalleryFilterChecklist", "filter-checklist", "Filter checklist"},
                        {"GalleryFilterChips", "filter-chips", "Filter tag chips"},
                        {"GalleryFilterManyChips", "filter-chips-forty", "Forty chips and the filter field"},
                    });

    const QStringList names = tourCategoryNames + tourLevelNames + tourTagNames;
    const auto add = [&](const QString &file, const QString &title, SheetStep step) {
        TourStep tourStep{file, QStringLiteral("CourseFilterTourView"), title, QStringLiteral("screens"),
                          sheetStep(step)};
        registry.add(std::move(tourStep), names);
    };
    const QList<std::pair<Source, QString>> sources{
        {Source::browseCourses, QStringLiteral("browse-courses")},
        {Source::browseInstructorLed, QStringLiteral("browse-ilt")},
        {Source::browseLearningPaths, QStringLiteral("browse-learning-paths")},
        {Source::browseBooks, QStringLiteral("browse-books")},
        {Source::topicCourses, QStringLiteral("topic-courses")},
        {Source::topicLearningPaths, QStringLiteral("topic-learning-paths")},
        {Source::topicBooks, QStringLiteral("topic-books")}};
    for (const auto &[source, name] : sources)
        add(QStringLiteral("course-filter-%1.png").arg(name),
            QStringLiteral("The course filter sheet of %1 with a saved choice: ticked, counted").arg(name),
            {source});
    add(QStringLiteral("course-filter-preview.png"),
        QStringLiteral("The course filter sheet as made bare: nothing saved, no tags"),
        {Source::browseCourses, false, 0});
    add(QStringLiteral("course-filter-after-reset.png"),
        QStringLiteral("The course filter sheet just after Reset: nothing ticked, no count"),
        {Source::browseCourses, true, 6, Options::listed, true});
    add(QStringLiteral("course-filter-ten-tags.png"),
        QStringLiteral("The course filter sheet with ten tags: eight chips and \"viewMore\""),
        {Source::browseCourses, true, 10});
    add(QStringLiteral("course-filter-view-more.png"),
        QStringLiteral("The course filter sheet with twelve tags after \"viewMore\": every chip"),
        {Source::browseBooks, true, 12, Options::listed, false, true});
    add(QStringLiteral("course-filter-loading.png"),
        QStringLiteral("The course filter sheet while its categories load"),
        {Source::browseCourses, true, 6, Options::loading});
    add(QStringLiteral("course-filter-failed.png"),
        QStringLiteral("The course filter sheet whose categories failed: the message and its retry"),
        {Source::browseLearningPaths, true, 6, Options::failed});

    // The tags, the posters and what the learner typed into the search.
    const QStringList eventNames =
        tourTagNames + tourPosterNames + QStringList{QStringLiteral("jo"), QStringLiteral("zz")};
    const auto addScreen = [&](const QString &file, const QString &component, const QString &title,
                               TourStep::Prepare prepare) {
        registry.add(TourStep{file, component, title, QStringLiteral("screens"), std::move(prepare)},
                     eventNames);
    };
    addScreen(QStringLiteral("event-filter-browse.png"), QStringLiteral("EventFilterView"),
              QStringLiteral("The Browse event filter sheet with a saved kind and tag"),
              eventSheetStep(false));
    addScreen(QStringLiteral("event-filter-topic.png"), QStringLiteral("EventFilterView"),
              QStringLiteral("A topic page's event filter sheet with a saved kind and mandatory"),
              eventSheetStep(true));
    addScreen(QStringLiteral("snippet-filter-search-several.png"), QStringLiteral("SnippetFilterTourView"),
              QStringLiteral("The snippet filter sheet: a search matching several posters"),
              snippetSheetStep(6, QStringLiteral("jo")));
    addScreen(QStringLiteral("snippet-filter-search-none.png"), QStringLiteral("SnippetFilterTourView"),
              QStringLiteral("The snippet filter sheet: a search matching nobody"),
              snippetSheetStep(6, QStringLiteral("zz")));
    addScreen(QStringLiteral("snippet-filter-eleven.png"), QStringLiteral("SnippetFilterTourView"),
              QStringLiteral("The snippet filter sheet with eleven posters: the picker scrolls"),
              snippetSheetStep(11, QString()));
    using Answer = FilterOptionsLoader::TagsPreview;
    const QList<std::pair<QString, QString>> hosts{
        {QStringLiteral("course"), QStringLiteral("CourseFilterMainView")},
        {QStringLiteral("event"), QStringLiteral("EventFilterMainView")},
        {QStringLiteral("snippet"), QStringLiteral("SnippetFilterMainView")}};
    for (const auto &[host, component] : hosts) {
        addScreen(QStringLiteral("%1-filter-host-loading.png").arg(host), component,
                  QStringLiteral("The %1 sheet's host while its tags load").arg(host),
                  hostStep(host, Answer::held));
        addScreen(QStringLiteral("%1-filter-host-failed.png").arg(host), component,
                  QStringLiteral("The %1 sheet's host whose tags failed: the error and its retry").arg(host),
                  hostStep(host, Answer::failed));
        addScreen(QStringLiteral("%1-filter-host-empty.png").arg(host), component,
                  QStringLiteral("The %1 sheet's host without tags").arg(host),
                  hostStep(host, Answer::empty));
    }
}
