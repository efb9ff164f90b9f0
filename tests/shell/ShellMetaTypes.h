#pragma once

// What several shell tests put in data columns, declared once for the folder's one unit.

#include "base/MainTabBarItem.h"
#include "base/User.h"
#include "shell/ScreenRegistry.h"

#include <QMetaType>

#include <optional>

Q_DECLARE_METATYPE(MainTabBarItem)
Q_DECLARE_METATYPE(std::optional<User>)
Q_DECLARE_METATYPE(ScreenArgument)
