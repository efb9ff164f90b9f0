#pragma once

#include "browse/FeatureStripSelection.h"

#include <QtQmlIntegration/qqmlintegration.h>

// The global search screen's result strip over the search's tabs (all, topics, event, course,
// learningPath, book, snippet): every tab unless the screen gives a list, narrowed as the feature
// strips are. Starts on "all".
class GlobalSearchCategorySelector : public FeatureStripSelection {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GlobalSearchCategorySelector(QObject *parent = nullptr);
};
