#include "TestMain.h"
#include "ui/Notify.h"

#include <QThread>
#include <QtTest>

class TestNotify : public QObject {
    Q_OBJECT

private slots:
    void namesFromRawValues_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<int>("name");
        QTest::newRow("refreshCourseDetail") << "refreshCourseDetail" << int(NotifyName::refreshCourseDetail);
        QTest::newRow("refreshBrowseCourses")
            << "refreshBrowseCourses" << int(NotifyName::refreshBrowseCourses);
        QTest::newRow("refreshMyCourses") << "refreshMyCourses" << int(NotifyName::refreshMyCourses);
        QTest::newRow("refreshCourses") << "refreshCourses" << int(NotifyName::refreshCourses);
        QTest::newRow("other letter case") << "RefreshCourses" << -1;
        QTest::newRow("unknown") << "refresh" << -1;
    }
    void namesFromRawValues()
    {
        QFETCH(QString, raw);
        QFETCH(int, name);
        const std::optional<NotifyName> found = notifyName(raw);
        QCOMPARE(found ? int(*found) : -1, name);
        if (found)
            QCOMPARE(rawValue(*found), raw);
    }

    void deliveryIsSynchronousAndByName()
    {
        QObject owner;
        QStringList seen;
        Notify::observe(NotifyName::refreshCourseDetail, &owner, [&] { seen << "detail"; });
        Notify::observe(NotifyName::refreshCourses, &owner, [&] { seen << "courses"; });

        Notify::post(NotifyName::refreshCourseDetail);
        Notify::post(NotifyName::refreshCourses);
        // Delivered before post() returned, in posting order; a name nobody observes does nothing.
        QCOMPARE(seen, QStringList({"detail", "courses"}));
        Notify::post(NotifyName::refreshMyCourses);
        QCOMPARE(seen.size(), 2);
    }

    void observingTwiceRunsTwice()
    {
        QObject owner;
        int runs = 0;
        Notify::observe(NotifyName::refreshMyCourses, &owner, [&] { ++runs; });
        Notify::observe(NotifyName::refreshMyCourses, &owner, [&] { ++runs; });
        Notify::post(NotifyName::refreshMyCourses);
        QCOMPARE(runs, 2);
    }

    // A screen built again must not leave its old observers reloading behind it.
    void observersEndWithTheirOwner()
    {
        int runs = 0;
        auto owner = std::make_unique<QObject>();
        Notify::observe(NotifyName::refreshBrowseCourses, owner.get(), [&] { ++runs; });
        Notify::post(NotifyName::refreshBrowseCourses);
        QCOMPARE(runs, 1);
        owner.reset();
        Notify::post(NotifyName::refreshBrowseCourses);
        QCOMPARE(runs, 1);
    }

    void anObserverWithoutOwnerIsRefused()
    {
        int runs = 0;
        const QMetaObject::Connection connection =
            Notify::observe(NotifyName::refreshCourses, nullptr, [&] { ++runs; });
        QVERIFY(!connection);
        Notify::post(NotifyName::refreshCourses);
        QCOMPARE(runs, 0);
    }

    void observersRunOnThePostingThread()
    {
        QObject owner;
        QThread *ranOn = nullptr;
        Notify::observe(NotifyName::refreshCourseDetail, &owner, [&] { ranOn = QThread::currentThread(); });
        std::unique_ptr<QThread> poster(
            QThread::create([] { Notify::post(NotifyName::refreshCourseDetail); }));
        poster->start();
        QVERIFY(poster->wait(5000));
        QCOMPARE(ranOn, poster.get());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestNotify)
#include "tst_Notify.moc"
