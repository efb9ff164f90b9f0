#include "shell/ShellRoutes.h"

ScreenOpen ShellRoutes::openLanding(QObject *linkNavigation, QObject *hostState, QObject *courseViewModel,
                                    QObject *mainViewModel)
{
    return {ScreenKind::linkLanding,
            {{LandingName::link, QVariant::fromValue(linkNavigation)},
             {LandingName::hostState, QVariant::fromValue(hostState)},
             {LandingName::course, QVariant::fromValue(courseViewModel)},
             {LandingName::main, QVariant::fromValue(mainViewModel)}}};
}
