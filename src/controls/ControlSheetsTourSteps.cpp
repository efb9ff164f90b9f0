#include "app/TourRegistry.h"
#include "ui/LocalizationManager.h"

// The option sheets and the growing text field in the gallery ("components"), in English, Spanish
// and Hindi.
void addControlSheetsTourSteps(TourRegistry &registry)
{
    struct Page {
        const char *component;
        const char *slug;
        const char *title;
    };
    static const Page pages[] = {
        {"GalleryReportSheet", "report-sheet", "Report sheet"},
        {"GalleryReportSheetErrors", "report-sheet-errors", "Report sheet with its input messages"},
        {"GalleryCopyLinkSheet", "copy-link-sheet", "Item options sheet"},
        {"GalleryTodoMoreSheet", "todo-more-sheet", "To-do options sheet"},
        {"GalleryShareSheet", "share-sheet", "Share-achievement sheet"},
        {"GalleryGrowingTextField", "growing-text-field", "Growing text field"},
    };
    for (const SelectedLanguage language :
         {SelectedLanguage::english, SelectedLanguage::spanish, SelectedLanguage::hindi}) {
        const QString code = SelectedLanguageType::rawValue(language);
        for (const Page &page : pages) {
            registry.add({QStringLiteral("%1-%2.png").arg(QLatin1String(page.slug), code),
                          QString::fromLatin1(page.component),
                          QStringLiteral("%1 (%2)").arg(QLatin1String(page.title), code),
                          QStringLiteral("components"),
                          [language](TourScene &, std::function<void(const QString &)> ready) {
                              LocalizationManager::shared().setLanguage(language);
                              ready(QString());
                          },
                          300});
        }
    }
}
