#pragma once

// What several sign-in tests put in data columns, declared once for the folder's one unit.

#include "auth/AuthViewModel.h"

#include <QMetaType>

#include <functional>

Q_DECLARE_METATYPE(std::function<void(AuthViewModel &)>)
