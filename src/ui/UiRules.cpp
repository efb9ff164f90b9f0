#include "ui/UiRules.h"

#include "ui/LoadingAnimations.h"
#include "ui/TagLayouts.h"
#include "ui/ViewHelpers.h"

namespace {

ModalAnimationStyle styleOf(int style)
{
    switch (style) {
    case 0:
        return ModalAnimationStyle::none;
    case 2:
        return ModalAnimationStyle::fade;
    default:
        return ModalAnimationStyle::slide;
    }
}

} // namespace

UiRules::UiRules(QObject *parent) : QObject(parent) {}

QVariantList UiRules::flexibleRows(const QVariantList &measuredWidths, qreal availableWidth,
                                   qreal spacing) const
{
    QList<std::optional<qreal>> widths;
    for (const QVariant &width : measuredWidths) {
        bool isNumber = false;
        const qreal value = width.toReal(&isNumber);
        widths.append(isNumber && width.isValid() ? std::optional<qreal>(value) : std::nullopt);
    }
    return TagLayouts::toVariant(TagLayouts::flexibleRows(widths, availableWidth, spacing));
}

QVariantList UiRules::capsuleRows(const QStringList &items, qreal maxWidth) const
{
    return TagLayouts::toVariant(TagLayouts::capsuleRows(items, maxWidth));
}

QVariantMap UiRules::hiddenLayout(bool hidden, bool remove) const
{
    const HiddenLayout layout = isHidden(hidden, remove);
    return {{QStringLiteral("visible"), layout.visible}, {QStringLiteral("takesSpace"), layout.takesSpace}};
}

qreal UiRules::fullModalOffset(int style, bool isPresented, qreal height, qreal topInset,
                               qreal bottomInset) const
{
    return FullModal::offset(styleOf(style), isPresented, height, topInset, bottomInset);
}

qreal UiRules::fullModalOpacity(int style, bool isPresented) const
{
    return FullModal::opacity(styleOf(style), isPresented);
}

bool UiRules::fullModalAnimates(int style) const
{
    return FullModal::animates(styleOf(style));
}

QVariantList UiRules::gridRows(const QStringList &tags) const
{
    QVariantList rows;
    for (const QList<std::optional<QString>> &row : ::gridRows(tags)) {
        QVariantList cells;
        for (const std::optional<QString> &cell : row)
            cells.append(cell ? QVariant(*cell) : QVariant());
        rows.append(QVariant(cells));
    }
    return rows;
}

QString UiRules::unitCompleteAnimation(int progress) const
{
    return LoadingAnimations::unitComplete(progress);
}

QString UiRules::contentCompleteAnimation(int progress) const
{
    return LoadingAnimations::contentComplete(progress);
}
