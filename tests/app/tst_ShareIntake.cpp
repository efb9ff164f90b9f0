#include "EventWait.h"
#include "TestMain.h"
#include "app/ShareIntake.h"
#include "app/SharedItems.h"
#include "kit/Console.h"
#include "snippet/ShareExtensionResponse.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <TestPaths.h>

namespace {

// A small picture file of one colour.
QString writeImage(const QString &path, QSize size, QColor colour = Qt::red, const char *format = "PNG")
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path, format);
    return path;
}

QString writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// Puts image files into the store's image folder as a share would.
void placeImages(const AppGroupStore &store, const QStringList &files)
{
    QDir folder(store.folder());
    folder.mkpath(SharedItems::imageKey());
    for (qsizetype i = 0; i < files.size(); ++i)
        QFile::copy(files.at(i), folder.filePath(SharedItems::imageKey() +
                                                 QStringLiteral("/%1").arg(i, 3, 10, QChar('0'))));
}

bool storeIsEmpty(const AppGroupStore &store)
{
    const QDir folder(store.folder());
    return !folder.exists(SharedItems::urlKey()) && !folder.exists(SharedItems::textKey()) &&
           !folder.exists(SharedItems::imageKey());
}

} // namespace

class tst_ShareIntake : public QObject {
    Q_OBJECT

    QStringList m_log;
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<AppGroupStore> m_store;
    ShareLimits m_limits;

    QString file(const QString &name) const { return m_root->filePath(name); }

private slots:
    void init()
    {
        m_log.clear();
        Console::setSink([this](const QString &line) { m_log.append(line); });
        m_root = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<AppGroupStore>(SharedItems::storeOfThisEdition(m_root->path()));
        QVERIFY(m_store->isOpen());
        m_limits = ShareLimits{};
    }
    void cleanup() { Console::setSink({}); }

    void tellsVideoLinks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("video");

        QTest::newRow("short YouTube") << "https://youtu.be/dQw4w9WgXcQ" << true;
        QTest::newRow("YouTube watch") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ" << true;
        QTest::newRow("YouTube in capitals") << "HTTPS://YOUTU.BE/abc" << true;
        QTest::newRow("YouTube inside a text") << "look at https://youtu.be/abc now" << true;
        QTest::newRow("Vimeo video") << "https://vimeo.com/123456" << true;
        QTest::newRow("Vimeo with a query") << "https://vimeo.com/123456?share=1" << false;
        QTest::newRow("Vimeo with a trailing path") << "https://vimeo.com/123456/abc" << false;
        QTest::newRow("Vimeo channel") << "https://vimeo.com/channels" << false;
        QTest::newRow("web page") << "https://example.com/article" << false;
    }

    void tellsVideoLinks()
    {
        QFETCH(QString, text);
        QFETCH(bool, video);
        QCOMPARE(ShareIntake::isValidURL(text), video);
    }

    void countsLinksThatEndALine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");

        QTest::newRow("one link") << "https://youtu.be/abc" << 1;
        QTest::newRow("link then newline") << "  https://youtu.be/abc\n" << 1;
        QTest::newRow("two lines") << "https://a.io/x\nhttps://b.io/y" << 2;
        QTest::newRow("words after the link") << "https://a.io/x is nice" << 0;
        QTest::newRow("percent escape") << "https://youtu.be/a%20b" << 0;
        QTest::newRow("encoded line break") << "https://a.io/x%0Amore" << 1;
        QTest::newRow("no link") << "hello" << 0;
    }

    void countsLinksThatEndALine()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QCOMPARE(ShareIntake::countUrls(text), count);
    }

    // What the store holds decides the outcome; the store is empty afterwards.
    void takesOverTheFirstItemFound_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("images");
        QTest::addColumn<QString>("sharedUrl");
        QTest::addColumn<QString>("sharedText");
        QTest::addColumn<int>("sharedImages");

        QTest::newRow("video link") << "https://youtu.be/abc"
                                    << "" << 0 << "https://youtu.be/abc"
                                    << "" << 0;
        QTest::newRow("web link") << "https://example.com/a?b=1"
                                  << "" << 0 << ""
                                  << "https://example.com/a?b=1" << 0;
        QTest::newRow("images") << ""
                                << "" << 2 << ""
                                << "" << 2;
        QTest::newRow("text") << ""
                              << "hello" << 0 << ""
                              << "hello" << 0;
        QTest::newRow("text with a video link") << ""
                                                << "  https://youtu.be/abc\n"
                                                << 0 << "https://youtu.be/abc"
                                                << "" << 0;
        QTest::newRow("words and a video link") << ""
                                                << "see https://youtu.be/abc" << 0 << ""
                                                << "see https://youtu.be/abc" << 0;
        QTest::newRow("video link with an escape") << ""
                                                   << "https://youtu.be/a%20b" << 0 << ""
                                                   << "https://youtu.be/a%20b" << 0;
        QTest::newRow("link beats text") << "https://example.com/x"
                                         << "dropped" << 0 << ""
                                         << "https://example.com/x" << 0;
        QTest::newRow("link beats images") << "https://youtu.be/abc"
                                           << "" << 1 << "https://youtu.be/abc"
                                           << "" << 0;
    }

    void takesOverTheFirstItemFound()
    {
        QFETCH(QString, url);
        QFETCH(QString, text);
        QFETCH(int, images);
        QFETCH(QString, sharedUrl);
        QFETCH(QString, sharedText);
        QFETCH(int, sharedImages);

        if (!url.isEmpty())
            QVERIFY(m_store->setValue(SharedItems::urlKey(), url));
        if (!text.isEmpty())
            QVERIFY(m_store->setValue(SharedItems::textKey(), text));
        QStringList files;
        for (int i = 0; i < images; ++i)
            files << writeImage(file(QStringLiteral("in%1.png").arg(i)), QSize(4 + i, 3));
        placeImages(*m_store, files);

        ShareExtensionResponse response;
        ShareIntake intake(response, *m_store, m_limits);
        intake.shareSnippetData();

        QCOMPARE(response.addSnippetSheetToggle(), true);
        QCOMPARE(response.sharedUrl().value_or(QUrl()).toString(), sharedUrl);
        QCOMPARE(response.sharedText(), sharedText);
        QCOMPARE(response.sharedImageCount(), sharedImages);
        QCOMPARE(response.sharedImage().has_value(), sharedImages > 0);
        QVERIFY(storeIsEmpty(*m_store));
    }

    void keepsImagesInOrderAndSkipsWhatIsNotAnImage()
    {
        placeImages(*m_store,
                    {writeImage(file("a.png"), QSize(5, 1)), writeBytes(file("b.png"), "not a picture"),
                     writeImage(file("c.jpg"), QSize(7, 1), Qt::blue, "JPEG")});
        ShareExtensionResponse response;
        ShareIntake intake(response, *m_store, m_limits);
        intake.shareSnippetData();

        QCOMPARE(response.sharedImageCount(), 2);
        QCOMPARE(response.sharedImage()->at(0).width(), 5);
        QCOMPARE(response.sharedImage()->at(1).width(), 7);
        QCOMPARE(m_log.filter(QStringLiteral("shared image refused")).size(), 1);
    }

    // Images from outside are checked before they are decoded; what fails is refused with a log line,
    // takes nothing over, and is gone from the store.
    void refusesImagesBeyondTheLimits_data()
    {
        QTest::addColumn<QString>("kind");

        QTest::newRow("too many bytes") << "bytes";
        QTest::newRow("too wide") << "wide";
        QTest::newRow("too many pixels") << "pixels";
        QTest::newRow("not an image") << "garbage";
        QTest::newRow("too many images") << "count";
    }

    void refusesImagesBeyondTheLimits()
    {
        QFETCH(QString, kind);
        m_limits.maxImageBytes = 4096;
        m_limits.maxImageSide = 100;
        m_limits.maxImagePixels = 2000;
        m_limits.maxImages = 2;
        QStringList files;
        if (kind == "bytes")
            files << writeBytes(file("big.png"), QByteArray(5000, 'x'));
        else if (kind == "wide")
            files << writeImage(file("wide.png"), QSize(101, 1));
        else if (kind == "pixels")
            files << writeImage(file("square.png"), QSize(50, 50));
        else if (kind == "garbage")
            files << writeBytes(file("garbage.png"), "\x89PNG but not really");
        else
            files << writeImage(file("1.png"), QSize(2, 2)) << writeImage(file("2.png"), QSize(2, 2))
                  << writeImage(file("3.png"), QSize(2, 2));
        placeImages(*m_store, files);

        ShareExtensionResponse response;
        ShareIntake intake(response, *m_store, m_limits);
        intake.shareSnippetData();

        QCOMPARE(response.addSnippetSheetToggle(), false);
        QCOMPARE(response.sharedImage().has_value(), false);
        QVERIFY(m_log.filter(QStringLiteral("refused")).size() >= 1);
        QVERIFY(storeIsEmpty(*m_store));
    }

    void aSecondIntakeFindsNothingAndKeepsTheOutcome()
    {
        QVERIFY(m_store->setValue(SharedItems::textKey(), QStringLiteral("hello")));
        ShareExtensionResponse response;
        ShareIntake intake(response, *m_store, m_limits);
        intake.shareSnippetData();
        QSignalSpy toggles(&response, &ShareExtensionResponse::addSnippetSheetToggleChanged);
        intake.shareSnippetData();
        QCOMPARE(toggles.count(), 0);
        QCOMPARE(response.sharedText(), QStringLiteral("hello"));
        QCOMPARE(m_log.filter(QStringLiteral("No text found in UserDefaults")).size(), 1);
    }

    void readsOnlyTheRunningEditionsStore()
    {
        AppGroupStore partner(AppGroupStore::partnerEdition(), m_root->path());
        QVERIFY(partner.setValue(SharedItems::textKey(), QStringLiteral("for the partner app")));
        ShareExtensionResponse response;
        ShareIntake intake(response, *m_store, m_limits);
        intake.shareSnippetData();
        QCOMPARE(response.addSnippetSheetToggle(), false);
        QCOMPARE(partner.value(SharedItems::textKey()), std::optional<QString>("for the partner app"));
    }

    void takesOverWhatArrivesWhileItWatches()
    {
        ShareExtensionResponse response;
        ShareIntake intake(response, *m_store, m_limits);
        intake.startWatching();
        QVERIFY(intake.isWatching());
        QString message;
        QVERIFY(SharedItems::writeText(*m_store, QStringLiteral("arrived later"), m_limits, &message));
        QTRY_COMPARE(response.sharedText(), QStringLiteral("arrived later"));
        QVERIFY(storeIsEmpty(*m_store));
    }

    // velmora-share is the share side: what it writes reaches a running intake, what it refuses never
    // reaches the store.
    void theShareCommandHandsItemsToTheApp()
    {
        ShareExtensionResponse response;
        ShareIntake intake(response, *m_store, m_limits);
        intake.startWatching();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_root->path());
        auto share = [&](const QStringList &arguments) {
            QProcess process;
            process.setProcessEnvironment(environment);
            process.start(velmoraShareBinary(), arguments);
            if (!process.waitForFinished(30000))
                return -1;
            return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        };

        QCOMPARE(share({"--text", "Notes from the workshop"}), 0);
        QTRY_COMPARE(response.sharedText(), QStringLiteral("Notes from the workshop"));

        QCOMPARE(share({"--url", "https://youtu.be/abc"}), 0);
        QTRY_COMPARE(response.sharedUrl().value_or(QUrl()), QUrl("https://youtu.be/abc"));

        QCOMPARE(share({"--image", writeImage(file("photo.png"), QSize(8, 6))}), 0);
        QTRY_COMPARE(response.sharedImageCount(), 1);
        QCOMPARE(response.sharedImage()->constFirst().size(), QSize(8, 6));
        QVERIFY(waitUntil([&] { return storeIsEmpty(*m_store); }, 5000));

        QCOMPARE(share({"--image", writeImage(file("huge.png"), QSize(9000, 1))}), 1);
        QCOMPARE(share({"--image", writeBytes(file("fake.png"), "no picture here")}), 1);
        QCOMPARE(share({"--text", "a", "--url", "https://a.io"}), 2);
        QVERIFY(storeIsEmpty(*m_store));
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_ShareIntake)
#include "tst_ShareIntake.moc"
