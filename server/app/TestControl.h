#pragma once

#include "server/kit/Exchange.h"

#include <functional>

class DemoHttpServer;
class Sessions;

// The endpoints tests use to steer the server, under "/__test/" and only with --test-control:
//
//   GET    /__test/health             the server answers
//   GET    /__test/faults             the faults in force
//   POST   /__test/faults             add a fault (a JSON object, see Fault::fromJson)
//   DELETE /__test/faults             clear the faults and send every held reply
//   GET    /__test/held               how many replies are held
//   GET    /__test/requests           the request log (secrets redacted); ?after=N for later ones
//   DELETE /__test/requests           clear the request log
//   GET    /__test/usage              what clients cost: the body limit and the most body bytes held
//                                     for one request, the request log's size and its limit
//   POST   /__test/expire-tokens      expire every live token, or a user's ({"email": …})
//   POST   /__test/reset              clear faults and log, rebuild the database from the seed files
//   GET    /__test/login-code?email=  the e-mail sign-in code waiting for that address
class TestControl {
public:
    using Rebuild = std::function<bool(QString *error)>;
    using LoginCode = std::function<QString(const QString &email)>;

    TestControl(DemoHttpServer &http, Sessions &sessions, Rebuild rebuild, LoginCode loginCode);

    ServerReply handle(ServerRequest &request);

private:
    DemoHttpServer &m_http;
    Sessions &m_sessions;
    Rebuild m_rebuild;
    LoginCode m_loginCode;
};
