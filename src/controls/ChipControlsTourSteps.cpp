#include "ui/GalleryPages.h"

// Gallery pages of the chip inputs and the chip rows ("components" group), in English, Spanish and
// Hindi.
void addChipControlsTourSteps(TourRegistry &registry)
{
    addGalleryPages(registry, {
                                  {"GalleryChipInputs", "chip-inputs", "Chip inputs"},
                                  {"GalleryChipRows", "chip-rows", "Chip rows and tag collections"},
                              });
}
