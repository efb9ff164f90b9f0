#pragma once

// Reply records as the client reads them, declared here for the demo server's end-to-end tests so
// that they check the server against the client's JSON layer (snake-case keys converted).

#include "kit/JSONCoding.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

struct DemoLinkedCredentials {
    QString redirectUri;
    QString clientId;
    QString clientSecret;
    std::optional<bool> isEnabled;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("redirectUri", &DemoLinkedCredentials::redirectUri),
                          JSONField("clientId", &DemoLinkedCredentials::clientId),
                          JSONField("clientSecret", &DemoLinkedCredentials::clientSecret),
                          JSONField("isEnabled", &DemoLinkedCredentials::isEnabled)};
    }
};

struct DemoUser {
    QString firstName;
    QString lastName;
    QString email;
    std::optional<QString> token;
    QUrl image;
    std::optional<QList<QString>> permissions;
    DemoLinkedCredentials linkedinCredentials;
    std::optional<QString> learningHome;
    std::optional<QString> webUrl;
    std::optional<QString> language;
    std::optional<bool> courseTimeTrackingEnabled;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("firstName", &DemoUser::firstName),
                          JSONField("lastName", &DemoUser::lastName),
                          JSONField("email", &DemoUser::email),
                          JSONField("token", &DemoUser::token),
                          JSONField("image", &DemoUser::image),
                          JSONField("permissions", &DemoUser::permissions),
                          JSONField("linkedinCredentials", &DemoUser::linkedinCredentials),
                          JSONField("learningHome", &DemoUser::learningHome),
                          JSONField("webUrl", &DemoUser::webUrl),
                          JSONField("language", &DemoUser::language),
                          JSONField("courseTimeTrackingEnabled", &DemoUser::courseTimeTrackingEnabled)};
    }
};

struct DemoContentProtection {
    std::optional<bool> preventScreenshotScreenrecord;
    std::optional<bool> preventCopyPaste;

    static constexpr auto jsonFields()
    {
        return std::tuple{
            JSONField("preventScreenshotScreenrecord", &DemoContentProtection::preventScreenshotScreenrecord),
            JSONField("preventCopyPaste", &DemoContentProtection::preventCopyPaste)};
    }
};

struct DemoPermissions {
    std::optional<QList<QString>> permissions;
    std::optional<QString> vimeoAccessToken;
    std::optional<QList<QString>> menuPermissions;
    std::optional<bool> courseTimeTrackingEnabled;
    std::optional<DemoContentProtection> contentProtection;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("permissions", &DemoPermissions::permissions),
                          JSONField("vimeoAccessToken", &DemoPermissions::vimeoAccessToken),
                          JSONField("menuPermissions", &DemoPermissions::menuPermissions),
                          JSONField("courseTimeTrackingEnabled", &DemoPermissions::courseTimeTrackingEnabled),
                          JSONField("contentProtection", &DemoPermissions::contentProtection)};
    }
};

struct DemoTokenResult {
    std::optional<QString> token;

    static constexpr auto jsonFields() { return std::tuple{JSONField("token", &DemoTokenResult::token)}; }
};

struct DemoMessages {
    QString message;

    static constexpr auto jsonFields() { return std::tuple{JSONField("message", &DemoMessages::message)}; }
};

struct DemoUserLogout {
    std::optional<bool> success;
    std::optional<QString> message;
    std::optional<DemoMessages> result;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &DemoUserLogout::success),
                          JSONField("message", &DemoUserLogout::message),
                          JSONField("result", &DemoUserLogout::result)};
    }
};

struct DemoLanguage {
    std::optional<qint64> id;
    std::optional<QString> code;
    std::optional<QString> name;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &DemoLanguage::id), JSONField("code", &DemoLanguage::code),
                          JSONField("name", &DemoLanguage::name)};
    }
};
