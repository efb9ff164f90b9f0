#include "TestMain.h"
#include "api/ReplyEnvelopes.h"
#include "base/User.h"

#include <QtTest>

#include <QFile>
#include <QJsonDocument>
#include <TestPaths.h>

namespace {

QJsonObject fixture(const QString &name)
{
    QFile file(VELMORA_TEST_DATA("/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return QJsonDocument::fromJson(file.readAll()).object();
}

JSONDecoder replyDecoder()
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    return decoder;
}

// Replaces (or, for an empty `json`, removes) the value at a dotted path of the reply's user.
QJsonObject changed(QJsonObject user, const QString &path, const QString &json)
{
    const QStringList keys = path.split('.');
    if (keys.size() == 2) {
        QJsonObject inner = user.value(keys[0]).toObject();
        inner = changed(inner, keys[1], json);
        user.insert(keys[0], inner);
        return user;
    }
    if (json.isEmpty())
        user.remove(path);
    else
        user.insert(path, QJsonDocument::fromJson("[" + json.toUtf8() + "]").array().at(0));
    return user;
}

User sampleUser()
{
    User user;
    user.firstName = "Priya";
    user.lastName = "Raman";
    user.email = "priya.raman@example.com";
    user.token = "t0k3n";
    user.image = QUrl("https://cdn.example.com/a.png");
    user.permissions = QStringList{"browse_events"};
    user.linkedinCredentials = LinkedCredentials{"https://r.example.com/cb", "id", "secret", std::nullopt};
    user.learningHome = "v2";
    user.webUrl = "https://learn.example.com";
    return user;
}

} // namespace

class tst_User : public QObject {
    Q_OBJECT

private slots:
    void decodesALoginReply()
    {
        const auto reply = replyDecoder().decode<SuccessResponse<User>>(fixture("login-reply.json"));
        QVERIFY2(reply.isSuccess(), qPrintable(reply.isFailure() ? reply.error().description() : QString()));
        QVERIFY(reply.value().result);
        const User &user = *reply.value().result;
        QCOMPARE(user.firstName, QStringLiteral("Priya"));
        QCOMPARE(user.lastName, QStringLiteral("Raman"));
        QCOMPARE(user.email, QStringLiteral("priya.raman@example.com"));
        QVERIFY(user.token && user.token->startsWith("eyJhbGci"));
        QCOMPARE(user.image, QUrl("https://cdn.example.com/avatars/4182/profile.png"));
        QCOMPARE(user.permissions->size(), 7);
        QCOMPARE(user.permissions->first(), QStringLiteral("browse_courses_all"));
        QCOMPARE(user.linkedinCredentials, LinkedCredentials({"https://learn.example.com/linkedin/callback",
                                                              "86abc12xyz", "not-a-real-secret", true}));
        QCOMPARE(user.learningHome, QStringLiteral("v2"));
        QCOMPARE(user.webUrl, QStringLiteral("https://learn.example.com"));
        QCOMPARE(user.language, QStringLiteral("en"));
        QCOMPARE(user.courseTimeTrackingEnabled, true);
    }

    void decodesAUserWithoutPictureOrLinkedIn()
    {
        const auto reply = replyDecoder().decode<SuccessResponse<User>>(fixture("login-reply-minimal.json"));
        QVERIFY(reply.isSuccess());
        const User &user = *reply.value().data;
        QCOMPARE(user.firstName, QStringLiteral("Tomás"));
        QCOMPARE(user.token, QStringLiteral("3|Zk9s2mPq7LrX"));
        QCOMPARE(user.image, std::nullopt);
        QCOMPARE(user.linkedinCredentials, std::nullopt);
        QCOMPARE(user.permissions, std::nullopt);
        QCOMPARE(user.learningHome, std::nullopt);
        QCOMPARE(user.language, QStringLiteral("es"));
        QCOMPARE(user.courseTimeTrackingEnabled, std::nullopt);
    }

    void requiredFieldsAndTypes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("json"); // empty: the key is removed
        QTest::addColumn<bool>("decodes");

        QTest::newRow("no first name") << "first_name"
                                       << "" << false;
        QTest::newRow("null last name") << "last_name"
                                        << "null" << false;
        QTest::newRow("numeric email") << "email"
                                       << "12" << false;
        QTest::newRow("no token") << "token"
                                  << "" << true;
        QTest::newRow("null token") << "token"
                                    << "null" << true;
        QTest::newRow("no image") << "image"
                                  << "" << true;
        // An optional URL that names no address is no image, as for every record.
        QTest::newRow("empty image") << "image"
                                     << "\"\"" << true;
        QTest::newRow("numeric image") << "image"
                                       << "7" << false;
        QTest::newRow("permissions as text") << "permissions"
                                             << "\"browse_events\"" << false;
        QTest::newRow("empty permissions") << "permissions"
                                           << "[]" << true;
        QTest::newRow("tracking switch as number") << "course_time_tracking_enabled"
                                                   << "1" << false;
        QTest::newRow("no linkedin credentials") << "linkedin_credentials"
                                                 << "" << true;
        QTest::newRow("linkedin without is_enabled") << "linkedin_credentials.is_enabled"
                                                     << "" << true;
        QTest::newRow("linkedin without client_secret") << "linkedin_credentials.client_secret"
                                                        << "" << false;
        QTest::newRow("linkedin with null client_id") << "linkedin_credentials.client_id"
                                                      << "null" << false;
        QTest::newRow("linkedin as text") << "linkedin_credentials"
                                          << "\"x\"" << false;
    }

    void requiredFieldsAndTypes()
    {
        QFETCH(QString, path);
        QFETCH(QString, json);
        QFETCH(bool, decodes);
        const QJsonObject user = changed(fixture("login-reply.json").value("result").toObject(), path, json);
        const auto decoded = replyDecoder().decode<User>(QJsonValue(user));
        QCOMPARE(decoded.isSuccess(), decodes);
        if (decoded.isFailure())
            QVERIFY(decoded.error().is<DecodingError>());
    }

    void storedFormUsesTheFieldNames()
    {
        User user = sampleUser();
        const auto encoded = JSONEncoder().encode(user);
        QVERIFY(encoded.isSuccess());
        const QJsonObject object = QJsonDocument::fromJson(encoded.value()).object();
        QCOMPARE(object.keys(), QStringList({"email", "firstName", "image", "lastName", "learningHome",
                                             "linkedinCredentials", "permissions", "token", "webUrl"}));
        QCOMPARE(object.value("linkedinCredentials").toObject().keys(),
                 QStringList({"clientId", "clientSecret", "redirectUri"}));
        QCOMPARE(object.value("image").toString(), QStringLiteral("https://cdn.example.com/a.png"));

        const auto decoded = JSONDecoder().decode<User>(encoded.value());
        QVERIFY(decoded.isSuccess());
        QCOMPARE(decoded.value(), user);
        // The two forms differ: a reply read without key conversion is no user.
        QVERIFY(
            JSONDecoder().decode<User>(QJsonValue(fixture("login-reply.json").value("result"))).isFailure());
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_User)
#include "tst_User.moc"
