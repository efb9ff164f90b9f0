#pragma once

#include <QString>

// The animation files of the waiting and celebration views, by the names they are opened with.
namespace LoadingAnimations {

QString loading();        // "Loading2"
QString courseStart();    // "Course Start"
QString courseComplete(); // "Dart_Course Complete"
// The unit and content completion animations, by progress in percent: up to 33 the first, 34 to 66
// the second, from 67 the third. Values outside 0 to 100 are taken as they are.
QString unitComplete(int progress);
QString contentComplete(int progress);

} // namespace LoadingAnimations
