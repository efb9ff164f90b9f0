#include "browse/MyCourseCategorySelector.h"

MyCourseCategorySelector::MyCourseCategorySelector(QStringList everyCase,
                                                   std::function<QString(const QString &)> title,
                                                   QObject *parent)
    : FeatureStripSelection(std::move(everyCase), std::move(title), false, parent)
{
}
