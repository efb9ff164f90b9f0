#include "TestMain.h"
#include "kit/MultipartFormData.h"
#include "server/kit/Exchange.h"
#include "server/kit/FormData.h"

#include <QtTest>

namespace {

ServerRequest requestWith(const QByteArray &contentType, const QByteArray &body)
{
    ServerRequest request;
    request.method = "POST";
    if (!contentType.isEmpty())
        request.headers.append({"Content-Type", contentType});
    request.body = body;
    return request;
}

QByteArray multipart(const QByteArray &boundary, const QList<QByteArray> &parts)
{
    QByteArray body = "preamble the reader ignores\r\n";
    for (const QByteArray &part : parts)
        body += "--" + boundary + "\r\n" + part + "\r\n";
    return body + "--" + boundary + "--\r\n";
}

} // namespace

class TestFormData : public QObject {
    Q_OBJECT

private slots:
    void readsUrlEncodedFields()
    {
        const FormOutcome outcome = FormData::parse(
            requestWith("application/x-www-form-urlencoded; charset=utf-8",
                        "email=ana%40fjordline.example&password=a+b%2Bc&tags%5B%5D=Safety&tags%5B%"
                        "5D=Night%20shift&empty=&flag&name=Luc%C3%ADa"));
        QVERIFY2(outcome.isValid(), qPrintable(outcome.error));
        QCOMPARE(outcome.form.value("email"), QStringLiteral("ana@fjordline.example"));
        // "+" is a space in a form; an escaped plus stays a plus.
        QCOMPARE(outcome.form.value("password"), QStringLiteral("a b+c"));
        QCOMPARE(outcome.form.values("tags[]"), (QStringList{"Safety", "Night shift"}));
        QVERIFY(outcome.form.contains("empty"));
        QVERIFY(outcome.form.value("empty").isEmpty());
        QVERIFY(outcome.form.contains("flag"));
        QCOMPARE(outcome.form.value("name"), QStringLiteral("Lucía"));
        QVERIFY(!outcome.form.contains("missing"));
    }

    void readsAJsonObjectAsFields()
    {
        const FormOutcome outcome = FormData::parse(requestWith(
            "application/json", R"({"token":"abc","count":16,"on":true,"ids":[3,4],"nested":{"a":1}})"));
        QVERIFY2(outcome.isValid(), qPrintable(outcome.error));
        QCOMPARE(outcome.form.value("token"), QStringLiteral("abc"));
        QCOMPARE(outcome.form.value("count"), QStringLiteral("16"));
        QCOMPARE(outcome.form.value("on"), QStringLiteral("1"));
        QCOMPARE(outcome.form.values("ids"), (QStringList{"3", "4"}));
        QVERIFY(!outcome.form.contains("nested"));
    }

    void readsWhatTheClientsMultipartEncoderWrites()
    {
        MultipartFormData form;
        form.append(QByteArray("A post about\r\n--not a boundary"), QStringLiteral("description"));
        form.append(QByteArray("Safety"), QStringLiteral("tags[]"));
        form.append(QString::fromUtf8("Sécurité & more").toUtf8(), QStringLiteral("tags[]"));
        const QByteArray png("\x89PNG\r\n\x1a\n\0\0binary", 17);
        form.append(png, QStringLiteral("image"), QStringLiteral("photo \"one\".png"),
                    QStringLiteral("image/png"));
        const auto body = form.encode();
        QVERIFY(body.isSuccess());

        const FormOutcome outcome = FormData::parse(requestWith(form.contentType().toLatin1(), body.value()));
        QVERIFY2(outcome.isValid(), qPrintable(outcome.error));
        QCOMPARE(outcome.form.parts().size(), 4);
        QCOMPARE(outcome.form.value("description"), QStringLiteral("A post about\r\n--not a boundary"));
        QCOMPARE(outcome.form.values("tags[]"),
                 (QStringList{"Safety", QString::fromUtf8("Sécurité & more")}));
        const FormPart &image = outcome.form.parts().at(3);
        QVERIFY(image.isFile());
        QCOMPARE(image.name, QStringLiteral("image"));
        QCOMPARE(image.contentType, QByteArray("image/png"));
        QCOMPARE(image.data, png);
    }

    // Names and file names as the client's encoder writes them, read back by our form reader: each
    // part keeps its kind (file or text), its name and its file name, percent escapes and all.
    void namesTheEncoderWritesReadBackWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        // What the reader gets: the encoder percent-encodes quote, backslash, CR and LF.
        QTest::addColumn<QString>("readName");
        QTest::addColumn<QString>("readFileName");

        QTest::newRow("plain") << "photo"
                               << "a b.png"
                               << "photo"
                               << "a b.png";
        QTest::newRow("trailing backslash") << "trail\\"
                                            << "x.png"
                                            << "trail%5C"
                                            << "x.png";
        QTest::newRow("backslash before the file name") << "a\\"
                                                        << "\\\"; filename=\"fake.png"
                                                        << "a%5C"
                                                        << "%5C%22; filename=%22fake.png";
        QTest::newRow("backslash and quote") << "a\\\"b"
                                             << "c:\\dir\\\".png"
                                             << "a%5C%22b"
                                             << "c:%5Cdir%5C%22.png";
        QTest::newRow("line breaks") << "a\r\nContent-Type: text/html"
                                     << "x\n.png"
                                     << "a%0D%0AContent-Type: text/html"
                                     << "x%0A.png";
        QTest::newRow("semicolon inside the value") << "a; filename=\"b\""
                                                    << "c;d.png"
                                                    << "a; filename=%22b%22"
                                                    << "c;d.png";
    }

    void namesTheEncoderWritesReadBackWhole()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        QFETCH(QString, readName);
        QFETCH(QString, readFileName);

        MultipartFormData form;
        form.append(QByteArray("text value"), name);
        form.append(QByteArray("\x89PNG"), name, fileName, QStringLiteral("image/png"));
        form.append(QByteArray("after"), QStringLiteral("next"));
        const auto body = form.encode();
        QVERIFY(body.isSuccess());

        const FormOutcome outcome = FormData::parse(requestWith(form.contentType().toLatin1(), body.value()));
        QVERIFY2(outcome.isValid(), qPrintable(outcome.error));
        QCOMPARE(outcome.form.parts().size(), 3);
        const FormPart &text = outcome.form.parts().at(0);
        QVERIFY(!text.isFile());
        QCOMPARE(text.name, readName);
        QCOMPARE(text.data, QByteArray("text value"));
        const FormPart &file = outcome.form.parts().at(1);
        QVERIFY(file.isFile());
        QCOMPARE(file.name, readName);
        QCOMPARE(file.fileName, readFileName);
        QCOMPARE(file.contentType, QByteArray("image/png"));
        QCOMPARE(file.data, QByteArray("\x89PNG"));
        QCOMPARE(outcome.form.parts().at(2).name, QStringLiteral("next"));
        QCOMPARE(outcome.form.parts().at(2).text(), QStringLiteral("after"));
    }

    void refusesBrokenOrOversizedBodies_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");

        const QByteArray type = "multipart/form-data; boundary=\"b0und\"";
        const QByteArray field = "Content-Disposition: form-data; name=\"a\"\r\n\r\nvalue";
        QTest::newRow("no boundary") << QByteArray("multipart/form-data") << multipart("b0und", {field})
                                     << 400;
        QTest::newRow("boundary over 70 characters")
            << QByteArray("multipart/form-data; boundary=" + QByteArray(71, 'x')) << QByteArray("--x") << 400;
        QTest::newRow("never closed") << type << QByteArray("--b0und\r\n" + field) << 400;
        QTest::newRow("part without a name")
            << type << multipart("b0und", {"Content-Disposition: form-data\r\n\r\nvalue"}) << 400;
        QTest::newRow("part header too long")
            << type
            << multipart("b0und", {"Content-Disposition: form-data; name=\"a\"\r\nX-Pad: " +
                                   QByteArray(9000, 'p') + "\r\n\r\nvalue"})
            << 400;
        QTest::newRow("too many parts") << type << multipart("b0und", QList<QByteArray>(65, field)) << 413;
        QTest::newRow("too many form fields")
            << QByteArray("application/x-www-form-urlencoded") << QByteArray("a=1&").repeated(65) << 413;
        QTest::newRow("body too large") << QByteArray("application/x-www-form-urlencoded")
                                        << QByteArray("a=") + QByteArray(16 * 1024 * 1024, 'x') << 413;
        QTest::newRow("JSON that is no object")
            << QByteArray("application/json") << QByteArray("[1,2]") << 400;
        QTest::newRow("not a form") << QByteArray("text/plain") << QByteArray("hello") << 415;
    }

    void refusesBrokenOrOversizedBodies()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        const FormOutcome outcome = FormData::parse(requestWith(contentType, body));
        QVERIFY(!outcome.isValid());
        QCOMPARE(outcome.status, status);
        QVERIFY(!outcome.error.isEmpty());
    }

    void acceptsAFormAtTheLimits()
    {
        const FormOutcome outcome = FormData::parse(requestWith(
            "multipart/form-data; boundary=b0und",
            multipart("b0und",
                      QList<QByteArray>(64, "Content-Disposition: form-data; name=\"a\"\r\n\r\nv"))));
        QVERIFY2(outcome.isValid(), qPrintable(outcome.error));
        QCOMPARE(outcome.form.parts().size(), 64);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestFormData)
#include "tst_FormData.moc"
