#include "TestMain.h"
#include "base/SettingsStore.h"

#include <QtTest>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <limits>
#include <memory>

class tst_SettingsStore : public QObject {
    Q_OBJECT

private:
    QString settingsFile() const { return m_dir->filePath(QStringLiteral("settings.json")); }

    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void typesSurviveARestart_data()
    {
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<QVariant>("read");

        const QDateTime instant = QDateTime::fromString("2024-03-01T10:20:30.456Z", Qt::ISODateWithMs);
        QTest::newRow("string") << QVariant(QStringLiteral("mobile.example.com"))
                                << QVariant(QStringLiteral("mobile.example.com"));
        QTest::newRow("empty string") << QVariant(QString("")) << QVariant(QString(""));
        QTest::newRow("int becomes 64-bit") << QVariant(int(42)) << QVariant(qint64(42));
        QTest::newRow("large integer exact")
            << QVariant(qint64(9007199254740993LL)) << QVariant(qint64(9007199254740993LL));
        QTest::newRow("negative integer") << QVariant(qint64(-7)) << QVariant(qint64(-7));
        QTest::newRow("boolean") << QVariant(true) << QVariant(true);
        QTest::newRow("integral double stays double") << QVariant(3.0) << QVariant(3.0);
        QTest::newRow("double") << QVariant(0.1) << QVariant(0.1);
        QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity())
                                  << QVariant(std::numeric_limits<double>::infinity());
        QTest::newRow("date in another zone is the same instant")
            << QVariant(instant.toOffsetFromUtc(3600)) << QVariant(instant);
        QTest::newRow("bytes") << QVariant(QByteArray("\x00\x01\"{}\xff", 6))
                               << QVariant(QByteArray("\x00\x01\"{}\xff", 6));
        QTest::newRow("string list becomes a list")
            << QVariant(QStringList{"a", "b"}) << QVariant(QVariantList{QString("a"), QString("b")});
        QTest::newRow("nested") << QVariant(QVariantMap{{"n", 1}, {"l", QVariantList{true, QByteArray("x")}}})
                                << QVariant(QVariantMap{{"n", qint64(1)},
                                                        {"l", QVariantList{true, QByteArray("x")}}});
    }

    void typesSurviveARestart()
    {
        QFETCH(QVariant, written);
        QFETCH(QVariant, read);

        SettingsStore store(settingsFile());
        QVERIFY(store.setValue("key", written));
        QCOMPARE(store.value("key").metaType(), read.metaType());
        QCOMPARE(store.value("key"), read);

        SettingsStore restarted(settingsFile());
        QCOMPARE(restarted.value("key").metaType(), read.metaType());
        QCOMPARE(restarted.value("key"), read);
        store.reload();
        QCOMPARE(store.value("key"), read);
    }

    void nanSurvivesARestart()
    {
        SettingsStore store(settingsFile());
        QVERIFY(store.setValue("nan", std::nan("")));
        SettingsStore restarted(settingsFile());
        QCOMPARE(restarted.value("nan").metaType().id(), QMetaType::Double);
        QVERIFY(std::isnan(restarted.value("nan").toDouble()));
    }

    void unsupportedValuesAreRefused_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("url") << QVariant(QUrl("https://example.com"));
        QTest::newRow("invalid date") << QVariant(QDateTime());
        QTest::newRow("unsigned beyond 64-bit signed") << QVariant(std::numeric_limits<quint64>::max());
        QTest::newRow("list holding a url") << QVariant(QVariantList{1, QUrl("https://example.com")});
    }

    void unsupportedValuesAreRefused()
    {
        QFETCH(QVariant, value);
        SettingsStore store(settingsFile());
        QVERIFY(store.setValue("key", QStringLiteral("before")));
        QVERIFY(!store.setValue("key", value));
        QCOMPARE(store.value("key"), QVariant(QStringLiteral("before")));
    }

    void removeAndNullValueDeleteTheKey()
    {
        SettingsStore store(settingsFile());
        QVERIFY(!store.contains("a"));
        QVERIFY(!store.value("a").isValid());
        QVERIFY(store.setValue("a", 1));
        QVERIFY(store.setValue("b", 2));
        QVERIFY(store.contains("a"));
        store.remove("a");
        QVERIFY(store.setValue("b", QVariant()));
        QVERIFY(!store.contains("a"));
        QVERIFY(!store.contains("b"));

        SettingsStore restarted(settingsFile());
        QVERIFY(restarted.keys().isEmpty());
    }

    void damagedFilesAndEntriesReadAsAbsent()
    {
        {
            QFile file(settingsFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(R"({"values": {
                "good": {"type": "integer", "value": "5"},
                "text as integer": {"type": "integer", "value": "five"},
                "bad base64": {"type": "data", "value": "***"},
                "unknown type": {"type": "colour", "value": "red"},
                "bad list": {"type": "array", "value": [{"type": "boolean", "value": "yes"}]},
                "bare": 5
            }})");
        }
        SettingsStore store(settingsFile());
        QCOMPARE(store.keys(), QStringList{"good"});
        QCOMPARE(store.value("good"), QVariant(qint64(5)));

        {
            QFile file(settingsFile());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("{ not json");
        }
        store.reload();
        QVERIFY(store.keys().isEmpty());
        // The next write replaces the damaged file with a sound one.
        QVERIFY(store.setValue("after", true));
        SettingsStore restarted(settingsFile());
        QCOMPARE(restarted.value("after"), QVariant(true));
    }

    void fileKeepsEachValueTyped()
    {
        SettingsStore store(settingsFile());
        QVERIFY(store.setValue("count", 3));
        QVERIFY(store.setValue("label", QStringLiteral("3")));
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject values =
            QJsonDocument::fromJson(file.readAll()).object().value("values").toObject();
        QCOMPARE(values.value("count").toObject().value("type").toString(), QStringLiteral("integer"));
        QCOMPARE(values.value("label").toObject().value("type").toString(), QStringLiteral("string"));
    }

    // Storing the value a key holds already does not write the file again (start-up sets several keys
    // to what they hold); a value that differs, in type alone too, does.
    void storingTheHeldValueLeavesTheFileAlone_data()
    {
        QTest::addColumn<QVariant>("held");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("writes");
        QTest::newRow("same text") << QVariant(QStringLiteral("en")) << QVariant(QStringLiteral("en"))
                                   << false;
        QTest::newRow("same list") << QVariant(QStringList{"hi"}) << QVariant(QStringList{"hi"}) << false;
        QTest::newRow("same flag") << QVariant(false) << QVariant(false) << false;
        QTest::newRow("other text") << QVariant(QStringLiteral("en")) << QVariant(QStringLiteral("es"))
                                    << true;
        QTest::newRow("integer, then true") << QVariant(1) << QVariant(true) << true;
        QTest::newRow("text, then the number it reads as")
            << QVariant(QStringLiteral("3")) << QVariant(3) << true;
    }

    void storingTheHeldValueLeavesTheFileAlone()
    {
        QFETCH(QVariant, held);
        QFETCH(QVariant, stored);
        QFETCH(bool, writes);
        SettingsStore store(settingsFile());
        QVERIFY(store.setValue("key", held));
        QVERIFY(QFile::remove(settingsFile()));

        QVERIFY(store.setValue("key", stored));
        QCOMPARE(QFile::exists(settingsFile()), writes);
        if (writes) {
            SettingsStore restarted(settingsFile());
            QCOMPARE(restarted.value("key"), store.value("key"));
            QCOMPARE(restarted.value("key").metaType(), store.value("key").metaType());
        }
    }

    void setFolderSwitchesFiles()
    {
        QTemporaryDir other;
        SettingsStore store(settingsFile());
        QVERIFY(store.setValue("here", true));
        store.setFolder(other.path());
        QVERIFY(!store.contains("here"));
        QCOMPARE(store.filePath(), other.filePath("settings.json"));
        QVERIFY(store.setValue("there", true));
        store.setFolder(m_dir->path());
        QVERIFY(store.contains("here"));
        QVERIFY(!store.contains("there"));
    }

    void writersOnManyThreadsLoseNothing()
    {
        SettingsStore store(settingsFile());
        constexpr int threads = 4;
        constexpr int perThread = 40;
        QList<QThread *> workers;
        for (int t = 0; t < threads; ++t) {
            workers.append(QThread::create([&store, t] {
                for (int i = 0; i < perThread; ++i) {
                    store.setValue(QStringLiteral("k%1_%2").arg(t).arg(i), i);
                    store.value(QStringLiteral("k%1_%2").arg(t).arg(i / 2));
                }
            }));
            workers.last()->start();
        }
        for (QThread *worker : workers) {
            QVERIFY(worker->wait(30000));
            delete worker;
        }
        SettingsStore restarted(settingsFile());
        QCOMPARE(restarted.keys().size(), threads * perThread);
        QCOMPARE(restarted.value("k3_39"), QVariant(qint64(39)));
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_SettingsStore)
#include "tst_SettingsStore.moc"
