#include "app/StandardTour.h"

const TourRegistry &standardTour()
{
    static const TourRegistry registry = [] {
        TourRegistry built;
        addAppTourSteps(built);
        addHostileNamesTourSteps(built);
        addSignInTourSteps(built);
        addAuthTourSteps(built);
        addUiTourSteps(built);
        addShellScreenTopBarTourSteps(built);
        addChipControlsTourSteps(built);
        addControlSheetsTourSteps(built);
        addMediaTourSteps(built);
        addWebPageTourSteps(built);
        addShellTourSteps(built);
        addLinkLandingTourSteps(built);
        addHostPanelsTourSteps(built);
        addShellTabTourSteps(built);
        addShellTopBarTourSteps(built);
        addPlayerTourSteps(built);
        addCourseLearnTourSteps(built);
        addPlayerPageTourSteps(built);
        addTestTourSteps(built);
        addHostChecksTourSteps(built);
        addCourseTourSteps(built);
        addBrowseTourSteps(built);
        addViewersTourSteps(built);
        addFilterTourSteps(built);
        addFeedbackTourSteps(built);
        addAssignmentTourSteps(built);
        addBookTourSteps(built);
        addHomeTourSteps(built);
        addEventTourSteps(built);
        addJournalTourSteps(built);
        addTopicTourSteps(built);
        addTodoTourSteps(built);
        addIltTourSteps(built);
        addLearningPathTourSteps(built);
        addSnippetTourSteps(built);
        addComposerTourSteps(built);
        addAchievementsTourSteps(built);
        addProfileTourSteps(built);
        addSearchTourSteps(built);
        addAnnouncementTourSteps(built);
        addAssignTourSteps(built);
        return built;
    }();
    return registry;
}
