#include "ui/GalleryPages.h"

// Gallery pages of the filter sheets' pickers ("components" group), in English, Spanish and Hindi.
void addFilterTourSteps(TourRegistry &registry)
{
    addGalleryPages(registry,
                    {
                        {"GalleryFilterChecklist", "filter-checklist", "Filter checklist"},
                        {"GalleryFilterChips", "filter-chips", "Filter tag chips"},
                        {"GalleryFilterManyChips", "filter-chips-forty", "Forty chips and the filter field"},
                    });
}
