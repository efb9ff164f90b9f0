#pragma once

#include "server/kit/Exchange.h"

#include <QHash>
#include <QJsonValue>

#include <functional>

class AppInfoAnswer;
class DemoHttpServer;
class PageRepeat;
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
//   GET    /__test/repeat-rows        the paged routes whose pages repeat rows of the page before
//   POST   /__test/repeat-rows        {"route": name or "*", "rows": N}: each page after the first of
//                                     that route starts with the last N rows of the page before
//                                     (N = 0 switches it off for the route)
//   DELETE /__test/repeat-rows        no page repeats rows
//   GET    /__test/app-info           which answer the app-information route gives
//   POST   /__test/app-info           {"answer": name}: switch it (see AppInfoAnswer)
//   POST   /__test/reset              clear faults, log and repeated rows, rebuild the database from
//                                     the seed files, and the app-information route answers no update
//   GET    /__test/login-code?email=  the e-mail sign-in code waiting for that address
//   GET    /__test/<name>             what an area lets tests read under that name (addReader):
//                                     /__test/learning-time, the learning time posted so far
//                                     /__test/routes, the route table (name, method, pattern)
class TestControl {
public:
    using Rebuild = std::function<bool(QString *error)>;
    using LoginCode = std::function<QString(const QString &email)>;

    TestControl(DemoHttpServer &http, Sessions &sessions, PageRepeat &pageRepeat, AppInfoAnswer &appInfo,
                Rebuild rebuild, LoginCode loginCode);

    ServerReply handle(ServerRequest &request);
    // An area's records, read under "/__test/<name>".
    void addReader(const QString &name, std::function<QJsonValue()> reader);

private:
    DemoHttpServer &m_http;
    Sessions &m_sessions;
    PageRepeat &m_pageRepeat;
    AppInfoAnswer &m_appInfo;
    Rebuild m_rebuild;
    LoginCode m_loginCode;
    QHash<QString, std::function<QJsonValue()>> m_readers;
};
