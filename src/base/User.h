#pragma once

#include "kit/JSONCoding.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The LinkedIn application credentials the server sends with each sign-in, for sharing certificates.
struct LinkedCredentials {
    QString redirectUri;
    QString clientId;
    QString clientSecret;
    std::optional<bool> isEnabled;

    bool operator==(const LinkedCredentials &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("redirectUri", &LinkedCredentials::redirectUri),
                          JSONField("clientId", &LinkedCredentials::clientId),
                          JSONField("clientSecret", &LinkedCredentials::clientSecret),
                          JSONField("isEnabled", &LinkedCredentials::isEnabled)};
    }
};

// The signed-in user as every sign-in reply carries it (snake-case keys, converted by the reply
// decoder) and as the app keeps it (the field names as keys, no conversion). Kept by Auth::user().
struct User {
    QString firstName;
    QString lastName;
    QString email;
    // The bearer token of every later request.
    std::optional<QString> token;
    // The profile picture. Optional, like the LinkedIn credentials: some accounts have neither, and
    // they must still be able to sign in.
    std::optional<QUrl> image;
    // Permission codes such as "browse_courses_all".
    std::optional<QStringList> permissions;
    std::optional<LinkedCredentials> linkedinCredentials;
    // The version of the home feed ("v2").
    std::optional<QString> learningHome;
    std::optional<QString> webUrl;
    std::optional<QString> language;
    std::optional<bool> courseTimeTrackingEnabled;

    bool operator==(const User &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("firstName", &User::firstName),
                          JSONField("lastName", &User::lastName),
                          JSONField("email", &User::email),
                          JSONField("token", &User::token),
                          JSONField("image", &User::image),
                          JSONField("permissions", &User::permissions),
                          JSONField("linkedinCredentials", &User::linkedinCredentials),
                          JSONField("learningHome", &User::learningHome),
                          JSONField("webUrl", &User::webUrl),
                          JSONField("language", &User::language),
                          JSONField("courseTimeTrackingEnabled", &User::courseTimeTrackingEnabled)};
    }
};
VELMORA_JSON_CODING_DECLARED(User);

// What the signed-in user may do, answered from the one current permission list (currentList()): the
// list the server granted (Perm) once it has been fetched, the list saved with the user at sign-in
// before that. Every answer reads the list afresh, so a new sign-in or fetch shows at the next
// question. Without a list, every gate but allowAddSnippet allows: the server decides access, these
// only decide what is offered.
struct Permission {
    Permission() = delete;

    static bool allowSelfEnroll();
    static bool allowAddSnippet();
    static bool allowEditProfile();
    static bool allowBrowseCourses();
    static bool allowPreviewCourse();
    static bool allowViewProfile();
    static bool allowBrowseEvents();
    static bool allowViewSnippet();
    static bool allowViewBooks();
    static bool allowViewLearningPaths();

    // The list every permission gate of the app reads. The fetch takes the list out of the stored user
    // and keeps it apart (Perm), so the fetched record, once one is stored, is the current one (its
    // list may be absent); before the first fetch it is the list the user signed in with. Absent when
    // neither is there.
    static std::optional<QStringList> currentList();
    // The same for `user`, where a caller reads the signed-in user its own way.
    static std::optional<QStringList> currentList(const std::optional<User> &user);
    // The same of a user's own list and a fetched record's list (the outer absent: no record fetched
    // yet; the inner absent: a record without a list).
    static std::optional<QStringList> currentList(const std::optional<QStringList> &userPermissions,
                                                  const std::optional<std::optional<QStringList>> &fetched);
    // Whether `list` names `permission` as one whole element (exact, case-sensitive); `withoutList`
    // when it is absent.
    static bool names(const std::optional<QStringList> &list, const QString &permission, bool withoutList);
};
