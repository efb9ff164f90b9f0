#include "TestMain.h"
#include "base/ZvCodableUserDefault.h"
#include "base/ZvUserDefault.h"

#include <QtTest>

#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace {

struct Profile {
    QString name;
    std::optional<qint64> age;
    double score = 0;
    bool operator==(const Profile &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("name", &Profile::name), JSONField("age", &Profile::age),
                          JSONField("score", &Profile::score)};
    }
};

} // namespace

class tst_StoredDefaults : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_store = std::make_unique<SettingsStore>(m_dir->filePath("settings.json"));
    }

    void userDefaultReadsDefaultUntilWritten()
    {
        ZvUserDefault<qint64> count(7, "count", m_store.get());
        QCOMPARE(count.value(), qint64(7));
        QCOMPARE(count.key(), QStringLiteral("count"));
        QVERIFY(!m_store->contains("count"));
        QCOMPARE(count.wrappedValue(), qint64(7));
        count.setWrappedValue(0);
        QCOMPARE(count.wrappedValue(), qint64(0));
        QCOMPARE(m_store->value("count"), QVariant(qint64(0)));
    }

    void userDefaultOfWrongStoredTypeIsTheDefault_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("text") << QVariant(QStringLiteral("12"));
        QTest::newRow("double") << QVariant(12.0);
        QTest::newRow("boolean") << QVariant(true);
        QTest::newRow("bytes") << QVariant(QByteArray("12"));
        QTest::newRow("beyond int") << QVariant(qint64(1) << 40);
    }

    void userDefaultOfWrongStoredTypeIsTheDefault()
    {
        QFETCH(QVariant, stored);
        QVERIFY(m_store->setValue("count", stored));
        ZvUserDefault<int> count(-1, "count", m_store.get());
        QCOMPARE(count.wrappedValue(), -1);
        // The other value stays in place.
        QCOMPARE(m_store->value("count"), stored);
        SettingsStore restarted(m_dir->filePath("settings.json"));
        QCOMPARE(ZvUserDefault<int>(-1, "count", &restarted).wrappedValue(), -1);
    }

    void userDefaultTypesRoundTrip()
    {
        ZvUserDefault<bool> flag(false, "flag", m_store.get());
        ZvUserDefault<QDateTime> date(QDateTime(), "date", m_store.get());
        ZvUserDefault<QStringList> list({}, "list", m_store.get());
        ZvUserDefault<double> ratio(0.5, "ratio", m_store.get());
        const QDateTime when = QDateTime::fromString("2024-01-31T23:59:59.000Z", Qt::ISODateWithMs);
        flag.setWrappedValue(true);
        date.setWrappedValue(when);
        list.setWrappedValue({"a", "b"});
        ratio.setWrappedValue(0.25);

        SettingsStore restarted(m_dir->filePath("settings.json"));
        QCOMPARE(ZvUserDefault<bool>(false, "flag", &restarted).wrappedValue(), true);
        QCOMPARE(ZvUserDefault<QDateTime>(QDateTime(), "date", &restarted).wrappedValue(), when);
        QCOMPARE(ZvUserDefault<QStringList>({}, "list", &restarted).wrappedValue(), QStringList({"a", "b"}));
        QCOMPARE(ZvUserDefault<double>(0, "ratio", &restarted).wrappedValue(), 0.25);
        // A date stored as text, as another writer might have left it, is not a date.
        QVERIFY(restarted.setValue("date", QStringLiteral("2024-01-31")));
        QVERIFY(!ZvUserDefault<QDateTime>(QDateTime(), "date", &restarted).wrappedValue().isValid());
    }

    void optionalUserDefaultRemovesOnAbsent()
    {
        ZvOptionalUserDefault<QString> name("name", m_store.get());
        QCOMPARE(name.wrappedValue(), std::nullopt);
        name.setWrappedValue(QStringLiteral("x"));
        QCOMPARE(name.wrappedValue(), QStringLiteral("x"));
        QVERIFY(m_store->setValue("name", 5));
        QCOMPARE(name.wrappedValue(), std::nullopt);
        name.setWrappedValue(std::nullopt);
        QVERIFY(!m_store->contains("name"));
    }

    void codableStoresJSONBytes()
    {
        ZvCodableUserDefault<QString> host("host", m_store.get());
        QCOMPARE(host.wrappedValue(), std::nullopt);
        host.setWrappedValue(QStringLiteral("mobile.example.com"));
        QCOMPARE(m_store->value("host"), QVariant(QByteArray("\"mobile.example.com\"")));
        QCOMPARE(host.wrappedValue(), QStringLiteral("mobile.example.com"));

        ZvCodableUserDefault<Profile> profile("profile", m_store.get());
        profile.setWrappedValue(Profile{"Ana", std::nullopt, 1.5});
        const QByteArray json = m_store->value("profile").toByteArray();
        QVERIFY(json.contains("\"name\""));
        QVERIFY(!json.contains("age"));
        SettingsStore restarted(m_dir->filePath("settings.json"));
        QCOMPARE(ZvCodableUserDefault<Profile>("profile", &restarted).wrappedValue(),
                 Profile({"Ana", std::nullopt, 1.5}));
    }

    void codableReadsAbsentAndLeavesTheEntry_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("plain text, not bytes") << QVariant(QStringLiteral("mobile.example.com"));
        QTest::newRow("bytes that are not JSON") << QVariant(QByteArray("mobile.example.com"));
        QTest::newRow("JSON of another type") << QVariant(QByteArray("12"));
        QTest::newRow("record missing a required key") << QVariant(QByteArray(R"({"age": 3})"));
        QTest::newRow("integer") << QVariant(12);
    }

    void codableReadsAbsentAndLeavesTheEntry()
    {
        QFETCH(QVariant, stored);
        QVERIFY(m_store->setValue("host", stored));
        QVERIFY(m_store->setValue("profile", stored));
        QCOMPARE(ZvCodableUserDefault<QString>("host", m_store.get()).wrappedValue(), std::nullopt);
        QCOMPARE(ZvCodableUserDefault<Profile>("profile", m_store.get()).wrappedValue(), std::nullopt);
        QVERIFY(m_store->contains("host"));
        QVERIFY(m_store->contains("profile"));
    }

    void codableAbsentOrUnencodableRemovesTheKey()
    {
        ZvCodableUserDefault<Profile> profile("profile", m_store.get());
        ZvUserDefault<QString> sameKey(QStringLiteral("default"), "profile", m_store.get());
        profile.setWrappedValue(Profile{"Ana", 3, 1});
        QVERIFY(m_store->contains("profile"));
        profile.setWrappedValue(std::nullopt);
        QVERIFY(!m_store->contains("profile"));
        QCOMPARE(sameKey.wrappedValue(), QStringLiteral("default"));

        profile.setWrappedValue(Profile{"Ana", 3, 1});
        profile.setWrappedValue(Profile{"Ben", 4, std::nan("")});
        QVERIFY(!m_store->contains("profile"));
        QCOMPARE(profile.wrappedValue(), std::nullopt);
    }

    void wrappersOnOneKeyShareTheValue()
    {
        ZvCodableUserDefault<QString> first("LIAccessToken", m_store.get());
        ZvCodableUserDefault<QString> second("LIAccessToken", m_store.get());
        first.setWrappedValue(QStringLiteral("a"));
        QCOMPARE(second.wrappedValue(), QStringLiteral("a"));
        second.setWrappedValue(std::nullopt);
        QCOMPARE(first.wrappedValue(), std::nullopt);
    }

    void modifyReadsOnceAndWritesBackOnce()
    {
        ZvCodableUserDefault<Profile> profile("profile", m_store.get());
        profile.setWrappedValue(Profile{"Ana", 3, 1});
        profile.modify([](std::optional<Profile> &value) {
            QVERIFY(value);
            value->age = 4;
        });
        QCOMPARE(profile.wrappedValue(), Profile({"Ana", 4, 1}));

        ZvUserDefault<qint64> count(0, "count", m_store.get());
        count.modify([](qint64 &value) { value += 2; });
        count.modify([](qint64 &value) { value += 2; });
        QCOMPARE(count.wrappedValue(), qint64(4));
    }

    void modifyWritesBackWhenTheChangeEndsEarly()
    {
        ZvUserDefault<qint64> count(0, "count", m_store.get());
        try {
            count.modify([](qint64 &value) {
                value = 9;
                throw std::runtime_error("stop");
            });
        } catch (const std::runtime_error &) {
        }
        QCOMPARE(count.wrappedValue(), qint64(9));
    }

    void processWideStoreIsTheDefault()
    {
        SettingsStore::standard().setFolder(m_dir->filePath("standard"));
        ZvCodableUserDefault<QString> host("host");
        host.setWrappedValue(QStringLiteral("h"));
        QCOMPARE(SettingsStore::standard().value("host"), QVariant(QByteArray("\"h\"")));
        QVERIFY(!m_store->contains("host"));
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_StoredDefaults)
#include "tst_StoredDefaults.moc"
