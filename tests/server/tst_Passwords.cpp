#include "server/auth/Passwords.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

class TestPasswords : public QObject {
    Q_OBJECT

private slots:
    void derivesPbkdf2HmacSha256()
    {
        // The published PBKDF2-HMAC-SHA256 vector: "passwd", "salt", one iteration, 64 bytes.
        const QByteArray expected =
            QByteArray::fromHex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                                "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
        QCOMPARE(Passwords::pbkdf2Sha256("passwd", "salt", 1, 64), expected);
    }

    void storedFormVerifiesOnlyItsPassword()
    {
        const QString stored = Passwords::hash(QStringLiteral("velmora-demo"), 2000);
        QVERIFY(stored.startsWith(QStringLiteral("pbkdf2-sha256$2000$")));
        QVERIFY(!stored.contains(QStringLiteral("velmora-demo")));
        QVERIFY(Passwords::verify(QStringLiteral("velmora-demo"), stored));
        QVERIFY(!Passwords::verify(QStringLiteral("velmora-dem0"), stored));
        QVERIFY(!Passwords::verify(QString(), stored));
        // A fresh salt every time.
        QVERIFY(Passwords::hash(QStringLiteral("velmora-demo"), 2000) != stored);
    }

    void unreadableStoredFormsVerifyNothing_data()
    {
        QTest::addColumn<QString>("stored");
        const QString key =
            QString::fromLatin1(Passwords::pbkdf2Sha256("x", "salt-salt", 2000, 32).toBase64());
        const QString salt = QString::fromLatin1(QByteArray("salt-salt").toBase64());
        QTest::newRow("plain text") << QStringLiteral("x");
        QTest::newRow("other scheme") << QStringLiteral("pbkdf2-sha1$2000$%1$%2").arg(salt, key);
        QTest::newRow("too few iterations") << QStringLiteral("pbkdf2-sha256$1$%1$%2").arg(salt, key);
        QTest::newRow("too many iterations")
            << QStringLiteral("pbkdf2-sha256$999999999$%1$%2").arg(salt, key);
        QTest::newRow("salt not base64") << QStringLiteral("pbkdf2-sha256$2000$%%%%$%1").arg(key);
        QTest::newRow("short key") << QStringLiteral("pbkdf2-sha256$2000$%1$%2").arg(salt, key.left(20));
        QTest::newRow("missing part") << QStringLiteral("pbkdf2-sha256$2000$%1").arg(salt);
    }

    void unreadableStoredFormsVerifyNothing()
    {
        QFETCH(QString, stored);
        QVERIFY(!Passwords::verify(QStringLiteral("x"), stored));
    }

    void everySeedUserHasTheDemoPassword()
    {
        QFile seed(QStringLiteral(":/seed/auth.json"));
        QVERIFY(seed.open(QIODevice::ReadOnly));
        const QJsonArray users = QJsonDocument::fromJson(seed.readAll()).object().value("users").toArray();
        QVERIFY(users.size() >= 5);
        for (const QJsonValue &user : users) {
            const QString stored = user.toObject().value("password_hash").toString();
            QVERIFY2(Passwords::verify(QStringLiteral("velmora-demo"), stored),
                     qPrintable(user.toObject().value("email").toString()));
        }
    }
};

QTEST_GUILESS_MAIN(TestPasswords)
#include "tst_Passwords.moc"
