// "View my certificate" on the course completion page, offscreen through the real page, to the first
// frame of the certificate viewer showing a 2 MB certificate picture, three ways run in turn in each
// round:
//
// - first: a certificate address the download service has not kept yet (a fresh address each round),
//   fetched from a local HTTPS server;
// - again: the same address a second time, which the download service answers from the file it kept;
// - the floor: the viewer opened on the same file already on disk, as the page opens it once the file
//   is there.
//
// The kept file must cost no more than the fetch (again over first within 1.00), and the fetch no more
// than 2 times the viewer over the file on disk (first over the floor within 2.00). Prints each way's
// minimum, median and maximum and each round's ratios, the verdicts from the median ratios, and exits 1
// past a bound.
//
//   bench_certificate_frame [--rounds N]       N rounds after one warm-up (default 9, at most 200)

#include "ScreenBench.h"
#include "TestCertificates.h"
#include "TestHttpsServer.h"
#include "course/CourseCompletion.h"
#include "course/CourseDetail.h"
#include "course/DocumentViewModel.h"
#include "player/ContainerViewModel.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

constexpr qint64 pictureBytes = 2 * 1024 * 1024;
constexpr double keptBound = 1.0;
constexpr double fetchBound = 2.0;

// A certificate picture of about 2 MB: a PNG of a drawn certificate over fine grain that does not
// compress away.
QByteArray certificatePicture()
{
    QImage image(1100, 760, QImage::Format_RGB32);
    QRandomGenerator grain(121);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int shade = 200 + int(grain.bounded(56));
            line[x] = qRgb(shade, shade - int(grain.bounded(30)), shade - int(grain.bounded(60)));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", 0);
    return bytes;
}

CourseCompletion recordFor(const QString &imageAddress)
{
    CourseCompletion record;
    record.courseId = 121;
    record.isCompleted = true;
    record.certificateName = QStringLiteral("Customs codes in practice");
    record.certificates = QList<CertificateData>{CertificateData{
        5121, QStringLiteral("completion"), std::nullopt, QString(), imageAddress, std::nullopt}};
    return record;
}

std::unique_ptr<ContainerViewModel> player()
{
    PrimaryDetail unit;
    unit.structurePrimaryId = 1;
    unit.name = QStringLiteral("Unit");
    CourseDetail detail;
    detail.id = 121;
    detail.name = QStringLiteral("Customs codes in practice");
    auto made = std::make_unique<ContainerViewModel>(unit, detail, 0, 0);
    made->setTimeTrackerManager(nullptr);
    return made;
}

struct Scene {
    bench::PhoneWindow phone;
    std::unique_ptr<ContainerViewModel> vm = player();
    DocumentViewModel docVM;

    bool pictureShown(QQuickItem *under) const
    {
        return bench::onScreen(bench::findItem(under, QStringLiteral("imageView")), phone.window);
    }

    // The page for the certificate at `address`; its "view my certificate" tapped once it is drawn,
    // to the viewer's first frame that shows the picture: the milliseconds, -1 when none came.
    double tapToPicture(const QString &address)
    {
        std::unique_ptr<QQuickItem> page =
            phone.placeType("CourseCompletionView", QStringLiteral("qrc:/bench/CourseCompletion.qml"),
                            {{QStringLiteral("vm"), QVariant::fromValue(vm.get())},
                             {QStringLiteral("docVM"), QVariant::fromValue(&docVM)},
                             {QStringLiteral("courseCompletion"), QVariant::fromValue(recordFor(address))},
                             {QStringLiteral("showOverlay"), true}});
        QQuickItem *button =
            page ? bench::findItem(page.get(), QStringLiteral("viewMyCertificate")) : nullptr;
        if (!button || !phone.nextFrame())
            return -1;
        QElapsedTimer clock;
        clock.start();
        if (!QMetaObject::invokeMethod(button, "action"))
            return -1;
        QQuickItem *root = page.get();
        const double elapsed = bench::waitFor([&] { return pictureShown(root); }, 20000)
                                   ? bench::frameWhen(phone.window, clock, [&] { return pictureShown(root); })
                                   : -1;
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return elapsed;
    }

    // The viewer opened on the file on disk, to its first frame that shows the picture.
    double viewerOverFile(const QString &path)
    {
        Document document;
        document.url = QUrl::fromLocalFile(path);
        document.name = QStringLiteral("Certificate");
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<QQuickItem> viewer =
            phone.placeType("DocumentViewer", QStringLiteral("qrc:/bench/CertificateViewer.qml"),
                            {{QStringLiteral("docVM"), QVariant::fromValue(&docVM)},
                             {QStringLiteral("isDownloadable"), true},
                             {QStringLiteral("isCertificate"), true},
                             {QStringLiteral("certificateName"), QStringLiteral("Customs codes in practice")},
                             {QStringLiteral("document"), QVariant::fromValue(document)},
                             {QStringLiteral("vm"), QVariant::fromValue(vm.get())}});
        QQuickItem *root = viewer.get();
        const double elapsed = root && bench::waitFor([&] { return pictureShown(root); }, 20000)
                                   ? bench::frameWhen(phone.window, clock, [&] { return pictureShown(root); })
                                   : -1;
        viewer.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return elapsed;
    }
};

} // namespace

int main(int argc, char **argv)
{
    // The test certificate authority the local server's certificate is signed by, made in a scratch
    // folder unless the tests' one is given.
    QTemporaryDir scratch;
    if (!bench::useTestCertificates(scratch, VELMORA_MAKE_TEST_ENV, "bench_certificate_frame"))
        return 2;
    const bench::OffscreenRun run(argc, argv, bench::OffscreenRun::Web::engine);
    const int rounds = bench::roundsOption(argc, argv, 9);

    const QByteArray picture = certificatePicture();
    if (picture.size() < pictureBytes * 9 / 10) {
        std::fprintf(stderr, "bench_certificate_frame: the picture has only %lld bytes\n",
                     static_cast<long long>(picture.size()));
        return 2;
    }
    const QString onDisk = scratch.filePath(QStringLiteral("certificate.png"));
    QFile file(onDisk);
    if (!file.open(QIODevice::WriteOnly) || file.write(picture) != picture.size())
        return 2;
    file.close();

    TestHttpsServer server;
    QString failure;
    if (!TestHttpsServer::trustTestCa(&failure) || !server.start(&failure)) {
        std::fprintf(stderr, "bench_certificate_frame: %s\n", qPrintable(failure));
        return 2;
    }
    server.setResponder([&picture](const RecordedRequest &request) {
        return request.path().endsWith("/certificate.png") ? TestResponse::text(200, picture, "image/png")
                                                           : TestResponse::empty(404);
    });

    Scene scene;
    std::vector<double> first;
    std::vector<double> again;
    std::vector<double> floor;
    std::vector<double> keptRatios;
    std::vector<double> fetchRatios;
    for (int round = 0; round <= rounds; ++round) {
        const QString address = QStringLiteral("%1/round%2/certificate.png").arg(server.baseUrl()).arg(round);
        const QByteArray path = QUrl(address).path().toUtf8();
        const double firstMs = scene.tapToPicture(address);
        const double againMs = scene.tapToPicture(address);
        const double floorMs = scene.viewerOverFile(onDisk);
        if (firstMs < 0 || againMs < 0 || floorMs < 0) {
            std::fprintf(stderr, "bench_certificate_frame: round %d: the picture was not shown (%s)\n", round,
                         firstMs < 0   ? "first"
                         : againMs < 0 ? "again"
                                       : "from disk");
            return 2;
        }
        if (server.requestsFor(path) != 1) {
            std::fprintf(stderr, "bench_certificate_frame: round %d: %d requests for one certificate\n",
                         round, server.requestsFor(path));
            return 2;
        }
        if (round == 0)
            continue; // warm-up
        first.push_back(firstMs);
        again.push_back(againMs);
        floor.push_back(floorMs);
        keptRatios.push_back(againMs / firstMs);
        fetchRatios.push_back(firstMs / floorMs);
    }

    const auto line = [](const char *what, const std::vector<double> &values, const char *unit) {
        const bench::Spread spread = bench::spreadOf(values);
        std::printf("%-52s %9.2f %9.2f %9.2f %s\n", what, spread.least, spread.median, spread.most, unit);
    };
    std::printf("\n\"View my certificate\" to the viewer's first frame of a %.1f MB picture, %d interleaved "
                "rounds after a warm-up\n",
                double(picture.size()) / (1024 * 1024), rounds);
    std::printf("%-52s %9s %9s %9s\n", "", "min", "median", "max");
    line("first: fetched from the local server", first, "ms");
    line("again: the file the download service kept", again, "ms");
    line("floor: the viewer over the file on disk", floor, "ms");
    line("again over first", keptRatios, "");
    line("first over the floor", fetchRatios, "");
    bool within =
        bench::verdict("The kept certificate over the fetched one", bench::median(keptRatios), keptBound);
    within &= bench::verdict("The fetched certificate over the viewer on the file on disk",
                             bench::median(fetchRatios), fetchBound);
    return within ? 0 : 1;
}
