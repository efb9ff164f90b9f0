#include "TestMain.h"
#include "ui/ColorCatalogue.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestColorCatalogue : public QObject {
    Q_OBJECT

private slots:
    void givenValues_data();
    void givenValues();
    void valueNamedMembersShowTheirName();
    void catalogueMembersHaveBothAppearances();
    void assetNamesAreMatchedExactly_data();
    void assetNamesAreMatchedExactly();
    void membersAreUnique();
};

static QColor hex(const char *value, double alpha = 1.0)
{
    QColor color(QString::fromLatin1(value));
    color.setAlphaF(float(alpha));
    return color;
}

// The colours whose values the palette is given: fixed ones and those that follow the interface style.
void TestColorCatalogue::givenValues_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QColor>("light");
    QTest::addColumn<QColor>("dark");

    const auto same = [](const char *name, const char *value) {
        QTest::newRow(name) << QString::fromLatin1(name) << hex(value) << hex(value);
    };
    same("loginStart", "#14D0A7");
    same("loginEnd", "#23B8D1");
    same("selfPacedStart", "#FBA51A");
    same("selfPacedEnd", "#FA7C00");
    same("archivedBg", "#ECF0F3");
    same("pathBackgroundShadow", "#E8EDF2");
    same("redColor", "#DE6C66");
    same("yellowColor", "#D28002");
    same("greenColor", "#0E886E");
    same("closeIconColor", "#999BA3");
    same("color191919", "#191919");
    same("color373737", "#999999");
    same("color007B65", "#007B64");

    const auto styled = [](const char *name, const char *light, const char *dark, double darkAlpha = 1.0) {
        QTest::newRow(name) << QString::fromLatin1(name) << hex(light) << hex(dark, darkAlpha);
    };
    styled("viewBackground", "#F3F5F8", "#323232");
    styled("pathBackground", "#E8EDF2", "#121212");
    styled("testShadow", "#E8EDF2", "#322F2F");
    styled("tagbackground", "#E0E2E5", "#636363");
    styled("countbackground", "#EDF4FD", "#636363");
    styled("colorF3F5F8", "#F3F5F8", "#2C3139");
    styled("color4E5E7C", "#4E5E7C", "#999999");
    styled("color474C5D", "#474C5D", "#999999");
    styled("color687088", "#687088", "#999999");
    styled("color6B8297", "#6B8297", "#999999");
    styled("editBgColor", "#E1F8F5", "#E1F8F5", 0.15);
    styled("timerColor", "#000000", "#FFFFFF");
    styled("attendedFg", "#000000", "#FFFFFF");
    styled("attendedBg", "#FFFFFF", "#000000");
}

void TestColorCatalogue::givenValues()
{
    QFETCH(QString, member);
    QFETCH(QColor, light);
    QFETCH(QColor, dark);
    QCOMPARE(ColorCatalogue::member(member, ColorScheme::light), light);
    QCOMPARE(ColorCatalogue::member(member, ColorScheme::dark).value().rgb(), dark.rgb());
    QCOMPARE(qRound(ColorCatalogue::member(member, ColorScheme::dark)->alphaF() * 100),
             qRound(dark.alphaF() * 100));
}

void TestColorCatalogue::valueNamedMembersShowTheirName()
{
    static const QRegularExpression valueName(QStringLiteral("^color([0-9A-F]{6})$"));
    int checked = 0;
    for (const PaletteEntry &entry : ColorCatalogue::entries()) {
        if (entry.kind != PaletteEntry::Kind::valueNamed)
            continue;
        QCOMPARE(entry.light, entry.dark);
        const QRegularExpressionMatch match = valueName.match(entry.member);
        QVERIFY2(match.hasMatch(), qPrintable(entry.member));
        if (entry.member == QLatin1String("color007B65"))
            continue; // drawn #007B64, checked above
        QCOMPARE(entry.light, hex(qPrintable(QLatin1Char('#') + match.captured(1))));
        ++checked;
    }
    QCOMPARE(checked, 23);
}

void TestColorCatalogue::catalogueMembersHaveBothAppearances()
{
    static const QStringList families = {QStringLiteral("primary"), QStringLiteral("secondary")};
    for (const QString &family : families) {
        QVERIFY(ColorCatalogue::member(family, ColorScheme::light));
        for (int step = 100; step <= 1000; step += 100)
            QVERIFY2(ColorCatalogue::member(family + QString::number(step), ColorScheme::dark),
                     qPrintable(family));
    }
    for (int step = 100; step <= 1000; step += 100)
        QVERIFY(ColorCatalogue::member(QStringLiteral("neutrals%1").arg(step), ColorScheme::light));
    for (const PaletteEntry &entry : ColorCatalogue::entries()) {
        QVERIFY2(entry.light.isValid() && entry.dark.isValid(), qPrintable(entry.member));
        if (entry.kind == PaletteEntry::Kind::catalogue)
            QVERIFY2(!entry.asset.isEmpty(), qPrintable(entry.member));
    }
    // Text on the surface must stay readable in both styles.
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const QColor surface = *ColorCatalogue::member(QStringLiteral("base0"), scheme);
        const QColor text = *ColorCatalogue::member(QStringLiteral("neutralsBase1"), scheme);
        QVERIFY(qAbs(surface.lightness() - text.lightness()) > 150);
    }
}

void TestColorCatalogue::assetNamesAreMatchedExactly_data()
{
    QTest::addColumn<QString>("asset");
    QTest::addColumn<bool>("found");
    QTest::newRow("lower-case m") << QStringLiteral("prioritymedium100") << true;
    QTest::newRow("member spelling of that asset") << QStringLiteral("priorityMedium100") << false;
    QTest::newRow("capital S") << QStringLiteral("Shadow") << true;
    QTest::newRow("member spelling of Shadow") << QStringLiteral("shadow") << false;
    QTest::newRow("plain") << QStringLiteral("neutrals700") << true;
    QTest::newRow("fixed colours are not assets") << QStringLiteral("loginStart") << false;
    QTest::newRow("unknown") << QStringLiteral("noSuchColour") << false;
}

void TestColorCatalogue::assetNamesAreMatchedExactly()
{
    QFETCH(QString, asset);
    QFETCH(bool, found);
    QCOMPARE(ColorCatalogue::asset(asset, ColorScheme::light).has_value(), found);
    ColorCatalogue catalogue;
    QCOMPARE(catalogue.linkColor(asset, false),
             found ? *ColorCatalogue::asset(asset, ColorScheme::light) : ColorCatalogue::fallbackLinkColor());
}

void TestColorCatalogue::membersAreUnique()
{
    QSet<QString> seen;
    for (const PaletteEntry &entry : ColorCatalogue::entries()) {
        QVERIFY2(!seen.contains(entry.member), qPrintable(entry.member));
        seen.insert(entry.member);
    }
    QCOMPARE(ColorCatalogue::member(QStringLiteral("accent"), ColorScheme::dark),
             ColorCatalogue::member(QStringLiteral("primary"), ColorScheme::dark));
}

VELMORA_TEST_GUILESS_MAIN(TestColorCatalogue)
#include "tst_ColorCatalogue.moc"
