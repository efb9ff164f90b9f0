#include "filter/EventFilterViewModel.h"

#include "api/API.h"

EventFilterViewModel::EventFilterViewModel(QObject *parent) : FilterOptionsLoader(parent) {}

void EventFilterViewModel::getEventTags()
{
    loadTags(API::getEventTags());
}
