#include "TestMain.h"
#include "auth/ArchiveObserver.h"

#include <QtTest>

// The toast flags a screen raises for a course that cannot be opened.
class TestArchiveObserver : public QObject {
    Q_OBJECT

private slots:
    void oneInstanceStartingAtRest()
    {
        ArchiveObserver &observer = ArchiveObserver::sharedInstance();
        QCOMPARE(&observer, &ArchiveObserver::sharedInstance());
        QVERIFY(!observer.showAlert());
        QVERIFY(!observer.showIsCompleted());
        QCOMPARE(observer.activeAlert(), ActiveAlert::noAccounts);
    }

    // Raising a flag that is already up is no new change, so no second toast.
    void flagsAnnounceOnlyChanges()
    {
        ArchiveObserver observer;
        QSignalSpy archived(&observer, &ArchiveObserver::showAlertChanged);
        QSignalSpy completed(&observer, &ArchiveObserver::showIsCompletedChanged);
        observer.setShowAlert(true);
        observer.setShowAlert(true);
        QCOMPARE(archived.count(), 1);
        QCOMPARE(completed.count(), 0);
        observer.setShowIsCompleted(true);
        observer.setShowAlert(false);
        QCOMPARE(archived.count(), 2);
        QCOMPARE(completed.count(), 1);
        QVERIFY(observer.showIsCompleted());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestArchiveObserver)
#include "tst_ArchiveObserver.moc"
