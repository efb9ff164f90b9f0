#pragma once

#include "browse/FeatureStripSelection.h"
#include "topic/TopicLandingSelector.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// The topic page's tab strip: one tab per topic tab, in their order (narrowed as the feature strips
// are), each with its title; the selected tab is the page's. A tap or Left and Right select; titles
// follow the language.
class TopicCategorySelector : public FeatureStripSelection {
    Q_OBJECT
    QML_ELEMENT

    // The strip's background: the kit's background colour unless the page gives another.
    Q_PROPERTY(QColor bgColor READ bgColor WRITE setBgColor NOTIFY bgColorChanged)

public:
    explicit TopicCategorySelector(QObject *parent = nullptr);

    TopicLandingSelector selected() const;
    void setSelected(TopicLandingSelector tab);
    QColor bgColor() const { return m_bgColor; }
    void setBgColor(const QColor &color);

    Q_INVOKABLE void retranslate() { reload(); }

signals:
    void bgColorChanged();

private:
    QColor m_bgColor;
};
