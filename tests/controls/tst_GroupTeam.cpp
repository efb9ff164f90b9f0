#include "TestMain.h"
#include "api/ReplyEnvelopes.h"
#include "controls/GroupTeam.h"

#include <QtTest>

#include <QFile>
#include <QJsonDocument>
#include <QSet>
#include <TestPaths.h>

namespace {

QJsonObject fixture()
{
    QFile file(VELMORA_TEST_DATA("/group_teams_reply.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    return QJsonDocument::fromJson(file.readAll()).object();
}

JSONDecoder replyDecoder()
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    return decoder;
}

// The fixture with one key of its first entry replaced by a JSON value, or removed for an empty text.
QJsonObject withFirstEntry(const QString &key, const QString &json)
{
    QJsonObject reply = fixture();
    QJsonObject result = reply.value("result").toObject();
    QJsonArray entries = result.value("group_teams").toArray();
    QJsonObject first = entries.at(0).toObject();
    if (json.isEmpty())
        first.remove(key);
    else
        first.insert(key, QJsonDocument::fromJson("[" + json.toUtf8() + "]").array().at(0));
    entries.replace(0, first);
    result.insert("group_teams", entries);
    reply.insert("result", result);
    return reply;
}

} // namespace

class tst_GroupTeam : public QObject {
    Q_OBJECT

private slots:
    void decodesTheWholeReply()
    {
        const auto model = replyDecoder().decode<GroupTeamsModel>(JSONValue(fixture()));
        QVERIFY2(model.isSuccess(), model.isSuccess() ? "" : qPrintable(model.error().description()));
        QCOMPARE(model.value().success, true);
        QCOMPARE(model.value().message, QStringLiteral("Masters listing"));
        const QList<GroupTeam> &teams = model.value().result.groupTeams;
        QCOMPARE(teams.size(), 3);
        QCOMPARE(teams[0].id, 41);
        QCOMPARE(teams[0].name, QStringLiteral("Sales"));
        QCOMPARE(teams[0].nameWithParent, QStringLiteral("Europe / Sales"));
        QCOMPARE(teams[0].type, QStringLiteral("group"));
        QCOMPARE(teams[0].status, std::optional<bool>(true));
        // null and a missing key both leave the status absent
        QCOMPARE(teams[1].status, std::nullopt);
        QCOMPARE(teams[2].status, std::nullopt);

        // The same reply read through the shared envelope.
        const auto envelope = replyDecoder().decode<SuccessResponse<GroupTeamsResult>>(JSONValue(fixture()));
        QVERIFY(envelope.isSuccess());
        QVERIFY(envelope.value().result.has_value());
        QCOMPARE(envelope.value().result->groupTeams, teams);
    }

    void oneBadEntryFailsTheWholeReply_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("decodes");

        QTest::newRow("id as text") << "id"
                                    << "\"41\"" << false;
        QTest::newRow("id with a fraction") << "id"
                                            << "41.5" << false;
        QTest::newRow("id missing") << "id"
                                    << "" << false;
        QTest::newRow("name missing") << "name"
                                      << "" << false;
        QTest::newRow("name null") << "name"
                                   << "null" << false;
        QTest::newRow("name_with_parent missing") << "name_with_parent"
                                                  << "" << false;
        QTest::newRow("type a number") << "type"
                                       << "1" << false;
        QTest::newRow("status as text") << "status"
                                        << "\"true\"" << false;
        QTest::newRow("status false") << "status"
                                      << "false" << true;
        QTest::newRow("type in other case") << "type"
                                            << "\"Group\"" << true;
    }
    void oneBadEntryFailsTheWholeReply()
    {
        QFETCH(QString, key);
        QFETCH(QString, json);
        QFETCH(bool, decodes);
        const auto model = replyDecoder().decode<GroupTeamsModel>(JSONValue(withFirstEntry(key, json)));
        QCOMPARE(model.isSuccess(), decodes);
    }

    void envelopeFieldsAreRequired_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("success") << "success";
        QTest::newRow("message") << "message";
        QTest::newRow("result") << "result";
    }
    void envelopeFieldsAreRequired()
    {
        QFETCH(QString, key);
        QJsonObject reply = fixture();
        reply.remove(key);
        QVERIFY(!replyDecoder().decode<GroupTeamsModel>(JSONValue(reply)).isSuccess());
    }

    void anEmptyListDecodes()
    {
        const auto result = replyDecoder().decode<GroupTeamsResult>(QByteArray(R"({"group_teams": []})"));
        QVERIFY(result.isSuccess());
        QVERIFY(result.value().groupTeams.isEmpty());
        QVERIFY(!replyDecoder().decode<GroupTeamsResult>(QByteArray("{}")).isSuccess());
    }

    void typeIsKeptAsSentAndTheKindIsExact()
    {
        const auto model =
            replyDecoder().decode<GroupTeamsModel>(JSONValue(withFirstEntry("type", "\"Group\"")));
        QVERIFY(model.isSuccess());
        QCOMPARE(model.value().result.groupTeams[0].type, QStringLiteral("Group"));
        QCOMPARE(typeEnum(u"Group"), std::nullopt);
        QCOMPARE(typeEnum(u"group"), std::optional(TypeEnum::group));
        QCOMPARE(typeEnum(u"team"), std::optional(TypeEnum::team));
        QCOMPARE(jsonRawValue(TypeEnum::team), QStringLiteral("team"));
    }

    void encodesWithoutAnAbsentStatus()
    {
        JSONEncoder encoder;
        encoder.keyEncodingStrategy = KeyEncodingStrategy::convertToSnakeCase;
        encoder.outputFormatting = JSONSerialization::sortedKeys | JSONSerialization::withoutEscapingSlashes;
        const GroupTeam team{7, "Sales", "Europe / Sales", "group", std::nullopt};
        const auto bytes = encoder.encode(team);
        QVERIFY(bytes.isSuccess());
        QCOMPARE(bytes.value(),
                 QByteArray(R"({"id":7,"name":"Sales","name_with_parent":"Europe / Sales","type":"group"})"));

        GroupTeam active = team;
        active.status = false;
        QVERIFY(encoder.encode(active).value().contains(R"("status":false)"));
    }

    void oneIdIsOneAudience()
    {
        const GroupTeam a{5, "Sales", "Europe / Sales", "group", true};
        const GroupTeam b{5, "Vertrieb", "DACH / Vertrieb", "team", std::nullopt};
        const GroupTeam c{6, "Sales", "Europe / Sales", "group", true};
        QVERIFY(a == b);
        QCOMPARE(qHash(a), qHash(b));
        QVERIFY(!(a == c));
        QCOMPARE(QSet<GroupTeam>({a, b, c}).size(), 2);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_GroupTeam)
#include "tst_GroupTeam.moc"
