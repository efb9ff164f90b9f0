#include "KitTestDoubles.h"
#include "TestMain.h"
#include "kit/FormDataEncoding.h"
#include "kit/HTTPError.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using Kind = HTTPError::MultipartEncodingFailureReason::Kind;

namespace {

using Prepare = std::function<void(MultipartFormData &)>;
using Call = std::function<Result<URLRequest, AnyError>(const FormDataEncoding &)>;

// A stream that fails on its first read.
class FailingDevice : public QIODevice {
protected:
    qint64 readData(char *, qint64) override
    {
        setErrorString(QStringLiteral("Device went away"));
        return -1;
    }
    qint64 writeData(const char *, qint64) override { return -1; }
};

URLRequest postRequest()
{
    URLRequest request(QUrl(QStringLiteral("https://example.com/upload")));
    request.httpMethod = QStringLiteral("POST");
    request.headers.update(HTTPHeader::accept(QStringLiteral("application/json")));
    return request;
}

// The body that a form of text parts (name, content), each with only its Content-Disposition line,
// encodes to.
QByteArray textPartsBody(const QString &boundary, const QList<std::pair<QString, QByteArray>> &parts)
{
    if (parts.isEmpty())
        return {};
    const QByteArray b = boundary.toUtf8();
    QByteArray body = "--" + b + "\r\n";
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            body += "\r\n--" + b + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + parts.at(i).first.toUtf8() + "\"\r\n\r\n";
        body += parts.at(i).second;
    }
    return body + "\r\n--" + b + "--\r\n";
}

// The body of a built request, with a marker in place of a missing body so that a failed comparison
// shows both sides.
QByteArray bodyOf(const Result<URLRequest, AnyError> &result)
{
    if (result.isFailure())
        return QByteArray("<failed: ") + result.error().localizedDescription().toUtf8() + ">";
    return result.value().httpBody.value_or(QByteArray("<no body>"));
}

std::optional<Kind> multipartFailure(const AnyError &error)
{
    const auto *httpError = error.as<HTTPError>();
    if (!httpError || !httpError->isMultipartEncodingError())
        return std::nullopt;
    return httpError->multipartEncodingReason().kind;
}

} // namespace

class TestFormDataEncoding : public QObject {
    Q_OBJECT

private slots:
    void presets()
    {
        const FormDataEncoding first = FormDataEncoding::default_();
        const FormDataEncoding second = FormDataEncoding::default_();
        QVERIFY(first.data && second.data);
        QVERIFY(first.data != second.data);
        QVERIFY(first.data->boundary() != second.data->boundary());
        QVERIFY(first.data->bodyParts().isEmpty());
        QVERIFY(!first.data->bodyPartError());

        const auto form = std::make_shared<MultipartFormData>();
        QCOMPARE(FormDataEncoding::formData(form).data, form);
        QCOMPARE(FormDataEncoding(form).data, form);
    }

    void copiesShareTheFormAndDataIsAssignable()
    {
        FormDataEncoding encoding = FormDataEncoding::default_();
        const FormDataEncoding copy = encoding;
        QVERIFY(copy.encode(postRequest(), QJsonObject{{"k", "v"}}).isSuccess());
        QCOMPARE(encoding.data->bodyParts().size(), 1);

        const auto other = std::make_shared<MultipartFormData>();
        encoding.data = other;
        const auto encoded = encoding.encode(postRequest(), QJsonObject{{"x", "y"}});
        QVERIFY(encoded.isSuccess());
        QCOMPARE(encoded.value().headers.value("Content-Type"), other->contentType());
        QCOMPARE(bodyOf(encoded), textPartsBody(other->boundary(), {{"x", "y"}}));
        QCOMPARE(copy.data->bodyParts().size(), 1);
    }

    void contentTypeRule_data()
    {
        QTest::addColumn<std::optional<QString>>("existingName");
        QTest::addColumn<QString>("existingValue");

        QTest::newRow("none") << std::optional<QString>() << QString();
        QTest::newRow("Content-Type") << std::optional<QString>("Content-Type") << "text/plain";
        QTest::newRow("lower case") << std::optional<QString>("content-type") << "text/plain";
        QTest::newRow("upper case, empty value") << std::optional<QString>("CONTENT-TYPE") << "";
        QTest::newRow("another boundary")
            << std::optional<QString>("Content-Type") << "multipart/form-data; boundary=theirs";
    }

    void contentTypeRule()
    {
        QFETCH(std::optional<QString>, existingName);
        QFETCH(QString, existingValue);

        URLRequest request = postRequest();
        if (existingName)
            request.headers.update(*existingName, existingValue);
        const FormDataEncoding encoding = FormDataEncoding::default_();

        const auto encoded = encoding.encode(request, QJsonObject{{"k", "v"}});
        QVERIFY(encoded.isSuccess());
        const HTTPHeaders &headers = encoded.value().headers;
        QCOMPARE(headers.count(), 2);
        QCOMPARE(headers.at(0), HTTPHeader::accept("application/json"));
        if (existingName)
            QCOMPARE(headers.at(1), HTTPHeader(*existingName, existingValue));
        else
            QCOMPARE(headers.at(1), HTTPHeader("Content-Type",
                                               "multipart/form-data; boundary=" + encoding.data->boundary()));
        // The body is attached whichever Content-Type the request keeps.
        QCOMPARE(bodyOf(encoded), textPartsBody(encoding.data->boundary(), {{"k", "v"}}));
    }

    void assignedContentTypeReachesTheRequest()
    {
        const FormDataEncoding encoding = FormDataEncoding::default_();
        encoding.data->setContentType("multipart/related; boundary=custom");
        const auto encoded = encoding.encode(postRequest(), std::nullopt);
        QVERIFY(encoded.isSuccess());
        QCOMPARE(encoded.value().headers.value("content-type"),
                 QStringLiteral("multipart/related; boundary=custom"));
    }

    void parameterBecomesTextPart()
    {
        const FormDataEncoding encoding = FormDataEncoding::default_();
        const URLRequest request = postRequest();
        const auto encoded = encoding.encode(request, QJsonObject{{"k", "v"}});
        QVERIFY(encoded.isSuccess());
        QCOMPARE(bodyOf(encoded), textPartsBody(encoding.data->boundary(), {{"k", "v"}}));
        QCOMPARE(encoded.value().url, request.url);
        QCOMPARE(encoded.value().httpMethod, request.httpMethod);

        QCOMPARE(encoding.data->bodyParts().size(), 1);
        const auto &part = *encoding.data->bodyParts().first();
        QCOMPARE(part.headers, HTTPHeaders{HTTPHeader::contentDisposition("form-data; name=\"k\"")});
        QCOMPARE(part.bodyContentLength, quint64(1));
        // The caller's request is not touched.
        QVERIFY(!request.httpBody);
        QVERIFY(!request.headers.value("Content-Type"));
    }

    void valuesAsTheirTextForm_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QByteArray>("content");

        QTest::newRow("integer") << QJsonValue(2) << QByteArray("2");
        QTest::newRow("negative integer") << QJsonValue(-17) << QByteArray("-17");
        QTest::newRow("integral double") << QJsonValue(3.0) << QByteArray("3");
        QTest::newRow("fraction") << QJsonValue(2.5) << QByteArray("2.5");
        QTest::newRow("shortest decimal") << QJsonValue(0.1) << QByteArray("0.1");
        QTest::newRow("true") << QJsonValue(true) << QByteArray("1");
        QTest::newRow("false") << QJsonValue(false) << QByteArray("0");
        QTest::newRow("text") << QJsonValue("a b&c=d") << QByteArray("a b&c=d");
        QTest::newRow("non-ASCII text")
            << QJsonValue(QStringLiteral("caf\u00e9")) << QByteArray("caf\xc3\xa9");
        QTest::newRow("empty text") << QJsonValue("") << QByteArray();
    }

    void valuesAsTheirTextForm()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QByteArray, content);

        const FormDataEncoding encoding = FormDataEncoding::default_();
        const auto encoded = encoding.encode(postRequest(), QJsonObject{{"p", value}});
        QVERIFY(encoded.isSuccess());
        QCOMPARE(bodyOf(encoded), textPartsBody(encoding.data->boundary(), {{"p", content}}));
    }

    void collectionsAndNullAreOnePartEach_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("null") << QJsonValue(QJsonValue::Null);
        QTest::newRow("array") << QJsonValue(QJsonArray{"x", "y"});
        QTest::newRow("object") << QJsonValue(QJsonObject{{"name", "n"}, {"age", 3}});
    }

    void collectionsAndNullAreOnePartEach()
    {
        QFETCH(QJsonValue, value);

        const FormDataEncoding encoding = FormDataEncoding::default_();
        const auto encoded = encoding.encode(postRequest(), QJsonObject{{"p", value}});
        QVERIFY(encoded.isSuccess());
        QCOMPARE(encoding.data->bodyParts().size(), 1);
        QCOMPARE(bodyOf(encoded),
                 textPartsBody(encoding.data->boundary(), {{"p", jsonTextForm(value).toUtf8()}}));
    }

    void parametersFollowTheFormsPartsInMapOrder()
    {
        const FormDataEncoding encoding = FormDataEncoding::default_();
        encoding.data->append(QByteArray("first"), "lead");
        const QJsonObject parameters{{"b", "2"}, {"a", "1"}, {"c", true}};

        const auto encoded = encoding.encode(postRequest(), parameters);
        QVERIFY(encoded.isSuccess());
        QList<std::pair<QString, QByteArray>> expected{{"lead", "first"}};
        for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it)
            expected.append(std::pair(it.key(), jsonTextForm(it.value()).toUtf8()));
        QCOMPARE(expected.size(), 4);
        QCOMPARE(bodyOf(encoded), textPartsBody(encoding.data->boundary(), expected));

        // The parameters stay in the form; the next encoding adds its own after them.
        const auto again = encoding.encode(postRequest(), QJsonObject{{"d", "4"}});
        QVERIFY(again.isSuccess());
        expected.append(std::pair(QStringLiteral("d"), QByteArray("4")));
        QCOMPARE(bodyOf(again), textPartsBody(encoding.data->boundary(), expected));
    }

    void formFailureReachesTheCaller_data()
    {
        QTest::addColumn<Prepare>("prepare");
        QTest::addColumn<int>("kind");

        QTest::newRow("recorded append failure") << Prepare([](MultipartFormData &form) {
            form.append(QUrl("https://example.com/file.txt"), "f");
            form.append(QByteArray("fine"), "later");
        }) << int(Kind::bodyPartURLInvalid);
        QTest::newRow("unreadable stream") << Prepare([](MultipartFormData &form) {
            auto stream = std::make_shared<FailingDevice>();
            form.append(stream, 4, "s", "s.bin", "application/octet-stream");
        }) << int(Kind::inputStreamReadFailed);
    }

    void formFailureReachesTheCaller()
    {
        QFETCH(Prepare, prepare);
        QFETCH(int, kind);

        const FormDataEncoding encoding = FormDataEncoding::default_();
        prepare(*encoding.data);
        const auto direct = encoding.data->encode();
        QVERIFY(direct.isFailure());

        const auto encoded = encoding.encode(postRequest(), QJsonObject{{"k", "v"}});
        QVERIFY(encoded.isFailure());
        QCOMPARE(multipartFailure(encoded.error()), std::optional<Kind>(Kind(kind)));
        QCOMPARE(encoded.error().localizedDescription(), direct.error().localizedDescription());
        if (encoding.data->bodyPartError())
            QCOMPARE(encoded.error().as<HTTPError>()->url(), QUrl("https://example.com/file.txt"));
    }

    void requestSourceFailurePassesUnchanged()
    {
        const FormDataEncoding encoding = FormDataEncoding::default_();
        const auto encoded = encoding.encode(FailingRequestSource(), QJsonObject{{"k", "v"}});
        QVERIFY(encoded.isFailure());
        QVERIFY(encoded.error().is<MarkerError>());
        // Nothing else happens: the parameters never reach the form.
        QVERIFY(encoding.data->bodyParts().isEmpty());

        const auto throughObject =
            encoding.encode(FailingRequestSource(), encodableJSON(QJsonObject{{"k", "v"}}), JSONEncoder());
        QVERIFY(throughObject.isFailure());
        QVERIFY(throughObject.error().is<MarkerError>());
        QVERIFY(encoding.data->bodyParts().isEmpty());
    }

    void withoutParametersTheFormIsStillAttached_data()
    {
        QTest::addColumn<Call>("call");

        QTest::newRow("absent parameters")
            << Call([](const FormDataEncoding &e) { return e.encode(postRequest(), std::nullopt); });
        QTest::newRow("absent object") << Call([](const FormDataEncoding &e) {
            return e.encode(postRequest(), std::optional<Encodable>(), JSONEncoder());
        });
        QTest::newRow("object that is no map") << Call([](const FormDataEncoding &e) {
            return e.encode(postRequest(), encodableJSON(QJsonArray{1, 2}), JSONEncoder());
        });
        QTest::newRow("empty map") << Call(
            [](const FormDataEncoding &e) { return e.encode(postRequest(), QJsonObject()); });
    }

    void withoutParametersTheFormIsStillAttached()
    {
        QFETCH(Call, call);

        const FormDataEncoding empty = FormDataEncoding::default_();
        const auto encoded = call(empty);
        QVERIFY(encoded.isSuccess());
        QVERIFY(encoded.value().httpBody.has_value());
        QVERIFY(encoded.value().httpBody->isEmpty());
        QCOMPARE(encoded.value().headers.value("Content-Type"), empty.data->contentType());

        const FormDataEncoding filled = FormDataEncoding::default_();
        filled.data->append(QByteArray("1"), "a");
        const auto withPart = call(filled);
        QVERIFY(withPart.isSuccess());
        QCOMPARE(bodyOf(withPart), textPartsBody(filled.data->boundary(), {{"a", "1"}}));
    }

    void objectEntryAddsTheObjectsFields()
    {
        const FormDataEncoding encoding = FormDataEncoding::default_();
        const auto encoded =
            encoding.encode(postRequest(), encodableJSON(QJsonObject{{"k", "v"}, {"n", 2}}), JSONEncoder());
        QVERIFY(encoded.isSuccess());
        QCOMPARE(bodyOf(encoded), textPartsBody(encoding.data->boundary(), {{"k", "v"}, {"n", "2"}}));

        const auto failing = encoding.encode(postRequest(), Encodable([](KeyEncodingStrategy) {
                                                 return Result<JSONValue, AnyError>::failure(
                                                     MarkerError(QStringLiteral("source failed")));
                                             }),
                                             JSONEncoder());
        QVERIFY(failing.isFailure());
        QVERIFY(failing.error().is<MarkerError>());
        QCOMPARE(encoding.data->bodyParts().size(), 2);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestFormDataEncoding)
#include "tst_FormDataEncoding.moc"
