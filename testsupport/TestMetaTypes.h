#pragma once

// Types that the tests put in QtTest data columns and signal spies, declared once here: the tests of
// one folder compile as one unit, where a second declaration of the same type would not compile.

#include "ui/Alerts.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

Q_DECLARE_METATYPE(ActiveAlert)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<QStringList>)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<bool>)
