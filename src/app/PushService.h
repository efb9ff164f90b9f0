#pragma once

#include <QString>

// The push-messaging client's registration token, as request bodies that identify the device carry
// it. This build has no push-messaging client: the token is whatever the push layer registered, and
// empty until then.
class PushService {
public:
    // The current token, or empty text when there is none.
    static QString currentToken();
    static void setCurrentToken(const QString &token);
};
