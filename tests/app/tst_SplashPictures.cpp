#include "TestMain.h"

#include "app/SplashPictureProvider.h"
#include "base/LocalizationManager.h"
#include "ui/SplashPictures.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
#include <QtTest>

#include <memory>

using Label = SplashPictureProvider::Label;

Q_DECLARE_METATYPE(Label)

namespace {

QFont splashFontOf(Label label)
{
    return label == Label::brand ? SplashPictures::brandFont() : SplashPictures::versionFont();
}

// The first difference between a picture's coverage and the coverage drawn now, empty when none.
QString differenceFromDrawnNow(const uchar *coverage, int width, int height, qsizetype bytesPerLine,
                               Label label, const QString &text, int scale)
{
    const QImage drawnNow = SplashPictures::coverage(text, splashFontOf(label), scale);
    if (drawnNow.size() != QSize(width, height))
        return QStringLiteral("%1x%2 against %3x%4 now")
            .arg(width)
            .arg(height)
            .arg(drawnNow.width())
            .arg(drawnNow.height());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (coverage[y * bytesPerLine + x] != drawnNow.constScanLine(y)[x])
                return QStringLiteral("pixel %1,%2 differs").arg(x).arg(y);
        }
    }
    return {};
}

} // namespace

// The splash's labels as pictures: what the build drew for the first frame is what the labels' fonts
// draw now, at every scale and in every language, and the provider serves white pictures of them by
// address, drawing at once what the build did not draw.
class TestSplashPictures : public QObject {
    Q_OBJECT

private slots:
    void theBuildsPicturesAreTheLabelsAsTheirFontsDrawThem()
    {
        QVERIFY(SplashPictureProvider::pictureCount > 0);
        for (int i = 0; i < SplashPictureProvider::pictureCount; ++i) {
            const SplashPictureProvider::Picture &picture = SplashPictureProvider::pictures[i];
            const QString text = QString::fromUtf8(picture.text);
            const QString difference =
                differenceFromDrawnNow(picture.coverage, picture.width, picture.height, picture.width,
                                       picture.label, text, picture.scale);
            QVERIFY2(
                difference.isEmpty(),
                qPrintable(
                    QStringLiteral("\"%1\" at scale %2: %3").arg(text).arg(picture.scale).arg(difference)));
        }
    }

    void theBuildDrewBothLabelsInEveryLanguage_data()
    {
        QTest::addColumn<SelectedLanguage>("language");
        QTest::addColumn<int>("scale");
        for (const SelectedLanguage language : SelectedLanguageType::allLanguages) {
            for (int scale = 1; scale <= SplashPictures::largestScale; ++scale)
                QTest::addRow("%s at %d", qPrintable(SelectedLanguageType::rawValue(language)), scale)
                    << language << scale;
        }
    }

    void theBuildDrewBothLabelsInEveryLanguage()
    {
        QFETCH(SelectedLanguage, language);
        QFETCH(int, scale);
        const QString version =
            LocalizationManager::textIn(language, SplashPictures::versionText).value_or(QString());
        QVERIFY(!version.isEmpty());
        QVERIFY2(SplashPictureProvider::drawnAtBuild(Label::version, version, scale), qPrintable(version));
        QVERIFY(SplashPictureProvider::drawnAtBuild(Label::brand, SplashPictures::brandName(), scale));
    }

    // The pictures stand where the labels' text items stood: each takes the box a text item of its font
    // takes, whatever fonts its script falls back on.
    void eachLabelTakesTheBoxOfATextItem_data()
    {
        QTest::addColumn<Label>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("brand") << Label::brand << SplashPictures::brandName();
        for (const SelectedLanguage language : SelectedLanguageType::allLanguages)
            QTest::addRow("version in %s", qPrintable(SelectedLanguageType::rawValue(language)))
                << Label::version
                << LocalizationManager::textIn(language, SplashPictures::versionText).value_or(QString());
    }

    void eachLabelTakesTheBoxOfATextItem()
    {
        QFETCH(Label, label);
        QFETCH(QString, text);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nText {}\n", QUrl());
        std::unique_ptr<QObject> item(component.createWithInitialProperties(
            {{QStringLiteral("text"), text}, {QStringLiteral("font"), splashFontOf(label)}}));
        QVERIFY2(item, qPrintable(component.errorString()));
        const QSizeF box(item->property("implicitWidth").toReal(), item->property("implicitHeight").toReal());
        QCOMPARE(SplashPictureProvider::picture(label, text, 1).size(),
                 QSize(qCeil(box.width()), qCeil(box.height())));
        for (int scale = 2; scale <= SplashPictures::largestScale; ++scale) {
            const QSize size = SplashPictureProvider::picture(label, text, scale).size();
            QVERIFY2(
                qAbs(size.width() - box.width() * scale) <= scale &&
                    qAbs(size.height() - box.height() * scale) <= scale,
                qPrintable(QStringLiteral("%1x%2 at %3").arg(size.width()).arg(size.height()).arg(scale)));
        }
    }

    void theProviderServesWhitePicturesOfTheLabels_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<Label>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("drawnAtBuild");

        const QString brand = SplashPictures::brandName();
        QTest::newRow("brand") << "brand/1" << Label::brand << brand << 1 << true;
        QTest::newRow("brand at 2") << "brand/2" << Label::brand << brand << 2 << true;
        QTest::newRow("brand above the largest scale") << "brand/4" << Label::brand << brand << 4 << false;
        const QString spanish =
            LocalizationManager::textIn(SelectedLanguage::spanish, SplashPictures::versionText)
                .value_or(QString());
        QTest::newRow("a version the build drew")
            << "version/3/" + QString::fromUtf8(QUrl::toPercentEncoding(spanish)) << Label::version << spanish
            << 3 << true;
        const QString hindi = QStringLiteral("संस्करण 9.9");
        QTest::newRow("a version it did not, encoded")
            << "version/1/" + QString::fromUtf8(QUrl::toPercentEncoding(hindi)) << Label::version << hindi
            << 1 << false;
        QTest::newRow("a slash in the text")
            << "version/2/a%2Fb" << Label::version << QStringLiteral("a/b") << 2 << false;
    }

    void theProviderServesWhitePicturesOfTheLabels()
    {
        QFETCH(QString, address);
        QFETCH(Label, label);
        QFETCH(QString, text);
        QFETCH(int, scale);
        QFETCH(bool, drawnAtBuild);

        QCOMPARE(SplashPictureProvider::drawnAtBuild(label, text, scale), drawnAtBuild);
        SplashPictureProvider provider;
        QSize size;
        const QImage served = provider.requestImage(address, &size, QSize());
        QVERIFY(!served.isNull());
        QCOMPARE(size, served.size());
        const QImage pixels = served.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage alpha(pixels.size(), QImage::Format_Alpha8);
        int covered = 0;
        for (int y = 0; y < pixels.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
            for (int x = 0; x < pixels.width(); ++x) {
                const QRgb pixel = line[x];
                QVERIFY2(qRed(pixel) == qAlpha(pixel) && qGreen(pixel) == qAlpha(pixel) &&
                             qBlue(pixel) == qAlpha(pixel),
                         qPrintable(QStringLiteral("pixel %1,%2 is not white").arg(x).arg(y)));
                alpha.scanLine(y)[x] = uchar(qAlpha(pixel));
                covered += qAlpha(pixel) > 0;
            }
        }
        QVERIFY(covered > 0);
        const QString difference = differenceFromDrawnNow(alpha.constBits(), alpha.width(), alpha.height(),
                                                          alpha.bytesPerLine(), label, text, scale);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void anyOtherAddressGivesNoPicture_data()
    {
        QTest::addColumn<QString>("address");
        for (const char *address :
             {"", "brand", "brand/", "brand/x", "brand/0", "brand/-1", "brand/1/Velmora", "version/1",
              "version/1/", "version/x/Version", "version/0/Version", "other/1", "Brand/1"})
            QTest::newRow(*address ? address : "empty") << QString::fromLatin1(address);
    }

    void anyOtherAddressGivesNoPicture()
    {
        QFETCH(QString, address);
        SplashPictureProvider provider;
        QSize size(-1, -1);
        QVERIFY(provider.requestImage(address, &size, QSize()).isNull());
        QCOMPARE(size, QSize(0, 0));
    }
};

VELMORA_TEST_MAIN(TestSplashPictures)
#include "tst_SplashPictures.moc"
