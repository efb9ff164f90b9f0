#include "TestMain.h"
#include "auth/KeychainViewModel.h"

#include <QtTest>

class tst_KeychainViewModel : public QObject {
    Q_OBJECT

private slots:
    void startsWithNoAlertUp()
    {
        KeychainViewModel model;
        QCOMPARE(model.showAlert(), false);
        QCOMPARE(model.activeAlert(), ActiveAlert::noAccounts);
        QCOMPARE(&KeychainViewModel::sharedInstance(), &KeychainViewModel::sharedInstance());
    }

    void raisingSetsTheKindBeforeTheAlertGoesUp()
    {
        KeychainViewModel model;
        QStringList changes;
        connect(&model, &KeychainViewModel::activeAlertChanged, this, [&] { changes.append("activeAlert"); });
        connect(&model, &KeychainViewModel::showAlertChanged, this,
                [&] { changes.append(QStringLiteral("showAlert with %1").arg(int(model.activeAlert()))); });

        model.raiseAlert(ActiveAlert::userNotAuthorized);
        QCOMPARE(changes,
                 QStringList({"activeAlert",
                              QStringLiteral("showAlert with %1").arg(int(ActiveAlert::userNotAuthorized))}));

        // Raising it again while it is up changes nothing; dismissing takes it down only.
        changes.clear();
        model.raiseAlert(ActiveAlert::userNotAuthorized);
        QVERIFY(changes.isEmpty());
        model.setShowAlert(false);
        QCOMPARE(changes,
                 QStringList{QStringLiteral("showAlert with %1").arg(int(ActiveAlert::userNotAuthorized))});
        QCOMPARE(model.activeAlert(), ActiveAlert::userNotAuthorized);
    }

    void alertIsReadableByName()
    {
        KeychainViewModel model;
        model.raiseAlert(ActiveAlert::loginFailed);
        const QVariant alert = model.property("activeAlert");
        QCOMPARE(QString::fromLatin1(alert.metaType().name()), QStringLiteral("AlertSelectors::ActiveAlert"));
        QCOMPARE(alert.value<ActiveAlert>(), ActiveAlert::loginFailed);
        QCOMPARE(model.property("showAlert").toBool(), true);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_KeychainViewModel)
#include "tst_KeychainViewModel.moc"
