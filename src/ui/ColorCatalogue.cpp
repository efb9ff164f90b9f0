#include "ui/ColorCatalogue.h"

#include <QGuiApplication>
#include <QHash>
#include <QPalette>

namespace {

using Kind = PaletteEntry::Kind;

QColor rgb(QRgb value)
{
    return QColor::fromRgb(value);
}

QColor rgba(QRgb value, double alpha)
{
    QColor color = QColor::fromRgb(value);
    color.setAlphaF(float(alpha));
    return color;
}

PaletteEntry catalogue(const char *member, QRgb light, QRgb dark)
{
    return {QString::fromLatin1(member), QString::fromLatin1(member), Kind::catalogue, rgb(light), rgb(dark)};
}

PaletteEntry catalogueAs(const char *member, const char *asset, QColor light, QColor dark)
{
    return {QString::fromLatin1(member), QString::fromLatin1(asset), Kind::catalogue, light, dark};
}

PaletteEntry fixed(const char *member, QRgb value)
{
    return {QString::fromLatin1(member), QString(), Kind::fixed, rgb(value), rgb(value)};
}

PaletteEntry appearance(const char *member, QColor light, QColor dark)
{
    return {QString::fromLatin1(member), QString(), Kind::appearance, light, dark};
}

PaletteEntry valueNamed(const char *member, QRgb value)
{
    return {QString::fromLatin1(member), QString(), Kind::valueNamed, rgb(value), rgb(value)};
}

// The brand is a teal green (the login gradient's family) with a blue secondary. Dark appearances keep
// the hue and turn the tonal scales round, so a "100" tint stays a quiet background in both styles.
QList<PaletteEntry> makeEntries()
{
    return {
        // primary
        catalogue("primary", 0x00A17F, 0x1DB894),
        catalogue("primary100", 0xE5F6F2, 0x0B2A24),
        catalogue("primary200", 0xC0EADF, 0x104036),
        catalogue("primary300", 0x8CD9C6, 0x17604F),
        catalogue("primary400", 0x4CC3A8, 0x1E8A71),
        catalogue("primary500", 0x00A17F, 0x1DB894),
        catalogue("primary600", 0x008F71, 0x4CC9A9),
        catalogue("primary700", 0x007B64, 0x7ED8C1),
        catalogue("primary800", 0x00634F, 0xA8E5D5),
        catalogue("primary900", 0x004A3B, 0xCDF1E7),
        catalogue("primary1000", 0x003128, 0xE8F9F4),
        // secondary
        catalogue("secondary", 0x0076BF, 0x3D9BE0),
        catalogue("secondary100", 0xE6F1FA, 0x0C2233),
        catalogue("secondary200", 0xC2DCF2, 0x12314A),
        catalogue("secondary300", 0x8FBEE6, 0x1A4C73),
        catalogue("secondary400", 0x4F9AD6, 0x2970A8),
        catalogue("secondary500", 0x0076BF, 0x3D9BE0),
        catalogue("secondary600", 0x0068A8, 0x6BB3E8),
        catalogue("secondary700", 0x00598F, 0x96C9EF),
        catalogue("secondary800", 0x004874, 0xBBDCF4),
        catalogue("secondary900", 0x003657, 0xD9ECF9),
        catalogue("secondary1000", 0x00233A, 0xEEF6FC),
        // neutrals
        catalogue("neutrals100", 0xE8ECF1, 0x2E323B),
        catalogue("neutrals200", 0xD5DBE3, 0x3A3F4A),
        catalogue("neutrals300", 0xB8C1CD, 0x4C525F),
        catalogue("neutrals400", 0x97A2B2, 0x646B7A),
        catalogue("neutrals500", 0x778396, 0x818898),
        catalogue("neutrals600", 0x5D687B, 0xA0A7B5),
        catalogue("neutrals700", 0x474C5D, 0xC3C8D2),
        catalogue("neutrals800", 0x363A47, 0xD9DDE4),
        catalogue("neutrals900", 0x242731, 0xE9ECF0),
        catalogue("neutrals1000", 0x14161C, 0xF5F7F9),
        // Hairline rules and quiet outlines of the top bars: lighter than the "100" step.
        catalogue("neutrals001", 0xEEF0F3, 0x33363E),
        // Text on brand fills: white in both styles.
        catalogue("neutralsBase0", 0xFFFFFF, 0xFFFFFF),
        // Body text: near black on light surfaces, near white on dark ones.
        catalogue("neutralsBase1", 0x191919, 0xF3F5F8),
        // success, warning, error
        catalogue("success", 0x1E9E63, 0x34C17F),
        catalogue("success100", 0xE6F6EE, 0x0F2A1E),
        catalogue("success200", 0xB5E3CB, 0x16452F),
        catalogue("success300", 0x62C295, 0x238055),
        catalogue("warning", 0xE59A0B, 0xF2B33D),
        catalogue("warning100", 0xFDF3E1, 0x33260B),
        catalogue("warning200", 0xF8DCA6, 0x4D3910),
        catalogue("warning300", 0xEFB64A, 0x8A6318),
        catalogue("error", 0xE43245, 0xF0606F),
        catalogue("error100", 0xFDECEE, 0x3A1418),
        catalogue("error200", 0xF6B8BF, 0x5A1E25),
        catalogue("error300", 0xEC6F7D, 0xA33542),
        // priority
        catalogue("priorityHigh", 0xE5484D, 0xF06A6E),
        catalogue("priorityHigh100", 0xFDECEC, 0x3A1617),
        catalogue("priorityHigh200", 0xF7C1C2, 0x5E2426),
        catalogue("priorityMedium", 0xD28002, 0xEBA23A),
        catalogueAs("priorityMedium100", "prioritymedium100", rgb(0xFCF1DF), rgb(0x35260D)),
        catalogue("priorityMedium200", 0xF3D29C, 0x573F15),
        catalogue("priorityLow", 0x0E886E, 0x2BB193),
        catalogue("priorityLow100", 0xE3F4EF, 0x0D2B24),
        catalogue("priorityLow200", 0xA9DCCD, 0x17483C),
        // the optional badge of a prerequisite
        catalogue("optionalColor", 0xE8F0FE, 0x1A2A44),
        catalogue("optionalFontColor", 0x3B6FD8, 0x8AB0F5),
        // surfaces and others
        catalogue("backgroundNew", 0xF3F5F8, 0x121212),
        catalogue("base0", 0xFFFFFF, 0x1E1F23),
        catalogue("base1", 0x191919, 0x000000),
        catalogueAs("base1Blur", "base1Blur", rgba(0x191919, 0.6), rgba(0x000000, 0.6)),
        catalogueAs("base0Blur", "base0Blur", rgba(0xFFFFFF, 0.85), rgba(0x1E1F23, 0.85)),
        catalogue("linkColor", 0x0481E8, 0x4DA3F0),
        // The course cards' overdue tag and the course search field.
        catalogue("lock", 0xC2410C, 0xF59E6B),
        catalogue("lockBackground", 0xFFEDD5, 0x3B2414),
        catalogue("searchBackground", 0xF1F3F6, 0x2A2C31),
        catalogueAs("shadow", "Shadow", rgba(0x000000, 0.16), rgba(0x000000, 0.5)),
        // Named by the content-unavailable pages: the title of their home button on the brand fill.
        catalogue("feedColor", 0xFFFFFF, 0xFFFFFF),
        // The fixed tab row's selected title and bar, and its other titles.
        catalogue("textSelected", 0x00A17F, 0x1DB894),
        catalogue("unselectedColor", 0x7A7F8A, 0xA3A8B2),

        // fixed
        fixed("loginStart", 0x14D0A7),
        fixed("loginEnd", 0x23B8D1),
        fixed("selfPacedStart", 0xFBA51A),
        fixed("selfPacedEnd", 0xFA7C00),
        fixed("archivedBg", 0xECF0F3),
        fixed("pathBackgroundShadow", 0xE8EDF2),
        fixed("redColor", 0xDE6C66),
        fixed("yellowColor", 0xD28002),
        fixed("greenColor", 0x0E886E),
        fixed("closeIconColor", 0x999BA3),
        fixed("color191919", 0x191919),
        // Named 373737, drawn 999999: screens rely on the lighter grey.
        fixed("color373737", 0x999999),

        // appearance-dependent
        appearance("viewBackground", rgb(0xF3F5F8), rgb(0x323232)),
        appearance("pathBackground", rgb(0xE8EDF2), rgb(0x121212)),
        appearance("testShadow", rgb(0xE8EDF2), rgb(0x322F2F)),
        appearance("tagbackground", rgb(0xE0E2E5), rgb(0x636363)),
        appearance("countbackground", rgb(0xEDF4FD), rgb(0x636363)),
        appearance("colorF3F5F8", rgb(0xF3F5F8), rgb(0x2C3139)),
        appearance("color4E5E7C", rgb(0x4E5E7C), rgb(0x999999)),
        appearance("color474C5D", rgb(0x474C5D), rgb(0x999999)),
        appearance("color687088", rgb(0x687088), rgb(0x999999)),
        appearance("color6B8297", rgb(0x6B8297), rgb(0x999999)),
        appearance("editBgColor", rgb(0xE1F8F5), rgba(0xE1F8F5, 0.15)),
        // The system grey of the desktop's default style.
        appearance("grayColor", rgb(0x8E8E93), rgb(0xFFFFFF)),
        appearance("timerColor", rgb(0x000000), rgb(0xFFFFFF)),
        appearance("attendedFg", rgb(0x000000), rgb(0xFFFFFF)),
        appearance("attendedBg", rgb(0xFFFFFF), rgb(0x000000)),

        // named by their value
        valueNamed("color0076BF", 0x0076BF),
        // Named 007B65, drawn 007B64.
        valueNamed("color007B65", 0x007B64),
        valueNamed("color00A17F", 0x00A17F),
        valueNamed("color00AE8F", 0x00AE8F),
        valueNamed("color0481E8", 0x0481E8),
        valueNamed("color1F747F", 0x1F747F),
        valueNamed("color274979", 0x274979),
        valueNamed("color495A6B", 0x495A6B),
        valueNamed("color515F75", 0x515F75),
        valueNamed("color6383AE", 0x6383AE),
        valueNamed("color75A0CF", 0x75A0CF),
        valueNamed("colorB17800", 0xB17800),
        valueNamed("colorC4D1E4", 0xC4D1E4),
        valueNamed("colorCBDAEA", 0xCBDAEA),
        valueNamed("colorD1ECF1", 0xD1ECF1),
        valueNamed("colorD6F4ED", 0xD6F4ED),
        valueNamed("colorD7E1F0", 0xD7E1F0),
        valueNamed("colorE43245", 0xE43245),
        valueNamed("colorE6F1FF", 0xE6F1FF),
        valueNamed("colorEB3A33", 0xEB3A33),
        valueNamed("colorF44336", 0xF44336),
        valueNamed("colorF5E7CA", 0xF5E7CA),
        valueNamed("colorFFEEEE", 0xFFEEEE),
        valueNamed("colorFFF4F4", 0xFFF4F4),
    };
}

// Screens read palette members on every binding evaluation: look them up by hash.
const PaletteEntry *findBy(const QString &name, bool byAsset)
{
    static const auto index = [](bool assets) {
        QHash<QString, const PaletteEntry *> byName;
        for (const PaletteEntry &entry : ColorCatalogue::entries()) {
            const QString &key = assets ? entry.asset : entry.member;
            if (!key.isEmpty())
                byName.insert(key, &entry);
        }
        return byName;
    };
    static const QHash<QString, const PaletteEntry *> members = index(false);
    static const QHash<QString, const PaletteEntry *> assets = index(true);
    return (byAsset ? assets : members).value(name);
}

QColor pick(const PaletteEntry &entry, ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? entry.dark : entry.light;
}

} // namespace

ColorCatalogue::ColorCatalogue(QObject *parent) : QObject(parent) {}

const QList<PaletteEntry> &ColorCatalogue::entries()
{
    static const QList<PaletteEntry> table = makeEntries();
    return table;
}

std::optional<QColor> ColorCatalogue::member(const QString &name, ColorScheme scheme)
{
    // The platform's accent colour of this application is its brand colour.
    if (name == QLatin1String("accent"))
        return member(QStringLiteral("primary"), scheme);
    if (const PaletteEntry *entry = findBy(name, false))
        return pick(*entry, scheme);
    return std::nullopt;
}

std::optional<QColor> ColorCatalogue::asset(const QString &assetName, ColorScheme scheme)
{
    if (const PaletteEntry *entry = findBy(assetName, true))
        return pick(*entry, scheme);
    return std::nullopt;
}

QColor ColorCatalogue::fallbackLinkColor()
{
    return rgb(0x007AFF);
}

QColor ColorCatalogue::color(const QString &name, bool dark) const
{
    return member(name, dark ? ColorScheme::dark : ColorScheme::light).value_or(QColor());
}

QColor ColorCatalogue::assetColor(const QString &assetName, bool dark) const
{
    return asset(assetName, dark ? ColorScheme::dark : ColorScheme::light).value_or(QColor());
}

QColor ColorCatalogue::linkColor(const QString &assetName, bool dark) const
{
    return asset(assetName, dark ? ColorScheme::dark : ColorScheme::light).value_or(fallbackLinkColor());
}

QStringList ColorCatalogue::memberNames() const
{
    QStringList names;
    for (const PaletteEntry &entry : entries())
        names.append(entry.member);
    names.append(QStringLiteral("accent"));
    return names;
}

bool ColorCatalogue::systemPrefersDark() const
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}
