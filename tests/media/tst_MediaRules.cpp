#include "TestMain.h"
#include "base/SettingsStore.h"
#include "home/Materials.h"
#include "kit/JSONCoding.h"
#include "media/MediaRules.h"

#include <QTemporaryDir>
#include <QtTest>

// What the picture viewer decides outside its screens: the address of each page, when the counter and
// dots appear and what the counter says, and the stored protection switch.
class TestMediaRules : public QObject {
    Q_OBJECT

    QTemporaryDir settingsFolder;

private slots:
    void initTestCase()
    {
        QVERIFY(settingsFolder.isValid());
        SettingsStore::standard().setFolder(settingsFolder.path());
    }

    void materialsDecodeTheirAddressAndKind()
    {
        JSONDecoder decoder;
        decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
        const auto withAddress = decoder.decode<Materials>(QByteArray(
            "{\"material_url\": \"https://cdn.example/a.png\", \"material_type\": \"video\", \"id\": 7}"));
        QVERIFY(withAddress.isSuccess());
        QCOMPARE(withAddress.value().materialUrl,
                 std::optional<QString>(QStringLiteral("https://cdn.example/a.png")));
        QCOMPARE(withAddress.value().materialType, std::optional<QString>(QStringLiteral("video")));
        const auto withoutAddress =
            decoder.decode<Materials>(QByteArray("{\"material_url\": null, \"material_type\": null}"));
        QVERIFY(withoutAddress.isSuccess());
        QCOMPARE(withoutAddress.value().materialUrl, std::nullopt);
        QCOMPARE(withoutAddress.value().materialType, std::nullopt);
        // A kind of the wrong type fails the whole item, as every text field does.
        QVERIFY(decoder.decode<Materials>(QByteArray("{\"material_type\": 3}")).isFailure());
    }

    void pageUrl_data()
    {
        QTest::addColumn<QVariant>("materialUrl");
        QTest::addColumn<QUrl>("url");

        QTest::newRow("an address") << QVariant(QStringLiteral("https://cdn.example/p/1.png"))
                                    << QUrl(QStringLiteral("https://cdn.example/p/1.png"));
        QTest::newRow("missing") << QVariant() << QUrl();
        QTest::newRow("null") << QVariant::fromValue(nullptr) << QUrl();
        QTest::newRow("empty text") << QVariant(QString()) << QUrl();
        QTest::newRow("no URL: a blank in the host")
            << QVariant(QStringLiteral("https://cdn exam.ple/1.png")) << QUrl();
        QTest::newRow("no URL: a stray percent")
            << QVariant(QStringLiteral("https://cdn.example/%zz.png")) << QUrl();
        // A relative address is a URL; the picture request then refuses it (and says so).
        QTest::newRow("relative") << QVariant(QStringLiteral("storage/1.png"))
                                  << QUrl(QStringLiteral("storage/1.png"));
    }
    void pageUrl()
    {
        QFETCH(QVariant, materialUrl);
        QFETCH(QUrl, url);
        MediaRules rules;
        QCOMPARE(rules.pageUrl(materialUrl), url);
        QCOMPARE(rules.hasPageUrl(materialUrl), !url.isEmpty());
    }

    void pagesKeepOrderAndMissingAddresses()
    {
        const QVariantList pages = MediaRules::pages(
            {Materials::make(std::nullopt, std::nullopt, QStringLiteral("https://a.example/1.png"),
                             std::nullopt, QStringLiteral("image")),
             Materials::make(std::nullopt, std::nullopt, std::nullopt, std::nullopt, QStringLiteral("video")),
             Materials::make(std::nullopt, std::nullopt, QStringLiteral(""), std::nullopt, std::nullopt)});
        QCOMPARE(pages.size(), 3);
        QCOMPARE(pages.at(0).toMap().value(QStringLiteral("materialUrl")),
                 QVariant(QStringLiteral("https://a.example/1.png")));
        QCOMPARE(pages.at(0).toMap().value(QStringLiteral("materialType")),
                 QVariant(QStringLiteral("image")));
        QVERIFY(!pages.at(1).toMap().contains(QStringLiteral("materialUrl")));
        QCOMPARE(pages.at(1).toMap().value(QStringLiteral("materialType")),
                 QVariant(QStringLiteral("video")));
        QCOMPARE(pages.at(2).toMap().value(QStringLiteral("materialUrl")), QVariant(QString()));
        QVERIFY(!pages.at(2).toMap().contains(QStringLiteral("materialType")));
    }

    void pageIndicators_data()
    {
        QTest::addColumn<int>("currentCount");
        QTest::addColumn<int>("totalCount");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");

        QTest::newRow("no picture") << 0 << 0 << false << QStringLiteral("1 / 0");
        QTest::newRow("one picture") << 0 << 1 << false << QStringLiteral("1 / 1");
        QTest::newRow("first of two") << 0 << 2 << true << QStringLiteral("1 / 2");
        QTest::newRow("second of five") << 1 << 5 << true << QStringLiteral("2 / 5");
        QTest::newRow("last of twelve") << 11 << 12 << true << QStringLiteral("12 / 12");
    }
    void pageIndicators()
    {
        QFETCH(int, currentCount);
        QFETCH(int, totalCount);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        QCOMPARE(MediaRules::showsPageIndicators(totalCount), shown);
        QCOMPARE(MediaRules::imageCountText(currentCount, totalCount), text);
    }

    void protectionSwitch_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("protect");

        QTest::newRow("absent") << QVariant() << false;
        QTest::newRow("true") << QVariant(true) << true;
        QTest::newRow("false") << QVariant(false) << false;
        QTest::newRow("text is no flag") << QVariant(QStringLiteral("true")) << false;
        QTest::newRow("a number is no flag") << QVariant(qint64(1)) << false;
    }
    void protectionSwitch()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, protect);
        SettingsStore::standard().setValue(QStringLiteral("preventScreenshotScreenrecord"), stored);
        QCOMPARE(MediaRules::preventScreenshotScreenrecord(), protect);
        SettingsStore::standard().remove(QStringLiteral("preventScreenshotScreenrecord"));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestMediaRules)
#include "tst_MediaRules.moc"
