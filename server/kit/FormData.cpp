#include "server/kit/FormData.h"

#include "server/kit/Exchange.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace {

FormOutcome refuse(int status, const QString &message)
{
    FormOutcome outcome;
    outcome.status = status;
    outcome.error = message;
    return outcome;
}

QString decodeFormComponent(QByteArray component)
{
    component.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(component));
}

// The parameters of a header value such as `form-data; name="a"; filename="b.png"`, names in lower
// case. Quoted values may hold escaped quotes and semicolons.
QList<QPair<QByteArray, QByteArray>> headerParameters(const QByteArray &value)
{
    QList<QPair<QByteArray, QByteArray>> parameters;
    qsizetype position = value.indexOf(';');
    while (position >= 0 && position < value.size()) {
        ++position;
        while (position < value.size() && (value.at(position) == ' ' || value.at(position) == '\t'))
            ++position;
        const qsizetype equals = value.indexOf('=', position);
        if (equals < 0)
            break;
        const QByteArray name = value.mid(position, equals - position).trimmed().toLower();
        position = equals + 1;
        QByteArray parameterValue;
        if (position < value.size() && value.at(position) == '"') {
            ++position;
            while (position < value.size() && value.at(position) != '"') {
                if (value.at(position) == '\\' && position + 1 < value.size())
                    ++position;
                parameterValue += value.at(position);
                ++position;
            }
            position = value.indexOf(';', position);
        } else {
            const qsizetype end = value.indexOf(';', position);
            parameterValue = value.mid(position, end < 0 ? -1 : end - position).trimmed();
            position = end;
        }
        parameters.append({name, parameterValue});
    }
    return parameters;
}

std::optional<QByteArray> parameterNamed(const QList<QPair<QByteArray, QByteArray>> &parameters,
                                         const QByteArray &name)
{
    for (const auto &parameter : parameters) {
        if (parameter.first == name)
            return parameter.second;
    }
    return std::nullopt;
}

} // namespace

FormOutcome FormData::parse(const ServerRequest &request)
{
    return parse(request, Limits());
}

FormOutcome FormData::parse(const ServerRequest &request, const Limits &limits)
{
    const QByteArray contentType = request.header("Content-Type");
    const QByteArray mediaType = contentType.split(';').value(0).trimmed().toLower();
    if (request.body.isEmpty() && mediaType != "multipart/form-data")
        return FormOutcome();
    if (mediaType == "multipart/form-data")
        return parseMultipart(request.body, contentType, limits);
    if (mediaType == "application/json")
        return parseJson(request.body, limits);
    if (mediaType == "application/x-www-form-urlencoded" || mediaType.isEmpty())
        return parseUrlEncoded(request.body, limits);
    return refuse(415, QStringLiteral("The request body must be a form."));
}

FormOutcome FormData::parseUrlEncoded(const QByteArray &body, const Limits &limits)
{
    if (body.size() > limits.maxBodyBytes)
        return refuse(413, QStringLiteral("The request body is too large."));
    FormOutcome outcome;
    if (body.isEmpty())
        return outcome;
    const QList<QByteArray> pairs = body.split('&');
    for (const QByteArray &pair : pairs) {
        if (pair.isEmpty())
            continue;
        if (outcome.size() >= limits.maxParts)
            return refuse(413, QStringLiteral("The form has too many fields."));
        const qsizetype equals = pair.indexOf('=');
        FormPart part;
        part.name = decodeFormComponent(equals < 0 ? pair : pair.left(equals));
        part.data = equals < 0 ? QByteArray() : decodeFormComponent(pair.mid(equals + 1)).toUtf8();
        outcome.append(std::move(part));
    }
    return outcome;
}

FormOutcome FormData::parseJson(const QByteArray &body, const Limits &limits)
{
    if (body.size() > limits.maxBodyBytes)
        return refuse(413, QStringLiteral("The request body is too large."));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return refuse(400, QStringLiteral("The request body is not a JSON object."));
    FormOutcome outcome;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonArray values = it.value().isArray() ? it.value().toArray() : QJsonArray{it.value()};
        for (const QJsonValue &value : values) {
            if (value.isObject() || value.isArray() || value.isNull() || value.isUndefined())
                continue;
            if (outcome.size() >= limits.maxParts)
                return refuse(413, QStringLiteral("The form has too many fields."));
            FormPart part;
            part.name = it.key();
            if (value.isBool())
                part.data = value.toBool() ? "1" : "0";
            else if (value.isDouble())
                part.data = QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest).toUtf8();
            else
                part.data = value.toString().toUtf8();
            outcome.append(std::move(part));
        }
    }
    return outcome;
}

FormOutcome FormData::parseMultipart(const QByteArray &body, const QByteArray &contentType,
                                     const Limits &limits)
{
    if (body.size() > limits.maxBodyBytes)
        return refuse(413, QStringLiteral("The request body is too large."));
    const std::optional<QByteArray> boundary = parameterNamed(headerParameters(contentType), "boundary");
    if (!boundary || boundary->isEmpty() || boundary->size() > 70)
        return refuse(400, QStringLiteral("The multipart form has no valid boundary."));
    const QByteArray delimiter = "--" + *boundary;
    const QByteArray separator = "\r\n" + delimiter;

    // The first delimiter opens the body or follows a preamble line.
    qsizetype position;
    if (body.startsWith(delimiter)) {
        position = delimiter.size();
    } else {
        const qsizetype first = body.indexOf(separator);
        if (first < 0)
            return refuse(400, QStringLiteral("The multipart form is malformed."));
        position = first + separator.size();
    }

    FormOutcome outcome;
    while (true) {
        if (body.mid(position, 2) == "--")
            return outcome;
        // Transport padding may follow a delimiter before its line break.
        while (position < body.size() && (body.at(position) == ' ' || body.at(position) == '\t'))
            ++position;
        if (body.mid(position, 2) != "\r\n")
            return refuse(400, QStringLiteral("The multipart form is malformed."));
        position += 2;
        if (outcome.size() >= limits.maxParts)
            return refuse(413, QStringLiteral("The form has too many parts."));

        const qsizetype headerEnd = body.indexOf("\r\n\r\n", position);
        const bool noHeaders = body.mid(position, 2) == "\r\n";
        const qsizetype headerLength = noHeaders ? 0 : headerEnd - position;
        if (!noHeaders && (headerEnd < 0 || headerLength > limits.maxPartHeaderBytes))
            return refuse(400, QStringLiteral("The multipart form is malformed."));

        FormPart part;
        bool hasDisposition = false;
        const QList<QByteArray> lines = body.mid(position, headerLength).split('\n');
        for (const QByteArray &rawLine : lines) {
            const QByteArray line = rawLine.trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-disposition") {
                const auto parameters = headerParameters(value);
                if (!value.toLower().startsWith("form-data"))
                    continue;
                const std::optional<QByteArray> fieldName = parameterNamed(parameters, "name");
                if (!fieldName)
                    continue;
                hasDisposition = true;
                part.name = QString::fromUtf8(*fieldName);
                if (const auto fileName = parameterNamed(parameters, "filename"))
                    part.fileName = QString::fromUtf8(*fileName);
            } else if (name == "content-type") {
                part.contentType = value;
            }
        }
        if (!hasDisposition)
            return refuse(400, QStringLiteral("A multipart part has no form-data name."));

        const qsizetype dataStart = noHeaders ? position + 2 : headerEnd + 4;
        const qsizetype dataEnd = body.indexOf(separator, dataStart);
        if (dataEnd < 0)
            return refuse(400, QStringLiteral("The multipart form is malformed."));
        part.data = body.mid(dataStart, dataEnd - dataStart);
        outcome.append(std::move(part));
        position = dataEnd + separator.size();
    }
}

bool FormData::contains(const QString &name) const
{
    for (const FormPart &part : m_parts) {
        if (part.name == name)
            return true;
    }
    return false;
}

QString FormData::value(const QString &name) const
{
    for (const FormPart &part : m_parts) {
        if (part.name == name)
            return part.text();
    }
    return QString();
}

QStringList FormData::values(const QString &name) const
{
    QStringList found;
    for (const FormPart &part : m_parts) {
        if (part.name == name)
            found.append(part.text());
    }
    return found;
}
