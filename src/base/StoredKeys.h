#pragma once

#include <QString>

// The names of the stored defaults that several parts of the app read or write, each written once
// here so that a reader and a writer cannot drift apart. Keys owned by one class stay with it
// (AppSettings::hostKey(), Auth::userKey()).
struct StoredKeys {
    StoredKeys() = delete;

    // The signed-in learner's interface language ("en", "es", "hi").
    static QString currentLanguage() { return QStringLiteral("currentLanguage"); }
    // Set while the course list must not reload on its own.
    static QString disableCourseListReload() { return QStringLiteral("disableCourseListReload"); }
    // Set by a screen that rebuilds the root: the fresh root skips its splash once and clears it.
    static QString disableSplash() { return QStringLiteral("disableSplash"); }
    // When the session was last signed in or refreshed; the 14-day check reads it.
    static QString lastRefreshDate() { return QStringLiteral("lastRefreshDate"); }
    // The signed-in learner's web site, whose links the app opens itself.
    static QString baseUrl() { return QStringLiteral("BaseUrl"); }
    // The partner's app-group entry naming the host of the signed-in handed-over account.
    static QString sharedBaseURL() { return QStringLiteral("sharedBaseURL"); }
    static QString backToUnitListing() { return QStringLiteral("backToUnitListing"); }
    static QString searchHistory() { return QStringLiteral("SearchHistory"); }
    // Left behind by old releases; removed at every launch.
    static QString rozuDerivu() { return QStringLiteral("RozuDerivu"); }
};
