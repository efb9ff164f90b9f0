#pragma once

#include "DemoServerProcess.h"

#include "base/Auth.h"
#include "base/User.h"

#include <QString>

// The demo learner whose team's catalogue holds the seeded instructor-led classes ("class" in their
// names, category 3, tag "classroom"): eleven of them, two pages of ten, among sixteen instructor-led
// courses in all.
namespace IltTeam {

inline QString email()
{
    return QStringLiteral("jonas.berg@fjordline.example");
}

// Signs Jonas in on the server and stores him as the signed-in user; false without a token.
inline bool signIn(DemoServerProcess &server)
{
    const QString token = server.signIn(email());
    if (token.isEmpty())
        return false;
    User jonas;
    jonas.firstName = QStringLiteral("Jonas");
    jonas.email = email();
    jonas.token = token;
    Auth::setUser(jonas);
    return true;
}

} // namespace IltTeam
