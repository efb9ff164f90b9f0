#pragma once

#include "kit/JSONRawValueCases.h"

#include <QString>

#include <array>

// The kind of a feed item; it picks the item's card. A text the client does not know decodes to
// `unknown` (and so does the text "unknown"), and the feed leaves such items out, so a kind the server
// adds later never breaks the feed.
enum class HomeFeedCatagory {
    new_learning_journal,
    update_event_publish,
    new_event_publish,
    new_course_publish,
    new_course_publish_with_description,
    course_deadline_reminder,
    course_deadline_reminder_with_description,
    recommendation,
    course_enrollment_with_description,
    user_badge,
    recommendation_with_description,
    new_snippet_publish,
    snippet_recommendation,
    knowledge_area_level_update,
    new_learning_path_publish,
    learning_path_enrollment,
    learning_path_due_date_reminder,
    new_book_publish,
    new_announcement_publish,
    unknown,
};

constexpr auto jsonRawValues(HomeFeedCatagory)
{
    using K = HomeFeedCatagory;
    return std::array{
        JSONRawValue{K::new_learning_journal, "new_learning_journal"},
        JSONRawValue{K::update_event_publish, "update_event_publish"},
        JSONRawValue{K::new_event_publish, "new_event_publish"},
        JSONRawValue{K::new_course_publish, "new_course_publish"},
        JSONRawValue{K::new_course_publish_with_description, "new_course_publish_with_description"},
        JSONRawValue{K::course_deadline_reminder, "course_deadline_reminder"},
        JSONRawValue{K::course_deadline_reminder_with_description,
                     "course_deadline_reminder_with_description"},
        JSONRawValue{K::recommendation, "recommendation"},
        JSONRawValue{K::course_enrollment_with_description, "course_enrollment_with_description"},
        JSONRawValue{K::user_badge, "user_badge"},
        JSONRawValue{K::recommendation_with_description, "recommendation_with_description"},
        JSONRawValue{K::new_snippet_publish, "new_snippet_publish"},
        JSONRawValue{K::snippet_recommendation, "snippet_recommendation"},
        JSONRawValue{K::knowledge_area_level_update, "knowledge_area_level_update"},
        JSONRawValue{K::new_learning_path_publish, "new_learning_path_publish"},
        JSONRawValue{K::learning_path_enrollment, "learning_path_enrollment"},
        JSONRawValue{K::learning_path_due_date_reminder, "learning_path_due_date_reminder"},
        JSONRawValue{K::new_book_publish, "new_book_publish"},
        JSONRawValue{K::new_announcement_publish, "new_announcement_publish"},
        JSONRawValue{K::unknown, "unknown"}};
}
constexpr HomeFeedCatagory jsonRawValuesUnknown(HomeFeedCatagory)
{
    return HomeFeedCatagory::unknown;
}

// Why a course or snippet was recommended. Unknown texts decode to `unknown`, whose title is empty.
enum class RecommandationSubTypes {
    course_wise,
    personalized_recommendations,
    tag_weightage_wise,
    jobdept_wise,
    knowledge_wise,
    journal_wise,
    unknown,
    snippet_personalized_recommendations,
    snippet_knowledge_wise,
    snippet_journal_entry_wise,
};

constexpr auto jsonRawValues(RecommandationSubTypes)
{
    using R = RecommandationSubTypes;
    return std::array{
        JSONRawValue{R::course_wise, "course_wise"},
        JSONRawValue{R::personalized_recommendations, "personalized_recommendations"},
        JSONRawValue{R::tag_weightage_wise, "tag_weightage_wise"},
        JSONRawValue{R::jobdept_wise, "jobdept_wise"},
        JSONRawValue{R::knowledge_wise, "knowledge_wise"},
        JSONRawValue{R::journal_wise, "journal_wise"},
        JSONRawValue{R::unknown, "unknown"},
        JSONRawValue{R::snippet_personalized_recommendations, "snippet_personalized_recommendations"},
        JSONRawValue{R::snippet_knowledge_wise, "snippet_knowledge_wise"},
        JSONRawValue{R::snippet_journal_entry_wise, "snippet_journal_entry_wise"}};
}
constexpr RecommandationSubTypes jsonRawValuesUnknown(RecommandationSubTypes)
{
    return RecommandationSubTypes::unknown;
}

// The text the recommendation cards show for a reason, in the learner's language; empty for
// `unknown`.
QString title(RecommandationSubTypes subtype);
// Its catalogue key ("similarCourse", "similarInterest", "smilarityType"); empty for `unknown`.
QString titleKey(RecommandationSubTypes subtype);

// How a recommended snippet was found. Only these two texts decode.
enum class SnippetRecommentationCatagory { similarity, clustering };

constexpr auto jsonRawValues(SnippetRecommentationCatagory)
{
    return std::array{JSONRawValue{SnippetRecommentationCatagory::similarity, "similarity"},
                      JSONRawValue{SnippetRecommentationCatagory::clustering, "clustering"}};
}

// Where a video of a feed item or a snippet post is hosted. Only the four texts decode, exactly:
// "MediaServer" is no source.
enum class HomeVideoSource { vimeo, youtube, mediaServer, upload };

constexpr auto jsonRawValues(HomeVideoSource)
{
    return std::array{JSONRawValue{HomeVideoSource::vimeo, "vimeo"},
                      JSONRawValue{HomeVideoSource::youtube, "youtube"},
                      JSONRawValue{HomeVideoSource::mediaServer, "mediaserver"},
                      JSONRawValue{HomeVideoSource::upload, "upload"}};
}

// The badge id of a badge item, 1 to 8; any other integer is no badge.
enum class UserBadgeTypeFeed { one, two, three, four, five, six, seven, eight };

constexpr auto jsonRawValues(UserBadgeTypeFeed)
{
    using B = UserBadgeTypeFeed;
    return std::array{JSONIntegerRawValue{B::one, 1},   JSONIntegerRawValue{B::two, 2},
                      JSONIntegerRawValue{B::three, 3}, JSONIntegerRawValue{B::four, 4},
                      JSONIntegerRawValue{B::five, 5},  JSONIntegerRawValue{B::six, 6},
                      JSONIntegerRawValue{B::seven, 7}, JSONIntegerRawValue{B::eight, 8}};
}

// A spare marker of where a course list was opened from; nothing reads it yet.
enum class courseNavigation { myCourse, browseCourse };

constexpr auto jsonRawValues(courseNavigation)
{
    return std::array{JSONRawValue{courseNavigation::myCourse, "myCourse"},
                      JSONRawValue{courseNavigation::browseCourse, "browseCourse"}};
}
