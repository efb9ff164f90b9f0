#include "TestMain.h"
#include "kit/MultipartFormData.h"

#include <QBuffer>
#include <QLocalServer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using Reason = HTTPError::MultipartEncodingFailureReason;
using Kind = Reason::Kind;

namespace {

using Append = std::function<void(MultipartFormData &)>;

// A stream that fails on its first read.
class FailingPartDevice : public QIODevice {
protected:
    qint64 readData(char *, qint64) override
    {
        setErrorString(QStringLiteral("Device went away"));
        return -1;
    }
    qint64 writeData(const char *, qint64) override { return -1; }
};

// A stream that yields its bytes and, as it is read, lets someone else create the file at a path.
class RacingDevice : public QBuffer {
public:
    RacingDevice(QByteArray bytes, QString path) : m_path(std::move(path)) { setData(std::move(bytes)); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        QFile other(m_path);
        if (!other.exists() && other.open(QIODevice::WriteOnly))
            other.write("theirs");
        return QBuffer::readData(data, maxSize);
    }

private:
    QString m_path;
};

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

std::optional<Kind> failureKind(const AnyError &error)
{
    const auto *httpError = error.as<HTTPError>();
    if (!httpError || !httpError->isMultipartEncodingError())
        return std::nullopt;
    return httpError->multipartEncodingReason().kind;
}

} // namespace

class TestMultipartFormData : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QUrl url(const QString &name) const { return QUrl::fromLocalFile(path(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        writeFile(path("x.txt"), "hi");
        writeFile(path("five.bin"), "12345");
        writeFile(path("noextension"), "data");
        QVERIFY(QDir(m_dir.path()).mkdir("folder.d"));
    }

    void wireForm_data()
    {
        QTest::addColumn<Append>("appendFile");
        QTest::newRow("file with names") << Append(
            [this](MultipartFormData &form) { form.append(url("x.txt"), "f", "x.txt", "text/plain"); });
        QTest::newRow("file, names from the URL")
            << Append([this](MultipartFormData &form) { form.append(url("x.txt"), "f"); });
        QTest::newRow("bytes with file name") << Append(
            [](MultipartFormData &form) { form.append(QByteArray("hi"), "f", "x.txt", "text/plain"); });
        QTest::newRow("stream") << Append([](MultipartFormData &form) {
            auto stream = std::make_shared<QBuffer>();
            stream->setData("hi");
            form.append(stream, 2, "f", "x.txt", "text/plain");
        });
    }

    void wireForm()
    {
        QFETCH(Append, appendFile);
        MultipartFormData form;
        form.append(QByteArray("1"), "a");
        appendFile(form);
        QVERIFY(!form.bodyPartError());

        const QByteArray b = form.boundary().toUtf8();
        const QByteArray head = "--" + b + "\r\n" + "Content-Disposition: form-data; name=\"a\"\r\n" +
                                "\r\n" + "1" + "\r\n--" + b + "\r\n";
        const QByteArray disposition = "Content-Disposition: form-data; name=\"f\"; filename=\"x.txt\"\r\n";
        const QByteArray type = "Content-Type: text/plain\r\n";
        const QByteArray tail = "\r\nhi\r\n--" + b + "--\r\n";

        const auto body = form.encode();
        QVERIFY(body.isSuccess());
        // The two header lines of a part may come in either order.
        QVERIFY2(body.value() == head + disposition + type + tail ||
                     body.value() == head + type + disposition + tail,
                 body.value().constData());
        // Encoding again reads every part afresh.
        QCOMPARE(form.encode().value(), body.value());
    }

    void singlePartIsFramedByInitialAndFinalBoundary()
    {
        MultipartFormData form;
        form.append(QByteArray("{}"), "meta", "application/json");
        const QByteArray b = form.boundary().toUtf8();
        QCOMPARE(form.encode().value(), "--" + b + "\r\nContent-Disposition: form-data; name=\"meta\"\r\n" +
                                            "Content-Type: application/json\r\n\r\n{}\r\n--" + b + "--\r\n");
        QVERIFY(form.bodyParts().first()->hasInitialBoundary);
        QVERIFY(form.bodyParts().first()->hasFinalBoundary);
    }

    void partAppendedAfterAnEncodingComesBeforeTheClosingDelimiter()
    {
        MultipartFormData form;
        form.append(QByteArray("1"), "a");
        QVERIFY(form.encode().isSuccess());
        form.append(QByteArray("2"), "b");

        const QByteArray b = form.boundary().toUtf8();
        const QByteArray expected = "--" + b + "\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1" +
                                    "\r\n--" + b + "\r\nContent-Disposition: form-data; name=\"b\"\r\n\r\n2" +
                                    "\r\n--" + b + "--\r\n";
        QCOMPARE(form.encode().value(), expected);

        QTemporaryDir dir;
        const QString target = dir.filePath("body");
        QVERIFY(form.writeEncodedData(QUrl::fromLocalFile(target)).isSuccess());
        QCOMPARE(fileContents(target), expected);
    }

    void emptyForm()
    {
        MultipartFormData form;
        const auto body = form.encode();
        QVERIFY(body.isSuccess());
        QVERIFY(body.value().isEmpty());

        QTemporaryDir dir;
        const QString target = dir.filePath("empty.body");
        QVERIFY(form.writeEncodedData(QUrl::fromLocalFile(target)).isSuccess());
        QVERIFY(QFileInfo::exists(target));
        QCOMPARE(QFileInfo(target).size(), 0);
        QCOMPARE(entries(dir.path()), QStringList{"empty.body"});
    }

    void boundaryAndContentType()
    {
        MultipartFormData form;
        static const QRegularExpression uuid(
            "^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
        QVERIFY2(uuid.match(form.boundary()).hasMatch(), qPrintable(form.boundary()));
        QVERIFY(MultipartFormData().boundary() != form.boundary());

        QCOMPARE(form.contentType(), "multipart/form-data; boundary=" + form.boundary());
        QCOMPARE(form.contentType(), form.contentType());
        form.setContentType("multipart/mixed; boundary=x");
        QCOMPARE(form.contentType(), QStringLiteral("multipart/mixed; boundary=x"));
        QCOMPARE(MultipartFormData::streamBufferSize, qint64(1024));
    }

    void contentLengthCountsContentOnly()
    {
        MultipartFormData form;
        QCOMPARE(form.contentLength(), quint64(0));
        form.append(QByteArray("abc"), "a");
        form.append(url("five.bin"), "f");
        QCOMPARE(form.contentLength(), quint64(8));

        // A stream counts with the length given, whatever it holds.
        auto stream = std::make_shared<QBuffer>();
        stream->setData("0123456789");
        form.append(stream, 4, HTTPHeaders{HTTPHeader::contentDisposition("form-data; name=\"s\"")});
        QCOMPARE(form.contentLength(), quint64(12));
        const auto &part = *form.bodyParts().last();
        QCOMPARE(part.bodyContentLength, quint64(4));
        QCOMPARE(part.headers.description(), QStringLiteral("Content-Disposition: form-data; name=\"s\""));
        QVERIFY(form.encode().value().contains("\r\n\r\n0123456789\r\n--"));
    }

    void failedAppendsAreRecorded_data()
    {
        QTest::addColumn<Append>("appendPart");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QUrl>("reportedURL");

        QTest::newRow("web address") << Append([](MultipartFormData &form) {
            form.append(QUrl("https://example.com/a.txt"), "f");
        }) << int(Kind::bodyPartURLInvalid)
                                     << QUrl("https://example.com/a.txt");
        QTest::newRow("no extension")
            << Append([this](MultipartFormData &form) { form.append(url("noextension"), "f"); })
            << int(Kind::bodyPartFilenameInvalid) << url("noextension");
        QTest::newRow("root has no file name")
            << Append([](MultipartFormData &form) { form.append(QUrl("file:///"), "f"); })
            << int(Kind::bodyPartFilenameInvalid) << QUrl("file:///");
        QTest::newRow("directory") << Append([this](MultipartFormData &form) {
            form.append(url("folder.d"), "f");
        }) << int(Kind::bodyPartFileIsDirectory)
                                   << url("folder.d");
        QTest::newRow("directory with names") << Append([this](MultipartFormData &form) {
            form.append(url("folder.d"), "f", "folder", "text/plain");
        }) << int(Kind::bodyPartFileIsDirectory)
                                              << url("folder.d");
        QTest::newRow("missing file")
            << Append([this](MultipartFormData &form) { form.append(url("missing.txt"), "f"); })
            << int(Kind::bodyPartFileNotReachableWithError) << url("missing.txt");
    }

    void failedAppendsAreRecorded()
    {
        QFETCH(Append, appendPart);
        QFETCH(int, kind);
        QFETCH(QUrl, reportedURL);

        MultipartFormData form;
        form.append(QByteArray("1"), "before");
        appendPart(form);
        form.append(QByteArray("2"), "after");

        // The failing part is not added; later parts still are.
        QCOMPARE(form.bodyParts().size(), 2);
        QVERIFY(form.bodyPartError());
        QCOMPARE(int(form.bodyPartError()->multipartEncodingReason().kind), kind);
        QCOMPARE(form.bodyPartError()->url(), std::optional<QUrl>(reportedURL));

        const auto body = form.encode();
        QVERIFY(body.isFailure());
        QCOMPARE(failureKind(body.error()), std::optional<Kind>(Kind(kind)));

        QTemporaryDir dir;
        const auto written = form.writeEncodedData(QUrl::fromLocalFile(dir.filePath("body")));
        QVERIFY(written.isFailure());
        QCOMPARE(failureKind(written.error()), std::optional<Kind>(Kind(kind)));
        QVERIFY(entries(dir.path()).isEmpty());
    }

    void fileThatCannotBeOpened()
    {
        // A socket exists and is no directory, but no input stream opens on it.
        QLocalServer server;
        QLocalServer::removeServer(path("socket.bin"));
        QVERIFY(server.listen(path("socket.bin")));
        MultipartFormData form;
        form.append(url("socket.bin"), "f");
        QVERIFY(form.bodyPartError());
        QCOMPARE(form.bodyPartError()->multipartEncodingReason().kind,
                 Kind::bodyPartInputStreamCreationFailed);
        QVERIFY(form.bodyParts().isEmpty());
    }

    void firstFailureWins()
    {
        MultipartFormData form;
        form.append(url("noextension"), "first");
        form.append(QUrl("https://example.com/a.txt"), "second");
        form.append(url("folder.d"), "third");
        const auto body = form.encode();
        QVERIFY(body.isFailure());
        QCOMPARE(failureKind(body.error()), std::optional<Kind>(Kind::bodyPartFilenameInvalid));
        QCOMPARE(body.error().as<HTTPError>()->url(), std::optional<QUrl>(url("noextension")));
    }

    void streamingEqualsEncode()
    {
        MultipartFormData form;
        form.append(QByteArray("1"), "a");
        form.append(url("x.txt"), "f");
        QByteArray large(5000, Qt::Uninitialized);
        for (int i = 0; i < large.size(); ++i)
            large[i] = char(i % 251);
        form.append(large, "blob", "blob.bin", "application/octet-stream");

        const auto body = form.encode();
        QVERIFY(body.isSuccess());
        QVERIFY(body.value().contains(large));

        QTemporaryDir dir;
        const QString target = dir.filePath("body.bin");
        const auto written = form.writeEncodedData(QUrl::fromLocalFile(target));
        QVERIFY2(written.isSuccess(),
                 qPrintable(written.isFailure() ? written.error().localizedDescription() : ""));
        QCOMPARE(fileContents(target), body.value());
        QCOMPARE(entries(dir.path()), QStringList{"body.bin"});
    }

    void existingTargetIsLeftUntouched()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("body.bin");
        writeFile(target, "keep");
        MultipartFormData form;
        form.append(QByteArray("1"), "a");

        const auto written = form.writeEncodedData(QUrl::fromLocalFile(target));
        QVERIFY(written.isFailure());
        QCOMPARE(failureKind(written.error()), std::optional<Kind>(Kind::outputStreamFileAlreadyExists));
        QCOMPARE(written.error().as<HTTPError>()->url(), std::optional<QUrl>(QUrl::fromLocalFile(target)));
        QCOMPARE(fileContents(target), QByteArray("keep"));
        QCOMPARE(entries(dir.path()), QStringList{"body.bin"});
    }

    void targetCreatedWhileWritingIsLeftUntouched()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("body.bin");
        MultipartFormData form;
        form.append(std::make_shared<RacingDevice>("payload", target), 7, "s", "s.bin", "text/plain");

        const auto written = form.writeEncodedData(QUrl::fromLocalFile(target));
        QVERIFY(written.isFailure());
        QCOMPARE(failureKind(written.error()), std::optional<Kind>(Kind::outputStreamFileAlreadyExists));
        QCOMPARE(fileContents(target), QByteArray("theirs"));
        QCOMPARE(entries(dir.path()), QStringList{"body.bin"});
    }

    void unreadableStreamLeavesNoFile()
    {
        MultipartFormData form;
        form.append(QByteArray("1"), "a");
        form.append(std::make_shared<FailingPartDevice>(), 10, "s", "s.bin", "application/octet-stream");

        const auto body = form.encode();
        QVERIFY(body.isFailure());
        QCOMPARE(failureKind(body.error()), std::optional<Kind>(Kind::inputStreamReadFailed));
        QVERIFY(body.error().localizedDescription().startsWith("InputStream read failed with error: "));
        QVERIFY(body.error().localizedDescription().contains("Device went away"));

        QTemporaryDir dir;
        const auto written = form.writeEncodedData(QUrl::fromLocalFile(dir.filePath("body.bin")));
        QVERIFY(written.isFailure());
        QCOMPARE(failureKind(written.error()), std::optional<Kind>(Kind::inputStreamReadFailed));
        QVERIFY(entries(dir.path()).isEmpty());
    }

    void unusableTargets_data()
    {
        QTest::addColumn<QUrl>("target");
        QTest::addColumn<int>("kind");
        QTest::newRow("web address") << QUrl("https://example.com/upload.bin")
                                     << int(Kind::outputStreamURLInvalid);
        QTest::newRow("empty") << QUrl() << int(Kind::outputStreamURLInvalid);
        QTest::newRow("missing folder")
            << QUrl::fromLocalFile(path("no-such-folder/body.bin")) << int(Kind::outputStreamCreationFailed);
        QTest::newRow("existing folder")
            << QUrl::fromLocalFile(path("folder.d")) << int(Kind::outputStreamFileAlreadyExists);
    }

    void unusableTargets()
    {
        QFETCH(QUrl, target);
        QFETCH(int, kind);
        MultipartFormData form;
        form.append(QByteArray("1"), "a");
        const auto written = form.writeEncodedData(target);
        QVERIFY(written.isFailure());
        QCOMPARE(failureKind(written.error()), std::optional<Kind>(Kind(kind)));
        QCOMPARE(written.error().as<HTTPError>()->url(), std::optional<QUrl>(target));
    }

    void namesCannotInjectHeaders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("disposition");

        QTest::newRow("plain") << "photo"
                               << "a b.jpg"
                               << "form-data; name=\"photo\"; filename=\"a b.jpg\"";
        QTest::newRow("quote") << "a\"b"
                               << "evil\".jpg"
                               << "form-data; name=\"a%22b\"; filename=\"evil%22.jpg\"";
        QTest::newRow("backslash") << "trail\\"
                                   << "c:\\evil\\"
                                   << "form-data; name=\"trail%5C\"; filename=\"c:%5Cevil%5C\"";
        QTest::newRow("line break") << "a\r\nX-Injected: 1"
                                    << "x\n.jpg"
                                    << "form-data; name=\"a%0D%0AX-Injected: 1\"; filename=\"x%0A.jpg\"";
        QTest::newRow("non-ASCII kept") << "n\u00e4me"
                                        << "\u00fc.jpg"
                                        << "form-data; name=\"n\u00e4me\"; filename=\"\u00fc.jpg\"";
    }

    void namesCannotInjectHeaders()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        QFETCH(QString, disposition);

        const HTTPHeaders headers =
            MultipartFormData::contentHeaders(name, fileName, QStringLiteral("image/jpeg"));
        QCOMPARE(headers.value("Content-Disposition"), std::optional<QString>(disposition));
        QCOMPARE(headers.value("Content-Type"), std::optional<QString>("image/jpeg"));
        QCOMPARE(headers.count(), 2);

        MultipartFormData form;
        form.append(QByteArray("x"), name, fileName, "image/jpeg");
        const QByteArray body = form.encode().value();
        // The header block holds exactly its two lines and the empty line.
        const qsizetype start = body.indexOf("\r\n") + 2;
        const qsizetype end = body.indexOf("\r\n\r\n", start) + 4;
        const QByteArray block = body.mid(start, end - start);
        QCOMPARE(block.count("\r\n"), 3);
        QCOMPARE(block.count('\n'), 3);
        QCOMPARE(block.count('\r'), 3);
        QVERIFY(block.startsWith("Content-Disposition: form-data; name=\""));
    }

    // A MIME type is written as given, so one that would end its header line fails the encoding
    // instead, however the part is appended and whichever way the form is encoded.
    void mimeTypeWithALineBreakIsRefused_data()
    {
        QTest::addColumn<QString>("mimeType");
        QTest::newRow("carriage return and line feed") << "image/png\r\nX-Injected: 1";
        QTest::newRow("line feed") << "text/plain\nContent-Disposition: form-data; name=\"admin\"";
        QTest::newRow("carriage return") << "image/png\r";
    }

    void mimeTypeWithALineBreakIsRefused()
    {
        QFETCH(QString, mimeType);
        const QList<Append> appends{
            [&](MultipartFormData &form) { form.append(QByteArray("x"), "field", mimeType); },
            [&](MultipartFormData &form) { form.append(QByteArray("x"), "file", "a.png", mimeType); },
            [&](MultipartFormData &form) {
                auto buffer = std::make_shared<QBuffer>();
                buffer->setData("x");
                form.append(buffer, 1, "file", "a.png", mimeType);
            },
        };
        for (const auto &append : appends) {
            MultipartFormData form;
            form.append(QByteArray("fine"), "first");
            append(form);
            const auto encoded = form.encode();
            QVERIFY(encoded.isFailure());
            QCOMPARE(failureKind(encoded.error()), std::optional<Kind>(Kind::outputStreamWriteFailed));

            const QString target = path(QStringLiteral("refused-%1.body").arg(entries(m_dir.path()).size()));
            QVERIFY(form.writeEncodedData(QUrl::fromLocalFile(target)).isFailure());
            QVERIFY(!QFileInfo::exists(target));
        }
    }

    void mimeTypeFromExtension_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("mimeType");
        QTest::newRow("txt") << "txt"
                             << "text/plain";
        QTest::newRow("json") << "json"
                              << "application/json";
        QTest::newRow("png") << "png"
                             << "image/png";
        QTest::newRow("jpg") << "jpg"
                             << "image/jpeg";
        QTest::newRow("upper case") << "JPG"
                                    << "image/jpeg";
        QTest::newRow("pdf") << "pdf"
                             << "application/pdf";
        QTest::newRow("unknown") << "velmoraunknown"
                                 << "application/octet-stream";
        QTest::newRow("empty") << ""
                               << "application/octet-stream";
    }

    void mimeTypeFromExtension()
    {
        QFETCH(QString, extension);
        QFETCH(QString, mimeType);
        QCOMPARE(MultipartFormData::mimeType(extension), mimeType);
    }

    void fileWithNameOnlyTakesNameAndTypeFromTheURL()
    {
        writeFile(path("notes.velmoraunknown"), "n");
        MultipartFormData form;
        form.append(url("notes.velmoraunknown"), "doc");
        QVERIFY(!form.bodyPartError());
        const HTTPHeaders &headers = form.bodyParts().first()->headers;
        QCOMPARE(headers.value("Content-Disposition"),
                 std::optional<QString>("form-data; name=\"doc\"; filename=\"notes.velmoraunknown\""));
        QCOMPARE(headers.value("Content-Type"), std::optional<QString>("application/octet-stream"));
        QCOMPARE(form.bodyParts().first()->bodyContentLength, quint64(1));
    }

    void boundaryData()
    {
        using Type = MultipartFormData::BoundaryGenerator::BoundaryType;
        const auto data = [](Type type) {
            return MultipartFormData::BoundaryGenerator::boundaryData(type, "B");
        };
        QCOMPARE(data(Type::initial), QByteArray("--B\r\n"));
        QCOMPARE(data(Type::encapsulated), QByteArray("\r\n--B\r\n"));
        QCOMPARE(data(Type::final), QByteArray("\r\n--B--\r\n"));
        QCOMPARE(MultipartFormData::EncodingCharacters::crlf(), QByteArray("\r\n"));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestMultipartFormData)
#include "tst_MultipartFormData.moc"
