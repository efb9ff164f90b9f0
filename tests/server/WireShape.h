#pragma once

// The JSON shape a client record decodes, written as a table of keys, for the demo server's tests
// of replies whose client records are not at hand: a required key must hold a value of its kind
// (never null); an optional key may be absent or null, and otherwise holds its kind. Keys are the
// server's snake-case members. Every problem found is named with its path in the reply.

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <initializer_list>
#include <vector>

struct WireShape;

struct WireKey {
    enum class Kind {
        integer,
        flag,
        text,
        // A text that forms an address on the demo server; the empty text only where optional.
        url,
        // "yyyy-MM-dd".
        day,
        // "yyyy-MM-dd'T'HH:mm:ss.SSS'Z'".
        stamp,
        // "HH:mm".
        clock,
        // Hours, minutes and seconds, "0:01:05".
        duration,
        object,
        objects,
        texts,
    };

    const char *name;
    Kind kind;
    bool required = false;
    const WireShape *shape = nullptr;
    // For texts with a closed set of values.
    QStringList values = {};
};

struct WireShape {
    std::vector<WireKey> keys;

    WireShape() = default;
    WireShape(std::initializer_list<WireKey> list) : keys(list) {}

    QStringList problems(const QJsonValue &value, const QString &path) const
    {
        QStringList found;
        if (!value.isObject())
            return {path + QStringLiteral(": not an object")};
        const QJsonObject object = value.toObject();
        static const QRegularExpression snake(QStringLiteral("^[a-z0-9]+(_[a-z0-9]+)*$"));
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!snake.match(it.key()).hasMatch())
                found << QStringLiteral("%1.%2: not a snake-case key").arg(path, it.key());
        }
        for (const WireKey &key : keys) {
            const QString at = path + QLatin1Char('.') + QLatin1String(key.name);
            const QJsonValue member = object.value(QLatin1String(key.name));
            if (member.isUndefined() || member.isNull()) {
                if (key.required)
                    found << at + QStringLiteral(": required but ") + (member.isNull() ? "null" : "absent");
                continue;
            }
            found << check(key, member, at);
        }
        return found;
    }

private:
    static QStringList check(const WireKey &key, const QJsonValue &member, const QString &at)
    {
        using Kind = WireKey::Kind;
        const auto wrong = [&](const char *what) {
            return QStringList{at + QStringLiteral(": not ") + what};
        };
        switch (key.kind) {
        case Kind::integer:
            if (!member.isDouble() || member.toDouble() != double(member.toInteger()))
                return wrong("a whole number");
            return {};
        case Kind::flag:
            return member.isBool() ? QStringList() : wrong("true or false");
        case Kind::text:
            if (!member.isString())
                return wrong("a text");
            if (!key.values.isEmpty() && !key.values.contains(member.toString()))
                return {
                    at +
                    QStringLiteral(": \"%1\" is none of %2").arg(member.toString(), key.values.join('|'))};
            return {};
        case Kind::url: {
            if (!member.isString())
                return wrong("a text");
            const QString text = member.toString();
            if (text.isEmpty())
                return key.required ? wrong("an address") : QStringList();
            const QUrl url(text, QUrl::StrictMode);
            if (!url.isValid() || url.scheme() != QLatin1String("https") ||
                (url.host() != QLatin1String("127.0.0.1") && url.host() != QLatin1String("localhost")))
                return wrong("an address on the demo server");
            return {};
        }
        case Kind::day:
            if (!member.isString() ||
                !QDate::fromString(member.toString(), QStringLiteral("yyyy-MM-dd")).isValid())
                return wrong("a day (yyyy-MM-dd)");
            return {};
        case Kind::stamp: {
            static const QRegularExpression form(
                QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$"));
            if (!member.isString() || !form.match(member.toString()).hasMatch() ||
                !QDateTime::fromString(member.toString(), Qt::ISODateWithMs).isValid())
                return wrong("a time stamp (yyyy-MM-ddTHH:mm:ss.SSSZ)");
            return {};
        }
        case Kind::clock: {
            static const QRegularExpression form(QStringLiteral("^([01]\\d|2[0-3]):[0-5]\\d$"));
            return member.isString() && form.match(member.toString()).hasMatch() ? QStringList()
                                                                                 : wrong("HH:mm");
        }
        case Kind::duration: {
            static const QRegularExpression form(QStringLiteral("^\\d+:\\d\\d:\\d\\d$"));
            return member.isString() && form.match(member.toString()).hasMatch()
                       ? QStringList()
                       : wrong("hours:minutes:seconds");
        }
        case Kind::object:
            return key.shape->problems(member, at);
        case Kind::objects: {
            if (!member.isArray())
                return wrong("a list");
            QStringList found;
            const QJsonArray list = member.toArray();
            for (qsizetype i = 0; i < list.size(); ++i)
                found << key.shape->problems(list.at(i), QStringLiteral("%1[%2]").arg(at).arg(i));
            return found;
        }
        case Kind::texts: {
            if (!member.isArray())
                return wrong("a list");
            for (const QJsonValue &element : member.toArray()) {
                if (!element.isString())
                    return wrong("a list of texts");
            }
            return {};
        }
        }
        return {};
    }
};
