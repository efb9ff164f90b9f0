#include "home/HomeFeedCards.h"

#include "announcement/AnnouncementRoutes.h"
#include "book/BookRoutes.h"
#include "event/EventRoutes.h"
#include "ilt/IltRoutes.h"
#include "kit/Console.h"
#include "learningpath/LearningPathRoutes.h"

bool HomeFeedCards::isInstructorLed(const FeedData &item)
{
    return item.data && item.data->courseType == QStringLiteral("instructor_led");
}

FeedCardChoice HomeFeedCards::choose(const FeedData &item)
{
    FeedCardChoice choice;
    if (!item.type)
        return choice;
    using K = HomeFeedCatagory;
    switch (*item.type) {
    case K::new_learning_journal:
        choice.card = FeedCard::journal;
        break;
    case K::update_event_publish:
    case K::new_event_publish:
        choice.card = FeedCard::kind;
        choice.open = EventRoutes::openFeedCard(item);
        break;
    case K::new_course_publish:
    case K::new_course_publish_with_description:
    case K::course_enrollment_with_description:
        if (isInstructorLed(item)) {
            choice.card = FeedCard::kind;
            choice.open = IltRoutes::openFeedCard(item);
        } else {
            choice.card = FeedCard::course;
        }
        break;
    case K::course_deadline_reminder:
    case K::course_deadline_reminder_with_description:
    case K::recommendation:
    case K::recommendation_with_description:
        choice.card = FeedCard::course;
        break;
    case K::user_badge:
        choice.card = FeedCard::badge;
        break;
    case K::knowledge_area_level_update:
        choice.card = FeedCard::knowledgeArea;
        break;
    case K::new_snippet_publish:
        choice.card = FeedCard::snippet;
        choice.liked = item.data ? item.data->likesCount.value_or(0) : 0;
        break;
    case K::snippet_recommendation:
        choice.card = FeedCard::snippetRecommendation;
        choice.liked = item.data ? item.data->likesCount.value_or(0) : 0;
        break;
    case K::new_learning_path_publish:
    case K::learning_path_enrollment:
    case K::learning_path_due_date_reminder:
        choice.card = FeedCard::kind;
        choice.open = LearningPathRoutes::openFeedCard(item);
        break;
    case K::new_book_publish:
        choice.card = FeedCard::kind;
        choice.open = BookRoutes::openFeedCard(item);
        break;
    case K::new_announcement_publish:
        choice.card = FeedCard::kind;
        choice.open = AnnouncementRoutes::openHomeCard(item);
        break;
    case K::unknown:
        choice.unknownKind = true;
        Console::print(lcHome, QStringLiteral("not for this release"));
        break;
    }
    return choice;
}

QString HomeFeedCards::cardName(FeedCard card)
{
    switch (card) {
    case FeedCard::none:
        return QString();
    case FeedCard::journal:
        return QStringLiteral("journal");
    case FeedCard::course:
        return QStringLiteral("course");
    case FeedCard::badge:
        return QStringLiteral("badge");
    case FeedCard::knowledgeArea:
        return QStringLiteral("knowledgeArea");
    case FeedCard::snippet:
        return QStringLiteral("snippet");
    case FeedCard::snippetRecommendation:
        return QStringLiteral("snippetRecommendation");
    case FeedCard::kind:
        return QStringLiteral("kind");
    }
    return QString();
}
