// The feedback form records as they decode, all or nothing, and the submit body as it encodes: a
// free-text answer writes no "option_id" at all.

#include "TestMain.h"

#include "feedback/FeedBackFormData.h"
#include "feedback/FeedbackPayload.h"
#include "kit/JSONCoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

Result<FeedBackFormData, AnyError> decodedForm(const QByteArray &json)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    return decoder.decode<FeedBackFormData>(json);
}

// A form around one question written as the server writes it.
QByteArray formWith(const QByteArray &question, const QByteArray &groups = R"("restricted_group":[],)")
{
    return R"({"id":31,"name":"Course feedback","description":"","created_user":"Ana","updated_user":"Ben",)" +
           groups + R"("questions":[)" + question + "]}";
}

const QByteArray optionQuestion =
    R"({"id":1,"question":"How was it?","type":"multiple_single","is_mandatory":true,)"
    R"("options":[{"id":7,"option":"Good","answer_text":null},{"id":8,"option":"Bad"}]})";

} // namespace

class tst_FeedbackRecords : public QObject {
    Q_OBJECT

private slots:
    void formsDecodeWholeOrNotAtAll_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("hasScale");

        QTest::newRow("options, snake-case keys") << formWith(optionQuestion) << true << 1 << false;
        QTest::newRow("free text with empty options")
            << formWith(R"({"id":2,"question":"Notes","type":"free_text","is_mandatory":false,"options":[]})")
            << true << 1 << false;
        QTest::newRow("a scale with its points")
            << formWith(
                   R"({"id":3,"question":"Rate","type":"feedback_form_rating_scale","is_mandatory":false,)"
                   R"("options":[],"feedback_form_rating":{"id":4,"name":"Five","options":[)"
                   R"({"id":7,"name":"Great","value":5,"answer_text":"x"}]}})")
            << true << 1 << true;
        QTest::newRow("a null scale is none")
            << formWith(R"({"id":3,"question":"Rate","type":"multiple_single","is_mandatory":false,)"
                        R"("options":[],"feedback_form_rating":null})")
            << true << 1 << false;
        QTest::newRow("an empty questions array") << formWith("") << true << 0 << false;
        QTest::newRow("a type differing in one letter's case")
            << formWith(R"({"id":2,"question":"Notes","type":"Free_text","is_mandatory":false,"options":[]})")
            << false << 0 << false;
        QTest::newRow("an unknown type")
            << formWith(R"({"id":2,"question":"Notes","type":"long_text","is_mandatory":false,"options":[]})")
            << false << 0 << false;
        QTest::newRow("a scale object without its options")
            << formWith(
                   R"({"id":3,"question":"Rate","type":"feedback_form_rating_scale","is_mandatory":false,)"
                   R"("options":[],"feedback_form_rating":{"id":4,"name":"Five"}})")
            << false << 0 << false;
        QTest::newRow("no restricted groups key") << formWith(optionQuestion, "") << false << 0 << false;
        QTest::newRow("mandatory as text")
            << formWith(
                   R"({"id":2,"question":"Notes","type":"free_text","is_mandatory":"true","options":[]})")
            << false << 0 << false;
        QTest::newRow("an option without its label")
            << formWith(R"({"id":1,"question":"Q","type":"multiple_single","is_mandatory":true,)"
                        R"("options":[{"id":7}]})")
            << false << 0 << false;
    }
    void formsDecodeWholeOrNotAtAll()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QFETCH(int, questions);
        QFETCH(bool, hasScale);
        const Result<FeedBackFormData, AnyError> form = decodedForm(json);
        QCOMPARE(form.isSuccess(), decodes);
        if (!decodes)
            return;
        QCOMPARE(form.value().questions.size(), questions);
        QCOMPARE(form.value().createdUser, QStringLiteral("Ana"));
        if (questions > 0)
            QCOMPARE(form.value().questions.first().feedbackFormRating.has_value(), hasScale);
    }

    void optionsKeepTheirLabelsAndOrder()
    {
        const FeedBackFormData form = decodedForm(formWith(optionQuestion)).value();
        const FeedBackQuestion &question = form.questions.first();
        QCOMPARE(question.type, QuestionType::multipleSingle);
        QVERIFY(question.isMandatory);
        QCOMPARE(question.options.size(), 2);
        QCOMPARE(question.options.at(0).option, QStringLiteral("Good"));
        QVERIFY(!question.options.at(0).answerText);
        QCOMPARE(question.options.at(1).id, 8);
    }

    void questionTypesHaveExactRawValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::newRow("free_text") << "free_text" << int(QuestionType::freeText);
        QTest::newRow("multiple_single") << "multiple_single" << int(QuestionType::multipleSingle);
        QTest::newRow("scale") << "feedback_form_rating_scale" << int(QuestionType::feedbackFormRatingScale);
        QTest::newRow("upper case") << "FREE_TEXT" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void questionTypesHaveExactRawValues()
    {
        QFETCH(QString, text);
        QFETCH(int, type);
        const std::optional<QuestionType> found = questionType(text);
        QCOMPARE(found ? int(*found) : -1, type);
        if (found)
            QCOMPARE(rawValue(*found), text);
    }

    void alertTypesHaveTheirIds()
    {
        QCOMPARE(FeedbackKinds::id(FeedBackAlertType::feedbackShare), 1);
        QCOMPARE(FeedbackKinds::id(FeedBackAlertType::feedbackDiscard), 2);
    }

    void optionIdIsAbsentFromTheBodyWhenAbsent_data()
    {
        QTest::addColumn<bool>("withOption");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("free text") << false << QStringList{"answer_text", "question_id", "type"};
        QTest::newRow("a choice") << true << QStringList{"answer_text", "option_id", "question_id", "type"};
    }
    void optionIdIsAbsentFromTheBodyWhenAbsent()
    {
        QFETCH(bool, withOption);
        QFETCH(QStringList, keys);
        FeedBackAnswers answer{12, QStringLiteral("free_text"), std::nullopt, QStringLiteral(" note ")};
        if (withOption)
            answer = FeedBackAnswers{12, QStringLiteral("multiple_single"), 7, QStringLiteral("Good")};
        const Result<QByteArray, AnyError> body = JSONEncoder().encode(FeedbackPayload{{answer}});
        QVERIFY(body.isSuccess());
        const QJsonObject object = QJsonDocument::fromJson(body.value()).object();
        QCOMPARE(object.keys(), QStringList{"answers"});
        const QJsonObject sent = object.value("answers").toArray().first().toObject();
        QCOMPARE(sent.keys(), keys);
        QCOMPARE(sent.value("question_id").toInteger(), 12);
        QVERIFY(!body.value().contains("null"));
        QCOMPARE(sent.value("answer_text").toString(),
                 withOption ? QStringLiteral("Good") : QStringLiteral(" note "));
    }
};

VELMORA_TEST_MAIN(tst_FeedbackRecords)
#include "tst_FeedbackRecords.moc"
