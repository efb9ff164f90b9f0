#include "TestMain.h"
#include "api/ReplyEnvelopes.h"
#include "base/Permissions.h"

#include <QtTest>

#include <QFile>
#include <QJsonDocument>
#include <QSet>
#include <TestPaths.h>

namespace {
JSONDecoder replyDecoder()
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    return decoder;
}
} // namespace

class tst_Permissions : public QObject {
    Q_OBJECT

private slots:
    void decodesAPermissionsReply()
    {
        QFile file(VELMORA_TEST_DATA("/permissions-reply.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto reply = replyDecoder().decode<SuccessResponse<Permissions>>(file.readAll());
        QVERIFY(reply.isSuccess());
        const Permissions &permissions = *reply.value().result;
        QCOMPARE(permissions.permissions->size(), 4);
        QCOMPARE(permissions.vimeoAccessToken, QStringLiteral("5f1c0e9d8b7a6f5e4d3c2b1a09f8e7d6"));
        QCOMPARE(permissions.menuPermissions, QStringList({"mentor", "reports"}));
        QCOMPARE(permissions.courseTimeTrackingEnabled, false);
        QCOMPARE(permissions.contentProtection, ContentProtection({true, false}));
    }

    void replyKeysMayBeSnakeOrAsDeclared_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<std::optional<bool>>("copyPaste");

        QTest::newRow("empty") << QByteArray("{}") << true << std::optional<bool>();
        QTest::newRow("declared keys") << QByteArray(R"({"contentProtection": {"preventCopyPaste": true}})")
                                       << true << std::optional(true);
        QTest::newRow("snake keys") << QByteArray(R"({"content_protection": {"prevent_copy_paste": false}})")
                                    << true << std::optional(false);
        QTest::newRow("nulls are absent")
            << QByteArray(R"({"permissions": null, "content_protection": null})") << true
            << std::optional<bool>();
        QTest::newRow("list as text")
            << QByteArray(R"({"permissions": "a"})") << false << std::optional<bool>();
        QTest::newRow("switch as text")
            << QByteArray(R"({"content_protection": {"prevent_copy_paste": "yes"}})") << false
            << std::optional<bool>();
    }

    void replyKeysMayBeSnakeOrAsDeclared()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QFETCH(std::optional<bool>, copyPaste);
        const auto decoded = replyDecoder().decode<Permissions>(json);
        QCOMPARE(decoded.isSuccess(), decodes);
        if (decodes) {
            const auto &protection = decoded.value().contentProtection;
            QCOMPARE(protection ? protection->preventCopyPaste : std::nullopt, copyPaste);
        }
    }

    void storedFormLeavesAbsentFieldsOut()
    {
        Permissions permissions;
        permissions.menuPermissions = QStringList{"mentor"};
        permissions.contentProtection = ContentProtection{std::nullopt, true};
        const auto encoded = JSONEncoder().encode(permissions);
        QVERIFY(encoded.isSuccess());
        const QJsonObject object = QJsonDocument::fromJson(encoded.value()).object();
        QCOMPARE(object.keys(), QStringList({"contentProtection", "menuPermissions"}));
        QCOMPARE(object.value("contentProtection").toObject().keys(), QStringList({"preventCopyPaste"}));
        QCOMPARE(JSONDecoder().decode<Permissions>(encoded.value()).value(), permissions);
    }

    void contentProtectionEqualityAndHash()
    {
        const ContentProtection absent{std::nullopt, std::nullopt};
        const ContentProtection off{false, false};
        const ContentProtection on{true, false};
        QVERIFY(absent != off);
        QVERIFY(off != on);
        QCOMPARE(on, ContentProtection({true, false}));
        QCOMPARE(qHash(on), qHash(ContentProtection{true, false}));
        const QSet<ContentProtection> set{absent, off, on, ContentProtection{true, false}};
        QCOMPARE(set.size(), 3);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_Permissions)
#include "tst_Permissions.moc"
