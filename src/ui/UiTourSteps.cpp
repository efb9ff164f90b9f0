#include "ui/GalleryPages.h"

// The UI-kit gallery: every component of the kit on a handful of pages, each page in English, Spanish
// and Hindi ("components" group of the tour registry; `velmora --gallery DIR`).
void addUiTourSteps(TourRegistry &registry)
{
    addGalleryPages(
        registry,
        {
            {"GalleryPalette", "palette", "Colour palette", 300},
            {"GalleryTypeAndShapes", "type-and-shapes", "Type scale, shapes and pictures", 300},
            {"GalleryButtons", "buttons", "Button styles and shared buttons", 300},
            {"GalleryActionButtons", "action-buttons", "Action buttons", 300},
            {"GalleryErrorViews", "error-views", "Error and empty-state screens", 300},
            {"GalleryContentPages1", "content-pages-1", "Content-unavailable pages 1", 300},
            {"GalleryContentPages2", "content-pages-2", "Content-unavailable pages 2", 300},
            {"GalleryContentPages3", "content-pages-3", "Content-unavailable pages 3", 300},
            {"GalleryContentPages4", "content-pages-4", "Content-unavailable pages 4", 300},
            {"GalleryLanguage", "language", "Language screens", 500},
            {"GalleryRichText", "rich-text", "Rich-text labels", 300},
            {"GalleryImagesAndTags", "images-and-tags", "Remote images and tag layouts", 500},
            {"GalleryAnimations", "animations", "Loading and celebration animations", 900},
            {"GalleryViewHelpers", "view-helpers", "View helpers and the refreshable scroll view", 500},
        });
}
