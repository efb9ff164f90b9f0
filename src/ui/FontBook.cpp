#include "ui/FontBook.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>

#include <array>
#include <utility>

namespace {

constexpr std::array latoRaw = {
    std::pair{LatoFontWeight::light, "light"},     std::pair{LatoFontWeight::medium, "medium"},
    std::pair{LatoFontWeight::regular, "regular"}, std::pair{LatoFontWeight::semibold, "semibold"},
    std::pair{LatoFontWeight::bold, "bold"},       std::pair{LatoFontWeight::italic, "italic"}};
constexpr std::array poppinsRaw = {
    std::pair{PoppinsFontWeight::light, "light"}, std::pair{PoppinsFontWeight::medium, "medium"},
    std::pair{PoppinsFontWeight::regular, "regular"}, std::pair{PoppinsFontWeight::semiBold, "semiBold"},
    std::pair{PoppinsFontWeight::bold, "bold"}};

// The style part of a registered name, lower-cased, and the face it selects.
struct StyleFace {
    const char *style;
    int weight;
    bool italic;
};
constexpr std::array styleFaces = {
    StyleFace{"thin", QFont::Thin, false},
    StyleFace{"hairline", QFont::Thin, false},
    StyleFace{"light", QFont::Light, false},
    StyleFace{"regular", QFont::Normal, false},
    StyleFace{"medium", QFont::Medium, false},
    StyleFace{"semibold", QFont::DemiBold, false},
    StyleFace{"bold", QFont::Bold, false},
    StyleFace{"heavy", QFont::ExtraBold, false},
    StyleFace{"black", QFont::Black, false},
    StyleFace{"italic", QFont::Normal, true},
    StyleFace{"lightitalic", QFont::Light, true},
    StyleFace{"mediumitalic", QFont::Medium, true},
    StyleFace{"semibolditalic", QFont::DemiBold, true},
    StyleFace{"bolditalic", QFont::Bold, true},
};

const QString latoFamily = QStringLiteral("Lato");

} // namespace

QString rawValue(LatoFontWeight weight)
{
    for (const auto &[value, raw] : latoRaw) {
        if (value == weight)
            return QString::fromLatin1(raw);
    }
    return {};
}

QString rawValue(PoppinsFontWeight weight)
{
    for (const auto &[value, raw] : poppinsRaw) {
        if (value == weight)
            return QString::fromLatin1(raw);
    }
    return {};
}

std::optional<LatoFontWeight> latoFontWeight(const QString &raw)
{
    for (const auto &[value, name] : latoRaw) {
        if (raw == QLatin1String(name))
            return value;
    }
    return std::nullopt;
}

std::optional<PoppinsFontWeight> poppinsFontWeight(const QString &raw)
{
    for (const auto &[value, name] : poppinsRaw) {
        if (raw == QLatin1String(name))
            return value;
    }
    return std::nullopt;
}

FontBook::FontBook(QObject *parent) : QObject(parent) {}

QString FontBook::capitalized(const QString &text)
{
    QString result = text.toLower();
    bool wordStart = true;
    for (QChar &character : result) {
        if (character.isSpace()) {
            wordStart = true;
        } else if (wordStart) {
            character = character.toUpper();
            wordStart = false;
        }
    }
    return result;
}

QString FontBook::fontName(LatoFontWeight weight)
{
    if (weight == LatoFontWeight::light)
        return QStringLiteral("Lato");
    return QStringLiteral("Lato-") + capitalized(rawValue(weight));
}

QString FontBook::fontName(PoppinsFontWeight weight)
{
    if (weight == PoppinsFontWeight::bold)
        return QStringLiteral("Poppins");
    return QStringLiteral("Poppins-") + capitalized(rawValue(weight));
}

std::optional<FontFace> FontBook::face(const QString &fontName)
{
    const QString name = fontName.trimmed().toLower();
    const qsizetype hyphen = name.indexOf(QLatin1Char('-'));
    const QString family = hyphen < 0 ? name : name.left(hyphen);
    const QString style = hyphen < 0 ? QString() : name.mid(hyphen + 1);
    if (family != QLatin1String("lato") && family != QLatin1String("poppins"))
        return std::nullopt;
    if (style.isEmpty()) {
        // The base weight of each family goes by the family name alone.
        const bool isLato = family == QLatin1String("lato");
        return FontFace{latoFamily, isLato ? int(QFont::Light) : int(QFont::Bold), false};
    }
    for (const StyleFace &entry : styleFaces) {
        if (style == QLatin1String(entry.style))
            return FontFace{latoFamily, entry.weight, entry.italic};
    }
    return std::nullopt;
}

QString FontBook::fallbackFamily()
{
    return QStringLiteral("Lohit Devanagari");
}

QFont FontBook::textStyleFont(qreal size)
{
    return lato(LatoFontWeight::regular, size);
}

QStringList FontBook::substitutedFamilies()
{
    QStringList names;
    for (const auto &[weight, raw] : poppinsRaw)
        names.append(fontName(weight));
    return names;
}

void FontBook::installFamilySubstitutes()
{
    for (const QString &name : substitutedFamilies()) {
        if (QFont::substitutes(name).isEmpty())
            QFont::insertSubstitutions(name, {latoFamily, fallbackFamily()});
    }
}

namespace {

// Before any screen or document asks for a family.
void installFamilySubstitutesAtStart()
{
    FontBook::installFamilySubstitutes();
}
Q_COREAPP_STARTUP_FUNCTION(installFamilySubstitutesAtStart)

} // namespace

QFont FontBook::font(const QString &fontName, qreal size)
{
    QFont result;
    if (const std::optional<FontFace> known = face(fontName)) {
        result.setFamilies({known->family, fallbackFamily()});
        result.setWeight(QFont::Weight(known->weight));
        result.setItalic(known->italic);
    } else if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        result = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    }
    result.setPixelSize(qMax(1, qRound(size)));
    return result;
}

QFont FontBook::lato(LatoFontWeight weight, qreal size)
{
    return font(fontName(weight), size);
}

QFont FontBook::poppins(PoppinsFontWeight weight, qreal size)
{
    return font(fontName(weight), size);
}

QFont FontBook::lato(const QString &weight, qreal size) const
{
    if (const std::optional<LatoFontWeight> known = latoFontWeight(weight))
        return lato(*known, size);
    return font(QString(), size);
}

QFont FontBook::poppins(const QString &weight, qreal size) const
{
    if (const std::optional<PoppinsFontWeight> known = poppinsFontWeight(weight))
        return poppins(*known, size);
    return font(QString(), size);
}

QFont FontBook::named(const QString &fontName, qreal size) const
{
    return font(fontName, size);
}

QFont FontBook::system(qreal size, bool bold) const
{
    QFont result = font(QString(), size);
    result.setBold(bold);
    return result;
}

QString FontBook::latoName(const QString &weight) const
{
    const std::optional<LatoFontWeight> known = latoFontWeight(weight);
    return known ? fontName(*known) : QString();
}

QString FontBook::poppinsName(const QString &weight) const
{
    const std::optional<PoppinsFontWeight> known = poppinsFontWeight(weight);
    return known ? fontName(*known) : QString();
}
