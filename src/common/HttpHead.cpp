#include "common/HttpHead.h"

namespace {

constexpr QByteArrayView lineEnd("\r\n");
constexpr QByteArrayView headEnd("\r\n\r\n");

HttpHeadRead refused(HttpHeadRead read, HttpHeadRead::Outcome outcome)
{
    read.outcome = outcome;
    read.head = {};
    read.end = 0;
    return read;
}

} // namespace

int HttpHeadRead::refusal() const
{
    switch (outcome) {
    case Outcome::malformed:
        return 400;
    case Outcome::tooLarge:
        return 431;
    case Outcome::complete:
    case Outcome::incomplete:
        break;
    }
    return 0;
}

HttpHeadRead HttpHead::read(QByteArrayView bytes, qsizetype maxHeadBytes)
{
    HttpHeadRead read;
    while (bytes.sliced(read.begin).startsWith(lineEnd))
        read.begin += lineEnd.size();
    const QByteArrayView rest = bytes.sliced(read.begin);
    const qsizetype headSize = rest.indexOf(headEnd);
    if (headSize > maxHeadBytes || (headSize < 0 && rest.size() > maxHeadBytes))
        return refused(read, HttpHeadRead::Outcome::tooLarge);
    if (headSize < 0)
        return read;

    // Lines end in CRLF; a bare LF ends one too.
    QList<QByteArray> lines = rest.first(headSize).toByteArray().split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    // Exactly three parts, one space apart.
    const QList<QByteArray> requestLine = lines.constFirst().split(' ');
    if (requestLine.size() != 3 || requestLine.at(0).isEmpty() || requestLine.at(1).isEmpty() ||
        !requestLine.at(2).startsWith("HTTP/1."))
        return refused(read, HttpHeadRead::Outcome::malformed);
    HttpRequestHead &head = read.head;
    head.method = requestLine.at(0);
    head.target = requestLine.at(1);
    head.version = requestLine.at(2);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &field = lines.at(i);
        const qsizetype colon = field.indexOf(':');
        if (colon <= 0)
            return refused(read, HttpHeadRead::Outcome::malformed);
        head.headers.append({field.left(colon).trimmed(), field.mid(colon + 1).trimmed()});
    }
    read.outcome = HttpHeadRead::Outcome::complete;
    read.end = read.begin + headSize + headEnd.size();
    return read;
}

QByteArray HttpHead::reasonPhrase(int status)
{
    switch (status) {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 202:
        return "Accepted";
    case 204:
        return "No Content";
    case 205:
        return "Reset Content";
    case 206:
        return "Partial Content";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 402:
        return "Payment Required";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 409:
        return "Conflict";
    case 410:
        return "Gone";
    case 413:
        return "Payload Too Large";
    case 415:
        return "Unsupported Media Type";
    case 416:
        return "Range Not Satisfiable";
    case 422:
        return "Unprocessable Entity";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    default:
        return "Status";
    }
}
