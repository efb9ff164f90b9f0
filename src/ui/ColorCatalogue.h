#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

enum class ColorScheme { light, dark };

// One colour of the palette: the member screens use, the catalogue asset it is kept under (empty for the
// colours given by value) and its light and dark appearances.
struct PaletteEntry {
    enum class Kind {
        catalogue,  // the design system's named colours, one appearance per interface style
        fixed,      // the same in every style
        appearance, // picks a value by the interface style
        valueNamed, // named after its value; one value in every style
    };
    QString member;
    QString asset;
    Kind kind;
    QColor light;
    QColor dark;
};

// The application's colour catalogue: every palette member with its value in both interface styles. The
// Theme singleton exposes the members as properties; this is where the values live.
class ColorCatalogue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ColorCatalogue(QObject *parent = nullptr);

    static const QList<PaletteEntry> &entries();
    // By member name ("priorityMedium100").
    static std::optional<QColor> member(const QString &name, ColorScheme scheme);
    // By catalogue asset name, matched exactly ("prioritymedium100", "Shadow").
    static std::optional<QColor> asset(const QString &assetName, ColorScheme scheme);
    // The colour links take when a label names a colour the catalogue lacks.
    static QColor fallbackLinkColor();

    // An invalid colour when the member is unknown.
    Q_INVOKABLE QColor color(const QString &member, bool dark) const;
    // An invalid colour when the catalogue has no such asset.
    Q_INVOKABLE QColor assetColor(const QString &assetName, bool dark) const;
    // The named asset colour, or the fallback blue.
    Q_INVOKABLE QColor linkColor(const QString &assetName, bool dark) const;
    Q_INVOKABLE QStringList memberNames() const;
    // Qt 6.4 has no colour-scheme hint: a dark window colour in the desktop's palette means dark.
    Q_INVOKABLE bool systemPrefersDark() const;
};
