#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The weights of the two type families, with the raw values screens and styles name them by.
enum class LatoFontWeight { light, medium, regular, semibold, bold, italic };
enum class PoppinsFontWeight { light, medium, regular, semiBold, bold };

QString rawValue(LatoFontWeight weight);
QString rawValue(PoppinsFontWeight weight);
// Exact, case included; anything else is no weight.
std::optional<LatoFontWeight> latoFontWeight(const QString &raw);
std::optional<PoppinsFontWeight> poppinsFontWeight(const QString &raw);

// A face of an installed family: what a registered font name stands for on this desktop.
struct FontFace {
    QString family;
    int weight = QFont::Normal;
    bool italic = false;
};

// Fonts by registered name ("Lato-Semibold", "Poppins"), as the screens and the styled text ask for them.
// Lato comes from the system (fonts-lato). Poppins has no Debian package: its names resolve to the Lato
// face of the same weight, and a family named in styled text ("font-family: 'Poppins-Regular'") is drawn
// with Lato too (installFamilySubstitutes). Hindi text falls back to Lohit Devanagari, which Lato lacks.
class FontBook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FontBook(QObject *parent = nullptr);

    // "Lato" for the base weight (light), otherwise "Lato-" and the capitalised raw value.
    static QString fontName(LatoFontWeight weight);
    // "Poppins" for the base weight (bold), otherwise "Poppins-" and the capitalised raw value.
    static QString fontName(PoppinsFontWeight weight);
    // First letter of each word upper case, the others lower case ("semiBold" -> "Semibold").
    static QString capitalized(const QString &text);

    // The face a name stands for; none for a name no font of the application registers. Names are
    // matched without regard to case, since screens spell some of them in lower case ("Lato-regular").
    static std::optional<FontFace> face(const QString &fontName);
    // The font of that name and size in points (one point is one logical pixel); the system font of
    // that size when no font has the name.
    static QFont font(const QString &fontName, qreal size);
    static QFont lato(LatoFontWeight weight, qreal size);
    static QFont poppins(PoppinsFontWeight weight, qreal size);
    // The font of a platform text style (caption, body …) at a size. The desktop has no text-style
    // fonts of its own, and its system font is not the app's: the app's regular face, Lato Regular.
    static QFont textStyleFont(qreal size);
    // The family tried for glyphs that Lato does not have (Devanagari).
    static QString fallbackFamily();
    // Every family name of the application that no installed font carries (each Poppins name) stands
    // for Lato wherever a font is looked up by family, rich text included. Runs once when the
    // application object is made; calling it again changes nothing.
    static void installFamilySubstitutes();
    // The family names installFamilySubstitutes maps to Lato.
    static QStringList substitutedFamilies();

    // By raw weight ("semibold"); the system font when the weight is unknown.
    Q_INVOKABLE QFont lato(const QString &weight, qreal size) const;
    Q_INVOKABLE QFont poppins(const QString &weight, qreal size) const;
    Q_INVOKABLE QFont named(const QString &fontName, qreal size) const;
    // The desktop's own font at that size.
    Q_INVOKABLE QFont system(qreal size, bool bold) const;
    Q_INVOKABLE QString latoName(const QString &weight) const;
    Q_INVOKABLE QString poppinsName(const QString &weight) const;
};
