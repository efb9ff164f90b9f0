// The client's fresh ids: random (version 4, RFC 4122 variant) and distinct, on one thread and on
// several.

#include "TestMain.h"

#include "kit/FreshUuid.h"

#include <QSet>
#include <QThread>
#include <QtTest>

class tst_FreshUuid : public QObject {
    Q_OBJECT

private slots:
    void randomAndDistinct()
    {
        QSet<QUuid> seen;
        for (int i = 0; i < 20000; ++i) {
            const QUuid id = freshUuid();
            QCOMPARE(id.version(), QUuid::Random);
            QCOMPARE(id.variant(), QUuid::DCE);
            seen.insert(id);
        }
        QCOMPARE(seen.size(), 20000);
    }

    void distinctAcrossThreads()
    {
        QList<QUuid> other;
        QThread *thread = QThread::create([&other] {
            for (int i = 0; i < 1000; ++i)
                other.append(freshUuid());
        });
        thread->start();
        QVERIFY(thread->wait(10000));
        delete thread;
        QSet<QUuid> seen(other.begin(), other.end());
        for (int i = 0; i < 1000; ++i)
            seen.insert(freshUuid());
        QCOMPARE(seen.size(), 2000);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_FreshUuid)
#include "tst_FreshUuid.moc"
