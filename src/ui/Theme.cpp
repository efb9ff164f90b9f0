#include "ui/Theme.h"

#include "ui/ColorCatalogue.h"

Theme::Theme(QObject *parent) : QObject(parent), m_dark(ColorCatalogue().systemPrefersDark()) {}

void Theme::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    emit darkChanged();
}

QColor Theme::color(const QString &member) const
{
    return ColorCatalogue::member(member, m_dark ? ColorScheme::dark : ColorScheme::light).value_or(QColor());
}

QColor Theme::named(const QString &assetName) const
{
    return ColorCatalogue::asset(assetName, m_dark ? ColorScheme::dark : ColorScheme::light)
        .value_or(QColor());
}

QColor Theme::link(const QString &assetName) const
{
    return ColorCatalogue::asset(assetName, m_dark ? ColorScheme::dark : ColorScheme::light)
        .value_or(ColorCatalogue::fallbackLinkColor());
}
