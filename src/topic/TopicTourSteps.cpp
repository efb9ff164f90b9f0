#include "app/StandardTour.h"
#include "auth/Perm.h"
#include "kit/JSONCoding.h"
#include "shell/ScreenRegistry.h"
#include "topic/TopicLandingMainContentModel.h"
#include "topic/TopicPages.h"
#include "topic/TopicRoutes.h"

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

Setup onTab(TopicLandingSelector tab)
{
    return [tab](TopicLandingMainContentModel &page, QObject *) {
        page.topicLandingMainViewModel()->setTopicLandingSelector(tab);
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

} // namespace

void addTopicTourSteps(TourRegistry &registry)
{
    const auto add = [&](const char *file, const char *title, TourStep::Prepare prepare) {
        registry.add({QString::fromLatin1(file), QStringLiteral("TopicLandingMainContentView"),
                      QString::fromLatin1(title), QStringLiteral("screens"), std::move(prepare)},
                     {tourTag});
    };
    add("topic-tab-all.png", "A topic page on its summary tab",
        topicPage(false, onTab(TopicLandingSelector::all)));
    add("topic-tab-snippet.png", "A topic page on its snippets tab",
        topicPage(false, onTab(TopicLandingSelector::snippet)));
    add("topic-tab-event.png", "A topic page on its events tab",
        topicPage(false, onTab(TopicLandingSelector::event)));
    add("topic-tab-course.png", "A topic page on its courses tab",
        topicPage(false, onTab(TopicLandingSelector::course)));
    add("topic-tab-learning-path.png", "A topic page on its learning paths tab",
        topicPage(false, onTab(TopicLandingSelector::learningPath)));
    add("topic-tab-book.png", "A topic page on its books tab",
        topicPage(false, onTab(TopicLandingSelector::book)));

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
}
