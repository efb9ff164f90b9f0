#include "base/LocalizationManager.h"
#include "base/TourRegistry.h"

// Gallery pages of the chip inputs and the chip rows ("components" group), in English.
void addChipControlsTourSteps(TourRegistry &registry)
{
    const auto english = [](TourScene &, std::function<void(const QString &)> ready) {
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        ready(QString());
    };
    registry.add({QStringLiteral("chip-inputs-en.png"), QStringLiteral("GalleryChipInputs"),
                  QStringLiteral("Chip inputs"), QStringLiteral("components"), english});
    registry.add({QStringLiteral("chip-rows-en.png"), QStringLiteral("GalleryChipRows"),
                  QStringLiteral("Chip rows and tag collections"), QStringLiteral("components"), english});
}
