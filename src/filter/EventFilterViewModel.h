#pragma once

#include "filter/FilterOptionsLoader.h"

// The option loader of the event filter sheet: the event tags.
class EventFilterViewModel : public FilterOptionsLoader {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit EventFilterViewModel(QObject *parent = nullptr);

    Q_INVOKABLE void getEventTags();
};
