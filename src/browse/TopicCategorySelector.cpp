#include "browse/TopicCategorySelector.h"

#include "ui/Theme.h"

namespace {

QStringList topicTabs()
{
    QStringList raw;
    for (const TopicLandingSelector tab : allCases(TopicLandingSelector::all))
        raw.append(rawValue(tab));
    return raw;
}

} // namespace

TopicCategorySelector::TopicCategorySelector(QObject *parent)
    : FeatureStripSelection(
          topicTabs(),
          [](const QString &raw) {
              const std::optional<TopicLandingSelector> tab = topicLandingSelectorFromRaw(raw);
              return tab ? title(*tab) : raw;
          },
          true, parent),
      m_bgColor(Theme().viewBackground())
{
}

TopicLandingSelector TopicCategorySelector::selected() const
{
    return topicLandingSelectorFromRaw(selectedCategory()).value_or(TopicLandingSelector::all);
}

void TopicCategorySelector::setSelected(TopicLandingSelector tab)
{
    setSelectedCategory(rawValue(tab));
}

void TopicCategorySelector::setBgColor(const QColor &color)
{
    if (m_bgColor == color)
        return;
    m_bgColor = color;
    emit bgColorChanged();
}
