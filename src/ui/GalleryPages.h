#pragma once

#include "base/TourRegistry.h"

#include <initializer_list>

// One page of the component gallery; its picture is "<slug>-<language code>.png".
struct GalleryPage {
    const char *component;
    const char *slug;
    const char *title;
};

// Adds every page in English, Spanish and Hindi ("components" group), all pages of one language
// before the next, so that the language changes only twice.
void addGalleryPages(TourRegistry &registry, std::initializer_list<GalleryPage> pages);
