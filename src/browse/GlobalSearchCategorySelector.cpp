#include "browse/GlobalSearchCategorySelector.h"

#include "search/GlobalSearchSelector.h"

GlobalSearchCategorySelector::GlobalSearchCategorySelector(QObject *parent)
    : FeatureStripSelection(
          GlobalSearchSelector::textKeys(),
          [](const QString &raw) {
              const auto tab = GlobalSearchSelector::fromRawValue(raw);
              return tab ? GlobalSearchSelector::title(*tab) : raw;
          },
          true, parent)
{
}
