#include "ui/GalleryPages.h"

#include "base/LocalizationManager.h"

void addGalleryPages(TourRegistry &registry, std::initializer_list<GalleryPage> pages)
{
    for (const SelectedLanguage language :
         {SelectedLanguage::english, SelectedLanguage::spanish, SelectedLanguage::hindi}) {
        const QString code = SelectedLanguageType::rawValue(language);
        for (const GalleryPage &page : pages) {
            registry.add({QStringLiteral("%1-%2.png").arg(QLatin1String(page.slug), code),
                          QString::fromLatin1(page.component),
                          QStringLiteral("%1 (%2)").arg(QLatin1String(page.title), code),
                          QStringLiteral("components"),
                          [language](TourScene &, std::function<void(const QString &)> ready) {
                              // The page is built after this, so it looks its texts up in this language.
                              LocalizationManager::shared().setLanguage(language);
                              ready(QString());
                          }});
        }
    }
}
