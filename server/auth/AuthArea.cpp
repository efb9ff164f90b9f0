#include "server/auth/AuthArea.h"

#include "server/app/Database.h"
#include "server/auth/IdentityProviderArea.h"
#include "server/auth/Passwords.h"
#include "server/kit/FormData.h"
#include "server/kit/Router.h"

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QRandomGenerator>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <cstdio>

namespace {

// Checked against when the e-mail is unknown, so that a wrong address takes as long as a wrong
// password. Its password is not used anywhere.
const QString unknownUserHash =
    QStringLiteral("pbkdf2-sha256$120000$c2lnbi1pbi10aW1pbmc=$AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=");

QJsonArray jsonList(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).array();
}

QString listText(const QJsonValue &value)
{
    return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
}

bool requireString(const QJsonObject &object, const char *key, const QString &where, QString *error)
{
    if (object.value(QLatin1String(key)).toString().isEmpty()) {
        *error = QStringLiteral("%1 needs \"%2\"").arg(where, QLatin1String(key));
        return false;
    }
    return true;
}

} // namespace

AuthArea::AuthArea(Database &database, Sessions &sessions) : m_database(database), m_sessions(sessions) {}

QStringList AuthArea::schema() const
{
    QStringList statements{
        QStringLiteral("CREATE TABLE organisation ("
                       " id INTEGER PRIMARY KEY CHECK (id = 1),"
                       " name TEXT NOT NULL,"
                       " web_url TEXT,"
                       " learning_home TEXT,"
                       " course_time_tracking_enabled INTEGER NOT NULL DEFAULT 0,"
                       " prevent_screenshot_screenrecord INTEGER NOT NULL DEFAULT 0,"
                       " prevent_copy_paste INTEGER NOT NULL DEFAULT 0,"
                       " vimeo_access_token TEXT,"
                       " linkedin_redirect_uri TEXT NOT NULL,"
                       " linkedin_client_id TEXT NOT NULL,"
                       " linkedin_client_secret TEXT NOT NULL,"
                       " linkedin_enabled INTEGER)"),
        QStringLiteral("CREATE TABLE departments (id INTEGER PRIMARY KEY, name TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE roles ("
                       " name TEXT PRIMARY KEY,"
                       " permissions TEXT NOT NULL,"
                       " menu_permissions TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE users ("
                       " id INTEGER PRIMARY KEY,"
                       " first_name TEXT NOT NULL,"
                       " last_name TEXT NOT NULL,"
                       " email TEXT NOT NULL UNIQUE COLLATE NOCASE,"
                       " password_hash TEXT NOT NULL,"
                       " department_id INTEGER REFERENCES departments(id),"
                       " role TEXT NOT NULL REFERENCES roles(name),"
                       " job_title TEXT,"
                       " language TEXT NOT NULL DEFAULT 'en',"
                       " avatar_colour TEXT NOT NULL DEFAULT '#1d3b8b',"
                       " is_active INTEGER NOT NULL DEFAULT 1,"
                       " last_active_at INTEGER,"
                       // The learner's own LinkedIn switch; absent: the organisation's.
                       " linkedin_enabled INTEGER,"
                       // The learner's own capture guard; absent: the organisation's.
                       " prevent_screenshot_screenrecord INTEGER)")};
    statements += QStringLiteral("CREATE TABLE login_codes ("
                                 " email TEXT PRIMARY KEY COLLATE NOCASE,"
                                 " code TEXT NOT NULL,"
                                 " expires_at INTEGER NOT NULL)");
    statements += QStringLiteral("CREATE TABLE password_resets ("
                                 " id INTEGER PRIMARY KEY,"
                                 " user_id INTEGER NOT NULL REFERENCES users(id),"
                                 " requested_at INTEGER NOT NULL)");
    statements += Sessions::schema();
    return statements;
}

bool AuthArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    const QJsonObject organisation = seed.value(QLatin1String("organisation")).toObject();
    const QJsonObject protection = organisation.value(QLatin1String("content_protection")).toObject();
    const QJsonObject linkedin = organisation.value(QLatin1String("linkedin_credentials")).toObject();
    if (!requireString(organisation, "name", QStringLiteral("organisation"), error) ||
        !requireString(linkedin, "client_id", QStringLiteral("linkedin_credentials"), error))
        return false;
    const QJsonValue vimeo = organisation.value(QLatin1String("vimeo_access_token"));
    const QJsonValue linkedinEnabled = linkedin.value(QLatin1String("is_enabled"));
    if (!database.run(
            QStringLiteral(
                "INSERT INTO organisation (id, name, web_url, learning_home, "
                "course_time_tracking_enabled, prevent_screenshot_screenrecord, prevent_copy_paste, "
                "vimeo_access_token, linkedin_redirect_uri, linkedin_client_id, linkedin_client_secret, "
                "linkedin_enabled) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {organisation.value(QLatin1String("name")).toString(),
             organisation.value(QLatin1String("web_url")).toString(),
             organisation.value(QLatin1String("learning_home")).toString(),
             organisation.value(QLatin1String("course_time_tracking_enabled")).toBool(),
             protection.value(QLatin1String("prevent_screenshot_screenrecord")).toBool(),
             protection.value(QLatin1String("prevent_copy_paste")).toBool(),
             vimeo.isString() ? QVariant(vimeo.toString()) : QVariant(),
             linkedin.value(QLatin1String("redirect_uri")).toString(),
             linkedin.value(QLatin1String("client_id")).toString(),
             linkedin.value(QLatin1String("client_secret")).toString(),
             linkedinEnabled.isBool() ? QVariant(linkedinEnabled.toBool()) : QVariant()},
            error))
        return false;

    for (const QJsonValue &value : seed.value(QLatin1String("departments")).toArray()) {
        const QJsonObject department = value.toObject();
        if (!database.run(QStringLiteral("INSERT INTO departments (id, name) VALUES (?, ?)"),
                          {department.value(QLatin1String("id")).toInteger(),
                           department.value(QLatin1String("name")).toString()},
                          error))
            return false;
    }
    for (const QJsonValue &value : seed.value(QLatin1String("roles")).toArray()) {
        const QJsonObject role = value.toObject();
        if (!database.run(
                QStringLiteral("INSERT INTO roles (name, permissions, menu_permissions) VALUES (?, ?, ?)"),
                {role.value(QLatin1String("name")).toString(),
                 listText(role.value(QLatin1String("permissions"))),
                 listText(role.value(QLatin1String("menu_permissions")))},
                error))
            return false;
    }
    for (const QJsonValue &value : seed.value(QLatin1String("users")).toArray()) {
        const QJsonObject user = value.toObject();
        if (!requireString(user, "email", QStringLiteral("a user"), error) ||
            !requireString(user, "password_hash", user.value(QLatin1String("email")).toString(), error))
            return false;
        const QJsonValue department = user.value(QLatin1String("department_id"));
        if (!database.run(
                QStringLiteral("INSERT INTO users (id, first_name, last_name, email, password_hash, "
                               "department_id, role, job_title, language, avatar_colour, is_active, "
                               "linkedin_enabled, prevent_screenshot_screenrecord) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {user.value(QLatin1String("id")).toInteger(),
                 user.value(QLatin1String("first_name")).toString(),
                 user.value(QLatin1String("last_name")).toString(),
                 user.value(QLatin1String("email")).toString(),
                 user.value(QLatin1String("password_hash")).toString(),
                 department.isDouble() ? QVariant(department.toInteger()) : QVariant(),
                 user.value(QLatin1String("role")).toString(),
                 user.value(QLatin1String("job_title")).toString(),
                 user.value(QLatin1String("language")).toString(QStringLiteral("en")),
                 user.value(QLatin1String("avatar_colour")).toString(QStringLiteral("#1d3b8b")),
                 user.value(QLatin1String("active")).toBool(true),
                 user.value(QLatin1String("linkedin_enabled")).isBool()
                     ? QVariant(user.value(QLatin1String("linkedin_enabled")).toBool())
                     : QVariant(),
                 user.value(QLatin1String("prevent_screenshot_screenrecord")).isBool()
                     ? QVariant(user.value(QLatin1String("prevent_screenshot_screenrecord")).toBool())
                     : QVariant()},
                error))
            return false;
    }
    return true;
}

void AuthArea::addRoutes(Router &router)
{
    // The password's hash takes tens of milliseconds: it is checked off the server's thread.
    Router::Route login{QStringLiteral("login"), "POST", Router::mobile(QStringLiteral("/login")),
                        Router::Access::open,
                        [this](const ServerRequest &request) { return this->login(request); }};
    login.prepare = [this](const ServerRequest &request) { return checkPassword(request); };
    router.add(std::move(login));
    router.add({QStringLiteral("refreshToken"), "POST", Router::mobile(QStringLiteral("/refresh-token")),
                Router::Access::open,
                [this](const ServerRequest &request) { return refreshToken(request); }});
    router.add({QStringLiteral("logout"), "POST", Router::mobile(QStringLiteral("/logout")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return logout(request); }});
    router.add({QStringLiteral("getGeneratedCode"), "POST", Router::mobile(QStringLiteral("/generate-code")),
                Router::Access::open,
                [this](const ServerRequest &request) { return generateCode(request); }});
    router.add({QStringLiteral("verifyLoginCode"), "POST", Router::mobile(QStringLiteral("/verify-login")),
                Router::Access::open, [this](const ServerRequest &request) { return verifyLogin(request); }});
    router.add({QStringLiteral("forgotPassword"), "POST", Router::mobile(QStringLiteral("/forgot-password")),
                Router::Access::open,
                [this](const ServerRequest &request) { return forgotPassword(request); }});
    // The partner hands over a token of its own session; the route checks it like any bearer token.
    router.add({QStringLiteral("quorvexLogin"), "POST", Router::mobile(QStringLiteral("/validate-token")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return validateToken(request); }});
    router.add({QStringLiteral("googleSignIn"), "POST",
                Router::mobile(QStringLiteral("/google/authenticate")), Router::Access::open,
                [this](const ServerRequest &request) { return googleSignIn(request); }});
    router.add({QStringLiteral("loginWithMicrosoft"), "POST",
                Router::mobile(QStringLiteral("/azure/authorize")), Router::Access::open,
                [this](const ServerRequest &request) { return microsoftSignIn(request); }});
    router.add({QStringLiteral("avatar"), "GET", QStringLiteral("/storage/avatars/{file}"),
                Router::Access::open, [this](const ServerRequest &request) { return avatar(request); }});
}

QJsonObject AuthArea::userRecord(qint64 userId, const QString &origin) const
{
    auto query = m_database.run(
        QStringLiteral("SELECT users.id, first_name, last_name, email, job_title, language, "
                       "departments.id, departments.name, roles.permissions, organisation.web_url, "
                       "organisation.learning_home, organisation.course_time_tracking_enabled, "
                       "linkedin_redirect_uri, linkedin_client_id, linkedin_client_secret, "
                       "COALESCE(users.linkedin_enabled, organisation.linkedin_enabled), "
                       "shell_learners.user_id, shell_learners.learning_home, shell_learners.permissions, "
                       "shell_learners.own_web_url, shell_learners.web_url "
                       "FROM users JOIN roles ON roles.name = users.role "
                       "LEFT JOIN departments ON departments.id = users.department_id "
                       "LEFT JOIN shell_learners ON shell_learners.user_id = users.id "
                       "CROSS JOIN organisation WHERE users.id = ?"),
        {userId});
    if (!query || !query->next())
        return {};
    QJsonObject linkedin{{QStringLiteral("redirect_uri"), query->value(12).toString()},
                         {QStringLiteral("client_id"), query->value(13).toString()},
                         {QStringLiteral("client_secret"), query->value(14).toString()}};
    if (!query->value(15).isNull())
        linkedin.insert(QStringLiteral("is_enabled"), query->value(15).toBool());
    QJsonObject user{
        {QStringLiteral("id"), query->value(0).toLongLong()},
        {QStringLiteral("first_name"), query->value(1).toString()},
        {QStringLiteral("last_name"), query->value(2).toString()},
        {QStringLiteral("email"), query->value(3).toString()},
        {QStringLiteral("job_title"), query->value(4).toString()},
        {QStringLiteral("language"), query->value(5).toString()},
        {QStringLiteral("image"), QStringLiteral("%1/storage/avatars/%2.png").arg(origin).arg(userId)},
        {QStringLiteral("permissions"), jsonList(query->value(8).toString())},
        {QStringLiteral("linkedin_credentials"), linkedin},
        {QStringLiteral("web_url"), query->value(9).toString()},
        {QStringLiteral("learning_home"), query->value(10).toString()},
        {QStringLiteral("course_time_tracking_enabled"), query->value(11).toBool()}};
    // The shell area's learners bring their own learning home and permission list (or none)...
    if (!query->value(16).isNull()) {
        user.insert(QStringLiteral("learning_home"), query->value(17).toString());
        if (query->value(18).isNull())
            user.remove(QStringLiteral("permissions"));
        else
            user.insert(QStringLiteral("permissions"), jsonList(query->value(18).toString()));
        // ...and may have a web site of their own, or none.
        if (query->value(19).toInt() == 1) {
            if (query->value(20).isNull())
                user.remove(QStringLiteral("web_url"));
            else
                user.insert(QStringLiteral("web_url"), query->value(20).toString());
        }
    }
    if (!query->value(6).isNull())
        user.insert(QStringLiteral("department"),
                    QJsonObject{{QStringLiteral("id"), query->value(6).toLongLong()},
                                {QStringLiteral("name"), query->value(7).toString()}});
    return user;
}

std::any AuthArea::checkPassword(const ServerRequest &request) const
{
    const FormOutcome fields = FormData::parse(request);
    if (!fields.isValid())
        return Envelope::failed(fields.status, fields.error);
    const QString email = fields.form.value(QStringLiteral("email")).trimmed();
    const QString password = fields.form.value(QStringLiteral("password"));
    if (email.isEmpty())
        return Envelope::validation(QStringLiteral("The email field is required."));
    if (password.isEmpty())
        return Envelope::validation(QStringLiteral("The password field is required."));

    auto query = m_database.run(
        QStringLiteral("SELECT id, password_hash, is_active FROM users WHERE email = ? COLLATE NOCASE"),
        {email});
    if (!query)
        return Envelope::failed(500, QStringLiteral("Server error"));
    if (!query->next()) {
        Passwords::verify(password, unknownUserHash);
        return Envelope::failed(401, QStringLiteral("Invalid email or password"));
    }
    const qint64 userId = query->value(0).toLongLong();
    if (!Passwords::verify(password, query->value(1).toString()))
        return Envelope::failed(401, QStringLiteral("Invalid email or password"));
    // Only someone who knows the password learns that the account is inactive.
    if (!query->value(2).toBool())
        return Envelope::failed(403, QStringLiteral("INACTIVE"));
    return CheckedPassword{userId, fields.form.value(QStringLiteral("device_token")),
                           fields.form.value(QStringLiteral("device_platform"))};
}

ServerReply AuthArea::login(const ServerRequest &request)
{
    // Checked on a worker when the server has them, else here.
    const std::any checked = request.prepared.has_value() ? request.prepared : checkPassword(request);
    if (const ServerReply *refusal = std::any_cast<ServerReply>(&checked))
        return *refusal;
    const CheckedPassword *signIn = std::any_cast<CheckedPassword>(&checked);
    if (!signIn)
        return Envelope::failed(500, QStringLiteral("Server error"));
    return signedIn(signIn->userId, request, signIn->deviceToken, signIn->devicePlatform);
}

ServerReply AuthArea::signedIn(qint64 userId, const ServerRequest &request, const QString &deviceToken,
                               const QString &devicePlatform)
{
    const auto issued = m_sessions.start(userId, deviceToken, devicePlatform);
    if (!issued)
        return Envelope::failed(500, QStringLiteral("Server error"));
    QJsonObject user = userRecord(userId, request.origin());
    user.insert(QStringLiteral("token"), QString::fromLatin1(issued->token));
    return Envelope::ok(user, QStringLiteral("Login successful"));
}

// A token that does not verify is answered with 402, the refusal of the single-sign-on roads. An
// identity that is no user here: 404 on the Google road, 402 on the Microsoft one.
ServerReply AuthArea::googleSignIn(const ServerRequest &request)
{
    const FormOutcome fields = FormData::parse(request);
    if (!fields.isValid())
        return Envelope::failed(fields.status, fields.error);
    if (!m_identity)
        return Envelope::failed(500, QStringLiteral("Server error"));
    const auto identity =
        m_identity->checkGoogleSignIn(fields.form.value(QStringLiteral("id_token")).toLatin1());
    if (!identity.isValid())
        return Envelope::failed(402, QStringLiteral("The Google sign-in could not be verified."));
    return signedInByEmail(identity.email, 404, QStringLiteral("No user has this Google account."), request,
                           fields.form.value(QStringLiteral("device_token")),
                           fields.form.value(QStringLiteral("device")));
}

ServerReply AuthArea::microsoftSignIn(const ServerRequest &request)
{
    const FormOutcome fields = FormData::parse(request);
    if (!fields.isValid())
        return Envelope::failed(fields.status, fields.error);
    if (!m_identity)
        return Envelope::failed(500, QStringLiteral("Server error"));
    const auto identity =
        m_identity->checkMicrosoftSignIn(fields.form.value(QStringLiteral("accessToken")).toLatin1(),
                                         fields.form.value(QStringLiteral("idToken")).toLatin1());
    if (!identity.isValid())
        return Envelope::failed(402, QStringLiteral("The Microsoft sign-in could not be verified."));
    return signedInByEmail(identity.email, 402, QStringLiteral("No user has this Microsoft account."),
                           request, QString(), QString());
}

ServerReply AuthArea::signedInByEmail(const QString &email, int unknownStatus, const QString &unknownMessage,
                                      const ServerRequest &request, const QString &deviceToken,
                                      const QString &devicePlatform)
{
    auto query = m_database.run(
        QStringLiteral("SELECT id, is_active FROM users WHERE email = ? COLLATE NOCASE"), {email});
    if (!query)
        return Envelope::failed(500, QStringLiteral("Server error"));
    if (!query->next())
        return Envelope::failed(unknownStatus, unknownMessage);
    if (!query->value(1).toBool())
        return Envelope::failed(403, QStringLiteral("INACTIVE"));
    return signedIn(query->value(0).toLongLong(), request, deviceToken, devicePlatform);
}

QString AuthArea::pendingLoginCode(const QString &email) const
{
    return m_database
        .scalar(QStringLiteral("SELECT code FROM login_codes WHERE email = ? AND expires_at > ?"),
                {email.trimmed(), QDateTime::currentSecsSinceEpoch()})
        .toString();
}

ServerReply AuthArea::generateCode(const ServerRequest &request)
{
    const FormOutcome fields = FormData::parse(request);
    if (!fields.isValid())
        return Envelope::failed(fields.status, fields.error);
    const QString email = fields.form.value(QStringLiteral("email")).trimmed();
    if (email.isEmpty())
        return Envelope::validation(QStringLiteral("The email field is required."));
    auto query = m_database.run(
        QStringLiteral("SELECT id, email, is_active FROM users WHERE email = ? COLLATE NOCASE"), {email});
    if (!query)
        return Envelope::failed(500, QStringLiteral("Server error"));
    if (!query->next())
        return Envelope::failed(401, QStringLiteral("Invalid email or password"));
    if (!query->value(2).toBool())
        return Envelope::failed(403, QStringLiteral("INACTIVE"));
    const QString address = query->value(1).toString();
    const QString code =
        QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
    if (!m_database.run(QStringLiteral("INSERT OR REPLACE INTO login_codes (email, code, expires_at) "
                                       "VALUES (?, ?, ?)"),
                        {address, code, QDateTime::currentSecsSinceEpoch() + loginCodeLifetimeSeconds}))
        return Envelope::failed(500, QStringLiteral("Server error"));
    // The demo has no mail: the code goes to the console of whoever runs the server.
    std::printf("Sign-in code for %s: %s\n", qPrintable(address), qPrintable(code));
    std::fflush(stdout);
    return Envelope::ok(QJsonObject{{QStringLiteral("email"), address}},
                        QStringLiteral("A sign-in code has been sent to your e-mail."));
}

ServerReply AuthArea::verifyLogin(const ServerRequest &request)
{
    const FormOutcome fields = FormData::parse(request);
    if (!fields.isValid())
        return Envelope::failed(fields.status, fields.error);
    const QString email = fields.form.value(QStringLiteral("email")).trimmed();
    const QString code = fields.form.value(QStringLiteral("code")).trimmed();
    const QString pending = pendingLoginCode(email);
    // An unknown address, no pending code, a wrong or an expired code: all the same answer.
    if (email.isEmpty() || code.isEmpty() || pending.isEmpty() || pending != code)
        return Envelope::failed(405, QStringLiteral("INVALID"));
    auto query = m_database.run(
        QStringLiteral("SELECT id, is_active FROM users WHERE email = ? COLLATE NOCASE"), {email});
    if (!query || !query->next())
        return Envelope::failed(405, QStringLiteral("INVALID"));
    if (!query->value(1).toBool())
        return Envelope::failed(403, QStringLiteral("INACTIVE"));
    const qint64 userId = query->value(0).toLongLong();
    // A code signs in once.
    m_database.run(QStringLiteral("DELETE FROM login_codes WHERE email = ?"), {email});
    return signedIn(userId, request, fields.form.value(QStringLiteral("device_token")),
                    fields.form.value(QStringLiteral("device_platform")));
}

ServerReply AuthArea::forgotPassword(const ServerRequest &request)
{
    const FormOutcome fields = FormData::parse(request);
    if (!fields.isValid())
        return Envelope::failed(fields.status, fields.error);
    const QString email = fields.form.value(QStringLiteral("email")).trimmed();
    const QVariant userId =
        m_database.scalar(QStringLiteral("SELECT id FROM users WHERE email = ? COLLATE NOCASE"), {email});
    // The platform answers a reset request without an envelope: "success" and a text.
    if (!userId.isValid())
        return ServerReply::json(
            200, QJsonObject{{QStringLiteral("success"), false},
                             {QStringLiteral("message"),
                              QStringLiteral("We can't find a user with that e-mail address.")}});
    m_database.run(QStringLiteral("INSERT INTO password_resets (user_id, requested_at) VALUES (?, ?)"),
                   {userId, QDateTime::currentSecsSinceEpoch()});
    return ServerReply::json(200,
                             QJsonObject{{QStringLiteral("success"), true},
                                         {QStringLiteral("result"),
                                          QStringLiteral("We have e-mailed your password reset link.")}});
}

ServerReply AuthArea::validateToken(const ServerRequest &request)
{
    // The hand-off keeps the partner's session: the reply carries the token it was validated with.
    QJsonObject user = userRecord(request.userId.value_or(0), request.origin());
    if (user.isEmpty())
        return Envelope::unauthenticated();
    user.insert(QStringLiteral("token"), QString::fromLatin1(request.bearerToken()));
    return Envelope::ok(user, QStringLiteral("Token is valid"));
}

ServerReply AuthArea::refreshToken(const ServerRequest &request)
{
    const FormOutcome fields = FormData::parse(request);
    if (!fields.isValid())
        return Envelope::failed(fields.status, fields.error);
    const auto issued = m_sessions.refresh(fields.form.value(QStringLiteral("token")).toLatin1());
    if (!issued)
        return Envelope::unauthenticated();
    return Envelope::ok(QJsonObject{{QStringLiteral("token"), QString::fromLatin1(issued->token)}},
                        QStringLiteral("Token refreshed"));
}

ServerReply AuthArea::logout(const ServerRequest &request)
{
    m_sessions.end(request.sessionId.value_or(0));
    const QString message = QStringLiteral("Successfully logged out");
    return Envelope::ok(QJsonObject{{QStringLiteral("success"), true}, {QStringLiteral("message"), message}},
                        message);
}

ServerReply AuthArea::avatar(const ServerRequest &request) const
{
    static const QRegularExpression pictureName(QStringLiteral("^([0-9]{1,9})\\.png$"));
    const QRegularExpressionMatch match = pictureName.match(request.parameter(QStringLiteral("file")));
    if (!match.hasMatch())
        return Envelope::notFound();
    const QVariant colour = m_database.scalar(QStringLiteral("SELECT avatar_colour FROM users WHERE id = ?"),
                                              {match.captured(1).toLongLong()});
    if (!colour.isValid())
        return Envelope::notFound();
    // A plain square in the user's colour stands in for a photo.
    QImage picture(128, 128, QImage::Format_RGB32);
    picture.fill(QColor::fromString(colour.toString()));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return ServerReply::bytes(200, png, "image/png");
}
