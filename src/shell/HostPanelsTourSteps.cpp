#include "app/MainViewModel.h"
#include "app/SignedInHost.h"
#include "app/StandardTour.h"
#include "auth/AuthViewModel.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"

#include <optional>

namespace {

// Registers a stand-in for a panel's or sheet's contents for as long as the step's scene lives.
class PanelContentDouble : public QObject {
public:
    PanelContentDouble(ScreenKind kind, QObject *owner)
        : QObject(owner), m_kind(kind), m_previous(ScreenRegistry::shared().registration(kind))
    {
        ScreenRegistry::shared().registerKind(kind, QUrl(QStringLiteral("qrc:/Velmora/PanelTourDouble.qml")));
    }
    // The kind's own registration comes back, so later steps show the real contents.
    ~PanelContentDouble() override
    {
        if (m_previous)
            ScreenRegistry::shared().registerKind(m_kind, *m_previous);
        else
            ScreenRegistry::shared().unregisterKind(m_kind);
    }

private:
    ScreenKind m_kind;
    std::optional<ScreenRegistry::Registration> m_previous;
};

// Marks the learner as come from a copy link for as long as the step's scene lives.
class FromCopyLink : public QObject {
public:
    explicit FromCopyLink(QObject *owner) : QObject(owner) { AppState::shared().setFromCopyLink(true); }
    ~FromCopyLink() override { AppState::shared().setFromCopyLink(false); }
};

struct PanelStep {
    QString name;
    QString title;
    // Host state flags set to true.
    QStringList flags;
    std::optional<ScreenKind> content;
    // For the alerts raised by the course view model: its alert, and whether the learner came from a
    // copy link.
    std::optional<CurrentAlert> courseAlert;
    bool fromCopyLink = false;
};

} // namespace

void addHostPanelsTourSteps(TourRegistry &registry)
{
    const QList<PanelStep> steps{
        {QStringLiteral("option-panel"),
         QStringLiteral("The item option panel"),
         {QStringLiteral("showOptions")}},
        {QStringLiteral("todo-more-panel"),
         QStringLiteral("The to-do more-options panel"),
         {QStringLiteral("showTodoMoreOpton")}},
        {QStringLiteral("report-panel"), QStringLiteral("The report panel"), {QStringLiteral("showReport")}},
        {QStringLiteral("sort-panel"),
         QStringLiteral("The to-do sort panel"),
         {QStringLiteral("showSortView")},
         ScreenKind::upcomingTodoSort},
        {QStringLiteral("filter-sheet"),
         QStringLiteral("The to-do filter sheet"),
         {QStringLiteral("showFilterSheet")},
         ScreenKind::todoFilter},
        {QStringLiteral("journal-sheet"),
         QStringLiteral("The journal to-do sheet"),
         {QStringLiteral("showJournalSheet")},
         ScreenKind::journalTodoListingMain},
        {QStringLiteral("edit-sheet"),
         QStringLiteral("The course to-do edit sheet"),
         {QStringLiteral("isSheetPresented"), QStringLiteral("showEditCourseView")},
         ScreenKind::todoEidtCourse},
        {QStringLiteral("assign-sheet"),
         QStringLiteral("The snippet assignment sheet"),
         {QStringLiteral("showAssignSnippetView")},
         ScreenKind::assignSnippetMain},
        {QStringLiteral("toast"),
         QStringLiteral("The course-assigned toast"),
         {QStringLiteral("showAssignedCourseToast")}},
        {QStringLiteral("alert-delete"),
         QStringLiteral("The delete confirmation"),
         {QStringLiteral("showDeleteAlert")}},
        {QStringLiteral("alert-unenrol"),
         QStringLiteral("The un-enrol confirmation"),
         {},
         std::nullopt,
         CurrentAlert::first,
         true},
        {QStringLiteral("alert-unenrolled"),
         QStringLiteral("The un-enrolled notice"),
         {},
         std::nullopt,
         CurrentAlert::second,
         true},
        {QStringLiteral("alert-no-permission"),
         QStringLiteral("The no-permission notice"),
         {},
         std::nullopt,
         CurrentAlert::first,
         false},
    };
    for (const PanelStep &step : steps) {
        registry.add({QStringLiteral("host-%1.png").arg(step.name), QStringLiteral("SignedInHostView"),
                      step.title, QStringLiteral("screens"),
                      [step](TourScene &scene, std::function<void(const QString &)> ready) {
                          if (step.content)
                              new PanelContentDouble(*step.content, scene.owner());
                          if (step.fromCopyLink)
                              new FromCopyLink(scene.owner());
                          auto *main = new MainViewModel(scene.owner());
                          auto *auth = new AuthViewModel(scene.owner());
                          auto *host = new SignedInHost(*main, *auth, scene.owner(), nullptr, 800);
                          host->state()->setSheetHeight(420);
                          for (const QString &flag : step.flags)
                              host->state()->setProperty(qPrintable(flag), true);
                          if (step.courseAlert) {
                              host->courseViewModel()->setCurrentAlert(*step.courseAlert);
                              host->courseViewModel()->setIsAlertPresented(true);
                          }
                          scene.properties.insert(QStringLiteral("host"), QVariant::fromValue(host));
                          scene.properties.insert(QStringLiteral("runsStartUp"), false);
                          ready(QString());
                      }});
    }
}
