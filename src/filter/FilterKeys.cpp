#include "filter/FilterKeys.h"

#include <algorithm>

QList<FilterKeys::Key> FilterKeys::all()
{
    using E = Element;
    using L = List;
    using S = Scope;
    static const QList<Key> keys{
        {selectedCourseCategory(), E::integers, L::courses, S::browse},
        {selectedCourselevel(), E::integers, L::courses, S::browse},
        {selectedCourseTags(), E::texts, L::courses, S::browse},
        {isBrowseCourseFilterApplied(), E::flag, L::courses, S::browse},
        {selectedILTCourseCategory(), E::integers, L::instructorLed, S::browse},
        {selectedILTCourselevel(), E::integers, L::instructorLed, S::browse},
        {selectedILTCourseTags(), E::texts, L::instructorLed, S::browse},
        {isILTCourseFilterApplied(), E::flag, L::instructorLed, S::browse},
        {selectedLPCategory(), E::integers, L::learningPaths, S::browse},
        {selectedLPlevel(), E::integers, L::learningPaths, S::browse},
        {selectedLPTags(), E::texts, L::learningPaths, S::browse},
        {isBrowseLearningPathFilterApplied(), E::flag, L::learningPaths, S::browse},
        {selectedBookCategory(), E::integers, L::books, S::browse},
        {selectedBooklevel(), E::integers, L::books, S::browse},
        {selectedBookTags(), E::texts, L::books, S::browse},
        {isBookFilterApplied(), E::flag, L::books, S::browse},
        {selectedCourseCategoryForTopicsLanding(), E::integers, L::courses, S::topicLanding},
        {selectedCourselevelForTopicsLanding(), E::integers, L::courses, S::topicLanding},
        {isTopicLandingCourseFilterApplied(), E::flag, L::courses, S::topicLanding},
        {selectedLearningPathCategoryForTopicsLanding(), E::integers, L::learningPaths, S::topicLanding},
        {selectedLearningPathlevelForTopicsLanding(), E::integers, L::learningPaths, S::topicLanding},
        {isTopicLandingLearningPathFilterApplied(), E::flag, L::learningPaths, S::topicLanding},
        {selectedBooksCategoryForTopicsLanding(), E::integers, L::books, S::topicLanding},
        {selectedBookslevelForTopicsLanding(), E::integers, L::books, S::topicLanding},
        {isTopicLandingBookFilterApplied(), E::flag, L::books, S::topicLanding},
        {selectedEventTags(), E::texts, L::events, S::browse},
        {selectedEventType(), E::texts, L::events, S::browse},
        {selectedEventOnlineOrOffLine(), E::text, L::events, S::browse},
        {selectedEventIsMadatory(), E::flag, L::events, S::browse},
        {isBrowseEventFilterApplied(), E::flag, L::events, S::browse},
        {selectedTopicsLandingEventType(), E::texts, L::events, S::topicLanding},
        {selectedTopicsLandingEventIsMadatory(), E::flag, L::events, S::topicLanding},
        {isTopicLandingEventFilterApplied(), E::flag, L::events, S::topicLanding},
        {selectedSnippetTags(), E::texts, L::snippets, S::browse},
        {selectedSnippetFilterUser(), E::integers, L::snippets, S::browse},
        {isBrowseSnippetFilterApplied(), E::flag, L::snippets, S::browse},
        {selectedTopicsLandingSnippetFilterUser(), E::integers, L::snippets, S::topicLanding},
        {isTopicsLandingSnippetFilterApplied(), E::flag, L::snippets, S::topicLanding},
        {selectedAssigne(), E::integers, L::todos, S::todo},
        {selectedPriority(), E::integers, L::todos, S::todo},
    };
    return keys;
}

QStringList FilterKeys::topicLandingFilterKeys()
{
    return {selectedCourselevelForTopicsLanding(),
            selectedCourseCategoryForTopicsLanding(),
            selectedTopicsLandingSnippetFilterUser(),
            selectedTopicsLandingEventIsMadatory(),
            selectedTopicsLandingEventType(),
            selectedBooksCategoryForTopicsLanding(),
            selectedBookslevelForTopicsLanding(),
            selectedLearningPathlevelForTopicsLanding(),
            selectedLearningPathCategoryForTopicsLanding()};
}

const FilterKeys::Key *FilterKeys::find(const QString &name)
{
    static const QList<Key> keys = all();
    const auto found =
        std::find_if(keys.cbegin(), keys.cend(), [&](const Key &key) { return key.name == name; });
    return found == keys.cend() ? nullptr : &*found;
}
