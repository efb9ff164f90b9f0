#include "ui/GalleryPages.h"

// The UI-kit gallery: every component of the kit on a handful of pages, each page in English, Spanish
// and Hindi ("components" group of the tour registry; `velmora --gallery DIR`).
void addUiTourSteps(TourRegistry &registry)
{
    addGalleryPages(
        registry, {
                      {"GalleryPalette", "palette", "Colour palette"},
                      {"GalleryTypeAndShapes", "type-and-shapes", "Type scale, shapes and pictures"},
                      {"GalleryButtons", "buttons", "Button styles and shared buttons"},
                      {"GalleryActionButtons", "action-buttons", "Action buttons"},
                      {"GalleryErrorViews", "error-views", "Error and empty-state screens"},
                      {"GalleryContentPages1", "content-pages-1", "Content-unavailable pages 1"},
                      {"GalleryContentPages2", "content-pages-2", "Content-unavailable pages 2"},
                      {"GalleryContentPages3", "content-pages-3", "Content-unavailable pages 3"},
                      {"GalleryContentPages4", "content-pages-4", "Content-unavailable pages 4"},
                      {"GalleryLanguage", "language", "Language screens"},
                      {"GalleryRichText", "rich-text", "Rich-text labels"},
                      {"GalleryImagesAndTags", "images-and-tags", "Remote images and tag layouts"},
                      {"GalleryAnimations", "animations", "Loading and celebration animations"},
                      {"GalleryViewHelpers", "view-helpers", "View helpers and the refreshable scroll view"},
                  });
}
