#pragma once

#include <QList>

// The text keys of the interface. The catalogues in i18n/ hold a translation of each of them in every
// language; screens look them up with qsTrId, C++ with localized().
namespace LocalizationKeys {
const QList<const char *> &all();
} // namespace LocalizationKeys
