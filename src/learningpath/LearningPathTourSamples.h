#pragma once

#include "learningpath/LearningPathData.h"

#include <QStringList>

// The learning path the tour's path pages show (the demo server's starter path), for every area whose
// steps show a path page.
namespace LearningPathTourSamples {

// The starter path as a learner sees it in the state asked for.
LearningPathData samplePath(bool available, bool completed, bool enrolled);
// The path's texts that its pages show as they come.
QStringList pathNames();

} // namespace LearningPathTourSamples
