#include "topic/TopicLandingSelector.h"

#include "base/LocalizationManager.h"

namespace {

// The title keys are the raw values; marked here so that the catalogues hold them.
[[maybe_unused]] const char *const titleKeys[] = {
    //% "All"
    QT_TRID_NOOP("all"),
    //% "Snippet"
    QT_TRID_NOOP("snippet"),
    //% "Event"
    QT_TRID_NOOP("event"),
    //% "Course"
    QT_TRID_NOOP("course"),
    //% "Learning path"
    QT_TRID_NOOP("learningPath"),
    //% "Book"
    QT_TRID_NOOP("book"),
};

} // namespace

QString title(TopicLandingSelector tab)
{
    return localized(rawValue(tab));
}

QString id(TopicLandingSelector tab)
{
    return rawValue(tab);
}

QString rawValue(TopicLandingSelector tab)
{
    return jsonRawValue(tab);
}

QList<TopicLandingSelector> allCases(TopicLandingSelector)
{
    QList<TopicLandingSelector> cases;
    for (const auto &entry : jsonRawValues(TopicLandingSelector{}))
        cases.append(entry.value);
    return cases;
}

std::optional<TopicLandingSelector> topicLandingSelectorFromRaw(const QString &rawValue)
{
    return jsonEnumValue<TopicLandingSelector>(rawValue);
}
