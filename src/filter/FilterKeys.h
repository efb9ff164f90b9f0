#pragma once

#include "base/SettingsStore.h"
#include "base/ZvUserDefault.h"

#include <QList>
#include <QString>
#include <QStringList>

// The stored-default keys of the saved filter selections and their applied flags: every list's sheet
// writes them, the list view models read them back and the clearing operations remove them. Each key
// is written once here, with what it holds, so that a writer, a reader and a clearer cannot drift
// apart. The spellings are the platform's own ("Madatory", "isTopicsLanding…" beside
// "isTopicLanding…") and must stay as they are: the learners' stored selections are under them.
struct FilterKeys {
    FilterKeys() = delete;

    // What a key holds. Arrays are stored whole; one holding another element type reads as empty.
    enum class Element { integers, texts, text, flag };
    // Where the filtered list lives.
    enum class Scope { browse, topicLanding, todo };
    // Which list the selection narrows.
    enum class List { courses, instructorLed, learningPaths, books, events, snippets, todos };

    struct Key {
        QString name;
        Element element;
        List list;
        Scope scope;
    };

    // Browse courses.
    static QString selectedCourseCategory() { return QStringLiteral("selectedCourseCategory"); }
    static QString selectedCourselevel() { return QStringLiteral("selectedCourselevel"); }
    static QString selectedCourseTags() { return QStringLiteral("selectedCourseTags"); }
    static QString isBrowseCourseFilterApplied() { return QStringLiteral("isBrowseCourseFilterApplied"); }
    // Browse instructor-led courses.
    static QString selectedILTCourseCategory() { return QStringLiteral("selectedILTCourseCategory"); }
    static QString selectedILTCourselevel() { return QStringLiteral("selectedILTCourselevel"); }
    static QString selectedILTCourseTags() { return QStringLiteral("selectedILTCourseTags"); }
    static QString isILTCourseFilterApplied() { return QStringLiteral("isILTCourseFilterApplied"); }
    // Browse learning paths.
    static QString selectedLPCategory() { return QStringLiteral("selectedLPCategory"); }
    static QString selectedLPlevel() { return QStringLiteral("selectedLPlevel"); }
    static QString selectedLPTags() { return QStringLiteral("selectedLPTags"); }
    static QString isBrowseLearningPathFilterApplied()
    {
        return QStringLiteral("isBrowseLearningPathFilterApplied");
    }
    // Browse books.
    static QString selectedBookCategory() { return QStringLiteral("selectedBookCategory"); }
    static QString selectedBooklevel() { return QStringLiteral("selectedBooklevel"); }
    static QString selectedBookTags() { return QStringLiteral("selectedBookTags"); }
    static QString isBookFilterApplied() { return QStringLiteral("isBookFilterApplied"); }
    // Topic page courses, learning paths and books (no tags: the page's topic is the tag).
    static QString selectedCourseCategoryForTopicsLanding()
    {
        return QStringLiteral("selectedCourseCategoryForTopicsLanding");
    }
    static QString selectedCourselevelForTopicsLanding()
    {
        return QStringLiteral("selectedCourselevelForTopicsLanding");
    }
    static QString isTopicLandingCourseFilterApplied()
    {
        return QStringLiteral("isTopicLandingCourseFilterApplied");
    }
    static QString selectedLearningPathCategoryForTopicsLanding()
    {
        return QStringLiteral("selectedLearningPathCategoryForTopicsLanding");
    }
    static QString selectedLearningPathlevelForTopicsLanding()
    {
        return QStringLiteral("selectedLearningPathlevelForTopicsLanding");
    }
    static QString isTopicLandingLearningPathFilterApplied()
    {
        return QStringLiteral("isTopicLandingLearningPathFilterApplied");
    }
    static QString selectedBooksCategoryForTopicsLanding()
    {
        return QStringLiteral("selectedBooksCategoryForTopicsLanding");
    }
    static QString selectedBookslevelForTopicsLanding()
    {
        return QStringLiteral("selectedBookslevelForTopicsLanding");
    }
    static QString isTopicLandingBookFilterApplied()
    {
        return QStringLiteral("isTopicLandingBookFilterApplied");
    }
    // Browse events.
    static QString selectedEventTags() { return QStringLiteral("selectedEventTags"); }
    static QString selectedEventType() { return QStringLiteral("selectedEventType"); }
    static QString selectedEventOnlineOrOffLine() { return QStringLiteral("selectedEventOnlineOrOffLine"); }
    static QString selectedEventIsMadatory() { return QStringLiteral("selectedEventIsMadatory"); }
    static QString isBrowseEventFilterApplied() { return QStringLiteral("isBrowseEventFilterApplied"); }
    // Topic page events.
    static QString selectedTopicsLandingEventType()
    {
        return QStringLiteral("selectedTopicsLandingEventType");
    }
    static QString selectedTopicsLandingEventIsMadatory()
    {
        return QStringLiteral("selectedTopicsLandingEventIsMadatory");
    }
    static QString isTopicLandingEventFilterApplied()
    {
        return QStringLiteral("isTopicLandingEventFilterApplied");
    }
    // Browse snippets.
    static QString selectedSnippetTags() { return QStringLiteral("selectedSnippetTags"); }
    static QString selectedSnippetFilterUser() { return QStringLiteral("selectedSnippetFilterUser"); }
    static QString isBrowseSnippetFilterApplied() { return QStringLiteral("isBrowseSnippetFilterApplied"); }
    // Topic page snippets.
    static QString selectedTopicsLandingSnippetFilterUser()
    {
        return QStringLiteral("selectedTopicsLandingSnippetFilterUser");
    }
    static QString isTopicsLandingSnippetFilterApplied()
    {
        return QStringLiteral("isTopicsLandingSnippetFilterApplied");
    }
    // The to-do list's filter.
    static QString selectedAssigne() { return QStringLiteral("selectedAssigne"); }
    static QString selectedPriority() { return QStringLiteral("selectedPriority"); }

    // The topic page's nine saved selections (no applied flag), in the order its summary tab and its
    // back remove them.
    static QStringList topicLandingFilterKeys();

    // Every key above with what it holds, grouped by list.
    static QList<Key> all();
    // The entry of a key; nullptr for a key that is not a filter key.
    static const Key *find(const QString &name);
};

// Reading and writing saved selections. A missing key, or an array holding an element of another
// type, reads as an empty selection; writers store the whole array, an empty choice as an empty array.
namespace FilterSelections {

inline QList<qint64> ids(const QString &key, SettingsStore *store = nullptr)
{
    return ZvOptionalUserDefault<QList<qint64>>(key, store).wrappedValue().value_or(QList<qint64>());
}
inline QStringList texts(const QString &key, SettingsStore *store = nullptr)
{
    return ZvOptionalUserDefault<QStringList>(key, store).wrappedValue().value_or(QStringList());
}
inline void storeIds(const QString &key, const QList<qint64> &ids, SettingsStore *store = nullptr)
{
    ZvOptionalUserDefault<QList<qint64>>(key, store).setWrappedValue(ids);
}
inline void storeTexts(const QString &key, const QStringList &texts, SettingsStore *store = nullptr)
{
    ZvOptionalUserDefault<QStringList>(key, store).setWrappedValue(texts);
}

} // namespace FilterSelections
