// The profile's records: a reply decodes all or nothing (every required field of the profile and its
// members, optional ones absent when missing or null, a wrong type failing), tags decoded without
// flags differ from tags built in code, equality and hashing over every field, the credit score as a
// number, the mentors' names, and the placeholders (the profile's built once from the members' as
// they are at its first use).

#include "../course/RecordFixture.h"
#include "TestMain.h"

#include "profile/ProfileInfo.h"

#include <QSet>
#include <QtTest>

using RecordFixture::absent;
using RecordFixture::decodeBothWays;
using RecordFixture::withChange;

namespace {

const QByteArray fullProfile = QByteArrayLiteral(
    "{\n"
    "  \"id\": 1, \"name\": \"Ana Lindqvist\", \"email\": \"ana@example.test\", \"image_url\": "
    "\"https://host.test/a.png\",\n"
    "  \"description\": \"Helps customers\", \"credit_score\": \"12.5\",\n"
    "  \"belongs_to_group\": [{\"id\": 1, \"name\": \"Customer Success\"}],\n"
    "  \"team\": [{\"id\": 11, \"name\": \"Desk\", \"image\": \"https://host.test/t.png\"}],\n"
    "  \"job_title\": [{\"id\": 21, \"name\": \"Specialist\", \"start_date\": \"2022-03-01\", \"end_date\": "
    "null}],\n"
    "  \"reporting_manager\": [{\"id\": 4, \"name\": \"Jonas\", \"email\": \"jonas@example.test\"}],\n"
    "  \"mentors\": [{\"id\": 2, \"name\": \"Ravi\", \"email\": \"ravi@example.test\", \"image\": "
    "\"https://host.test/r.png\"}],\n"
    "  \"expertise_tags\": [{\"id\": 3, \"name\": \"Go\", \"is_selected\": true, \"rating\": 4}],\n"
    "  \"expertise_tags_all\": [{\"id\": 3, \"name\": \"Go\"}, {\"id\": 4, \"name\": \"Rust\"}],\n"
    "  \"keka_enabled\": true, \"unused\": \"ignored\"\n"
    "}\n");

Mentor mentor(const QString &name)
{
    return Mentor{1, name, std::nullopt, QStringLiteral("m@example.test")};
}

} // namespace

class tst_ProfileRecords : public QObject {
    Q_OBJECT

private slots:
    void aFullReplyDecodesEveryField()
    {
        const Result<ProfileInfo, AnyError> decoded = decodeBothWays<ProfileInfo>(fullProfile);
        QVERIFY(decoded.isSuccess());
        const ProfileInfo &p = decoded.value();
        QCOMPARE(p.id, 1);
        QCOMPARE(p.imageUrl, QStringLiteral("https://host.test/a.png"));
        QCOMPARE(p.creditScore, std::optional<QString>(QStringLiteral("12.5")));
        QCOMPARE(p.belongsToGroup->first().name, QStringLiteral("Customer Success"));
        QCOMPARE(p.team.first().image, std::optional<QString>(QStringLiteral("https://host.test/t.png")));
        QCOMPARE(p.jobTitle.first().startDate, std::optional<QString>(QStringLiteral("2022-03-01")));
        QVERIFY(!p.jobTitle.first().endDate);
        QCOMPARE(p.reportingManager.first().email, QStringLiteral("jonas@example.test"));
        QCOMPARE(p.expertiseTags.first(), Department::make(3, QStringLiteral("Go"), true, 4));
        QCOMPARE(p.expertiseTagsAll.size(), 2);
        QCOMPARE(p.kekaEnabled, std::optional<bool>(true));
    }

    // Each row changes one member of the full reply: whether it still decodes.
    void decodingIsAllOrNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("unchanged") << QString() << QByteArray() << true;
        for (const char *optional : {"description", "credit_score", "belongs_to_group", "keka_enabled"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 missing").arg(QLatin1String(optional))))
                << QString::fromLatin1(optional) << absent << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 null").arg(QLatin1String(optional))))
                << QString::fromLatin1(optional) << QByteArray("null") << true;
        }
        for (const char *required :
             {"id", "name", "email", "image_url", "team", "job_title", "reporting_manager", "mentors",
              "expertise_tags", "expertise_tags_all"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 missing").arg(QLatin1String(required))))
                << QString::fromLatin1(required) << absent << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 null").arg(QLatin1String(required))))
                << QString::fromLatin1(required) << QByteArray("null") << false;
        }
        QTest::newRow("credit score as a number") << "credit_score" << QByteArray("12.5") << false;
        QTest::newRow("keka as text") << "keka_enabled" << QByteArray("\"yes\"") << false;
        QTest::newRow("id as text") << "id" << QByteArray("\"1\"") << false;
        QTest::newRow("empty lists") << "mentors" << QByteArray("[]") << true;
        QTest::newRow("a mentor without e-mail") << "mentors/0/email" << absent << false;
        QTest::newRow("a mentor without picture") << "mentors/0/image" << absent << true;
        QTest::newRow("a team without name") << "team/0/name" << absent << false;
        QTest::newRow("a job title without id") << "job_title/0/id" << absent << false;
        QTest::newRow("a tag without name") << "expertise_tags/0/name" << absent << false;
        QTest::newRow("a tag's rating as text") << "expertise_tags/0/rating" << QByteArray("\"4\"") << false;
        QTest::newRow("a group without id") << "belongs_to_group/0/id" << absent << false;
        QTest::newRow("one of every tag without id") << "expertise_tags_all/1/id" << absent << false;
        QTest::newRow("camel-case key") << "imageUrl" << QByteArray("\"x\"") << true;
    }
    void decodingIsAllOrNothing()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(bool, decodes);
        QCOMPARE(decodeBothWays<ProfileInfo>(withChange(fullProfile, path, value)).isSuccess(), decodes);
    }

    void optionalFieldsMissingAreAbsent()
    {
        QByteArray json = fullProfile;
        for (const char *key : {"description", "credit_score", "belongs_to_group", "keka_enabled"})
            json = withChange(json, QString::fromLatin1(key), absent);
        const ProfileInfo p = decodeBothWays<ProfileInfo>(json).value();
        QVERIFY(!p.description && !p.creditScore && !p.belongsToGroup && !p.kekaEnabled);
    }

    // A decoded tag without flags keeps them absent: it is not the tag built in code.
    void aDecodedTagIsNotTheOneBuiltInCode()
    {
        const Department decoded = RecordFixture::replyDecoder()
                                       .decode<Department>(QByteArray(R"({"id": 3, "name": "Go"})"))
                                       .value();
        QVERIFY(!decoded.isSelected && !decoded.rating);
        const Department built = Department::make(3, QStringLiteral("Go"));
        QCOMPARE(built.isSelected, std::optional<bool>(false));
        QCOMPARE(built.rating, std::optional<qint64>(0));
        QVERIFY(decoded != built);
        QVERIFY(!QList<Department>{built}.contains(decoded));
    }

    void equalityAndHashingCoverEveryField_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("tag selected") << "expertise_tags/0/is_selected" << QByteArray("false");
        QTest::newRow("tag rating") << "expertise_tags/0/rating" << QByteArray("5");
        QTest::newRow("tag rating absent") << "expertise_tags/0/rating" << absent;
        QTest::newRow("description absent") << "description" << absent;
        QTest::newRow("description empty") << "description" << QByteArray("\"\"");
        QTest::newRow("groups absent") << "belongs_to_group" << absent;
        QTest::newRow("groups empty") << "belongs_to_group" << QByteArray("[]");
        QTest::newRow("mentor picture") << "mentors/0/image" << absent;
        QTest::newRow("job title end") << "job_title/0/end_date" << QByteArray("\"2024-01-01\"");
        QTest::newRow("team picture") << "team/0/image" << QByteArray("\"https://host.test/u.png\"");
        QTest::newRow("every tag") << "expertise_tags_all/1/name" << QByteArray("\"C++\"");
        QTest::newRow("keka") << "keka_enabled" << QByteArray("false");
    }
    void equalityAndHashingCoverEveryField()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        const ProfileInfo original = decodeBothWays<ProfileInfo>(fullProfile).value();
        const ProfileInfo changed = decodeBothWays<ProfileInfo>(withChange(fullProfile, path, value)).value();
        QVERIFY(original == decodeBothWays<ProfileInfo>(fullProfile).value());
        QCOMPARE(qHash(original), qHash(decodeBothWays<ProfileInfo>(fullProfile).value()));
        QVERIFY(original != changed);
        QVERIFY(qHash(original) != qHash(changed));
    }

    void departmentsHashOverAllFourFields()
    {
        const Department tag = Department::make(3, QStringLiteral("Go"));
        QSet<Department> set{tag};
        QVERIFY(set.contains(Department::make(3, QStringLiteral("Go"))));
        QVERIFY(!set.contains(Department::make(3, QStringLiteral("Go"), true)));
        QVERIFY(!set.contains(Department::make(3, QStringLiteral("Go"), false, 2)));
        QVERIFY(!set.contains(Department{3, QStringLiteral("Go"), std::nullopt, std::nullopt}));
    }

    void theCreditScoreAsANumber_data()
    {
        QTest::addColumn<std::optional<QString>>("score");
        QTest::addColumn<float>("number");
        QTest::newRow("12.5") << std::optional<QString>(QStringLiteral("12.5")) << 12.5f;
        QTest::newRow("whole") << std::optional<QString>(QStringLiteral("48")) << 48.0f;
        QTest::newRow("absent") << std::optional<QString>() << 0.0f;
        QTest::newRow("not a number") << std::optional<QString>(QStringLiteral("abc")) << 0.0f;
        QTest::newRow("empty") << std::optional<QString>(QString()) << 0.0f;
        QTest::newRow("a comma") << std::optional<QString>(QStringLiteral("12,5")) << 0.0f;
        QTest::newRow("negative") << std::optional<QString>(QStringLiteral("-3.25")) << -3.25f;
        QTest::newRow("past a float") << std::optional<QString>(QStringLiteral("1e60")) << 0.0f;
    }
    void theCreditScoreAsANumber()
    {
        QFETCH(std::optional<QString>, score);
        QFETCH(float, number);
        ProfileInfo profile;
        profile.creditScore = score;
        QCOMPARE(profile.convertCreditScoreToFloat(), number);
    }

    void theMentorsNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QStringList() << QString();
        QTest::newRow("one") << QStringList{QStringLiteral("Ravi")} << QStringLiteral("Ravi");
        QTest::newRow("two") << QStringList{QStringLiteral("Ravi"), QStringLiteral("Jonas")}
                             << QStringLiteral("Ravi, Jonas");
        QTest::newRow("three, one empty")
            << QStringList{QStringLiteral("A"), QString(), QStringLiteral("C")} << QStringLiteral("A, , C");
    }
    void theMentorsNames()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, text);
        ProfileInfo profile;
        for (const QString &name : names)
            profile.mentors.append(mentor(name));
        QCOMPARE(profile.mentorsString(), text);
    }

    // Run last in this program: the placeholders are process-wide.
    void thePlaceholdersAndTheirFirstUse()
    {
        QCOMPARE(Department::sample(), Department::make(1, QStringLiteral("Php")));
        QCOMPARE(Team::sample().name, QStringLiteral("Team name"));
        QCOMPARE(JobTitle::sample().endDate, std::optional<QString>(QStringLiteral("2021-07-21")));
        QCOMPARE(Mentor::sample().email, QStringLiteral("Mentor email"));
        // Changed before the profile's first use: the profile's tags follow.
        Department::sample().name = QStringLiteral("Go");
        const ProfileInfo first = ProfileInfo::sample();
        QCOMPARE(first.expertiseTags, QList<Department>(2, Department::make(1, QStringLiteral("Go"))));
        QCOMPARE(first.expertiseTagsAll.size(), 5);
        QCOMPARE(first.creditScore, std::optional<QString>(QString()));
        QVERIFY(!first.kekaEnabled);
        QCOMPARE(first.convertCreditScoreToFloat(), 0.0f);
        // Changed after it: the profile keeps what it was built from.
        Department::sample().name = QStringLiteral("Rust");
        QCOMPARE(ProfileInfo::sample().expertiseTags.first().name, QStringLiteral("Go"));
        Department::sample().name = QStringLiteral("Php");
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_ProfileRecords)
#include "tst_ProfileRecords.moc"
