#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct ServerRequest;
struct FormOutcome;

// One field of a submitted form: text, or a file with its name and type.
struct FormPart {
    QString name;
    QString fileName;
    QByteArray contentType;
    QByteArray data;

    bool isFile() const { return !fileName.isNull(); }
    QString text() const { return QString::fromUtf8(data); }
};

// The fields of a form body, URL-encoded, multipart or a JSON object, in the order sent. Qt HttpServer hands
// over the raw body only; this reads it within fixed bounds, so that a large or hostile body costs a bounded
// amount of work.
class FormData {
public:
    struct Limits {
        qsizetype maxBodyBytes = 16 * 1024 * 1024;
        int maxParts = 64;
        qsizetype maxPartHeaderBytes = 8 * 1024;
    };

    // Reads the body by its Content-Type; a request without a body is an empty form.
    static FormOutcome parse(const ServerRequest &request, const Limits &limits);
    static FormOutcome parse(const ServerRequest &request);
    static FormOutcome parseUrlEncoded(const QByteArray &body, const Limits &limits);
    // A JSON object's fields as text (numbers in decimal, booleans as "1" or "0", a list once per value).
    static FormOutcome parseJson(const QByteArray &body, const Limits &limits);
    static FormOutcome parseMultipart(const QByteArray &body, const QByteArray &contentType,
                                      const Limits &limits);

    bool contains(const QString &name) const;
    // The first value of the field; a null string when absent.
    QString value(const QString &name) const;
    // Every value of the field, in order ("tags[]" sent once per tag).
    QStringList values(const QString &name) const;
    const QList<FormPart> &parts() const { return m_parts; }

private:
    friend struct FormOutcome;
    QList<FormPart> m_parts;
};

// A form, or why the body is none: the status to answer with and a message.
struct FormOutcome {
    FormData form;
    int status = 0;
    QString error;
    bool isValid() const { return status == 0; }

    void append(FormPart part) { form.m_parts.append(std::move(part)); }
    qsizetype size() const { return form.m_parts.size(); }
};
