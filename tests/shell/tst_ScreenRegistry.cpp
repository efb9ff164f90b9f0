#include "SharedOverride.h"
#include "TestMain.h"
#include "shell/ScreenRegistry.h"

#include <QSignalSpy>
#include <QtTest>

// The registry's own rules: kind names, replacing and removing registrations, and which arguments
// of an opener reach a screen.
class TestScreenRegistry : public QObject {
    Q_OBJECT

private slots:
    void kindNamesAreTheEnumeratorNames_data()
    {
        QTest::addColumn<ScreenKind>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("tab") << ScreenKind::journalMain << "journalMain";
        QTest::newRow("push") << ScreenKind::iltMain << "iltMain";
        QTest::newRow("link") << ScreenKind::linkLanding << "linkLanding";
    }
    void kindNamesAreTheEnumeratorNames()
    {
        QFETCH(ScreenKind, kind);
        QFETCH(QString, name);
        QCOMPARE(ScreenKinds::name(kind), name);
    }

    void registrationsReplaceAndRemove()
    {
        ScreenRegistry registry;
        SharedOverride<ScreenRegistry> installed(registry);
        QSignalSpy changed(&registry, &ScreenRegistry::registrationsChanged);
        QVERIFY(!ScreenRegistry::shared().isRegistered(ScreenKind::homeMain));
        QVERIFY(ScreenRegistry::shared().component(ScreenKind::homeMain).isEmpty());

        registry.registerKind(ScreenKind::homeMain, QUrl(QStringLiteral("qrc:/first.qml")),
                              {QStringLiteral("a")});
        registry.registerKind(ScreenKind::homeMain, QUrl(QStringLiteral("qrc:/second.qml")),
                              {QStringLiteral("b")});
        QCOMPARE(ScreenRegistry::shared().component(ScreenKind::homeMain),
                 QUrl(QStringLiteral("qrc:/second.qml")));
        QCOMPARE(registry.arguments(ScreenKind::homeMain), QStringList{QStringLiteral("b")});
        QVERIFY(!registry.isRegistered(ScreenKind::allCourses));

        registry.unregisterKind(ScreenKind::homeMain);
        QVERIFY(!registry.isRegistered(ScreenKind::homeMain));
        // Removing what is not there changes nothing.
        registry.unregisterKind(ScreenKind::homeMain);
        QCOMPARE(changed.count(), 3);
    }

    void argumentsForKeepsOnlyTheNamedOnes()
    {
        ScreenRegistry registry;
        registry.registerKind(ScreenKind::todoActivityDetailMain, QUrl(QStringLiteral("qrc:/double.qml")),
                              {QStringLiteral("todoActivityId"), QStringLiteral("showDetailView")});
        const QVariantMap given{{QStringLiteral("todoActivityId"), 9},
                                {QStringLiteral("showDetailView"), false},
                                {QStringLiteral("other"), QStringLiteral("x")}};
        const QVariantMap taken = registry.argumentsFor(ScreenKind::todoActivityDetailMain, given);
        QCOMPARE(taken.size(), 2);
        QCOMPARE(taken.value(QStringLiteral("todoActivityId")).toInt(), 9);
        // A false flag is an argument like any other.
        QVERIFY(taken.contains(QStringLiteral("showDetailView")));

        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("without its argument.*showDetailView")));
        const QVariantMap partial = registry.argumentsFor(ScreenKind::todoActivityDetailMain,
                                                          {{QStringLiteral("todoActivityId"), 9}});
        QCOMPARE(partial.keys(), QStringList{QStringLiteral("todoActivityId")});
    }
};

VELMORA_TEST_GUILESS_MAIN(TestScreenRegistry)
#include "tst_ScreenRegistry.moc"
