#pragma once

#include "auth/AuthViewModel.h"

#include <QtQml/qqml.h>

// The sign-in view model, for the signed-out screens to name as a property type. The root makes it;
// screens never do.
struct AuthViewModelForeign {
    Q_GADGET
    QML_FOREIGN(AuthViewModel)
    QML_NAMED_ELEMENT(AuthViewModel)
    QML_UNCREATABLE("The root makes the sign-in view model")
};
