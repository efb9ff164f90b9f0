#include "ui/GalleryPages.h"

// The option sheets and the growing text field in the gallery ("components"), in English, Spanish
// and Hindi.
void addControlSheetsTourSteps(TourRegistry &registry)
{
    addGalleryPages(registry, {
                                  {"GalleryReportSheet", "report-sheet", "Report sheet"},
                                  {"GalleryReportSheetErrors", "report-sheet-errors",
                                   "Report sheet with its input messages"},
                                  {"GalleryCopyLinkSheet", "copy-link-sheet", "Item options sheet"},
                                  {"GalleryTodoMoreSheet", "todo-more-sheet", "To-do options sheet"},
                                  {"GalleryShareSheet", "share-sheet", "Share-achievement sheet"},
                                  {"GalleryGrowingTextField", "growing-text-field", "Growing text field"},
                              });
}
