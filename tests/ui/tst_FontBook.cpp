#include "TestMain.h"
#include "ui/FontBook.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

class TestFontBook : public QObject {
    Q_OBJECT

private slots:
    void latoNames_data();
    void latoNames();
    void poppinsNames_data();
    void poppinsNames();
    void rawValuesAreExact();
    void faces_data();
    void faces();
    void unknownNamesGiveTheSystemFontOfThatSize();
    void latoIsInstalledAndHindiHasAFallback();
    void poppinsFamiliesAreDrawnWithLato_data();
    void poppinsFamiliesAreDrawnWithLato();
};

void TestFontBook::latoNames_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("name");
    QTest::newRow("light") << "light"
                           << "Lato";
    QTest::newRow("medium") << "medium"
                            << "Lato-Medium";
    QTest::newRow("regular") << "regular"
                             << "Lato-Regular";
    QTest::newRow("semibold") << "semibold"
                              << "Lato-Semibold";
    QTest::newRow("bold") << "bold"
                          << "Lato-Bold";
    QTest::newRow("italic") << "italic"
                            << "Lato-Italic";
}

void TestFontBook::latoNames()
{
    QFETCH(QString, raw);
    QFETCH(QString, name);
    const std::optional<LatoFontWeight> weight = latoFontWeight(raw);
    QVERIFY(weight);
    QCOMPARE(rawValue(*weight), raw);
    QCOMPARE(FontBook::fontName(*weight), name);
}

void TestFontBook::poppinsNames_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("name");
    QTest::newRow("light") << "light"
                           << "Poppins-Light";
    QTest::newRow("medium") << "medium"
                            << "Poppins-Medium";
    QTest::newRow("regular") << "regular"
                             << "Poppins-Regular";
    QTest::newRow("semiBold, lower-case b") << "semiBold"
                                            << "Poppins-Semibold";
    QTest::newRow("bold is the family alone") << "bold"
                                              << "Poppins";
}

void TestFontBook::poppinsNames()
{
    QFETCH(QString, raw);
    QFETCH(QString, name);
    const std::optional<PoppinsFontWeight> weight = poppinsFontWeight(raw);
    QVERIFY(weight);
    QCOMPARE(rawValue(*weight), raw);
    QCOMPARE(FontBook::fontName(*weight), name);
}

void TestFontBook::rawValuesAreExact()
{
    QVERIFY(!latoFontWeight(QStringLiteral("Bold")));
    QVERIFY(!latoFontWeight(QStringLiteral("semiBold")));
    QVERIFY(!latoFontWeight(QStringLiteral(" bold")));
    QVERIFY(!poppinsFontWeight(QStringLiteral("semibold")));
    QVERIFY(!poppinsFontWeight(QStringLiteral("italic")));
    QCOMPARE(FontBook::capitalized(QStringLiteral("semiBold")), QStringLiteral("Semibold"));
    QCOMPARE(FontBook::capitalized(QStringLiteral("bold italic")), QStringLiteral("Bold Italic"));
}

void TestFontBook::faces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    QTest::newRow("Lato is light") << "Lato" << true << int(QFont::Light) << false;
    QTest::newRow("Lato-Regular") << "Lato-Regular" << true << int(QFont::Normal) << false;
    QTest::newRow("lower-case spelling") << "Lato-regular" << true << int(QFont::Normal) << false;
    QTest::newRow("Lato-Medium") << "Lato-Medium" << true << int(QFont::Medium) << false;
    QTest::newRow("Lato-Semibold") << "Lato-Semibold" << true << int(QFont::DemiBold) << false;
    QTest::newRow("Lato-Bold") << "Lato-Bold" << true << int(QFont::Bold) << false;
    QTest::newRow("Lato-Italic") << "Lato-Italic" << true << int(QFont::Normal) << true;
    QTest::newRow("Lato-BoldItalic") << "Lato-BoldItalic" << true << int(QFont::Bold) << true;
    QTest::newRow("Poppins is bold") << "Poppins" << true << int(QFont::Bold) << false;
    QTest::newRow("Poppins-Regular") << "Poppins-Regular" << true << int(QFont::Normal) << false;
    QTest::newRow("Poppins-regular") << "Poppins-regular" << true << int(QFont::Normal) << false;
    QTest::newRow("Poppins-Semibold") << "Poppins-Semibold" << true << int(QFont::DemiBold) << false;
    QTest::newRow("unknown style") << "Lato-Wide" << false << 0 << false;
    QTest::newRow("unknown family") << "Helvetica-Bold" << false << 0 << false;
    QTest::newRow("empty") << "" << false << 0 << false;
}

void TestFontBook::faces()
{
    QFETCH(QString, name);
    QFETCH(bool, known);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    const std::optional<FontFace> face = FontBook::face(name);
    QCOMPARE(face.has_value(), known);
    if (!known)
        return;
    // Poppins is not packaged for the desktop: its names take the Lato face of the same weight.
    QCOMPARE(face->family, QStringLiteral("Lato"));
    QCOMPARE(face->weight, weight);
    QCOMPARE(face->italic, italic);
    const QFont font = FontBook::font(name, 16);
    QCOMPARE(font.pixelSize(), 16);
    QCOMPARE(font.weight(), QFont::Weight(weight));
    QCOMPARE(font.italic(), italic);
}

void TestFontBook::unknownNamesGiveTheSystemFontOfThatSize()
{
    const QFont font = FontBook::font(QStringLiteral("NoSuchFont-Bold"), 14);
    QCOMPARE(font.pixelSize(), 14);
    QVERIFY(!font.families().contains(QStringLiteral("Lato")));
    FontBook book;
    QCOMPARE(book.lato(QStringLiteral("Heavy"), 12).pixelSize(), 12);
    QVERIFY(!book.lato(QStringLiteral("Heavy"), 12).families().contains(QStringLiteral("Lato")));
}

void TestFontBook::latoIsInstalledAndHindiHasAFallback()
{
    const QFont regular = FontBook::lato(LatoFontWeight::regular, 16);
    QCOMPARE(QFontInfo(regular).family(), QStringLiteral("Lato"));
    QCOMPARE(regular.families(), QStringList({QStringLiteral("Lato"), FontBook::fallbackFamily()}));
    // Lato has no Devanagari; the fallback family is installed and has it.
    const QFont hindi(FontBook::fallbackFamily());
    QCOMPARE(QFontInfo(hindi).family(), FontBook::fallbackFamily());
    QVERIFY(QFontMetrics(hindi).inFont(QChar(0x0939))); // DEVANAGARI LETTER HA
}

void TestFontBook::poppinsFamiliesAreDrawnWithLato_data()
{
    QTest::addColumn<QString>("family");
    for (const QString &name : FontBook::substitutedFamilies())
        QTest::newRow(qPrintable(name)) << name;
    // Styled text spells the names as it likes.
    QTest::newRow("the styled text's spelling") << "Poppins-Regular";
    QTest::newRow("lower case") << "poppins-semibold";
}

// A family asked for by name alone, as styled text does ("font-family: 'Poppins-Regular'"), is drawn
// with the installed Lato, and Hindi still finds its glyphs; no other font of the desktop stands in.
void TestFontBook::poppinsFamiliesAreDrawnWithLato()
{
    QFETCH(QString, family);
    QFont asked(family);
    asked.setPixelSize(16);
    QCOMPARE(QFontInfo(asked).family(), QStringLiteral("Lato"));
    const QStringList substitutes = QFont::substitutes(family);
    QCOMPARE(substitutes.size(), 2);
    QCOMPARE(substitutes.at(0).toLower(), QStringLiteral("lato"));
    QCOMPARE(substitutes.at(1).toLower(), FontBook::fallbackFamily().toLower());
    // Installing again adds nothing.
    FontBook::installFamilySubstitutes();
    QCOMPARE(QFont::substitutes(family).size(), 2);
}

VELMORA_TEST_MAIN(TestFontBook)
#include "tst_FontBook.moc"
