#include "app/StandardTour.h"
#include "auth/Perm.h"
#include "kit/JSONCoding.h"
#include "shell/ScreenRegistry.h"
#include "topic/TopicCards.h"
#include "topic/TopicLandingMainContentModel.h"
#include "topic/TopicListScreens.h"
#include "topic/TopicPages.h"
#include "topic/TopicRoutes.h"
#include "topic/TopicSampleRows.h"

#include <functional>
#include <optional>

namespace {

const QString tourTag = QStringLiteral("cold chain");

// The six tabs' stand-ins for as long as a step's scene lives; the kinds' own registrations, if any,
// come back when it goes.
class TopicTabDoubles : public QObject {
public:
    explicit TopicTabDoubles(QObject *owner) : QObject(owner)
    {
        for (TopicLandingSelector tab : allCases(TopicLandingSelector::all)) {
            const ScreenKind kind = TopicRoutes::tabKind(tab);
            m_previous.append({kind, ScreenRegistry::shared().registration(kind)});
            ScreenRegistry::shared().registerKind(kind,
                                                  QUrl(QStringLiteral("qrc:/Velmora/TopicTabTourDouble.qml")),
                                                  TopicPages::tabArguments(tab));
        }
    }
    ~TopicTabDoubles() override
    {
        for (const auto &[kind, previous] : std::as_const(m_previous)) {
            if (previous)
                ScreenRegistry::shared().registerKind(kind, *previous);
            else
                ScreenRegistry::shared().unregisterKind(kind);
        }
    }

private:
    QList<std::pair<ScreenKind, std::optional<ScreenRegistry::Registration>>> m_previous;
};

// The stored permissions while the scene lives: `assign` lets the learner assign to-dos.
void permitAssigning(QObject *owner, bool assign)
{
    const std::optional<Permissions> before = Perm::permission();
    Permissions permissions;
    if (assign)
        permissions.permissions = QStringList{QStringLiteral("add_to_do_all_users_own_group")};
    else
        permissions.permissions = QStringList();
    Perm::setPermission(permissions);
    QObject::connect(owner, &QObject::destroyed, [before] { Perm::setPermission(before); });
}

TopicLandingData summary(bool subscribed)
{
    TopicLandingData data;
    data.id = 31;
    data.tag = tourTag;
    data.isSubscribed = subscribed;
    return data;
}

using Setup = std::function<void(TopicLandingMainContentModel &page, QObject *owner)>;

// The topic page with its tabs stood in for, its summary arrived, and `setup` applied.
TourStep::Prepare topicPage(bool subscribed, Setup setup = {})
{
    return [subscribed, setup](TourScene &scene, std::function<void(const QString &)> ready) {
        new TopicTabDoubles(scene.owner());
        auto *page = new TopicLandingMainContentModel(scene.owner());
        page->setTagTitle(tourTag);
        page->setSelectedTag(tourTag);
        page->topicLandingMainViewModel()->setTagName(tourTag);
        page->topicLandingMainViewModel()->handleResult(summary(subscribed));
        if (setup)
            setup(*page, scene.owner());
        scene.properties = {{QStringLiteral("page"), QVariant::fromValue(page)},
                            {QStringLiteral("tagTitle"), tourTag},
                            {QStringLiteral("selectedTag"), tourTag}};
        ready(QString());
    };
}

// The option sheet of a card: `hideReport`, `hideAssign` as the card writes them; `assign` whether
// the learner may assign.
Setup optionSheet(bool hideReport, bool hideAssign, bool assign)
{
    return [hideReport, hideAssign, assign](TopicLandingMainContentModel &page, QObject *owner) {
        permitAssigning(owner, assign);
        TopicOptionState &state = *page.optionState();
        state.writeOptions({{QStringLiteral("snippetID"), 42},
                            {QStringLiteral("type"), QStringLiteral("snippet")},
                            {QStringLiteral("hideReport"), hideReport},
                            {QStringLiteral("hideAssignAsTodo"), hideAssign},
                            {QStringLiteral("isSnippet"), true}});
        state.setShowOptions(true);
    };
}

Setup raised(void (TopicOptionState::*setter)(bool))
{
    return [setter](TopicLandingMainContentModel &page, QObject *) { (page.optionState()->*setter)(true); };
}

template <class Row> std::optional<Row> decodedRow(const char *json)
{
    return topicRowFromServer<Row>(QByteArray(json));
}

// One card of a topic page over its row (`property` names the card's input), with the page's option
// state; `showAlert` starts the no-permission toast.
template <class Row>
TourStep::Prepare topicCard(const char *property, const char *row, bool showAlert = false)
{
    return [property, row, showAlert](TourScene &scene, std::function<void(const QString &)> ready) {
        const std::optional<Row> record = decodedRow<Row>(row);
        if (!record) {
            ready(QStringLiteral("the card's row does not decode"));
            return;
        }
        scene.properties = {
            {QString::fromLatin1(property), QVariant::fromValue(*record)},
            {QStringLiteral("optionState"), QVariant::fromValue(new TopicOptionState(scene.owner()))},
            {QStringLiteral("showAlert"), showAlert}};
        ready(QString());
    };
}

// A snippet card over row 0 of a topic list whose one page holds `row`, from the tour's own source.
TourStep::Prepare snippetCard(const char *row)
{
    return [row](TourScene &scene, std::function<void(const QString &)> ready) {
        const std::optional<topic::Snippet> post = decodedRow<topic::Snippet>(row);
        if (!post) {
            ready(QStringLiteral("the snippet does not decode"));
            return;
        }
        auto *list = new TopicLandingSnippetViewModel(scene.owner());
        list->setTagName(tourTag);
        list->setPageSource([post](bool, int, TopicLandingSnippetViewModel::PageReply reply) {
            SnippetLandingData page;
            page.data = QList<SharedTopicSnippet>{std::make_shared<topic::Snippet>(*post)};
            page.total = 1;
            reply(Result<SnippetLandingData, ServiceError>::success(page), 200);
        });
        list->refreshStraight();
        PagedListModel *model = list->rowsModel();
        const auto role = [model](const char *name) {
            return model->data(model->index(0), model->roleNames().key(name));
        };
        scene.properties = {
            {QStringLiteral("snippet"), role("snippet")},
            {QStringLiteral("row"), 0},
            {QStringLiteral("liked"), role("isLiked")},
            {QStringLiteral("helpfulText"), role("helpfulText")},
            {QStringLiteral("snippetVm"), QVariant::fromValue(list)},
            {QStringLiteral("optionState"), QVariant::fromValue(new TopicOptionState(scene.owner()))},
            {QStringLiteral("selectedTag"), tourTag}};
        ready(list->snippetData().isEmpty() ? QStringLiteral("the snippet list stayed empty") : QString());
    };
}

// Gives `list` pages of `rows` rows made from `rowJson` (its "%1" the row's number), `perPage` to a
// page; with `loadingMore` its second page never answers.
template <class List, class Row>
void patternPages(List &list, const char *rowJson, int rows, int perPage, bool loadingMore)
{
    list.setTagName(tourTag);
    list.setPageSource([=](bool, int number, typename List::PageReply reply) {
        if (number > 1 && loadingMore)
            return;
        typename List::Page answer;
        QList<Row> made;
        for (int row = (number - 1) * perPage; row < std::min(rows, number * perPage); ++row) {
            const std::optional<Row> record =
                decodedRow<Row>(QString::fromLatin1(rowJson).arg(row + 1).toUtf8().constData());
            if (record)
                made.append(*record);
        }
        answer.data = made;
        answer.total = rows;
        reply(Result<typename List::Page, ServiceError>::success(answer), 200);
    });
    list.refreshStraight();
}

// A topic list of `rows` rows made from `rowJson`, `perPage` to a page, with `filters` in force; with
// `loadingMore` its second page is asked for and never answers. The list's view is given the list as
// `vmProperty`, and the page.
template <class List, class Row>
TourStep::Prepare topicList(const char *vmProperty, const char *rowJson, int rows, int filters,
                            bool loadingMore, void (List::*setCount)(int), int perPage = 16)
{
    return [=](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *page = new TopicLandingMainContentModel(scene.owner());
        auto *list = new List(scene.owner());
        patternPages<List, Row>(*list, rowJson, rows, perPage, loadingMore);
        (list->*setCount)(filters);
        if (loadingMore)
            list->fetchMore();
        scene.properties = {{QString::fromLatin1(vmProperty), QVariant::fromValue(list)},
                            {QStringLiteral("tagName"), tourTag},
                            {QStringLiteral("topicPage"), QVariant::fromValue(page)},
                            {QStringLiteral("optionState"), QVariant::fromValue(page->optionState())},
                            {QStringLiteral("selectedTag"), tourTag}};
        ready(list->rowsModel()->rowCount() == 0 ? QStringLiteral("the list stayed empty") : QString());
    };
}

// The topic page on the tab of `tab`, which shows its real list of 40 rows from `rowJson` scrolled a few
// cards down: the page's header follows the list.
template <class List, class Row>
TourStep::Prepare scrolledTopicList(TopicLandingSelector tab,
                                    List *(TopicLandingMainContentModel::*listOf)() const,
                                    const char *rowJson)
{
    return topicPage(false, [=](TopicLandingMainContentModel &page, QObject *) {
        // The tab doubles put the kinds' own registrations back when the scene goes.
        ScreenRegistry::shared().registerKind(TopicRoutes::tabKind(tab),
                                              QUrl(QStringLiteral("qrc:/Velmora/TopicListTourTab.qml")),
                                              TopicPages::tabArguments(tab));
        patternPages<List, Row>(*(page.*listOf)(), rowJson, 40, 16, false);
        page.topicLandingMainViewModel()->setTopicLandingSelector(tab);
    });
}

// The books section over a summary of `count` books.
TourStep::Prepare booksSection(int count)
{
    return [count](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *page = new TopicLandingMainContentModel(scene.owner());
        TopicLandingData data = summary(false);
        QList<TopicBookData> books;
        const QStringList names{QStringLiteral("Cold chain basics"),
                                QStringLiteral("Reefer units in practice"),
                                QStringLiteral("The loading bay handbook")};
        for (int i = 0; i < count; ++i) {
            TopicBookData book;
            book.id = 8801 + i;
            book.name = names.at(i % names.size());
            book.categoryName = QStringLiteral("Logistics");
            book.isAvailable = true;
            books.append(book);
        }
        data.books = books;
        scene.properties = {{QStringLiteral("topicLandingData"), QVariant::fromValue(data)},
                            {QStringLiteral("topicPage"), QVariant::fromValue(page)},
                            {QStringLiteral("optionState"), QVariant::fromValue(page->optionState())}};
        ready(QString());
    };
}

} // namespace

namespace {

void addTopicListTourSteps(TourRegistry &registry)
{
    // What the rows say is the server's: it stays as written in every language.
    QStringList serverData{tourTag,
                           QStringLiteral("Logistics"),
                           QStringLiteral("Priya Raman"),
                           QStringLiteral("Cold chain basics"),
                           QStringLiteral("Reefer units in practice"),
                           QStringLiteral("The loading bay handbook")};
    for (int row = 1; row <= 40; ++row) {
        serverData.append(QStringLiteral("Cold chain course %1").arg(row));
        serverData.append(QStringLiteral("Cold chain path %1").arg(row));
        serverData.append(QStringLiteral("Check the reefer log, note %1.").arg(row));
    }
    const auto add = [&](const char *file, const char *component, const char *title,
                         TourStep::Prepare prepare) {
        registry.add({QString::fromLatin1(file), QString::fromLatin1(component), QString::fromLatin1(title),
                      QStringLiteral("screens"), std::move(prepare)},
                     serverData);
    };
    const char *course = R"({"id": %1, "name": "Cold chain course %1", "course_category": "Logistics"})";
    const char *path = R"({"id": %1, "name": "Cold chain path %1", "category_name": "Logistics",
        "is_available": true, "items_count": {"course": 3, "activity": 1}})";
    const char *snippet = TopicSampleRows::snippet;
    using Courses = TopicLandingCourseViewModel;
    using Paths = TopicLandingLearningPathViewModel;
    using Snippets = TopicLandingSnippetViewModel;
    add("topic-list-course.png", "TopicLandingCourseScrollView", "A topic's course list",
        topicList<Courses, CourseLanding>("courseVm", course, 40, 0, false,
                                          &Courses::setNoOfTopicCourseFilters));
    add("topic-list-course-badge.png", "TopicLandingCourseScrollView", "A topic's course list, two filters",
        topicList<Courses, CourseLanding>("courseVm", course, 40, 2, false,
                                          &Courses::setNoOfTopicCourseFilters));
    // A short first page, so that its last card and the spinner below it are in view.
    add("topic-list-course-more.png", "TopicLandingCourseScrollView", "A topic's course list loading more",
        topicList<Courses, CourseLanding>("courseVm", course, 40, 0, true,
                                          &Courses::setNoOfTopicCourseFilters, 3));
    add("topic-list-path.png", "TopicLandingLearningPathScrollView", "A topic's learning-path list",
        topicList<Paths, topic::LearningPath>("learningPathVm", path, 40, 0, false,
                                              &Paths::setNoOfTopicLearningPathFilters));
    add("topic-list-path-badge.png", "TopicLandingLearningPathScrollView",
        "A topic's learning-path list, one filter",
        topicList<Paths, topic::LearningPath>("learningPathVm", path, 40, 1, false,
                                              &Paths::setNoOfTopicLearningPathFilters));
    add("topic-list-snippet.png", "TopicLandingSnippetScrollView", "A topic's snippet list",
        topicList<Snippets, SharedTopicSnippet>("snippetVm", snippet, 40, 0, false,
                                                &Snippets::setNoOfTopicSnippetFilters));
    add("topic-list-snippet-badge.png", "TopicLandingSnippetScrollView",
        "A topic's snippet list, twelve filters",
        topicList<Snippets, SharedTopicSnippet>("snippetVm", snippet, 40, 12, false,
                                                &Snippets::setNoOfTopicSnippetFilters));
    add("topic-list-snippet-more.png", "TopicLandingSnippetScrollView", "A topic's snippet list loading more",
        topicList<Snippets, SharedTopicSnippet>("snippetVm", snippet, 40, 0, true,
                                                &Snippets::setNoOfTopicSnippetFilters, 2));
    add("topic-list-path-more.png", "TopicLandingLearningPathScrollView",
        "A topic's learning-path list loading more",
        topicList<Paths, topic::LearningPath>("learningPathVm", path, 40, 0, true,
                                              &Paths::setNoOfTopicLearningPathFilters, 3));
    add("topic-list-course-header-hidden.png", "TopicLandingMainContentView",
        "A topic page's course list scrolled up: the compact header",
        scrolledTopicList<Courses, CourseLanding>(TopicLandingSelector::course,
                                                  &TopicLandingMainContentModel::courseVm, course));
    add("topic-list-path-header-hidden.png", "TopicLandingMainContentView",
        "A topic page's learning-path list scrolled up: the compact header",
        scrolledTopicList<Paths, topic::LearningPath>(TopicLandingSelector::learningPath,
                                                      &TopicLandingMainContentModel::learningPathVm, path));
    add("topic-list-snippet-header-hidden.png", "TopicLandingMainContentView",
        "A topic page's snippet list scrolled up: the compact header",
        scrolledTopicList<Snippets, SharedTopicSnippet>(TopicLandingSelector::snippet,
                                                        &TopicLandingMainContentModel::snippetVm, snippet));
    add("topic-books-two.png", "AllLandingBookBodyView", "The summary's books section with two books",
        booksSection(2));
    add("topic-books-three.png", "AllLandingBookBodyView", "The summary's books section with three books",
        booksSection(3));
}

} // namespace

namespace {

void addTopicCardTourSteps(TourRegistry &registry)
{
    const auto add = [&](const char *file, const char *component, const char *title,
                         TourStep::Prepare prepare, const QStringList &serverData) {
        registry.add({QString::fromLatin1(file), QString::fromLatin1(component), QString::fromLatin1(title),
                      QStringLiteral("screens"), std::move(prepare)},
                     serverData);
    };
    const QStringList people{QStringLiteral("Priya Raman"), QStringLiteral("Tomás Díaz"), tourTag,
                             QStringLiteral("loading bay")};
    add("topic-card-snippet-media.png", "TopicLandingSnippetCardView",
        "A snippet with a link, pictures and a video on a topic page",
        snippetCard(R"j({"id": 9701, "created_user_name": "Priya Raman", "created_at": "2024-03-05 09:30:00",
            "created_user_image_url": "/storage/course-media/instructor-2.png",
            "description": "<p>Read the <a href=\"https://example.org/guide\">loading guide</a> before you lift.</p>",
            "likes_count": 5, "is_current_user_liked_the_post": false, "tags": ["cold chain", "loading bay"],
            "materials": [{"material_type": "image", "material_url": "/storage/course-media/picture-dock.png"},
            {"material_type": "video", "material_url": "/media/files/video/viewers-lesson.mp4",
            "material_details": {"source": "upload", "duration": {"hours": 0, "minutes": 0, "seconds": 10}}},
            {"material_type": "image", "material_url": "/storage/course-media/picture-desk.png"}]})j"),
        people + QStringList{QStringLiteral("Read the"), QStringLiteral("loading guide"),
                             QStringLiteral("before you lift.")});
    add("topic-card-snippet-videos.png", "TopicLandingSnippetCardView",
        "A snippet with two videos, no marks yet",
        snippetCard(R"j({"id": 9702, "created_user_name": "Tomás Díaz", "created_at": "2024-03-05 09:30:00",
            "description": "<p>Two clips from Monday.</p>", "likes_count": 0, "tags": ["cold chain"],
            "materials": [{"material_type": "video", "material_url": "/media/files/video/viewers-lesson.mp4",
            "material_details": {"source": "upload"}}, {"material_type": "video",
            "material_url": "/media/files/video/viewers-lesson.mp4", "material_details": {"source": "upload"}}]})j"),
        people + QStringList{QStringLiteral("Two clips from Monday.")});
    add("topic-card-snippet-helpful.png", "TopicLandingSnippetCardView",
        "A snippet after a helpful tap: the filled thumb and the count one up",
        snippetCard(R"j({"id": 9703, "created_user_name": "Priya Raman", "created_at": "2024-03-05 09:30:00",
            "description": "<p>A picture is worth a checklist.</p>", "likes_count": 6,
            "is_current_user_liked_the_post": true, "tags": ["cold chain"],
            "materials": [{"material_type": "image", "material_url": "/storage/course-media/picture-desk.png"}]})j"),
        people + QStringList{QStringLiteral("A picture is worth a checklist.")});

    const QStringList events{QStringLiteral("Depot open day"), QStringLiteral("Night shift briefing")};
    add("topic-card-event-registered.png", "TopicLandingEventCardView", "A registered event on a topic page",
        topicCard<topic::Event>("event", R"j({"id": 501, "name": "Depot open day", "is_registered": true,
            "image_thumb_url": "/storage/course-media/picture-dock.png", "date": "2024-03-05",
            "start_time": "00:00", "end_time": "00:30"})j"),
        events);
    add("topic-card-event.png", "TopicLandingEventCardView", "An event late in the day, without a picture",
        topicCard<topic::Event>("event", R"j({"id": 504, "name": "Night shift briefing", "date": "2024-12-31",
            "start_time": "23:30", "end_time": "23:59"})j"),
        events);

    const QStringList courses{QStringLiteral("Welcome to Fjordline customer care"),
                              QStringLiteral("Forklift certification, classroom"),
                              QStringLiteral("Warehouse basics, step by step"),
                              QStringLiteral("Customer care"),
                              QStringLiteral("Safety & Compliance"),
                              QStringLiteral("Logistics & Warehousing"),
                              QStringLiteral("Beginner"),
                              QStringLiteral("Intermediate")};
    add("topic-card-course-credit.png", "TopicLandingCourseCardView",
        "A self-paced course with its learning credit, in progress",
        topicCard<CourseLanding>("course", R"j({"id": 101, "name": "Welcome to Fjordline customer care",
            "course_type": "self_paced", "credit_score": "2.50", "progress": 1, "course_level": "Beginner",
            "course_category": "Customer care", "image_url": "/storage/course-media/picture-desk.png"})j"),
        courses);
    add("topic-card-course-new.png", "TopicLandingCourseCardView",
        "A new instructor-led course with no credit (\"0\"), completed",
        topicCard<CourseLanding>("course", R"j({"id": 110, "name": "Forklift certification, classroom",
            "course_type": "instructor_led", "credit_score": "0", "progress": 2, "new_status": true,
            "course_level": "Intermediate", "course_category": "Safety & Compliance"})j"),
        courses);
    add("topic-card-course-archived.png", "TopicLandingCourseCardView",
        "An archived course whose credit is no number (\"abc\"), not started",
        topicCard<CourseLanding>("course", R"j({"id": 104, "name": "Warehouse basics, step by step",
            "credit_score": "abc", "progress": 0, "is_archived": true, "course_level": "Beginner",
            "course_category": "Logistics & Warehousing", "image_url": "/storage/course-media/picture-desk.png"})j"),
        courses);

    const QStringList paths{QStringLiteral("New starter path"), QStringLiteral("Sales path"),
                            QStringLiteral("Team lead path"), QStringLiteral("Beginner")};
    add("topic-card-path.png", "TopicLandingLearningPathCardView",
        "A learning path of 2 courses & 1 activity",
        topicCard<topic::LearningPath>("learningPath", R"j({"id": 51, "name": "New starter path",
            "is_available": true, "progress": 1, "learning_path_level": {"id": 1, "name": "Beginner"},
            "items_count": {"course": 2, "activity": 1}, "image_url": "/storage/course-media/picture-desk.png"})j"),
        paths);
    add("topic-card-path-unavailable.png", "TopicLandingLearningPathCardView",
        "A learning path the learner may not open, with the no-permission toast",
        topicCard<topic::LearningPath>("learningPath",
                                       R"j({"id": 59, "name": "Sales path", "is_available": false,
            "progress": 0, "learning_path_level": {"id": 1, "name": "Beginner"},
            "items_count": {"course": 1, "activity": 0}})j",
                                       true),
        paths);
    add("topic-card-path-new.png", "TopicLandingLearningPathCardView",
        "A new, archived learning path of 3 activities",
        topicCard<topic::LearningPath>("learningPath", R"j({"id": 52, "name": "Team lead path",
            "progress": 2, "new_status": true, "is_archived": true,
            "items_count": {"course": 0, "activity": 3}, "image_url": "/storage/course-media/picture-desk.png"})j"),
        paths);

    const QStringList books{QStringLiteral("The customer care handbook"),
                            QStringLiteral("A book still being written"),
                            QStringLiteral("Last year's price list"), QStringLiteral("Customer care"),
                            QStringLiteral("Beginner")};
    add("topic-card-book.png", "TopicLandingBooksCardView", "A new book on a topic page",
        topicCard<TopicBookData>("book",
                                 R"j({"id": 1, "name": "The customer care handbook", "is_available": true,
            "new_status": true, "category_name": "Customer care", "book_level": {"id": 1, "name": "Beginner"},
            "image_url": "/storage/course-media/picture-desk.png"})j"),
        books);
    add("topic-card-book-unavailable.png", "TopicLandingBooksCardView",
        "A book the learner may not open, with the no-permission toast",
        topicCard<TopicBookData>("book",
                                 R"j({"id": 2, "name": "A book still being written", "is_available": false,
            "category_name": "Customer care", "book_level": {"id": 1, "name": "Beginner"}})j",
                                 true),
        books);
    add("topic-card-book-archived.png", "TopicLandingBooksCardView", "An archived book without a level",
        topicCard<TopicBookData>("book", R"j({"id": 3, "name": "Last year's price list", "is_archived": true,
            "category_name": "Customer care", "image_url": "/storage/course-media/picture-desk.png"})j"),
        books);
}

} // namespace

namespace {

// A summary of the tour's topic with `rows` of each kind (the five lists present; none gives the empty
// topic).
TopicLandingData tabSummary(int rows)
{
    TopicLandingData data = summary(false);
    data.courses = QList<CourseLanding>{};
    data.events = QList<topic::Event>{};
    data.snippets = QList<std::shared_ptr<topic::Snippet>>{};
    data.learningPaths = QList<topic::LearningPath>{};
    data.books = QList<TopicBookData>{};
    for (int n = 1; n <= rows; ++n) {
        const auto row = [n](const char *json) { return QString::fromLatin1(json).arg(n).toUtf8(); };
        if (auto course = decodedRow<CourseLanding>(
                row(R"({"id": %1, "name": "Cold chain course %1", "course_category": "Logistics",
                "course_level": "Beginner", "credit_score": "1.50", "progress": 0})")
                    .constData()))
            data.courses->append(*course);
        if (auto event = decodedRow<topic::Event>(row(R"({"id": %1, "name": "Cold chain session %1",
                "date": "2026-03-05", "start_time": "09:00", "end_time": "10:00", "type": "online"})")
                                                      .constData()))
            data.events->append(*event);
        if (auto post = decodedRow<topic::Snippet>(
                row(R"({"id": %1, "created_user_name": "Priya Raman", "created_at": "2024-03-05 09:30:00",
                "description": "<p>Check the reefer log, note %1.</p>", "likes_count": 2,
                "tags": ["cold chain"]})")
                    .constData()))
            data.snippets->append(std::make_shared<topic::Snippet>(*post));
        if (auto path = decodedRow<topic::LearningPath>(
                row(R"({"id": %1, "name": "Cold chain path %1", "category_name": "Logistics",
                "is_available": true, "items_count": {"course": 3, "activity": 1}})")
                    .constData()))
            data.learningPaths->append(*path);
        if (auto book = decodedRow<TopicBookData>(row(R"({"id": %1, "name": "Cold chain book %1",
                "category_name": "Logistics", "is_available": true})")
                                                      .constData()))
            data.books->append(*book);
    }
    return data;
}

// The "all" tab over a summary of `rows` of each kind.
TourStep::Prepare allTab(int rows)
{
    return [rows](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *page = new TopicLandingMainContentModel(scene.owner());
        page->topicLandingMainViewModel()->setTagName(tourTag);
        page->topicLandingMainViewModel()->handleResult(tabSummary(rows));
        scene.properties = {
            {QStringLiteral("viewModel"), QVariant::fromValue(page->topicLandingMainViewModel())},
            {QStringLiteral("tagName"), tourTag},
            {QStringLiteral("selectedTag"), tourTag},
            {QStringLiteral("topicPage"), QVariant::fromValue(page)},
            {QStringLiteral("optionState"), QVariant::fromValue(page->optionState())}};
        ready(QString());
    };
}

// The older snippets section over a summary of three rows of each kind.
TourStep::Prepare olderSnippets()
{
    return [](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *page = new TopicLandingMainContentModel(scene.owner());
        page->topicLandingMainViewModel()->handleResult(tabSummary(3));
        scene.properties = {{QStringLiteral("topicLandingData"), QVariant::fromValue(tabSummary(3))},
                            {QStringLiteral("topicPage"), QVariant::fromValue(page)},
                            {QStringLiteral("optionState"), QVariant::fromValue(page->optionState())}};
        ready(QString());
    };
}

// The page's list answers at once from the step's own rows, all of them on its first page.
template <class List> void servesRows(List *list, const QList<typename List::Row> &rows)
{
    list->setPageSource([rows](bool, int number, typename List::PageReply reply) {
        typename List::Page answer;
        if (number == 1)
            answer.data = rows;
        answer.total = rows.size();
        reply(Result<typename List::Page, ServiceError>::success(answer), 200);
    });
}

// The page on its real `tab`: the summary of three rows of each kind, each kind's list answering with
// those rows; the summary tab shows the summary as it is, without asking for it again.
Setup onRealTab(TopicLandingSelector tab)
{
    return [tab](TopicLandingMainContentModel &page, QObject *) {
        const TopicLandingData rows = tabSummary(3);
        page.topicLandingMainViewModel()->handleResult(rows);
        servesRows(page.snippetVm(), *rows.snippets);
        servesRows(page.eventVm(), *rows.events);
        servesRows(page.courseVm(), *rows.courses);
        servesRows(page.learningPathVm(), *rows.learningPaths);
        servesRows(page.booksVm(), *rows.books);
        const QString screen = tab == TopicLandingSelector::all ? QStringLiteral("TopicAllMainTourScreen")
                                                                : TopicPages::tabScreen(tab);
        ScreenRegistry::shared().registerKind(TopicRoutes::tabKind(tab),
                                              QUrl(QStringLiteral("qrc:/Velmora/%1.qml").arg(screen)),
                                              TopicPages::tabArguments(tab));
        page.topicLandingMainViewModel()->setTopicLandingSelector(tab);
    };
}

// The topic page with its "all" tab stood in for by `tabDouble` (a QML file of the module) over a
// summary of three rows of each kind; `scrolledUp` the header already compact, as the double's scroll
// leaves it.
TourStep::Prepare pageWithAllTab(const char *tabDouble, bool scrolledUp = false)
{
    return [tabDouble, scrolledUp](TourScene &scene, std::function<void(const QString &)> ready) {
        new TopicTabDoubles(scene.owner());
        ScreenRegistry::shared().registerKind(
            TopicRoutes::tabKind(TopicLandingSelector::all),
            QUrl(QStringLiteral("qrc:/Velmora/") + QLatin1String(tabDouble)),
            TopicPages::tabArguments(TopicLandingSelector::all));
        auto *page = new TopicLandingMainContentModel(scene.owner());
        page->setTagTitle(tourTag);
        page->setSelectedTag(tourTag);
        page->topicLandingMainViewModel()->setTagName(tourTag);
        page->topicLandingMainViewModel()->handleResult(tabSummary(3));
        page->setIshide(scrolledUp);
        scene.properties = {{QStringLiteral("page"), QVariant::fromValue(page)},
                            {QStringLiteral("tagTitle"), tourTag},
                            {QStringLiteral("selectedTag"), tourTag}};
        ready(QString());
    };
}

// What a tour step shows of a courses or learning-paths tab.
enum class TabForm { list, empty, failure, loadingMore };

// The courses or learning-paths tab (`List`, its view model) in `form`: 40 rows from `rowJson`, none,
// a lost connection, or 20 rows with the second page never answering; `filters` in force. The tab does
// not load as it appears, so the step's state stays.
template <class List, class Row>
TourStep::Prepare topicTab(const char *rowJson, TabForm form, int filters, void (List::*setCount)(int))
{
    return [=](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *page = new TopicLandingMainContentModel(scene.owner());
        auto *list = new List(scene.owner());
        list->setTagName(tourTag);
        const int rows = form == TabForm::loadingMore ? 20 : 40;
        list->setPageSource([=](bool, int number, typename List::PageReply reply) {
            using PageResult = Result<typename List::Page, ServiceError>;
            if (form == TabForm::failure) {
                reply(PageResult::failure(ServiceError::noInternetConnection(AnyError(), QString())),
                      std::nullopt);
                return;
            }
            if (number > 1 && form == TabForm::loadingMore)
                return;
            typename List::Page answer;
            QList<Row> made;
            for (int row = (number - 1) * 16; form != TabForm::empty && row < std::min(rows, number * 16);
                 ++row)
                if (auto record =
                        decodedRow<Row>(QString::fromLatin1(rowJson).arg(row + 1).toUtf8().constData()))
                    made.append(*record);
            answer.data = made;
            answer.total = form == TabForm::empty ? 0 : rows;
            reply(PageResult::success(answer), 200);
        });
        list->refreshStraight();
        (list->*setCount)(filters);
        if (form == TabForm::loadingMore)
            list->fetchMore();
        scene.properties = {{QStringLiteral("viewModel"), QVariant::fromValue(list)},
                            {QStringLiteral("tagName"), tourTag},
                            {QStringLiteral("loadsOnAppear"), false},
                            {QStringLiteral("topicPage"), QVariant::fromValue(page)},
                            {QStringLiteral("optionState"), QVariant::fromValue(page->optionState())}};
        ready(QString());
    };
}

// The texts of the step's own rows (up to `rows` of each kind) that the tabs show as they come.
QStringList rowTexts(int rows)
{
    QStringList texts{tourTag, QStringLiteral("Logistics"), QStringLiteral("Priya Raman"),
                      QStringLiteral("Beginner")};
    for (int row = 1; row <= rows; ++row)
        for (const char *name : {"Cold chain course %1", "Cold chain path %1", "Cold chain session %1",
                                 "Cold chain book %1", "Check the reefer log, note %1."})
            texts.append(QString::fromLatin1(name).arg(row));
    return texts;
}

void addTopicTabTourSteps(TourRegistry &registry)
{
    const QStringList serverData = rowTexts(40);
    const auto add = [&](const char *file, const char *component, const char *title,
                         TourStep::Prepare prepare) {
        registry.add({QString::fromLatin1(file), QString::fromLatin1(component), QString::fromLatin1(title),
                      QStringLiteral("screens"), std::move(prepare)},
                     serverData);
    };
    add("topic-all-full.png", "TopicLandingAllView",
        "A topic's all tab: three of each kind, each with view all", allTab(3));
    add("topic-all-two.png", "TopicLandingAllView", "A topic's all tab: two of each kind, no view all",
        allTab(2));
    add("topic-all-empty.png", "TopicLandingAllView", "A topic's all tab with nothing of any kind",
        allTab(0));
    add("topic-all-header-hidden.png", "TopicLandingMainContentView",
        "A topic page scrolled up on its all tab: the compact header",
        pageWithAllTab("TopicAllTabTourDouble.qml", true));

    const char *book = TopicSampleRows::book;
    const char *event = TopicSampleRows::event;
    using Books = TopicLandingBooksViewModel;
    using Events = TopicLandingEventViewModel;
    add("topic-list-book.png", "TopicLandingBooksScrollView", "A topic's book list",
        topicList<Books, TopicBookData>("topicLandingBookVm", book, 40, 0, false,
                                        &Books::setNoOfTopicBooksFilters));
    add("topic-list-book-badge.png", "TopicLandingBooksScrollView", "A topic's book list, three filters",
        topicList<Books, TopicBookData>("topicLandingBookVm", book, 40, 3, false,
                                        &Books::setNoOfTopicBooksFilters));
    add("topic-list-book-more.png", "TopicLandingBooksScrollView", "A topic's book list loading more",
        topicList<Books, TopicBookData>("topicLandingBookVm", book, 20, 0, true,
                                        &Books::setNoOfTopicBooksFilters));
    add("topic-list-event.png", "TopicLandingEventScrollview", "A topic's event list",
        topicList<Events, topic::Event>("eventVm", event, 40, 0, false, &Events::setNoOfTopicEventFilters));
    add("topic-list-event-badge.png", "TopicLandingEventScrollview", "A topic's event list, two filters",
        topicList<Events, topic::Event>("eventVm", event, 40, 2, false, &Events::setNoOfTopicEventFilters));
    add("topic-list-event-more.png", "TopicLandingEventScrollview", "A topic's event list loading more",
        topicList<Events, topic::Event>("eventVm", event, 20, 0, true, &Events::setNoOfTopicEventFilters));

    const char *course = R"({"id": %1, "name": "Cold chain course %1", "course_category": "Logistics",
        "course_level": "Beginner", "credit_score": "1.50", "progress": 0})";
    const char *path = R"({"id": %1, "name": "Cold chain path %1", "category_name": "Logistics",
        "is_available": true, "items_count": {"course": 3, "activity": 1}})";
    using Courses = TopicLandingCourseViewModel;
    using Paths = TopicLandingLearningPathViewModel;
    const auto courses = [&](TabForm form, int filters) {
        return topicTab<Courses, CourseLanding>(course, form, filters, &Courses::setNoOfTopicCourseFilters);
    };
    const auto paths = [&](TabForm form, int filters) {
        return topicTab<Paths, topic::LearningPath>(path, form, filters,
                                                    &Paths::setNoOfTopicLearningPathFilters);
    };
    add("topic-course-tab.png", "TopicLandingCourseMainView", "A topic's courses tab",
        courses(TabForm::list, 0));
    add("topic-course-tab-empty.png", "TopicLandingCourseMainView", "A topic's courses tab without courses",
        courses(TabForm::empty, 0));
    add("topic-course-tab-empty-badge.png", "TopicLandingCourseMainView",
        "A topic's courses tab: two filters match no course", courses(TabForm::empty, 2));
    add("topic-course-tab-failure.png", "TopicLandingCourseMainView",
        "A topic's courses tab that did not load", courses(TabForm::failure, 0));
    add("topic-course-tab-more.png", "TopicLandingCourseMainView", "A topic's courses tab loading more",
        courses(TabForm::loadingMore, 0));
    add("topic-path-tab.png", "TopicLandingLearningPathMainView", "A topic's learning-paths tab",
        paths(TabForm::list, 1));
    add("topic-path-tab-empty.png", "TopicLandingLearningPathMainView",
        "A topic's learning-paths tab without learning paths", paths(TabForm::empty, 0));
    add("topic-path-tab-empty-badge.png", "TopicLandingLearningPathMainView",
        "A topic's learning-paths tab: one filter matches no path", paths(TabForm::empty, 1));
    add("topic-path-tab-failure.png", "TopicLandingLearningPathMainView",
        "A topic's learning-paths tab that did not load", paths(TabForm::failure, 0));
    add("topic-path-tab-more.png", "TopicLandingLearningPathMainView",
        "A topic's learning-paths tab loading more", paths(TabForm::loadingMore, 0));

    add("topic-older-events.png", "TopicLandingMainContentView",
        "The older events section on a topic page: its rows draw nothing",
        pageWithAllTab("TopicOlderEventTourDouble.qml"));
    add("topic-older-courses.png", "TopicLandingMainContentView",
        "The older courses section on a topic page: its rows draw nothing",
        pageWithAllTab("TopicOlderCoursesTourDouble.qml"));
    add("topic-older-snippets.png", "TopicLandingSnippetView", "The older snippets section", olderSnippets());
}

} // namespace

// The kind tabs' and the summary tab's states (TopicTabTourSteps.cpp).
void addTopicTabScreenTourSteps(TourRegistry &registry);

void addTopicTourSteps(TourRegistry &registry)
{
    const auto add = [&](const char *file, const char *title, TourStep::Prepare prepare) {
        registry.add({QString::fromLatin1(file), QStringLiteral("TopicLandingMainContentView"),
                      QString::fromLatin1(title), QStringLiteral("screens"), std::move(prepare)},
                     {tourTag});
    };
    // The page on each of its real tabs, over the step's own rows.
    const auto onPage = [&](const char *file, const char *title, TopicLandingSelector tab) {
        registry.add({QString::fromLatin1(file), QStringLiteral("TopicLandingMainContentView"),
                      QString::fromLatin1(title), QStringLiteral("screens"),
                      topicPage(false, onRealTab(tab))},
                     rowTexts(3));
    };
    onPage("topic-tab-all.png", "A topic page on its summary tab", TopicLandingSelector::all);
    onPage("topic-tab-snippet.png", "A topic page on its snippets tab", TopicLandingSelector::snippet);
    onPage("topic-tab-event.png", "A topic page on its events tab", TopicLandingSelector::event);
    onPage("topic-tab-course.png", "A topic page on its courses tab", TopicLandingSelector::course);
    onPage("topic-tab-learning-path.png", "A topic page on its learning paths tab",
           TopicLandingSelector::learningPath);
    onPage("topic-tab-book.png", "A topic page on its books tab", TopicLandingSelector::book);

    add("topic-header-expanded.png", "The expanded header of a topic not followed", topicPage(false));
    add("topic-header-expanded-subscribed.png", "The expanded header of a followed topic", topicPage(true));
    const Setup compact = [](TopicLandingMainContentModel &page, QObject *) { page.setIshide(true); };
    add("topic-header-compact.png", "The compact header of a topic not followed", topicPage(false, compact));
    add("topic-header-compact-subscribed.png", "The compact header of a followed topic",
        topicPage(true, compact));

    add("topic-options-three.png", "A card's option sheet: copy link, report, assign",
        topicPage(false, optionSheet(false, false, true)));
    add("topic-options-two.png", "A card's option sheet without assign (no permission)",
        topicPage(false, optionSheet(false, false, false)));
    add("topic-options-one.png", "A card's option sheet with copy link alone",
        topicPage(false, optionSheet(true, true, true)));
    add("topic-report-sheet.png", "The report sheet of a snippet",
        topicPage(false, [](TopicLandingMainContentModel &page, QObject *) {
            page.optionState()->setSnippetID(42);
            page.optionState()->setShowReport(true);
        }));

    add("topic-toast-copied.png", "The link-copied toast",
        topicPage(false, raised(&TopicOptionState::setShowCopyToast)));
    add("topic-toast-reported.png", "The reported toast",
        topicPage(false, raised(&TopicOptionState::setShowReportToast)));
    add("topic-toast-snippet-assigned.png", "The snippet-assigned toast",
        topicPage(false, raised(&TopicOptionState::setShowAssignedSnippetToast)));
    add("topic-toast-event-assigned.png", "The event-assigned toast",
        topicPage(false, raised(&TopicOptionState::setShowAssignedEventToast)));
    add("topic-toast-course-assigned.png", "The course-assigned toast",
        topicPage(false, raised(&TopicOptionState::setShowAssignedCourseToast)));
    add("topic-toast-subscription-failed.png", "A failed follow: the refusal toast over the summary",
        topicPage(false, [](TopicLandingMainContentModel &page, QObject *) {
            page.topicLandingMainViewModel()->setSubscriptionRefusal(qtTrId("somethingWentWrong"));
        }));

    addTopicCardTourSteps(registry);
    addTopicListTourSteps(registry);
    addTopicTabTourSteps(registry);
    addTopicTabScreenTourSteps(registry);
}
