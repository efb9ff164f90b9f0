#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>

// The head of an HTTP/1.1 request (its request line and header fields) as this system's own servers
// read it, the demo server and the app's media relay alike, and the reason phrases they answer with.
using HttpHeaderList = QList<QPair<QByteArray, QByteArray>>;

struct HttpRequestHead {
    QByteArray method;
    // Path and query exactly as on the request line: nothing decoded or normalised.
    QByteArray target;
    // "HTTP/1." and a digit or more.
    QByteArray version;
    // In the order sent, names spelt as sent, names and values without the white space around them.
    HttpHeaderList headers;
};

struct HttpHeadRead {
    enum class Outcome { complete, incomplete, malformed, tooLarge };
    Outcome outcome = Outcome::incomplete;
    // Whole only when complete.
    HttpRequestHead head;
    // The empty lines before the request line, which are allowed: the reader drops them.
    qsizetype begin = 0;
    // When complete: just past the empty line that ends the head, where a body starts.
    qsizetype end = 0;

    // The status a refused head is answered with: 400 for a malformed one, 431 for one past the
    // bound; 0 for a head that is complete or still coming.
    int refusal() const;
};

namespace HttpHead {
// Reads the head at the start of `bytes`. A head whose request line and fields (after the empty lines
// before it) run past `maxHeadBytes` is too large, whether its end has come or not.
HttpHeadRead read(QByteArrayView bytes, qsizetype maxHeadBytes);
// "Service Unavailable" for 503; "Status" for an unusual code.
QByteArray reasonPhrase(int status);
} // namespace HttpHead
