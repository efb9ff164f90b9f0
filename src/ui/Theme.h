#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// The colour palette of the screens (QtQuick already has a type named Palette). Screens take every
// colour from here, never by value; each member follows the interface style in `dark`. The values live
// in ColorCatalogue.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Follows the desktop at start; the settings and the tests set it.
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(QColor clear READ clear CONSTANT)
    Q_PROPERTY(QColor accent READ accent NOTIFY darkChanged)
    Q_PROPERTY(QColor primary READ primary NOTIFY darkChanged)
    Q_PROPERTY(QColor primary100 READ primary100 NOTIFY darkChanged)
    Q_PROPERTY(QColor primary200 READ primary200 NOTIFY darkChanged)
    Q_PROPERTY(QColor primary300 READ primary300 NOTIFY darkChanged)
    Q_PROPERTY(QColor primary400 READ primary400 NOTIFY darkChanged)
    Q_PROPERTY(QColor primary500 READ primary500 NOTIFY darkChanged)
    Q_PROPERTY(QColor primary600 READ primary600 NOTIFY darkChanged)
    Q_PROPERTY(QColor primary700 READ primary700 NOTIFY darkChanged)
    Q_PROPERTY(QColor primary800 READ primary800 NOTIFY darkChanged)
    Q_PROPERTY(QColor primary900 READ primary900 NOTIFY darkChanged)
    Q_PROPERTY(QColor primary1000 READ primary1000 NOTIFY darkChanged)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY darkChanged)
    Q_PROPERTY(QColor secondary100 READ secondary100 NOTIFY darkChanged)
    Q_PROPERTY(QColor secondary200 READ secondary200 NOTIFY darkChanged)
    Q_PROPERTY(QColor secondary300 READ secondary300 NOTIFY darkChanged)
    Q_PROPERTY(QColor secondary400 READ secondary400 NOTIFY darkChanged)
    Q_PROPERTY(QColor secondary500 READ secondary500 NOTIFY darkChanged)
    Q_PROPERTY(QColor secondary600 READ secondary600 NOTIFY darkChanged)
    Q_PROPERTY(QColor secondary700 READ secondary700 NOTIFY darkChanged)
    Q_PROPERTY(QColor secondary800 READ secondary800 NOTIFY darkChanged)
    Q_PROPERTY(QColor secondary900 READ secondary900 NOTIFY darkChanged)
    Q_PROPERTY(QColor secondary1000 READ secondary1000 NOTIFY darkChanged)
    Q_PROPERTY(QColor neutrals100 READ neutrals100 NOTIFY darkChanged)
    Q_PROPERTY(QColor neutrals200 READ neutrals200 NOTIFY darkChanged)
    Q_PROPERTY(QColor neutrals300 READ neutrals300 NOTIFY darkChanged)
    Q_PROPERTY(QColor neutrals400 READ neutrals400 NOTIFY darkChanged)
    Q_PROPERTY(QColor neutrals500 READ neutrals500 NOTIFY darkChanged)
    Q_PROPERTY(QColor neutrals600 READ neutrals600 NOTIFY darkChanged)
    Q_PROPERTY(QColor neutrals700 READ neutrals700 NOTIFY darkChanged)
    Q_PROPERTY(QColor neutrals800 READ neutrals800 NOTIFY darkChanged)
    Q_PROPERTY(QColor neutrals900 READ neutrals900 NOTIFY darkChanged)
    Q_PROPERTY(QColor neutrals1000 READ neutrals1000 NOTIFY darkChanged)
    Q_PROPERTY(QColor neutrals001 READ neutrals001 NOTIFY darkChanged)
    Q_PROPERTY(QColor neutralsBase0 READ neutralsBase0 NOTIFY darkChanged)
    Q_PROPERTY(QColor neutralsBase1 READ neutralsBase1 NOTIFY darkChanged)
    // The leaderboard's ranks 1, 2 and 3: gold, silver and bronze.
    Q_PROPERTY(QColor leaderFirstRank READ leaderFirstRank NOTIFY darkChanged)
    Q_PROPERTY(QColor leaderSecondRank READ leaderSecondRank NOTIFY darkChanged)
    Q_PROPERTY(QColor leaderThirdRank READ leaderThirdRank NOTIFY darkChanged)
    Q_PROPERTY(QColor success READ success NOTIFY darkChanged)
    Q_PROPERTY(QColor success100 READ success100 NOTIFY darkChanged)
    Q_PROPERTY(QColor success200 READ success200 NOTIFY darkChanged)
    Q_PROPERTY(QColor success300 READ success300 NOTIFY darkChanged)
    Q_PROPERTY(QColor warning READ warning NOTIFY darkChanged)
    Q_PROPERTY(QColor warning100 READ warning100 NOTIFY darkChanged)
    Q_PROPERTY(QColor warning200 READ warning200 NOTIFY darkChanged)
    Q_PROPERTY(QColor warning300 READ warning300 NOTIFY darkChanged)
    Q_PROPERTY(QColor error READ error NOTIFY darkChanged)
    Q_PROPERTY(QColor error100 READ error100 NOTIFY darkChanged)
    Q_PROPERTY(QColor error200 READ error200 NOTIFY darkChanged)
    Q_PROPERTY(QColor error300 READ error300 NOTIFY darkChanged)
    Q_PROPERTY(QColor priorityHigh READ priorityHigh NOTIFY darkChanged)
    Q_PROPERTY(QColor priorityHigh100 READ priorityHigh100 NOTIFY darkChanged)
    Q_PROPERTY(QColor priorityHigh200 READ priorityHigh200 NOTIFY darkChanged)
    Q_PROPERTY(QColor priorityMedium READ priorityMedium NOTIFY darkChanged)
    Q_PROPERTY(QColor priorityMedium100 READ priorityMedium100 NOTIFY darkChanged)
    Q_PROPERTY(QColor priorityMedium200 READ priorityMedium200 NOTIFY darkChanged)
    Q_PROPERTY(QColor priorityLow READ priorityLow NOTIFY darkChanged)
    Q_PROPERTY(QColor priorityLow100 READ priorityLow100 NOTIFY darkChanged)
    Q_PROPERTY(QColor priorityLow200 READ priorityLow200 NOTIFY darkChanged)
    Q_PROPERTY(QColor optionalColor READ optionalColor NOTIFY darkChanged)
    Q_PROPERTY(QColor optionalFontColor READ optionalFontColor NOTIFY darkChanged)
    Q_PROPERTY(QColor backgroundNew READ backgroundNew NOTIFY darkChanged)
    Q_PROPERTY(QColor base0 READ base0 NOTIFY darkChanged)
    Q_PROPERTY(QColor base1 READ base1 NOTIFY darkChanged)
    Q_PROPERTY(QColor base1Blur READ base1Blur NOTIFY darkChanged)
    Q_PROPERTY(QColor base0Blur READ base0Blur NOTIFY darkChanged)
    Q_PROPERTY(QColor linkColor READ linkColor NOTIFY darkChanged)
    Q_PROPERTY(QColor lock READ lock NOTIFY darkChanged)
    Q_PROPERTY(QColor lockBackground READ lockBackground NOTIFY darkChanged)
    Q_PROPERTY(QColor searchBackground READ searchBackground NOTIFY darkChanged)
    Q_PROPERTY(QColor shadow READ shadow NOTIFY darkChanged)
    Q_PROPERTY(QColor feedColor READ feedColor NOTIFY darkChanged)
    Q_PROPERTY(QColor textSelected READ textSelected NOTIFY darkChanged)
    Q_PROPERTY(QColor unselectedColor READ unselectedColor NOTIFY darkChanged)
    Q_PROPERTY(QColor loginStart READ loginStart NOTIFY darkChanged)
    Q_PROPERTY(QColor loginEnd READ loginEnd NOTIFY darkChanged)
    Q_PROPERTY(QColor selfPacedStart READ selfPacedStart NOTIFY darkChanged)
    Q_PROPERTY(QColor selfPacedEnd READ selfPacedEnd NOTIFY darkChanged)
    Q_PROPERTY(QColor archivedBg READ archivedBg NOTIFY darkChanged)
    Q_PROPERTY(QColor pathBackgroundShadow READ pathBackgroundShadow NOTIFY darkChanged)
    Q_PROPERTY(QColor redColor READ redColor NOTIFY darkChanged)
    Q_PROPERTY(QColor yellowColor READ yellowColor NOTIFY darkChanged)
    Q_PROPERTY(QColor greenColor READ greenColor NOTIFY darkChanged)
    Q_PROPERTY(QColor closeIconColor READ closeIconColor NOTIFY darkChanged)
    Q_PROPERTY(QColor color191919 READ color191919 NOTIFY darkChanged)
    Q_PROPERTY(QColor color373737 READ color373737 NOTIFY darkChanged)
    Q_PROPERTY(QColor viewBackground READ viewBackground NOTIFY darkChanged)
    Q_PROPERTY(QColor pathBackground READ pathBackground NOTIFY darkChanged)
    Q_PROPERTY(QColor testShadow READ testShadow NOTIFY darkChanged)
    Q_PROPERTY(QColor tagbackground READ tagbackground NOTIFY darkChanged)
    Q_PROPERTY(QColor countbackground READ countbackground NOTIFY darkChanged)
    Q_PROPERTY(QColor colorF3F5F8 READ colorF3F5F8 NOTIFY darkChanged)
    Q_PROPERTY(QColor color4E5E7C READ color4E5E7C NOTIFY darkChanged)
    Q_PROPERTY(QColor color474C5D READ color474C5D NOTIFY darkChanged)
    Q_PROPERTY(QColor color687088 READ color687088 NOTIFY darkChanged)
    Q_PROPERTY(QColor color6B8297 READ color6B8297 NOTIFY darkChanged)
    Q_PROPERTY(QColor editBgColor READ editBgColor NOTIFY darkChanged)
    Q_PROPERTY(QColor grayColor READ grayColor NOTIFY darkChanged)
    Q_PROPERTY(QColor timerColor READ timerColor NOTIFY darkChanged)
    Q_PROPERTY(QColor attendedFg READ attendedFg NOTIFY darkChanged)
    Q_PROPERTY(QColor attendedBg READ attendedBg NOTIFY darkChanged)
    Q_PROPERTY(QColor color0076BF READ color0076BF NOTIFY darkChanged)
    Q_PROPERTY(QColor color007B65 READ color007B65 NOTIFY darkChanged)
    Q_PROPERTY(QColor color00A17F READ color00A17F NOTIFY darkChanged)
    Q_PROPERTY(QColor color00AE8F READ color00AE8F NOTIFY darkChanged)
    Q_PROPERTY(QColor color0481E8 READ color0481E8 NOTIFY darkChanged)
    Q_PROPERTY(QColor color1F747F READ color1F747F NOTIFY darkChanged)
    Q_PROPERTY(QColor color274979 READ color274979 NOTIFY darkChanged)
    Q_PROPERTY(QColor color495A6B READ color495A6B NOTIFY darkChanged)
    Q_PROPERTY(QColor color515F75 READ color515F75 NOTIFY darkChanged)
    Q_PROPERTY(QColor color6383AE READ color6383AE NOTIFY darkChanged)
    Q_PROPERTY(QColor color75A0CF READ color75A0CF NOTIFY darkChanged)
    Q_PROPERTY(QColor colorB17800 READ colorB17800 NOTIFY darkChanged)
    Q_PROPERTY(QColor colorC4D1E4 READ colorC4D1E4 NOTIFY darkChanged)
    Q_PROPERTY(QColor colorCBDAEA READ colorCBDAEA NOTIFY darkChanged)
    Q_PROPERTY(QColor colorD1ECF1 READ colorD1ECF1 NOTIFY darkChanged)
    Q_PROPERTY(QColor colorD6F4ED READ colorD6F4ED NOTIFY darkChanged)
    Q_PROPERTY(QColor colorD7E1F0 READ colorD7E1F0 NOTIFY darkChanged)
    Q_PROPERTY(QColor colorE43245 READ colorE43245 NOTIFY darkChanged)
    Q_PROPERTY(QColor colorE6F1FF READ colorE6F1FF NOTIFY darkChanged)
    Q_PROPERTY(QColor colorEB3A33 READ colorEB3A33 NOTIFY darkChanged)
    Q_PROPERTY(QColor colorF44336 READ colorF44336 NOTIFY darkChanged)
    Q_PROPERTY(QColor colorF5E7CA READ colorF5E7CA NOTIFY darkChanged)
    Q_PROPERTY(QColor colorFFEEEE READ colorFFEEEE NOTIFY darkChanged)
    Q_PROPERTY(QColor colorFFF4F4 READ colorFFF4F4 NOTIFY darkChanged)

public:
    explicit Theme(QObject *parent = nullptr);

    bool dark() const { return m_dark; }
    void setDark(bool dark);

    // A member by name; an invalid colour when there is none.
    QColor color(const QString &member) const;
    // A colour by its catalogue asset name; an invalid colour when the catalogue has none.
    Q_INVOKABLE QColor named(const QString &assetName) const;
    // The link colour a rich-text label is given by name: the platform blue when the name is unknown.
    Q_INVOKABLE QColor link(const QString &assetName) const;

    QColor clear() const { return Qt::transparent; }
    QColor accent() const { return color(QStringLiteral("accent")); }
    QColor primary() const { return color(QStringLiteral("primary")); }
    QColor primary100() const { return color(QStringLiteral("primary100")); }
    QColor primary200() const { return color(QStringLiteral("primary200")); }
    QColor primary300() const { return color(QStringLiteral("primary300")); }
    QColor primary400() const { return color(QStringLiteral("primary400")); }
    QColor primary500() const { return color(QStringLiteral("primary500")); }
    QColor primary600() const { return color(QStringLiteral("primary600")); }
    QColor primary700() const { return color(QStringLiteral("primary700")); }
    QColor primary800() const { return color(QStringLiteral("primary800")); }
    QColor primary900() const { return color(QStringLiteral("primary900")); }
    QColor primary1000() const { return color(QStringLiteral("primary1000")); }
    QColor secondary() const { return color(QStringLiteral("secondary")); }
    QColor secondary100() const { return color(QStringLiteral("secondary100")); }
    QColor secondary200() const { return color(QStringLiteral("secondary200")); }
    QColor secondary300() const { return color(QStringLiteral("secondary300")); }
    QColor secondary400() const { return color(QStringLiteral("secondary400")); }
    QColor secondary500() const { return color(QStringLiteral("secondary500")); }
    QColor secondary600() const { return color(QStringLiteral("secondary600")); }
    QColor secondary700() const { return color(QStringLiteral("secondary700")); }
    QColor secondary800() const { return color(QStringLiteral("secondary800")); }
    QColor secondary900() const { return color(QStringLiteral("secondary900")); }
    QColor secondary1000() const { return color(QStringLiteral("secondary1000")); }
    QColor neutrals100() const { return color(QStringLiteral("neutrals100")); }
    QColor neutrals200() const { return color(QStringLiteral("neutrals200")); }
    QColor neutrals300() const { return color(QStringLiteral("neutrals300")); }
    QColor neutrals400() const { return color(QStringLiteral("neutrals400")); }
    QColor neutrals500() const { return color(QStringLiteral("neutrals500")); }
    QColor neutrals600() const { return color(QStringLiteral("neutrals600")); }
    QColor neutrals700() const { return color(QStringLiteral("neutrals700")); }
    QColor neutrals800() const { return color(QStringLiteral("neutrals800")); }
    QColor neutrals900() const { return color(QStringLiteral("neutrals900")); }
    QColor neutrals1000() const { return color(QStringLiteral("neutrals1000")); }
    QColor neutrals001() const { return color(QStringLiteral("neutrals001")); }
    QColor neutralsBase0() const { return color(QStringLiteral("neutralsBase0")); }
    QColor neutralsBase1() const { return color(QStringLiteral("neutralsBase1")); }
    QColor leaderFirstRank() const { return color(QStringLiteral("leaderFirstRank")); }
    QColor leaderSecondRank() const { return color(QStringLiteral("leaderSecondRank")); }
    QColor leaderThirdRank() const { return color(QStringLiteral("leaderThirdRank")); }
    QColor success() const { return color(QStringLiteral("success")); }
    QColor success100() const { return color(QStringLiteral("success100")); }
    QColor success200() const { return color(QStringLiteral("success200")); }
    QColor success300() const { return color(QStringLiteral("success300")); }
    QColor warning() const { return color(QStringLiteral("warning")); }
    QColor warning100() const { return color(QStringLiteral("warning100")); }
    QColor warning200() const { return color(QStringLiteral("warning200")); }
    QColor warning300() const { return color(QStringLiteral("warning300")); }
    QColor error() const { return color(QStringLiteral("error")); }
    QColor error100() const { return color(QStringLiteral("error100")); }
    QColor error200() const { return color(QStringLiteral("error200")); }
    QColor error300() const { return color(QStringLiteral("error300")); }
    QColor priorityHigh() const { return color(QStringLiteral("priorityHigh")); }
    QColor priorityHigh100() const { return color(QStringLiteral("priorityHigh100")); }
    QColor priorityHigh200() const { return color(QStringLiteral("priorityHigh200")); }
    QColor priorityMedium() const { return color(QStringLiteral("priorityMedium")); }
    QColor priorityMedium100() const { return color(QStringLiteral("priorityMedium100")); }
    QColor priorityMedium200() const { return color(QStringLiteral("priorityMedium200")); }
    QColor priorityLow() const { return color(QStringLiteral("priorityLow")); }
    QColor priorityLow100() const { return color(QStringLiteral("priorityLow100")); }
    QColor priorityLow200() const { return color(QStringLiteral("priorityLow200")); }
    QColor optionalColor() const { return color(QStringLiteral("optionalColor")); }
    QColor optionalFontColor() const { return color(QStringLiteral("optionalFontColor")); }
    QColor backgroundNew() const { return color(QStringLiteral("backgroundNew")); }
    QColor base0() const { return color(QStringLiteral("base0")); }
    QColor base1() const { return color(QStringLiteral("base1")); }
    QColor base1Blur() const { return color(QStringLiteral("base1Blur")); }
    QColor base0Blur() const { return color(QStringLiteral("base0Blur")); }
    QColor linkColor() const { return color(QStringLiteral("linkColor")); }
    QColor lock() const { return color(QStringLiteral("lock")); }
    QColor lockBackground() const { return color(QStringLiteral("lockBackground")); }
    QColor searchBackground() const { return color(QStringLiteral("searchBackground")); }
    QColor shadow() const { return color(QStringLiteral("shadow")); }
    QColor feedColor() const { return color(QStringLiteral("feedColor")); }
    QColor textSelected() const { return color(QStringLiteral("textSelected")); }
    QColor unselectedColor() const { return color(QStringLiteral("unselectedColor")); }
    QColor loginStart() const { return color(QStringLiteral("loginStart")); }
    QColor loginEnd() const { return color(QStringLiteral("loginEnd")); }
    QColor selfPacedStart() const { return color(QStringLiteral("selfPacedStart")); }
    QColor selfPacedEnd() const { return color(QStringLiteral("selfPacedEnd")); }
    QColor archivedBg() const { return color(QStringLiteral("archivedBg")); }
    QColor pathBackgroundShadow() const { return color(QStringLiteral("pathBackgroundShadow")); }
    QColor redColor() const { return color(QStringLiteral("redColor")); }
    QColor yellowColor() const { return color(QStringLiteral("yellowColor")); }
    QColor greenColor() const { return color(QStringLiteral("greenColor")); }
    QColor closeIconColor() const { return color(QStringLiteral("closeIconColor")); }
    QColor color191919() const { return color(QStringLiteral("color191919")); }
    QColor color373737() const { return color(QStringLiteral("color373737")); }
    QColor viewBackground() const { return color(QStringLiteral("viewBackground")); }
    QColor pathBackground() const { return color(QStringLiteral("pathBackground")); }
    QColor testShadow() const { return color(QStringLiteral("testShadow")); }
    QColor tagbackground() const { return color(QStringLiteral("tagbackground")); }
    QColor countbackground() const { return color(QStringLiteral("countbackground")); }
    QColor colorF3F5F8() const { return color(QStringLiteral("colorF3F5F8")); }
    QColor color4E5E7C() const { return color(QStringLiteral("color4E5E7C")); }
    QColor color474C5D() const { return color(QStringLiteral("color474C5D")); }
    QColor color687088() const { return color(QStringLiteral("color687088")); }
    QColor color6B8297() const { return color(QStringLiteral("color6B8297")); }
    QColor editBgColor() const { return color(QStringLiteral("editBgColor")); }
    QColor grayColor() const { return color(QStringLiteral("grayColor")); }
    QColor timerColor() const { return color(QStringLiteral("timerColor")); }
    QColor attendedFg() const { return color(QStringLiteral("attendedFg")); }
    QColor attendedBg() const { return color(QStringLiteral("attendedBg")); }
    QColor color0076BF() const { return color(QStringLiteral("color0076BF")); }
    QColor color007B65() const { return color(QStringLiteral("color007B65")); }
    QColor color00A17F() const { return color(QStringLiteral("color00A17F")); }
    QColor color00AE8F() const { return color(QStringLiteral("color00AE8F")); }
    QColor color0481E8() const { return color(QStringLiteral("color0481E8")); }
    QColor color1F747F() const { return color(QStringLiteral("color1F747F")); }
    QColor color274979() const { return color(QStringLiteral("color274979")); }
    QColor color495A6B() const { return color(QStringLiteral("color495A6B")); }
    QColor color515F75() const { return color(QStringLiteral("color515F75")); }
    QColor color6383AE() const { return color(QStringLiteral("color6383AE")); }
    QColor color75A0CF() const { return color(QStringLiteral("color75A0CF")); }
    QColor colorB17800() const { return color(QStringLiteral("colorB17800")); }
    QColor colorC4D1E4() const { return color(QStringLiteral("colorC4D1E4")); }
    QColor colorCBDAEA() const { return color(QStringLiteral("colorCBDAEA")); }
    QColor colorD1ECF1() const { return color(QStringLiteral("colorD1ECF1")); }
    QColor colorD6F4ED() const { return color(QStringLiteral("colorD6F4ED")); }
    QColor colorD7E1F0() const { return color(QStringLiteral("colorD7E1F0")); }
    QColor colorE43245() const { return color(QStringLiteral("colorE43245")); }
    QColor colorE6F1FF() const { return color(QStringLiteral("colorE6F1FF")); }
    QColor colorEB3A33() const { return color(QStringLiteral("colorEB3A33")); }
    QColor colorF44336() const { return color(QStringLiteral("colorF44336")); }
    QColor colorF5E7CA() const { return color(QStringLiteral("colorF5E7CA")); }
    QColor colorFFEEEE() const { return color(QStringLiteral("colorFFEEEE")); }
    QColor colorFFF4F4() const { return color(QStringLiteral("colorFFF4F4")); }

signals:
    void darkChanged();

private:
    bool m_dark = false;
};
