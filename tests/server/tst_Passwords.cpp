#include "TestMain.h"
#include "server/auth/Passwords.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPasswordDigestor>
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

    // The derivation gives the key Qt's own PBKDF2 gives, whatever the password, salt, cost or length:
    // a stored form written by either verifies with the other.
    void derivesWhatQtDerives_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<int>("length");
        QTest::newRow("stored length") << QByteArray("velmora-demo") << QByteArray(16, '\x5a') << 1000 << 32;
        QTest::newRow("longer than one block") << QByteArray("passwd") << QByteArray("salt") << 3 << 80;
        QTest::newRow("shorter than one block") << QByteArray("passwd") << QByteArray("salt") << 7 << 5;
        QTest::newRow("empty password") << QByteArray() << QByteArray("salt") << 1000 << 32;
        QTest::newRow("password past the hash block")
            << QByteArray(100, 'p') << QByteArray("pepper-and-salt") << 1000 << 32;
        QTest::newRow("bytes that are not text")
            << QByteArray::fromHex("00ff7f80c3a9e0a4b9") << QByteArray::fromHex("0001fffe") << 1000 << 32;
    }

    void derivesWhatQtDerives()
    {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(int, length);
        const QByteArray key = Passwords::pbkdf2Sha256(password, salt, iterations, length);
        QCOMPARE(key.size(), length);
        QCOMPARE(key, QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password, salt,
                                                         iterations, quint64(length)));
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

VELMORA_TEST_GUILESS_MAIN(TestPasswords)
#include "tst_Passwords.moc"
