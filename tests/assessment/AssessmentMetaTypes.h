#pragma once

// What several assessment tests put in data columns, declared once for the folder's one unit.

#include "course/TestRecords.h"

#include <QMetaType>

#include <optional>

Q_DECLARE_METATYPE(std::optional<TestType>)
