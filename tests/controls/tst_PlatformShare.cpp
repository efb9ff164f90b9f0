#include "PlatformShareDouble.h"
#include "TestMain.h"

#include "app/ShareActions.h"
#include "base/LocalizationManager.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

// The device's sharing as the desktop offers it, and what a screen tells the learner.
class tst_PlatformShare : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { PlatformShare::setShared(nullptr); }

    void theDesktopCopiesButCannotHandOverToOtherApps()
    {
        DesktopPlatformShare desktop;
        QVERIFY(
            desktop.copyText(QStringLiteral("https://learn.fjordline.example/home/events/browse?event=7")));
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("https://learn.fjordline.example/home/events/browse?event=7"));
        QVERIFY(!desktop.canShareToInstagram());
        QVERIFY(!desktop.shareToInstagram(QUrl::fromLocalFile(QStringLiteral("/tmp/badge.png"))));
        QVERIFY(!desktop.canPresentShareSheet());
        QVERIFY(!desktop.presentShareSheet(QStringLiteral("I earned a badge"), {}));
    }

    void theLearnerIsToldWhatCannotBeDoneHere()
    {
        ShareActions actions;
        QCOMPARE(actions.copyLink(QStringLiteral("https://learn.fjordline.example/x")), QString());
        const QString instagram =
            actions.shareToInstagram(QUrl::fromLocalFile(QStringLiteral("/tmp/badge.png")));
        QCOMPARE(instagram, localized(QStringLiteral("instagramNotAvailable")));
        QVERIFY(!instagram.isEmpty());
        QVERIFY(instagram != QStringLiteral("instagramNotAvailable"));
        QCOMPARE(actions.shareItems(QStringLiteral("I earned a badge")),
                 localized(QStringLiteral("shareSheetNotAvailable")));
    }

    void screensGoThroughTheSharedLayer_data()
    {
        QTest::addColumn<bool>("available");
        QTest::newRow("device can share") << true;
        QTest::newRow("device cannot share") << false;
    }

    void screensGoThroughTheSharedLayer()
    {
        QFETCH(bool, available);
        RecordingPlatformShare device;
        device.available = available;
        PlatformShare::setShared(&device);
        ShareActions actions;

        QCOMPARE(actions.copyLink(QStringLiteral("link")).isEmpty(), available);
        QCOMPARE(actions.shareToInstagram(QUrl(QStringLiteral("file:///tmp/a.png"))).isEmpty(), available);
        QCOMPARE(actions.shareItems(QStringLiteral("text")).isEmpty(), available);
        QCOMPARE(device.copied, QStringList({"link"}));
        QCOMPARE(device.toInstagram, QList<QUrl>({QUrl(QStringLiteral("file:///tmp/a.png"))}));
        QCOMPARE(device.shared, QStringList({"text"}));
    }
};

VELMORA_TEST_MAIN(tst_PlatformShare)
#include "tst_PlatformShare.moc"
