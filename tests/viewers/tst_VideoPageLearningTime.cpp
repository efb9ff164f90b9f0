// The video service's page feeds learning time while the position it reports moves; a paused page
// that keeps reporting the same position, a malformed report and the public page (which reports
// nothing back) feed nothing.
#include "TestMain.h"
#include "media/VimeoPageBridge.h"
#include "player/LearningActivity.h"

#include "SharedOverride.h"

#include <QJsonObject>
#include <QtTest>

namespace {
class PageRecordingActivity : public LearningActivity {
public:
    void reportActivity() override { ++reports; }
    int reports = 0;
};

QJsonObject progress(double recent, double maximum)
{
    return {{QStringLiteral("recentTime"), recent}, {QStringLiteral("maxTime"), maximum}};
}
} // namespace

class VideoPageLearningTimeTest : public QObject {
    Q_OBJECT

private slots:
    void movingPositionFeedsLearningTime_data()
    {
        QTest::addColumn<bool>("reportsProgress");
        QTest::addColumn<QList<double>>("positions"); // -1: a malformed report
        QTest::addColumn<int>("reports");
        QTest::newRow("playing") << true << QList<double>{1, 2, 3} << 3;
        QTest::newRow("paused: the same position again") << true << QList<double>{4, 4, 4} << 1;
        QTest::newRow("malformed reports") << true << QList<double>{-1, 2, -1} << 1;
        QTest::newRow("the public page") << false << QList<double>{1, 2, 3} << 0;
    }
    void movingPositionFeedsLearningTime()
    {
        QFETCH(bool, reportsProgress);
        QFETCH(QList<double>, positions);
        QFETCH(int, reports);
        PageRecordingActivity activity;
        SharedOverride<LearningActivity> installed(activity);
        VimeoPageBridge bridge;
        bridge.setReportsProgress(reportsProgress);
        for (double position : positions)
            bridge.postMessage(QStringLiteral("videoProgress"), position < 0
                                                                    ? QJsonValue(QStringLiteral("x"))
                                                                    : QJsonValue(progress(position, 9)));
        QCOMPARE(activity.reports, reports);
    }
};

VELMORA_TEST_GUILESS_MAIN(VideoPageLearningTimeTest)
#include "tst_VideoPageLearningTime.moc"
