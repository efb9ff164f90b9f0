#pragma once

#include "ui/ViewState.h"

#include <QMetaType>

// The screen state's case as a column of the tests' data tables.
Q_DECLARE_METATYPE(ViewStateCase::Case)
