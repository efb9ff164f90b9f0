#include "ui/LoadingAnimations.h"

namespace LoadingAnimations {

namespace {

int option(int progress)
{
    if (progress <= 33)
        return 1;
    if (progress <= 66)
        return 2;
    return 3;
}

} // namespace

QString loading()
{
    return QStringLiteral("Loading2");
}

QString courseStart()
{
    return QStringLiteral("Course Start");
}

QString courseComplete()
{
    return QStringLiteral("Dart_Course Complete");
}

QString unitComplete(int progress)
{
    return QStringLiteral("Dart_unit_Op%1").arg(option(progress));
}

QString contentComplete(int progress)
{
    return QStringLiteral("Dart_Subunit_Op%1").arg(option(progress));
}

} // namespace LoadingAnimations
