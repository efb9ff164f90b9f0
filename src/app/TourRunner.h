#pragma once

#include "base/TourRegistry.h"

#include <QString>

// Takes the tour: every step's screen is set up, shown offscreen at phone size and saved as a PNG in
// the folder. Part of the app program (it needs Qt Quick); the registry is in the core library.
namespace TourRunner {
// Returns the process exit code: 0 when every step was saved and drawn something.
int run(const QList<TourStep> &steps, const QString &folder);
} // namespace TourRunner
