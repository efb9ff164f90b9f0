// The video page's watched times: where they start, what is stored into the material and reported
// when the learner leaves, and that a page reports once however many ways out fire.
#include "TestMain.h"
#include "viewers/VideoWrapperModel.h"

#include <QSignalSpy>
#include <QtTest>

#include <limits>

namespace {

Material storedVideo(const char *maximum, const char *recent, std::optional<qint64> id = 5201)
{
    Material material;
    material.type = MaterialType::video;
    material.contentMaterialId = id;
    material.url = QStringLiteral("https://api.example/media/files/video/lesson.ogv");
    material.maxWatchedTime = QString::fromLatin1(maximum);
    material.recentWatchedTime = QString::fromLatin1(recent);
    material.isScrubbingLocked = true;
    MaterialDetails details;
    details.source = VideoSource::upload;
    details.duration = Duration{0, 3, 0};
    material.details = details;
    return material;
}

Material written(const QSignalSpy &spy)
{
    return spy.last().at(0).value<Material>();
}

} // namespace

class VideoWrapperModelTest : public QObject {
    Q_OBJECT

private slots:
    // The times start from the stored ones; the furthest point again when the page comes on screen.
    void timesStartFromTheStoredOnes()
    {
        VideoWrapperModel page;
        page.setMaterial(QVariant::fromValue(storedVideo("0:01:10", "0:00:30")));
        QCOMPARE(page.elapsedVideoTime(), 70.0);
        QCOMPARE(page.recentWatchTime(), 30.0);
        QCOMPARE(page.startAt(), 30.0);
        page.setElapsedVideoTime(0);
        page.appeared();
        QCOMPARE(page.elapsedVideoTime(), 70.0);

        // The same material handed in again leaves the running times alone.
        page.setElapsedVideoTime(95);
        page.setRecentWatchTime(95);
        page.setMaterial(QVariant::fromValue(storedVideo("0:01:10", "0:00:30")));
        QCOMPARE(page.elapsedVideoTime(), 95.0);
        QCOMPARE(page.recentWatchTime(), 95.0);
    }

    // Leaving before any player report stores and reports what was stored (fault 6).
    void leavingBeforeAnyReportKeepsTheStoredTimes()
    {
        VideoWrapperModel page;
        page.setMaterial(QVariant::fromValue(storedVideo("0:01:10", "0:00:30")));
        QSignalSpy reported(&page, &VideoWrapperModel::reported);
        QSignalSpy materials(&page, &VideoWrapperModel::materialWritten);
        page.close();
        QCOMPARE(reported.count(), 1);
        QCOMPARE(reported.first().at(0).toLongLong(), 5201);
        QCOMPARE(reported.first().at(1).toDouble(), 70.0);
        QCOMPARE(reported.first().at(2).toDouble(), 30.0);
        QCOMPARE(materials.count(), 1);
        QCOMPARE(written(materials).maxWatchedTime, std::optional<QString>(QStringLiteral("0:01:10")));
        QCOMPARE(written(materials).recentWatchedTime, std::optional<QString>(QStringLiteral("0:00:30")));
    }

    // The stored texts round the maximum and truncate the position; the report has them unrounded.
    void storedTextsAndReport()
    {
        VideoWrapperModel page;
        page.setMaterial(QVariant::fromValue(storedVideo("0:00:00", "0:00:00")));
        QSignalSpy reported(&page, &VideoWrapperModel::reported);
        QSignalSpy materials(&page, &VideoWrapperModel::materialWritten);
        page.setElapsedVideoTime(125.5);
        page.setRecentWatchTime(125.9);
        page.close();
        QCOMPARE(written(materials).maxWatchedTime, std::optional<QString>(QStringLiteral("0:02:06")));
        QCOMPARE(written(materials).recentWatchedTime, std::optional<QString>(QStringLiteral("0:02:05")));
        QCOMPARE(reported.first().at(1).toDouble(), 125.5);
        QCOMPARE(reported.first().at(2).toDouble(), 125.9);
        // The page's own material now reads the new times.
        QCOMPARE(page.startAt(), 125.0);
    }

    // What a player left that cannot be stored keeps the stored value; the maximum never goes back.
    void unusableTimesKeepTheStoredOnes_data()
    {
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<double>("recent");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("position");
        QTest::addColumn<double>("reportedMaximum");
        QTest::addColumn<double>("reportedRecent");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("lower maximum") << 10.0 << 12.0 << "0:01:10"
                                       << "0:00:12" << 70.0 << 12.0;
        QTest::newRow("not finite") << nan << nan << "0:01:10"
                                    << "0:00:30" << 70.0 << 30.0;
        QTest::newRow("too large") << 1e19 << std::numeric_limits<double>::infinity() << "0:01:10"
                                   << "0:00:30" << 70.0 << 30.0;
        QTest::newRow("watched to the end") << 180.0 << 0.0 << "0:03:00"
                                            << "0:00:00" << 180.0 << 0.0;
    }
    void unusableTimesKeepTheStoredOnes()
    {
        QFETCH(double, elapsed);
        QFETCH(double, recent);
        QFETCH(QString, maximum);
        QFETCH(QString, position);
        QFETCH(double, reportedMaximum);
        QFETCH(double, reportedRecent);
        VideoWrapperModel page;
        page.setMaterial(QVariant::fromValue(storedVideo("0:01:10", "0:00:30")));
        QSignalSpy reported(&page, &VideoWrapperModel::reported);
        QSignalSpy materials(&page, &VideoWrapperModel::materialWritten);
        page.setElapsedVideoTime(elapsed);
        page.setRecentWatchTime(recent);
        page.left();
        QCOMPARE(written(materials).maxWatchedTime, std::optional<QString>(maximum));
        QCOMPARE(written(materials).recentWatchedTime, std::optional<QString>(position));
        QCOMPARE(reported.first().at(1).toDouble(), reportedMaximum);
        QCOMPARE(reported.first().at(2).toDouble(), reportedRecent);
    }

    // However many ways out fire, and in whatever order, the page stores and reports once; only the
    // learner's own way out asks to be dismissed.
    void oneReportPerPage_data()
    {
        QTest::addColumn<QStringList>("ways");
        QTest::addColumn<int>("dismissals");
        QTest::newRow("back") << QStringList{"close"} << 1;
        QTest::newRow("taken away") << QStringList{"left"} << 0;
        QTest::newRow("back twice") << QStringList{"close", "close"} << 1;
        QTest::newRow("back, then taken away") << QStringList{"close", "left", "left"} << 1;
        QTest::newRow("taken away, then back") << QStringList{"left", "close"} << 0;
    }
    void oneReportPerPage()
    {
        QFETCH(QStringList, ways);
        QFETCH(int, dismissals);
        VideoWrapperModel page;
        page.setMaterial(QVariant::fromValue(storedVideo("0:01:10", "0:00:30")));
        QSignalSpy reported(&page, &VideoWrapperModel::reported);
        QSignalSpy materials(&page, &VideoWrapperModel::materialWritten);
        QSignalSpy dismissed(&page, &VideoWrapperModel::dismissRequested);
        page.setRecentWatchTime(40);
        for (const QString &way : ways) {
            QMetaObject::invokeMethod(&page, way.toLatin1().constData());
            // A player still writing after the way out changes nothing that was stored.
            page.setRecentWatchTime(99);
        }
        QCOMPARE(reported.count(), 1);
        QCOMPARE(reported.first().at(2).toDouble(), 40.0);
        QCOMPARE(materials.count(), 1);
        QCOMPARE(dismissed.count(), dismissals);
        QVERIFY(page.hasLeft());
    }

    // After storing, seeking is free when the new maximum covers the duration, and the card hears it.
    void seekingFreedAtClose_data()
    {
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<bool>("free");
        QTest::newRow("watched to the end") << 180.0 << true;
        QTest::newRow("one second short") << 179.0 << false;
        QTest::newRow("half a second short rounds up") << 179.5 << true;
    }
    void seekingFreedAtClose()
    {
        QFETCH(double, elapsed);
        QFETCH(bool, free);
        VideoWrapperModel page;
        page.setMaterial(QVariant::fromValue(storedVideo("0:00:00", "0:00:00")));
        page.setIsControllEnabled(!free);
        QSignalSpy enabled(&page, &VideoWrapperModel::isControllEnabledWritten);
        page.setElapsedVideoTime(elapsed);
        page.close();
        QCOMPARE(enabled.count(), 1);
        QCOMPARE(enabled.first().at(0).toBool(), free);
        QCOMPARE(page.isControllEnabled(), free);
    }

    // Without a duration the flag stays as it was; without an id the report goes with 0.
    void withoutDurationOrId()
    {
        Material material = storedVideo("0:09:00", "0:00:00", std::nullopt);
        material.details->duration.reset();
        VideoWrapperModel page;
        page.setMaterial(QVariant::fromValue(material));
        QSignalSpy enabled(&page, &VideoWrapperModel::isControllEnabledWritten);
        QSignalSpy reported(&page, &VideoWrapperModel::reported);
        page.close();
        QCOMPARE(enabled.count(), 0);
        QCOMPARE(reported.first().at(0).toLongLong(), 0);
    }

    // The capture guard is never on for the to-do preview.
    void captureGuardOffForTheTodoPreview()
    {
        VideoWrapperModel page;
        page.setIsFromTodoActivity(true);
        QVERIFY(!page.guardsCaptures());
    }
};

VELMORA_TEST_GUILESS_MAIN(VideoWrapperModelTest)
#include "tst_VideoWrapperModel.moc"
