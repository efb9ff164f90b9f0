#include "TestMain.h"
#include "base/AppType.h"
#include "base/MainTabBarItem.h"
#include "base/PushTokenSource.h"

#include <QtTest>

namespace {
class FixedTokenSource : public PushTokenSource {
public:
    QString currentToken() const override { return QStringLiteral("push-token"); }
};
} // namespace

class tst_Editions : public QObject {
    Q_OBJECT

private slots:
    void editionNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("edition");
        QTest::newRow("quorvex") << "quorvex" << int(AppType::quorvex);
        QTest::newRow("release") << "release" << int(AppType::release);
        QTest::newRow("velmoraDemo") << "velmoraDemo" << int(AppType::velmoraDemo);
        QTest::newRow("velmoraDev") << "velmoraDev" << int(AppType::velmoraDev);
        QTest::newRow("velmoraRelease") << "velmoraRelease" << int(AppType::velmoraRelease);
    }

    void editionNames()
    {
        QFETCH(QString, name);
        QFETCH(int, edition);
        QCOMPARE(jsonRawValue(AppType(edition)), name);
        QCOMPARE(appTypeNamed(name.toStdString()), AppType(edition));
    }

    void unknownEditionNamesNothing()
    {
        QCOMPARE(appTypeNamed("VelmoraRelease"), std::nullopt);
        QCOMPARE(appTypeNamed(""), std::nullopt);
    }

    void buildEditionComesFromTheBuild()
    {
        QCOMPARE(jsonRawValue(builtAppType()), QStringLiteral(VELMORA_EDITION));
    }

    void tabIdIsNewOnEveryRead()
    {
        QVERIFY(mainTabBarItemId(MainTabBarItem::home) != mainTabBarItemId(MainTabBarItem::home));
        QVERIFY(!mainTabBarItemId(MainTabBarItem::browse).isNull());
    }

    void pushTokenIsEmptyUntilASourceIsInstalled()
    {
        QCOMPARE(PushTokenSource::shared().currentToken(), QString());
        FixedTokenSource source;
        PushTokenSource::setShared(&source);
        QCOMPARE(PushTokenSource::shared().currentToken(), QStringLiteral("push-token"));
        PushTokenSource::setShared(nullptr);
        QCOMPARE(PushTokenSource::shared().currentToken(), QString());
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_Editions)
#include "tst_Editions.moc"
