#include "course/CoursePages.h"

#include "shell/ScreenRegistry.h"

#include <QUrl>

void CoursePages::registerEntry(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::selfPacedMain,
                          QUrl(QStringLiteral("qrc:/Velmora/SelfPacedMainView.qml")),
                          {QStringLiteral("selfPacedCourse")});
}
