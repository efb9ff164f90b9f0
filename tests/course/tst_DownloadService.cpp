#include "DemoServerProcess.h"
#include "ScratchFolders.h"
#include "TestMain.h"

#include "base/SettingsStore.h"
#include "course/DownloadService.h"
#include "kit/Console.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

using Outcome = Result<DownloadedFile, AnyError>;

// Every file under `folder`, the service's index left out.
QStringList filesIn(const QString &folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    files.removeAll(QStringLiteral(".downloads.json"));
    return files;
}

} // namespace

// The one downloader against the demo server: where files land and under which name, that an error
// page or an oversized body never becomes a file, and that an address is fetched once.
class tst_DownloadService : public QObject {
    Q_OBJECT

    DemoServerProcess m_server;
    std::unique_ptr<ScratchFolders> m_home;
    std::unique_ptr<DownloadService> m_service;

    std::optional<Outcome> download(const QString &path, DownloadService::Target target, const QString &name)
    {
        return download(QUrl(m_server.baseUrl() + path), target, name);
    }
    std::optional<Outcome> download(const QUrl &url, DownloadService::Target target, const QString &name)
    {
        auto outcome = std::make_shared<std::optional<Outcome>>();
        m_service->download(url, target, name, nullptr, [outcome](Outcome result) { *outcome = result; });
        static_cast<void>(QTest::qWaitFor([&] { return outcome->has_value(); }, 20000));
        return *outcome;
    }
    int mediaRequests()
    {
        int count = 0;
        for (const LoggedRequest &request : m_server.requests())
            count += request.route == QLatin1String("courseMedia") ||
                     request.route == QLatin1String("generatedFile");
        return count;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        QVERIFY2(m_server.useForApp(&error), qPrintable(error));
    }

    void init()
    {
        // Folders of this test alone.
        m_home = std::make_unique<ScratchFolders>();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->filePath("config")));
        m_service = std::make_unique<DownloadService>();
        QVERIFY(m_server.clearFaults());
        QVERIFY(m_server.clearRequests());
    }

    void cleanup()
    {
        DownloadService::setSizeLimit(DownloadService::defaultSizeLimit);
        m_service.reset();
        m_home.reset();
    }

    void landsUnderItsSanitisedName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << "service-handbook.pdf"
                               << "service-handbook.pdf";
        QTest::newRow("parent folder") << "../x"
                                       << "x";
        QTest::newRow("absolute path") << "/etc/passwd"
                                       << "passwd";
        QTest::newRow("back slashes") << "..\\..\\evil.pdf"
                                      << "evil.pdf";
        QTest::newRow("hidden") << ".profile"
                                << "profile";
        QTest::newRow("only dots") << ".."
                                   << "download";
        QTest::newRow("reserved characters") << "a:b*c?.pdf"
                                             << "a_b_c_.pdf";
        QTest::newRow("no name: the address's") << ""
                                                << "handbook.pdf";
    }
    void landsUnderItsSanitisedName()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        const std::optional<Outcome> outcome = download(QStringLiteral("/storage/course-media/handbook.pdf"),
                                                        DownloadService::Target::documents, name);
        QVERIFY(outcome);
        QVERIFY2(outcome->isSuccess(),
                 outcome->isFailure() ? qPrintable(outcome->error().localizedDescription()) : "");
        const QString folder = DownloadService::folder(DownloadService::Target::documents);
        QVERIFY(folder.startsWith(m_home->path()));
        QCOMPARE(outcome->value().filePath, QDir(folder).filePath(stored));
        QCOMPARE(filesIn(folder), QStringList{stored});
        QFile file(outcome->value().filePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF"));
        // Nothing was written outside the folder.
        QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("../x"))));
    }

    void eachTargetHasItsFolder()
    {
        const std::optional<Outcome> cached = download(QStringLiteral("/storage/course-media/tone.wav"),
                                                       DownloadService::Target::cache, QString());
        QVERIFY(cached && cached->isSuccess());
        QVERIFY(cached->value().filePath.startsWith(m_home->filePath("cache")));
        const std::optional<Outcome> inMemory = download(QStringLiteral("/storage/course-media/tone.wav"),
                                                         DownloadService::Target::memory, QString());
        QVERIFY(inMemory && inMemory->isSuccess());
        QVERIFY(inMemory->value().filePath.isEmpty());
        QVERIFY(inMemory->value().bytes.startsWith("RIFF"));
        QFile file(cached->value().filePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), inMemory->value().bytes);
    }

    // An error page is never kept as the file, and the next try fetches again.
    void errorStatusLeavesNoFile_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("404 page") << 404;
        QTest::newRow("500 page") << 500;
    }
    void errorStatusLeavesNoFile()
    {
        QFETCH(int, status);
        DemoFault fault = DemoFault::forcedStatus(QStringLiteral("courseMedia"), status);
        fault.body = QStringLiteral("html");
        fault.times = 1;
        QVERIFY(m_server.addFault(fault));
        const std::optional<Outcome> failed =
            download(QStringLiteral("/storage/course-media/handbook.pdf"), DownloadService::Target::documents,
                     QStringLiteral("handbook.pdf"));
        QVERIFY(failed && failed->isFailure());
        const DownloadError *error = failed->error().as<DownloadError>();
        QVERIFY(error);
        QCOMPARE(error->kind(), DownloadError::Kind::badStatus);
        QCOMPARE(error->statusCode(), status);
        const QString folder = DownloadService::folder(DownloadService::Target::documents);
        QVERIFY(filesIn(folder).isEmpty());

        const std::optional<Outcome> again =
            download(QStringLiteral("/storage/course-media/handbook.pdf"), DownloadService::Target::documents,
                     QStringLiteral("handbook.pdf"));
        QVERIFY(again && again->isSuccess());
        QCOMPARE(mediaRequests(), 2);
    }

    void overTheLimitFailsWithNoFile()
    {
        DownloadService::setSizeLimit(64 * 1024);
        const std::optional<Outcome> outcome =
            download(QStringLiteral("/storage/generated/large-1.bin"), DownloadService::Target::documents,
                     QStringLiteral("big.bin"));
        QVERIFY(outcome && outcome->isFailure());
        QVERIFY2(outcome->error().as<DownloadError>()->kind() == DownloadError::Kind::tooLarge,
                 qPrintable(outcome->error().localizedDescription()));
        QVERIFY(filesIn(DownloadService::folder(DownloadService::Target::documents)).isEmpty());

        const std::optional<Outcome> inMemory = download(QStringLiteral("/storage/generated/large-1.bin"),
                                                         DownloadService::Target::memory, QString());
        QVERIFY(inMemory && inMemory->isFailure());
        QCOMPARE(inMemory->error().as<DownloadError>()->kind(), DownloadError::Kind::tooLarge);
    }

    void anAddressIsFetchedOnce()
    {
        const QString path = QStringLiteral("/storage/course-media/handbook.pdf");
        const std::optional<Outcome> first =
            download(path, DownloadService::Target::documents, QStringLiteral("a.pdf"));
        QVERIFY(first && first->isSuccess());
        QVERIFY(!first->value().reused);
        // Another service (as after a restart) finds the file by its address, whatever name is asked.
        m_service = std::make_unique<DownloadService>();
        const std::optional<Outcome> second =
            download(path, DownloadService::Target::documents, QStringLiteral("b.pdf"));
        QVERIFY(second && second->isSuccess());
        QVERIFY(second->value().reused);
        QCOMPARE(second->value().filePath, first->value().filePath);
        QCOMPARE(mediaRequests(), 1);

        // A file the learner removed is fetched again.
        QVERIFY(QFile::remove(first->value().filePath));
        const std::optional<Outcome> third =
            download(path, DownloadService::Target::documents, QStringLiteral("a.pdf"));
        QVERIFY(third && third->isSuccess() && !third->value().reused);
        QCOMPARE(mediaRequests(), 2);
    }

    void twoAddressesWithOneNameKeepTwoFiles()
    {
        const std::optional<Outcome> first =
            download(QStringLiteral("/storage/course-media/handbook.pdf"), DownloadService::Target::documents,
                     QStringLiteral("cert.png"));
        const std::optional<Outcome> second =
            download(QStringLiteral("/storage/course-media/deck.pdf"), DownloadService::Target::documents,
                     QStringLiteral("cert.png"));
        QVERIFY(first && first->isSuccess());
        QVERIFY(second && second->isSuccess());
        QVERIFY(first->value().filePath != second->value().filePath);
        QCOMPARE(QFileInfo(second->value().filePath).fileName(), QStringLiteral("cert (2).png"));
    }

    void onlyHttpAndHttpsAreFetched_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("file") << QUrl(QStringLiteral("file:///etc/hostname"));
        QTest::newRow("ftp") << QUrl(QStringLiteral("ftp://127.0.0.1/x"));
        QTest::newRow("relative") << QUrl(QStringLiteral("/storage/course-media/handbook.pdf"));
        QTest::newRow("empty") << QUrl();
    }
    void onlyHttpAndHttpsAreFetched()
    {
        QFETCH(QUrl, url);
        const std::optional<Outcome> outcome =
            download(url, DownloadService::Target::documents, QStringLiteral("x"));
        QVERIFY(outcome && outcome->isFailure());
        QCOMPARE(outcome->error().as<DownloadError>()->kind(), DownloadError::Kind::unsupportedURL);
        QCOMPARE(mediaRequests(), 0);
    }

    void sendsNoToken()
    {
        QVERIFY(download(QStringLiteral("/storage/course-media/handbook.pdf"),
                         DownloadService::Target::memory, QString()));
        const QList<LoggedRequest> requests = m_server.requests();
        QCOMPARE(requests.size(), 1);
        QVERIFY(!requests.first().hasHeader(QStringLiteral("Authorization")));
    }

    void aGoneContextGetsNoAnswer()
    {
        auto context = std::make_unique<QObject>();
        bool answered = false;
        m_service->download(QUrl(m_server.baseUrl() + QStringLiteral("/storage/course-media/tone.wav")),
                            DownloadService::Target::cache, QString(), context.get(),
                            [&answered](Outcome) { answered = true; });
        context.reset();
        // The transfer still ends and is kept for the next caller.
        QTRY_COMPARE(filesIn(DownloadService::folder(DownloadService::Target::cache)).size(), 1);
        QVERIFY(!answered);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_DownloadService)
#include "tst_DownloadService.moc"
