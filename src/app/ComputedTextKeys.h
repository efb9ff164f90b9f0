#pragma once

#include <QStringList>

// The text keys that code makes rather than writes out (a field's raw value used as its title's key,
// the profile tabs' raw values, the content-unavailable pages' table), gathered from the code that
// makes them. Keys written out in the code are marked where they stand (qsTrId, qtTrId, localized,
// QT_TRID_NOOP); together the two are every key the interface can look up.
namespace ComputedTextKeys {
QStringList all();
} // namespace ComputedTextKeys
