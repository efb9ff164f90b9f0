#include "TestMain.h"
#include "TestMetaTypes.h"
#include "player/PlayerPages.h"
#include "player/SessionPageModel.h"
#include "shell/ScreenRegistry.h"

#include <QJsonObject>
#include <QtTest>

// What the session page shows of an item, whichever form the player hands it in.
class TestSessionPageModel : public QObject {
    Q_OBJECT

    static QVariant asJson(const Secondary &item, KeyEncodingStrategy keys)
    {
        JSONEncoder encoder;
        encoder.keyEncodingStrategy = keys;
        return jsonObject(Encodable::of(item), encoder).value().toObject().toVariantMap();
    }

private slots:
    void readsEveryFormOfTheItem_data()
    {
        QTest::addColumn<QVariant>("given");
        QTest::addColumn<bool>("online");
        for (const bool online : {true, false}) {
            const Secondary item = PlayerPages::sampleSessionItem(online);
            const char *kind = online ? "online" : "classroom";
            QTest::addRow("%s item", kind) << QVariant::fromValue(item) << online;
            QTest::addRow("%s session", kind) << QVariant::fromValue(*item.section) << online;
            QTest::addRow("%s item as JSON", kind)
                << asJson(item, KeyEncodingStrategy::useDefaultKeys) << online;
            QTest::addRow("%s item as the server's JSON", kind)
                << asJson(item, KeyEncodingStrategy::convertToSnakeCase) << online;
        }
    }
    void readsEveryFormOfTheItem()
    {
        QFETCH(QVariant, given);
        QFETCH(bool, online);
        const SecondarySession expected = *PlayerPages::sampleSessionItem(online).section;
        SessionPageModel model;
        QSignalSpy changed(&model, &SessionPageModel::sessionChanged);
        model.setSecondary(given);
        QCOMPARE(changed.count(), 1);
        QVERIFY(model.hasSession());
        QCOMPARE(*model.session(), expected);
        QCOMPARE(model.name(), expected.name);
        QCOMPARE(model.schedule(), expected.schedule());
        QCOMPARE(model.isOnline(), online);
        QCOMPARE(model.description(), *expected.description);
        QCOMPARE(model.instructors(),
                 (QStringList{QStringLiteral("Amara Lindqvist"), QStringLiteral("Tomas Oyelaran")}));
    }

    // "Online" exactly is online; anything else is a venue shown in bold above its (HTML) address.
    void locationText_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<std::optional<QString>>("address");
        QTest::addColumn<QString>("expected");
        QTest::newRow("online, address ignored")
            << QStringLiteral("Online") << std::optional<QString>(QStringLiteral("<p>x</p>"))
            << qtTrId("online");
        QTest::newRow("venue with address")
            << QStringLiteral("Harbour & Co") << std::optional<QString>(QStringLiteral("<p>Quay 4</p>"))
            << QStringLiteral("<b>Harbour &amp; Co</b><br><p>Quay 4</p>");
        QTest::newRow("venue without address")
            << QStringLiteral("Room 2") << std::optional<QString>() << QStringLiteral("<b>Room 2</b>");
        QTest::newRow("lower-case online is a venue")
            << QStringLiteral("online") << std::optional<QString>() << QStringLiteral("<b>online</b>");
    }
    void locationText()
    {
        QFETCH(QString, location);
        QFETCH(std::optional<QString>, address);
        QFETCH(QString, expected);
        SecondarySession session = *PlayerPages::sampleSessionItem(false).section;
        session.location.location = location;
        session.location.address = address;
        SessionPageModel model;
        model.setSession(session);
        QCOMPARE(model.locationText(), expected);
    }

    void showsNothingWithoutASession_data()
    {
        QTest::addColumn<QVariant>("given");
        Secondary content = PlayerPages::sampleSessionItem(true);
        content.section.reset();
        QTest::newRow("nothing") << QVariant();
        QTest::newRow("item without a section") << QVariant::fromValue(content);
        QTest::newRow("a text") << QVariant(QStringLiteral("session"));
        QTest::newRow("a session missing its location") << QVariant(QVariantMap{
            {QStringLiteral("section"), QVariantMap{{QStringLiteral("name"), QStringLiteral("x")}}},
            {QStringLiteral("structureSecondaryId"), 1},
            {QStringLiteral("order"), 1},
            {QStringLiteral("type"), QStringLiteral("section")}});
    }
    void showsNothingWithoutASession()
    {
        QFETCH(QVariant, given);
        SessionPageModel model;
        model.setSecondary(QVariant::fromValue(PlayerPages::sampleSessionItem(true)));
        model.setSecondary(given);
        QVERIFY(!model.hasSession());
        QCOMPARE(model.name(), QString());
        QCOMPARE(model.locationText(), QString());
        QVERIFY(model.instructors().isEmpty());
    }

    void theSessionKindIsRegistered()
    {
        ScreenRegistry registry;
        PlayerPages::registerSessionPage(registry);
        QVERIFY(registry.isRegistered(ScreenKind::session));
        QCOMPARE(registry.component(ScreenKind::session),
                 QUrl(QStringLiteral("qrc:/Velmora/SessionPage.qml")));
        QCOMPARE(registry.arguments(ScreenKind::session), QStringList{QStringLiteral("secondary")});
        QCOMPARE(ScreenKinds::name(ScreenKind::session), QStringLiteral("session"));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestSessionPageModel)
#include "tst_SessionPageModel.moc"
