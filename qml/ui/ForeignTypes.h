#pragma once

#include "localisation/LocalizationViewModel.h"
#include "ui/ZvRefreshController.h"

#include <QtQml/qqml.h>

// Core types that screens create, registered here under their own names: their headers are not
// marked for QML.
struct LocalizationViewModelForeign {
    Q_GADGET
    QML_FOREIGN(LocalizationViewModel)
    QML_NAMED_ELEMENT(LocalizationViewModel)
};

struct ZvRefreshControllerForeign {
    Q_GADGET
    QML_FOREIGN(ZvRefreshController)
    QML_NAMED_ELEMENT(ZvRefreshController)
};
