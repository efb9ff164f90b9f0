#include "server/auth/IdentityProviderArea.h"

#include "common/Pkce.h"
#include "server/app/Database.h"
#include "server/auth/JsonWebToken.h"
#include "server/kit/FormData.h"
#include "server/kit/Router.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QHostAddress>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QUrl>
#include <QUrlQuery>

namespace {

using Provider = IdentityProviderArea::Provider;

QString providerName(Provider provider)
{
    return provider == Provider::microsoft ? QStringLiteral("microsoft") : QStringLiteral("google");
}

QString digest(const QString &code)
{
    return QString::fromLatin1(QCryptographicHash::hash(code.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString newCode()
{
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()),
                                          bytes.size() / qsizetype(sizeof(quint32)));
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Native apps receive the answer on the loopback interface (RFC 8252): plain HTTP, any port.
bool isLoopbackRedirect(const QUrl &url)
{
    if (!url.isValid() || url.scheme() != QLatin1String("http") || url.port() <= 0 || url.hasFragment())
        return false;
    if (url.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

// An error shown in the browser: nothing is sent to an address that was not checked.
ServerReply errorPage(int status, const QString &text)
{
    return ServerReply::bytes(
        status, "<!DOCTYPE html><html><body><p>" + text.toHtmlEscaped().toUtf8() + "</p></body></html>",
        "text/html; charset=utf-8");
}

ServerReply redirect(const QUrl &redirectUri, const QList<QPair<QString, QString>> &items)
{
    QUrl target = redirectUri;
    QUrlQuery query(target);
    for (const auto &[name, value] : items)
        query.addQueryItem(name, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    target.setQuery(query);
    ServerReply reply = ServerReply::empty(302);
    reply.headers.emplaceBack("Location", target.toString(QUrl::FullyEncoded).toLatin1());
    reply.headers.emplaceBack("Cache-Control", "no-store");
    return reply;
}

ServerReply tokenError(int status, const QString &error, const QString &description)
{
    ServerReply reply =
        ServerReply::json(status, QJsonObject{{QStringLiteral("error"), error},
                                              {QStringLiteral("error_description"), description}});
    reply.headers.emplaceBack("Cache-Control", "no-store");
    return reply;
}

QString checkProblem(JsonWebToken::Check check)
{
    switch (check) {
    case JsonWebToken::Check::valid:
        return QString();
    case JsonWebToken::Check::malformed:
        return QStringLiteral("malformed token");
    case JsonWebToken::Check::unsupportedAlgorithm:
        return QStringLiteral("unsupported algorithm");
    case JsonWebToken::Check::badSignature:
        return QStringLiteral("bad signature");
    case JsonWebToken::Check::expired:
        return QStringLiteral("expired token");
    case JsonWebToken::Check::wrongAudience:
        return QStringLiteral("token for another audience");
    case JsonWebToken::Check::wrongIssuer:
        return QStringLiteral("token of another issuer");
    }
    return QStringLiteral("invalid token");
}

} // namespace

IdentityProviderArea::IdentityProviderArea(Database &database, QByteArray secret)
    : m_database(database), m_secret(std::move(secret))
{
}

QStringList IdentityProviderArea::schema() const
{
    return {QStringLiteral("CREATE TABLE oauth_clients ("
                           " provider TEXT PRIMARY KEY,"
                           " client_id TEXT NOT NULL,"
                           " tenant TEXT,"
                           " api_audience TEXT)"),
            QStringLiteral("CREATE TABLE oauth_identities ("
                           " provider TEXT NOT NULL REFERENCES oauth_clients(provider),"
                           " subject TEXT NOT NULL,"
                           " email TEXT NOT NULL COLLATE NOCASE,"
                           " name TEXT NOT NULL,"
                           " is_default INTEGER NOT NULL DEFAULT 0,"
                           " PRIMARY KEY (provider, subject),"
                           " UNIQUE (provider, email))"),
            // Only a code's SHA-256 is kept.
            QStringLiteral("CREATE TABLE oauth_codes ("
                           " code_digest TEXT PRIMARY KEY,"
                           " provider TEXT NOT NULL,"
                           " client_id TEXT NOT NULL,"
                           " redirect_uri TEXT NOT NULL,"
                           " code_challenge TEXT NOT NULL,"
                           " subject TEXT NOT NULL,"
                           " scope TEXT NOT NULL,"
                           " expires_at INTEGER NOT NULL)")};
}

bool IdentityProviderArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    for (const QJsonValue &value : seed.value(QLatin1String("providers")).toArray()) {
        const QJsonObject provider = value.toObject();
        const QString name = provider.value(QLatin1String("provider")).toString();
        if ((name != QLatin1String("microsoft") && name != QLatin1String("google")) ||
            provider.value(QLatin1String("client_id")).toString().isEmpty()) {
            *error = QStringLiteral("a provider needs \"provider\" (microsoft or google) and \"client_id\"");
            return false;
        }
        if (name == QLatin1String("microsoft") &&
            provider.value(QLatin1String("tenant")).toString().isEmpty()) {
            *error = QStringLiteral("the microsoft provider needs \"tenant\"");
            return false;
        }
        if (!database.run(
                QStringLiteral("INSERT INTO oauth_clients (provider, client_id, tenant, api_audience) "
                               "VALUES (?, ?, ?, ?)"),
                {name, provider.value(QLatin1String("client_id")).toString(),
                 provider.value(QLatin1String("tenant")).toString(),
                 provider.value(QLatin1String("api_audience")).toString()},
                error))
            return false;
    }
    for (const QJsonValue &value : seed.value(QLatin1String("identities")).toArray()) {
        const QJsonObject identity = value.toObject();
        if (identity.value(QLatin1String("subject")).toString().isEmpty() ||
            identity.value(QLatin1String("email")).toString().isEmpty()) {
            *error = QStringLiteral("an identity needs \"subject\" and \"email\"");
            return false;
        }
        if (!database.run(
                QStringLiteral("INSERT INTO oauth_identities (provider, subject, email, name, is_default) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {identity.value(QLatin1String("provider")).toString(),
                 identity.value(QLatin1String("subject")).toString(),
                 identity.value(QLatin1String("email")).toString(),
                 identity.value(QLatin1String("name")).toString(),
                 identity.value(QLatin1String("default")).toBool()},
                error))
            return false;
    }
    return true;
}

void IdentityProviderArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("microsoftAuthorize"), "GET",
                QStringLiteral("/oauth/microsoft/{tenant}/oauth2/v2.0/authorize"), Router::Access::open,
                [this](const ServerRequest &request) { return authorize(Provider::microsoft, request); }});
    router.add({QStringLiteral("microsoftToken"), "POST",
                QStringLiteral("/oauth/microsoft/{tenant}/oauth2/v2.0/token"), Router::Access::open,
                [this](const ServerRequest &request) { return token(Provider::microsoft, request); }});
    router.add({QStringLiteral("googleAuthorize"), "GET", QStringLiteral("/oauth/google/o/oauth2/v2/auth"),
                Router::Access::open,
                [this](const ServerRequest &request) { return authorize(Provider::google, request); }});
    router.add({QStringLiteral("googleToken"), "POST", QStringLiteral("/oauth/google/token"),
                Router::Access::open,
                [this](const ServerRequest &request) { return token(Provider::google, request); }});
    router.add({QStringLiteral("linkedInAuthorize"), "GET", QStringLiteral("/oauth/v2/authorization"),
                Router::Access::open,
                [this](const ServerRequest &request) { return linkedInAuthorize(request); }});
    router.add({QStringLiteral("linkedInToken"), "POST", QStringLiteral("/uas/oauth2/accessToken"),
                Router::Access::open,
                [this](const ServerRequest &request) { return linkedInToken(request); }});
}

namespace {

struct LinkedInRegistration {
    QString clientId;
    QString clientSecret;
    QString redirectUri;
};

std::optional<LinkedInRegistration> linkedInRegistration(Database &database)
{
    auto query = database.run(QStringLiteral("SELECT linkedin_client_id, linkedin_client_secret, "
                                             "linkedin_redirect_uri FROM organisation WHERE id = 1"));
    if (!query || !query->next())
        return std::nullopt;
    return LinkedInRegistration{query->value(0).toString(), query->value(1).toString(),
                                query->value(2).toString()};
}

const QByteArray linkedInCookie = "velmora_demo_linkedin";

} // namespace

ServerReply IdentityProviderArea::linkedInAuthorize(const ServerRequest &request)
{
    const std::optional<LinkedInRegistration> registered = linkedInRegistration(m_database);
    if (!registered)
        return errorPage(500, QStringLiteral("Server error."));
    const auto item = [&request](const char *name) {
        return request.query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
    };
    if (item("client_id") != registered->clientId)
        return errorPage(400, QStringLiteral("Unknown client."));
    // The answer goes only to the address the organisation registered.
    if (item("redirect_uri") != registered->redirectUri)
        return errorPage(400, QStringLiteral("The redirect address is not the registered one."));
    const QUrl redirectUri(registered->redirectUri, QUrl::StrictMode);
    const QString state = item("state");
    auto withState = [&state](QList<QPair<QString, QString>> items) {
        if (!state.isEmpty())
            items.append({QStringLiteral("state"), state});
        return items;
    };
    if (item("response_type") != QLatin1String("code"))
        return redirect(redirectUri,
                        withState({{QStringLiteral("error"), QStringLiteral("unsupported_response_type")}}));
    const QString decision = item("decision");
    const bool signedIn = request.header("Cookie").contains(linkedInCookie + "=1");
    if (decision == QLatin1String("cancel"))
        return redirect(redirectUri,
                        withState({{QStringLiteral("error"), QStringLiteral("user_cancelled_login")}}));
    if (decision != QLatin1String("allow") && !signedIn) {
        QUrlQuery allow(request.query);
        allow.addQueryItem(QStringLiteral("decision"), QStringLiteral("allow"));
        QUrlQuery cancel(request.query);
        cancel.addQueryItem(QStringLiteral("decision"), QStringLiteral("cancel"));
        const auto link = [](const QUrlQuery &query) {
            return (QStringLiteral("/oauth/v2/authorization?") + query.toString(QUrl::FullyEncoded))
                .toHtmlEscaped()
                .toUtf8();
        };
        return ServerReply::bytes(
            200,
            "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>LinkedIn (demo)</title></head>"
            "<body style=\"font-family: sans-serif; padding: 24px\"><h2>LinkedIn (demo)</h2>"
            "<p>Velmora would like to share a post on your behalf.</p>"
            "<p><a id=\"allow\" href=\"" +
                link(allow) +
                "\">Allow</a></p>"
                "<p><a id=\"cancel\" href=\"" +
                link(cancel) + "\">Cancel</a></p></body></html>",
            "text/html; charset=utf-8");
    }
    const QString code = newCode();
    if (!m_database.run(
            QStringLiteral(
                "INSERT INTO oauth_codes (code_digest, provider, client_id, redirect_uri, "
                "code_challenge, subject, scope, expires_at) VALUES (?, 'linkedin', ?, ?, '', '', ?, ?)"),
            {digest(code), registered->clientId, registered->redirectUri, item("scope"),
             QDateTime::currentSecsSinceEpoch() + codeLifetimeSeconds}))
        return errorPage(500, QStringLiteral("Server error."));
    ServerReply reply = redirect(redirectUri, withState({{QStringLiteral("code"), code}}));
    reply.headers.emplaceBack("Set-Cookie", linkedInCookie + "=1; Path=/; Secure; HttpOnly");
    return reply;
}

ServerReply IdentityProviderArea::linkedInToken(const ServerRequest &request)
{
    const FormOutcome fields = FormData::parse(request);
    if (!fields.isValid())
        return tokenError(400, QStringLiteral("invalid_request"), fields.error);
    const auto field = [&fields](const char *name) { return fields.form.value(QLatin1String(name)); };
    if (field("grant_type") != QLatin1String("authorization_code"))
        return tokenError(400, QStringLiteral("unsupported_grant_type"),
                          QStringLiteral("Only authorization_code."));
    const std::optional<LinkedInRegistration> registered = linkedInRegistration(m_database);
    if (!registered)
        return tokenError(500, QStringLiteral("server_error"), QStringLiteral("Server error."));
    const QString codeDigest = digest(field("code"));
    auto stored = m_database.run(QStringLiteral("SELECT client_id, redirect_uri, expires_at FROM oauth_codes "
                                                "WHERE code_digest = ? AND provider = 'linkedin'"),
                                 {codeDigest});
    if (!stored)
        return tokenError(500, QStringLiteral("server_error"), QStringLiteral("Server error."));
    const bool found = stored->next();
    m_database.run(QStringLiteral("DELETE FROM oauth_codes WHERE code_digest = ?"), {codeDigest});
    if (field("code").isEmpty() || !found ||
        stored->value(2).toLongLong() <= QDateTime::currentSecsSinceEpoch())
        return tokenError(400, QStringLiteral("invalid_grant"),
                          QStringLiteral("The code is unknown, spent or expired."));
    if (field("client_id") != registered->clientId || field("client_secret") != registered->clientSecret)
        return tokenError(401, QStringLiteral("invalid_client"),
                          QStringLiteral("Client authentication failed."));
    if (field("redirect_uri") != stored->value(1).toString())
        return tokenError(400, QStringLiteral("invalid_grant"),
                          QStringLiteral("The redirect address differs from the authorisation request."));
    // The demo share route takes tokens of this form.
    ServerReply reply = ServerReply::json(
        200, QJsonObject{{QStringLiteral("access_token"), QStringLiteral("demo-linkedin-") + newCode()},
                         {QStringLiteral("expires_in"), 5184000}});
    reply.headers.emplaceBack("Cache-Control", "no-store");
    return reply;
}

IdentityProviderArea::Client IdentityProviderArea::client(Provider provider) const
{
    Client found;
    auto query = m_database.run(
        QStringLiteral("SELECT client_id, tenant, api_audience FROM oauth_clients WHERE provider = ?"),
        {providerName(provider)});
    if (query && query->next()) {
        found.clientId = query->value(0).toString();
        found.tenant = query->value(1).toString();
        found.apiAudience = query->value(2).toString();
    }
    if (found.apiAudience.isEmpty())
        found.apiAudience = found.clientId;
    return found;
}

QString IdentityProviderArea::issuer(Provider provider) const
{
    if (provider == Provider::microsoft)
        return m_origin + QStringLiteral("/oauth/microsoft/") + client(provider).tenant +
               QStringLiteral("/v2.0");
    return m_origin + QStringLiteral("/oauth/google");
}

QString IdentityProviderArea::defaultScope(Provider provider)
{
    return provider == Provider::microsoft ? QStringLiteral("openid profile email")
                                           : QStringLiteral("openid email profile");
}

ServerReply IdentityProviderArea::authorize(Provider provider, const ServerRequest &request)
{
    const Client registered = client(provider);
    if (registered.clientId.isEmpty())
        return errorPage(404, QStringLiteral("This provider is not set up."));
    if (provider == Provider::microsoft && request.parameter(QStringLiteral("tenant")) != registered.tenant)
        return errorPage(400, QStringLiteral("Unknown tenant."));
    const auto item = [&request](const char *name) {
        return request.query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
    };
    if (item("client_id") != registered.clientId)
        return errorPage(400, QStringLiteral("Unknown client."));
    const QUrl redirectUri(item("redirect_uri"), QUrl::StrictMode);
    if (!isLoopbackRedirect(redirectUri))
        return errorPage(400, QStringLiteral("The redirect address must be a loopback address."));

    const QString state = item("state");
    auto refuse = [&](const QString &error, const QString &description) {
        QList<QPair<QString, QString>> items{{QStringLiteral("error"), error},
                                             {QStringLiteral("error_description"), description}};
        if (!state.isEmpty())
            items.append({QStringLiteral("state"), state});
        return redirect(redirectUri, items);
    };
    if (item("response_type") != QLatin1String("code"))
        return refuse(QStringLiteral("unsupported_response_type"),
                      QStringLiteral("Only the code flow is offered."));
    const QString challenge = item("code_challenge");
    if (item("code_challenge_method") != QLatin1String("S256") || challenge.size() != 43)
        return refuse(QStringLiteral("invalid_request"),
                      QStringLiteral("A PKCE challenge (S256) is required."));

    const QString hint = item("login_hint");
    auto identity = hint.isEmpty()
                        ? m_database.run(QStringLiteral("SELECT subject FROM oauth_identities "
                                                        "WHERE provider = ? AND is_default = 1"),
                                         {providerName(provider)})
                        : m_database.run(QStringLiteral("SELECT subject FROM oauth_identities "
                                                        "WHERE provider = ? AND email = ? COLLATE NOCASE"),
                                         {providerName(provider), hint});
    if (!identity)
        return errorPage(500, QStringLiteral("Server error."));
    if (!identity->next())
        return refuse(QStringLiteral("access_denied"),
                      QStringLiteral("The user did not approve the sign-in."));

    const QString code = newCode();
    if (!m_database.run(
            QStringLiteral("INSERT INTO oauth_codes (code_digest, provider, client_id, redirect_uri, "
                           "code_challenge, subject, scope, expires_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {digest(code), providerName(provider), registered.clientId, item("redirect_uri"), challenge,
             identity->value(0).toString(), item("scope").isEmpty() ? defaultScope(provider) : item("scope"),
             QDateTime::currentSecsSinceEpoch() + codeLifetimeSeconds}))
        return errorPage(500, QStringLiteral("Server error."));
    QList<QPair<QString, QString>> items{{QStringLiteral("code"), code}};
    if (!state.isEmpty())
        items.append({QStringLiteral("state"), state});
    return redirect(redirectUri, items);
}

ServerReply IdentityProviderArea::token(Provider provider, const ServerRequest &request)
{
    const FormOutcome fields = FormData::parse(request);
    if (!fields.isValid())
        return tokenError(400, QStringLiteral("invalid_request"), fields.error);
    const auto field = [&fields](const char *name) { return fields.form.value(QLatin1String(name)); };
    if (field("grant_type") != QLatin1String("authorization_code"))
        return tokenError(400, QStringLiteral("unsupported_grant_type"),
                          QStringLiteral("Only authorization_code."));
    const Client registered = client(provider);
    if (provider == Provider::microsoft && request.parameter(QStringLiteral("tenant")) != registered.tenant)
        return tokenError(400, QStringLiteral("invalid_request"), QStringLiteral("Unknown tenant."));

    const QString codeDigest = digest(field("code"));
    auto stored =
        m_database.run(QStringLiteral("SELECT client_id, redirect_uri, code_challenge, subject, scope, "
                                      "expires_at FROM oauth_codes WHERE code_digest = ? AND provider = ?"),
                       {codeDigest, providerName(provider)});
    if (!stored)
        return tokenError(500, QStringLiteral("server_error"), QStringLiteral("Server error."));
    const bool found = stored->next();
    // A code is spent by its first exchange, whatever comes of it.
    m_database.run(QStringLiteral("DELETE FROM oauth_codes WHERE code_digest = ?"), {codeDigest});
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (field("code").isEmpty() || !found || stored->value(5).toLongLong() <= now)
        return tokenError(400, QStringLiteral("invalid_grant"),
                          QStringLiteral("The code is unknown, spent or expired."));
    if (field("client_id") != stored->value(0).toString())
        return tokenError(401, QStringLiteral("invalid_client"),
                          QStringLiteral("The code was issued to another client."));
    if (field("redirect_uri") != stored->value(1).toString())
        return tokenError(400, QStringLiteral("invalid_grant"),
                          QStringLiteral("The redirect address differs from the authorisation request."));
    const QString verifier = field("code_verifier");
    if (!Pkce::isValidVerifier(verifier) || Pkce::challenge(verifier) != stored->value(2).toString())
        return tokenError(400, QStringLiteral("invalid_grant"),
                          QStringLiteral("The PKCE verifier does not match."));

    const QString subject = stored->value(3).toString();
    auto identity = m_database.run(
        QStringLiteral("SELECT email, name FROM oauth_identities WHERE provider = ? AND subject = ?"),
        {providerName(provider), subject});
    if (!identity || !identity->next())
        return tokenError(400, QStringLiteral("invalid_grant"), QStringLiteral("The identity is gone."));
    const QString email = identity->value(0).toString();
    const QString scope = stored->value(4).toString();

    QJsonObject idClaims{{QStringLiteral("iss"), issuer(provider)},
                         {QStringLiteral("aud"), registered.clientId},
                         {QStringLiteral("sub"), subject},
                         {QStringLiteral("email"), email},
                         {QStringLiteral("name"), identity->value(1).toString()},
                         {QStringLiteral("iat"), now},
                         {QStringLiteral("exp"), now + tokenLifetimeSeconds}};
    QJsonObject accessClaims{{QStringLiteral("iss"), issuer(provider)},
                             {QStringLiteral("aud"), registered.apiAudience},
                             {QStringLiteral("sub"), subject},
                             {QStringLiteral("scp"), scope},
                             {QStringLiteral("iat"), now},
                             {QStringLiteral("exp"), now + tokenLifetimeSeconds}};
    if (provider == Provider::microsoft) {
        idClaims.insert(QStringLiteral("preferred_username"), email);
        idClaims.insert(QStringLiteral("tid"), registered.tenant);
    }
    ServerReply reply = ServerReply::json(
        200, QJsonObject{{QStringLiteral("access_token"),
                          QString::fromLatin1(JsonWebToken::signHs256(accessClaims, m_secret))},
                         {QStringLiteral("id_token"),
                          QString::fromLatin1(JsonWebToken::signHs256(idClaims, m_secret))},
                         {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                         {QStringLiteral("expires_in"), tokenLifetimeSeconds},
                         {QStringLiteral("scope"), scope}});
    reply.headers.emplaceBack("Cache-Control", "no-store");
    return reply;
}

QJsonObject IdentityProviderArea::verifiedClaims(Provider provider, const QByteArray &token,
                                                 const QString &audience, QString *problem) const
{
    const JsonWebToken::Verified verified = JsonWebToken::verifyHs256(
        token, m_secret, audience, issuer(provider), QDateTime::currentSecsSinceEpoch());
    *problem = checkProblem(verified.check);
    return verified.claims;
}

IdentityProviderArea::SignInIdentity IdentityProviderArea::checkGoogleSignIn(const QByteArray &idToken) const
{
    SignInIdentity identity;
    const QJsonObject claims =
        verifiedClaims(Provider::google, idToken, client(Provider::google).clientId, &identity.problem);
    if (!identity.isValid())
        return identity;
    identity.email = claims.value(QLatin1String("email")).toString();
    if (identity.email.isEmpty())
        identity.problem = QStringLiteral("token without e-mail");
    return identity;
}

IdentityProviderArea::SignInIdentity
IdentityProviderArea::checkMicrosoftSignIn(const QByteArray &accessToken, const QByteArray &idToken) const
{
    const Client registered = client(Provider::microsoft);
    SignInIdentity identity;
    const QJsonObject idClaims =
        verifiedClaims(Provider::microsoft, idToken, registered.clientId, &identity.problem);
    if (!identity.isValid())
        return identity;
    const QJsonObject accessClaims =
        verifiedClaims(Provider::microsoft, accessToken, registered.apiAudience, &identity.problem);
    if (!identity.isValid())
        return identity;
    if (accessClaims.value(QLatin1String("sub")) != idClaims.value(QLatin1String("sub"))) {
        identity.problem = QStringLiteral("tokens of different subjects");
        return identity;
    }
    identity.email = idClaims.value(QLatin1String("preferred_username")).toString();
    if (identity.email.isEmpty())
        identity.email = idClaims.value(QLatin1String("email")).toString();
    if (identity.email.isEmpty())
        identity.problem = QStringLiteral("token without e-mail");
    return identity;
}
