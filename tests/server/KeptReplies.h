#pragma once

#include "DemoServerProcess.h"
#include "server/app/SeedDates.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QString>

#include <utility>

// The day the kept reply files were made. Some seeded dates are written as they stand and others
// count from the day the data is made, so the kept files hold for one day only: the server they are
// compared with is held on that day (its seed days and its clock), whatever day the run is.
inline QDate keptRepliesDay()
{
    return QDate(2026, 12, 28);
}

// A demo server's reply as the kept reply files write it. The server's own address is kept as
// "{origin}" and the media host's as "{media-origin}", since each run has its own ports; the seed's
// days, which count from the day the data was made, as "{day}", "{day+N}" or "{day-N}".
inline QByteArray keptReplyForm(const QByteArray &body, quint16 port, quint16 mediaHostPort,
                                const QString &host = QStringLiteral("127.0.0.1"))
{
    QString text = QString::fromUtf8(body);
    // The port is whole: one port may begin with the other's digits.
    for (const auto &[at, mark] : {std::pair{mediaHostPort, QStringLiteral("{media-origin}")},
                                   std::pair{port, QStringLiteral("{origin}")}}) {
        const QString address = QStringLiteral("https://%1:%2").arg(host).arg(at);
        text.replace(QRegularExpression(QRegularExpression::escape(address) + QStringLiteral("(?![0-9])")),
                     mark);
    }
    static const QRegularExpression day(QStringLiteral("(?<![0-9])(20[0-9]{2}-[0-9]{2}-[0-9]{2})(?![0-9])"));
    const QDate seeded = keptRepliesDay();
    QString kept;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = day.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const qint64 offset = seeded.daysTo(QDate::fromString(match.captured(1), Qt::ISODate));
        kept += QStringView(text).mid(from, match.capturedStart() - from);
        kept += offset == 0 ? QStringLiteral("{day}")
                            : QStringLiteral("{day%1%2}").arg(offset > 0 ? "+" : "-").arg(qAbs(offset));
        from = match.capturedEnd();
    }
    kept += QStringView(text).mid(from);
    return kept.toUtf8();
}

// The demo learners whose replies the kept files hold, by the first part of their address.
inline QStringList keptReplyLearners()
{
    return {QStringLiteral("ana"), QStringLiteral("ravi"), QStringLiteral("lucia"), QStringLiteral("jonas")};
}

// Starts the server on the seed and signs each of those learners in; false with the reason.
inline bool startForKeptReplies(DemoServerProcess &server, QHash<QString, QString> *tokens, QString *error)
{
    qputenv("VELMORA_SEED_DAY", keptRepliesDay().toString(Qt::ISODate).toLatin1());
    if (!server.start(error))
        return false;
    *tokens = server.signInLearners(keptReplyLearners());
    for (const QString &who : keptReplyLearners()) {
        if (!tokens->contains(who)) {
            *error = QStringLiteral("%1 could not sign in").arg(who);
            return false;
        }
    }
    return true;
}
