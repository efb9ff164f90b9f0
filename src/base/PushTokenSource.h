#pragma once

#include <QString>

// Where the device's push token comes from. The sign-in calls send it along; until a push layer
// registers with a push service the token is the empty text.
class PushTokenSource {
public:
    virtual ~PushTokenSource() = default;

    // The current token; empty when there is none.
    virtual QString currentToken() const { return QString(); }

    // The process-wide source: the one installed by setShared(), else one without a token.
    static PushTokenSource &shared();
    // Installs a source (the push layer, or a test's); nullptr goes back to the one without a token.
    // The caller keeps ownership.
    static void setShared(PushTokenSource *source);
};
