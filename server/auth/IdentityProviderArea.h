#pragma once

#include "server/app/Area.h"
#include "server/kit/Exchange.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

class Database;

// A small identity provider standing in for Microsoft's and Google's: the app's registrations and the
// demo identities (server/seed/identity.json), an authorisation endpoint and a token endpoint per
// provider, and the checks of the tokens it issued.
//
// The authorisation endpoint needs no password: it approves the identity named by "login_hint", or
// the provider's default identity, and refuses (error=access_denied) a hint it does not know. It
// sends the answer only to a loopback redirect address and insists on PKCE (S256). A code is good
// for one exchange within codeLifetimeSeconds, by the same client with the same redirect address
// and the verifier of its challenge. Tokens are HS256 JSON Web Tokens signed with the server's
// identity secret (--idp-secret).
//
// It also stands in for LinkedIn's sign-in, which the app uses to share a certificate: the consent page
// "/oauth/v2/authorization" (Allow and Cancel links, the answer sent to the organisation's registered
// redirect address with the code and the state it got, or "error=user_cancelled_login"; a cookie
// skips the page on a second visit in one browser profile) and "/uas/oauth2/accessToken", which
// checks the code, client id, secret and redirect address and answers a token the demo share route
// takes. Its replies can be made not JSON, refused or without a token by the route faults.
class IdentityProviderArea : public Area {
public:
    enum class Provider { microsoft, google };

    static constexpr qint64 codeLifetimeSeconds = 60;
    static constexpr qint64 tokenLifetimeSeconds = 3600;

    IdentityProviderArea(Database &database, QByteArray secret);

    // Where the provider is served ("https://localhost:PORT"), set by the server once it listens. The
    // tokens' issuer is made from it, never from what a request's Host header says.
    void setOrigin(const QString &origin) { m_origin = origin; }
    const QString &origin() const { return m_origin; }

    QString name() const override { return QStringLiteral("identity"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;

    // Who a sign-in route's tokens name: the e-mail of a verified identity, or why there is none.
    struct SignInIdentity {
        QString email;
        QString problem;
        bool isValid() const { return problem.isEmpty(); }
    };
    // The Google identity token.
    SignInIdentity checkGoogleSignIn(const QByteArray &idToken) const;
    // The Microsoft identity token and access token: both valid, both of the same subject.
    SignInIdentity checkMicrosoftSignIn(const QByteArray &accessToken, const QByteArray &idToken) const;

    // The "iss" of the provider's tokens.
    QString issuer(Provider provider) const;
    // The scope granted when the authorisation request names none.
    static QString defaultScope(Provider provider);

private:
    struct Client {
        QString clientId;
        QString tenant;
        // The "aud" of access tokens; the client id when empty.
        QString apiAudience;
    };
    Client client(Provider provider) const;
    ServerReply authorize(Provider provider, const ServerRequest &request);
    ServerReply token(Provider provider, const ServerRequest &request);
    // LinkedIn's sign-in for certificate sharing, against the organisation's LinkedIn registration.
    ServerReply linkedInAuthorize(const ServerRequest &request);
    ServerReply linkedInToken(const ServerRequest &request);
    QJsonObject verifiedClaims(Provider provider, const QByteArray &token, const QString &audience,
                               QString *problem) const;

    Database &m_database;
    QByteArray m_secret;
    QString m_origin;
};
