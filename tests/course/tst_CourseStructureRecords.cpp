// A unitJson's learn items with their payloads: materials, tests, assignments, sessions; the visit and
// completion report and its reply.

#include "RecordFixture.h"
#include "TestMain.h"
#include "TestMetaTypes.h"
#include "course/CourseCompletion.h"
#include "course/Secondary.h"
#include "player/SecondaryQuery.h"

#include <QtTest>
#include <TestPaths.h>

Q_DECLARE_METATYPE(std::optional<MaterialExtension>)

using namespace RecordFixture;

namespace {

QByteArray unitJson()
{
    return read(VELMORA_TEST_DATA("/primary_detail.json"));
}

QByteArray completion()
{
    return read(VELMORA_TEST_DATA("/course_completion.json"));
}

const QString materialPath = QStringLiteral("secondaries/0/content/materials/0/");

} // namespace

class tst_CourseStructureRecords : public QObject {
    Q_OBJECT

private slots:
    void unitAsSent()
    {
        const auto decoded = decodeBothWays<PrimaryDetail>(unitJson());
        QVERIFY(decoded.isSuccess());
        const PrimaryDetail &detail = decoded.value();
        QCOMPARE(detail.structurePrimaryId, 7);
        QCOMPARE(detail.secondaries.size(), 4);

        const Material &video = detail.secondaries.at(0).content->materials.at(0);
        QCOMPARE(video.extension, std::optional<MaterialExtension>(MaterialExtension::mp4));
        QCOMPARE(video.videoSource, std::optional<VideoSource>(VideoSource::mediaServer));
        QCOMPARE(video.type, std::optional<MaterialType>(MaterialType::video));
        QCOMPARE(video.details->duration, std::optional<Duration>(Duration{0, 5, 30}));
        QCOMPARE(video.details->source, std::optional<VideoSource>(VideoSource::upload));
        QCOMPARE(video.timeInSeconds(), 330);
        QCOMPARE(video.maxWatchedTimeInSeconds(), std::optional<qint64>(65));

        const Test &test = *detail.secondaries.at(1).test;
        QCOMPARE(test.testType, std::optional<TestType>(TestType::graded));
        QCOMPARE(test.timeInSeconds(), 5400);
        QCOMPARE(test.attempts.at(0).isSubmitted, true);

        const SecondaryAssignment &assignment = *detail.secondaries.at(2).assignment;
        QCOMPARE(assignment.declaration, std::optional<QString>(QStringLiteral("I wrote this myself")));
        QCOMPARE(assignment.menteeAssignments.at(0).declaration, std::optional<bool>(true));
        QCOMPARE(assignment.menteeAssignments.at(0).status,
                 std::optional<MenteeStatus>(MenteeStatus::pending));
        QCOMPARE(assignment.menteeAssignments.at(0).material->at(0).fileName,
                 std::optional<QString>(QStringLiteral("plan.pdf")));

        const Secondary &section = detail.secondaries.at(3);
        QCOMPARE(section.type, SecondaryType::section);
        QCOMPARE(section.section->location.location, QStringLiteral("Online"));
        QVERIFY(!section.content && !section.test && !section.assignment);
    }

    void unitDecoding_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("decodes");

        // PrimaryDetail and Secondary.
        QTest::newRow("no items") << "secondaries" << QByteArray("[]") << true;
        QTest::newRow("items missing") << "secondaries" << absent << false;
        QTest::newRow("name missing") << "name" << absent << true;
        QTest::newRow("name null") << "name" << QByteArray("null") << true;
        QTest::newRow("kind in other letter case")
            << "secondaries/0/type" << QByteArray(R"("Content")") << false;
        QTest::newRow("kind unknown") << "secondaries/0/type" << QByteArray(R"("video")") << false;
        QTest::newRow("item id missing") << "secondaries/3/structure_secondary_id" << absent << false;
        QTest::newRow("assignment item without its payload") << "secondaries/2/assignment" << absent << true;

        // SecondaryContent.
        QTest::newRow("open null") << "secondaries/0/content/is_open" << QByteArray("null") << true;
        QTest::newRow("open as a number") << "secondaries/0/content/is_open" << QByteArray("1") << false;
        QTest::newRow("materials missing") << "secondaries/0/content/materials" << absent << false;
        QTest::newRow("materials empty") << "secondaries/0/content/materials" << QByteArray("[]") << true;

        // Material and its details.
        QTest::newRow("extension upper case") << materialPath + "extension" << QByteArray(R"("PDF")") << true;
        QTest::newRow("extension empty") << materialPath + "extension" << QByteArray(R"("")") << true;
        // An unknown extension reads as absent (see unknownExtensionReadsAsAbsent).
        QTest::newRow("extension unknown") << materialPath + "extension" << QByteArray(R"("tiff")") << true;
        QTest::newRow("material type capitalised")
            << materialPath + "type" << QByteArray(R"("Video")") << false;
        QTest::newRow("video source camel case")
            << materialPath + "video_source" << QByteArray(R"("mediaServer")") << false;
        QTest::newRow("duration without seconds")
            << materialPath + "details/duration" << QByteArray(R"({"hours": 1, "minutes": 2})") << false;
        QTest::newRow("duration null") << materialPath + "details/duration" << QByteArray("null") << true;
        QTest::newRow("material id as text") << materialPath + "id" << QByteArray(R"("501")") << false;
        QTest::newRow("downloadable as a number")
            << materialPath + "is_downloadable" << QByteArray("1") << false;
        QTest::newRow("size with a fraction") << materialPath + "details/size" << QByteArray("1.5") << false;
        QTest::newRow("every material field missing")
            << "secondaries/0/content/materials/0" << QByteArray("{}") << true;

        // Test and AttemptedTest.
        QTest::newRow("attempts missing") << "secondaries/1/test/attempts" << absent << false;
        QTest::newRow("attempts empty") << "secondaries/1/test/attempts" << QByteArray("[]") << true;
        QTest::newRow("test type capitalised")
            << "secondaries/1/test/test_type" << QByteArray(R"("Graded")") << false;
        QTest::newRow("test type null") << "secondaries/1/test/test_type" << QByteArray("null") << true;
        QTest::newRow("attempt without its time")
            << "secondaries/1/test/attempts/0/submitted_on" << absent << false;
        QTest::newRow("attempt score as a number")
            << "secondaries/1/test/attempts/0/total_score" << QByteArray("40") << false;

        // SecondaryAssignment, MenteeAssignments, MaterialsArray.
        const QString assignment = QStringLiteral("secondaries/2/assignment/");
        QTest::newRow("submissions missing") << assignment + "mentee_assignments" << absent << false;
        QTest::newRow("submissions empty") << assignment + "mentee_assignments" << QByteArray("[]") << true;
        QTest::newRow("attachments null") << assignment + "materials" << QByteArray("null") << true;
        QTest::newRow("submission status unknown")
            << assignment + "mentee_assignments/0/status" << QByteArray(R"("Pending")") << false;
        QTest::newRow("submission status missing")
            << assignment + "mentee_assignments/0/status" << absent << true;
        QTest::newRow("text declaration in a submission")
            << assignment + "mentee_assignments/0/declaration" << QByteArray(R"("yes")") << false;
        QTest::newRow("flag declaration in an assignment")
            << assignment + "declaration" << QByteArray("true") << false;
        QTest::newRow("attachment id as text")
            << assignment + "materials/0/material_id" << QByteArray(R"("2")") << false;

        // The session payload.
        QTest::newRow("section without location") << "secondaries/3/section/location" << absent << false;
        QTest::newRow("section instructor without id")
            << "secondaries/3/section/instructors/0/id" << absent << false;
    }
    void unitDecoding()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(bool, decodes);
        QCOMPARE(decodeBothWays<PrimaryDetail>(withChange(unitJson(), path, value)).isSuccess(), decodes);
    }

    // Every payload that comes is kept, whatever the item's kind says.
    void payloadsAreReadWhateverTheKind()
    {
        QByteArray json = withChange(unitJson(), "secondaries/0/test", R"({"attempts": []})");
        json = withChange(json, "secondaries/2/assignment", absent);
        const PrimaryDetail detail = decodeBothWays<PrimaryDetail>(json).value();
        QCOMPARE(detail.secondaries.at(0).type, SecondaryType::content);
        QVERIFY(detail.secondaries.at(0).content && detail.secondaries.at(0).test);
        const Secondary &bare = detail.secondaries.at(2);
        QCOMPARE(bare.type, SecondaryType::assignment);
        QVERIFY(!bare.content && !bare.test && !bare.assignment && !bare.section);
    }

    // A key already in camel case matches its field too: the conversion leaves it as it is.
    void camelCaseKeysMatch()
    {
        QByteArray json = withChange(unitJson(), "secondaries/0/content/is_open", absent);
        json = withChange(json, "secondaries/0/content/isOpen", "false");
        QCOMPARE(decodeBothWays<PrimaryDetail>(json).value().secondaries.at(0).content->isOpen,
                 std::optional<bool>(false));
    }

    // An extension the app does not know reads as absent and the rest of the material stays; one
    // in capitals still names its kind; a value that is no text still fails.
    void unknownExtensionReadsAsAbsent_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<std::optional<MaterialExtension>>("extension");
        QTest::newRow("unknown") << QByteArray(R"("TIFF")") << true << std::optional<MaterialExtension>();
        QTest::newRow("csv") << QByteArray(R"("csv")") << true << std::optional<MaterialExtension>();
        QTest::newRow("capitals") << QByteArray(R"("PDF")") << true
                                  << std::optional<MaterialExtension>(MaterialExtension::pdf);
        QTest::newRow("number") << QByteArray("3") << false << std::optional<MaterialExtension>();
    }
    void unknownExtensionReadsAsAbsent()
    {
        QFETCH(QByteArray, sent);
        QFETCH(bool, decodes);
        QFETCH(std::optional<MaterialExtension>, extension);
        const QByteArray json = withChange(unitJson(), materialPath + "extension", sent);
        const auto decoded = replyDecoder().decode<PrimaryDetail>(json);
        QCOMPARE(decoded.isSuccess(), decodes);
        if (!decodes)
            return;
        const PrimaryDetail detail = decodeBothWays<PrimaryDetail>(json).value();
        const Material &material = detail.secondaries.at(0).content->materials.at(0);
        QCOMPARE(material.extension, extension);
        QVERIFY(material.name.has_value());
    }

    void enumerationsEncodeTheirRawValues()
    {
        Material m;
        m.extension = MaterialExtension::pdf;
        m.videoSource = VideoSource::mediaServer;
        QCOMPARE(jsonObject(Encodable::of(m), JSONEncoder()).value().toObject(),
                 (QJsonObject{{"extension", "pdf"}, {"videoSource", "mediaserver"}}));
        m.extension = MaterialExtension::empty;
        QCOMPARE(jsonObject(Encodable::of(m), JSONEncoder()).value().toObject().value("extension"),
                 QJsonValue(""));
        QCOMPARE(jsonObject(Encodable::of(Duration{}), JSONEncoder()).value().toObject(),
                 (QJsonObject{{"hours", 0}, {"minutes", 0}, {"seconds", 0}}));
    }

    void watchedTimeReading_data()
    {
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("absent") << std::optional<QString>() << qint64(0);
        QTest::newRow("short hours") << std::optional<QString>("0:05:30") << qint64(330);
        QTest::newRow("two-digit hours") << std::optional<QString>("00:05:30") << qint64(330);
        QTest::newRow("fourth piece ignored") << std::optional<QString>("1:02:03:04") << qint64(3723);
        QTest::newRow("two pieces") << std::optional<QString>("5:30") << qint64(0);
        QTest::newRow("letters") << std::optional<QString>("abc") << qint64(0);
        QTest::newRow("letter in a piece") << std::optional<QString>("1:x:00") << qint64(0);
        QTest::newRow("leading blank") << std::optional<QString>(" 1:00:00") << qint64(0);
        QTest::newRow("empty piece") << std::optional<QString>("1::00") << qint64(0);
        QTest::newRow("negative hours") << std::optional<QString>("-1:00:00") << qint64(-3600);
        QTest::newRow("sign of its own piece only") << std::optional<QString>("-0:01:00") << qint64(60);
        QTest::newRow("plus sign") << std::optional<QString>("+1:00:00") << qint64(3600);
        QTest::newRow("beyond sixty") << std::optional<QString>("0:75:90") << qint64(4590);
        QTest::newRow("bare sign") << std::optional<QString>("-:00:00") << qint64(0);
    }
    void watchedTimeReading()
    {
        QFETCH(std::optional<QString>, text);
        QFETCH(qint64, seconds);
        Material m;
        m.maxWatchedTime = text;
        m.recentWatchedTime = text;
        m.time = text;
        QCOMPARE(m.maxWatchedTimeInSeconds(), std::optional<qint64>(seconds));
        QCOMPARE(m.recentWatchedTimeInSeconds(), std::optional<qint64>(seconds));
        QCOMPARE(m.timeInSeconds(), seconds);
        Test test;
        test.duration = text;
        // A test's limit reads by the same rule.
        QCOMPARE(test.timeInSeconds(), seconds);
    }

    void watchedTimeWriting_data()
    {
        QTest::addColumn<std::optional<qint64>>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("absent") << std::optional<qint64>() << "0:00:00";
        QTest::newRow("zero") << std::optional<qint64>(0) << "0:00:00";
        QTest::newRow("a minute and five") << std::optional<qint64>(65) << "0:01:05";
        QTest::newRow("hour") << std::optional<qint64>(3725) << "1:02:05";
        QTest::newRow("beyond a day") << std::optional<qint64>(90000) << "25:00:00";
    }
    void watchedTimeWriting()
    {
        QFETCH(std::optional<qint64>, seconds);
        QFETCH(QString, text);
        Material m;
        m.setRecentWatchedTimeInSeconds(seconds);
        QCOMPARE(m.recentWatchedTime, std::optional<QString>(text));
        m.setMaxWatchedTimeInSeconds(seconds);
        QCOMPARE(m.maxWatchedTime, std::optional<QString>(text));
        m.setTimeInSeconds(seconds.value_or(0));
        QCOMPARE(m.time, std::optional<QString>(text));
        QCOMPARE(m.recentWatchedTimeInSeconds(), std::optional<qint64>(seconds.value_or(0)));
    }

    void materialTexts()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Material m;
        QCOMPARE(m.formattedUploadedOn(), QStringLiteral("N/A"));
        m.uploadedOn = QStringLiteral("2024-03-05");
        QCOMPARE(m.formattedUploadedOn(), QStringLiteral("05 Mar 2024"));
        m.uploadedOn = QStringLiteral("05/03/2024");
        QCOMPARE(m.formattedUploadedOn(), QStringLiteral("05/03/2024"));

        QCOMPARE(m.updatedFileName(), QString());
        m.details = MaterialDetails{};
        m.details->fileName = QStringLiteral("a.pdf");
        QCOMPARE(m.updatedFileName(), QStringLiteral("a.pdf"));
        m.name = QStringLiteral("Notes");
        QCOMPARE(m.updatedFileName(), QStringLiteral("Notes"));

        QCOMPARE(Duration({1, 2, 3}).totalSeconds(), 3723);
        QCOMPARE(Duration({1, 2, 3}).totalSecond(), 3723);
        QCOMPARE(Duration({1, 2, 3}).formatted(), QStringLiteral("01:02:03"));
        QCOMPARE(Duration({0, 5, 7}).formatted(), QStringLiteral("05:07"));

        Material other = m;
        QCOMPARE(other, m);
        other.recentWatchedTime = QStringLiteral("0:00:01");
        QVERIFY(!(other == m));
    }

    void completionDecoding_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("as sent") << completion() << true;
        QTest::newRow("empty object") << QByteArray("{}") << true;
        QTest::newRow("progress with a fraction")
            << withChange(completion(), "course_progress", "75.5") << false;
        QTest::newRow("no certificates") << withChange(completion(), "certificates", "[]") << true;
        QTest::newRow("certificates null") << withChange(completion(), "certificates", "null") << true;
        QTest::newRow("certificate without download address")
            << withChange(completion(), "certificates/0/certificate_download_url", absent) << true;
        QTest::newRow("certificate id as text")
            << withChange(completion(), "certificates/0/certificate_id", R"("8")") << false;
        QTest::newRow("completed as a number") << withChange(completion(), "is_completed", "1") << false;
    }
    void completionDecoding()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QCOMPARE(decodeBothWays<CourseCompletion>(json).isSuccess(), decodes);
    }

    void completionValues()
    {
        const CourseCompletion sent = decodeBothWays<CourseCompletion>(completion()).value();
        QCOMPARE(sent.courseProgress, std::optional<qint64>(75));
        // The flags are kept as sent; the record draws no conclusion from them.
        QCOMPARE(sent.isCompleted, std::optional<bool>(false));
        QCOMPARE(sent.isCompletionConfirmationRequired, std::optional<bool>(true));
        QCOMPARE(decodeBothWays<CourseCompletion>("{}").value(), CourseCompletion{});
        QVERIFY(!decodeBothWays<CourseCompletion>(withChange(completion(), "certificates", "null"))
                     .value()
                     .certificates);

        const CourseCompletion sample = CourseCompletion::sample();
        QCOMPARE(sample.courseId, std::optional<qint64>(1));
        QCOMPARE(sample.certificates->size(), 5);
        QCOMPARE(sample.certificates->at(0), CertificateData::certificateSample());
        QCOMPARE(CertificateData::certificateSample().certificateUrl, std::optional<QString>(QString()));
    }

    // The report body always carries its three keys, false included, in snake case.
    void reportBody()
    {
        JSONEncoder encoder;
        encoder.keyEncodingStrategy = KeyEncodingStrategy::convertToSnakeCase;
        QCOMPARE(jsonObject(Encodable::of(SecondaryQuery{71, false, false}), encoder).value().toObject(),
                 (QJsonObject{{"structure_secondary_id", 71},
                              {"is_completed", false},
                              {"is_completion_confirmed", false}}));
    }

    void emptyReplyDecodesFromAnything()
    {
        for (const QByteArray &json :
             {QByteArray("{}"), QByteArray(R"({"a": [1, {"b": null}]})"), QByteArray("5"),
              QByteArray(R"("text")"), QByteArray("[]"), QByteArray("null")})
            QVERIFY2(decodeBothWays<SecondaryResult>(json).isSuccess(), json);
    }

    void samples()
    {
        const PrimaryDetail unitSample = PrimaryDetail::sample();
        QCOMPARE(unitSample.structurePrimaryId, 225);
        QCOMPARE(unitSample.secondaries.size(), 9);
        QCOMPARE(unitSample.secondaries.at(0), Secondary::sample());
        QCOMPARE(Secondary::sample().content, std::optional<SecondaryContent>(SecondaryContent::sample()));
        QCOMPARE(SecondaryContent::sample().materials.size(), 10);
        // Built once: its random completion flag is the same on every read.
        QCOMPARE(&SecondaryContent::sample(), &SecondaryContent::sample());

        const SecondaryAssignment assignment = SecondaryAssignment::sample();
        QCOMPARE(assignment.menteeAssignments.size(), 10);
        QCOMPARE(assignment.menteeAssignments.at(0), MenteeAssignments::sample());
        QCOMPARE(assignment.materials->size(), 1);
        // Its dates are not in the server's forms, so nothing shows for them.
        QCOMPARE(assignment.submitBeforeFormated(), QString());
        QCOMPARE(MenteeAssignments::sample().submittedOnFormatted(), QString());
        QCOMPARE(MenteeAssignments::sample().material->size(), 10);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_CourseStructureRecords)
#include "tst_CourseStructureRecords.moc"
