#include "viewers/YTPageBridge.h"

#include "base/Clock.h"
#include "kit/Console.h"
#include "media/WebPageLoad.h"
#include "viewers/YouTubeEmbedSettings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {
// A reported time: a finite number that is not negative.
std::optional<double> seconds(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number < 0)
        return std::nullopt;
    return number;
}

// An error code the page may report: a YouTube error number, or one of the page's own words.
std::optional<QString> errorCode(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (std::isfinite(number) && number >= 0 && number < 100000 && number == std::floor(number))
            return QString::number(qint64(number));
        return std::nullopt;
    }
    static const QRegularExpression word(QStringLiteral("^[a-z][a-z-]{0,31}$"));
    const QString text = value.toString();
    if (word.match(text).hasMatch())
        return text;
    return std::nullopt;
}

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}
} // namespace

YTPageBridge::YTPageBridge(QObject *parent)
    : YTPlayerBridge(parent),
      m_page(new BundledPage(BundledPage::Loading::HtmlUnderBase, YouTubeEmbedSettings::pageBaseUrl(), this)),
      m_apiUrl(YouTubeEmbedSettings::iframeApiUrl())
{
    connect(m_page, &BundledPage::messageReceived, this, &YTPageBridge::postMessage);
}

QString YTPageBridge::pageHtml() const
{
    QFile page(QStringLiteral(":/viewers/pages/youtube-player.html"));
    if (!page.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(page.readAll());
}

QString YTPageBridge::pageScript() const
{
    QString script;
    for (const QString &resource : {QStringLiteral(":/qtwebchannel/qwebchannel.js"),
                                    QStringLiteral(":/viewers/pages/youtube-page.js")}) {
        QFile file(resource);
        if (!file.open(QIODevice::ReadOnly)) {
            Console::print(lcViewers,
                           QStringLiteral("YouTube page: a script of the app is missing: ") + resource);
            return QString();
        }
        script += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
    }
    return script + QStringLiteral("startYouTubePage();\n");
}

void YTPageBridge::setDuration(double seconds)
{
    // A length that is not a positive number is no length.
    const double known = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    if (m_duration == known)
        return;
    m_duration = known;
    emit durationChanged();
}

void YTPageBridge::loadVideoById(const QString &videoId, const QList<YTPlayerVar> &playerVars)
{
    m_videoId = videoId;
    m_playerVars = playerVars;
    m_hasLoad = true;
    if (m_pageLoaded)
        m_page->handArguments(argumentsJson());
}

QString YTPageBridge::argumentsJson() const
{
    if (!m_hasLoad)
        return QString();
    // As pairs, so that the page keeps their order.
    QJsonArray vars;
    for (const YTPlayerVar &var : m_playerVars)
        vars.append(QJsonArray{var.first, var.second});
    return compact(QJsonObject{{QStringLiteral("videoId"), m_videoId},
                               {QStringLiteral("playerVars"), vars},
                               {QStringLiteral("apiUrl"), m_apiUrl.toString(QUrl::FullyEncoded)}});
}

void YTPageBridge::requestDuration(QObject *context, DurationAnswer answer)
{
    const int id = m_nextRequestId++;
    m_durationRequests.insert(id, {context, std::move(answer)});
    send({{QStringLiteral("op"), QStringLiteral("duration")}, {QStringLiteral("id"), id}});
}

void YTPageBridge::seekTo(float seconds, bool allowSeekAhead)
{
    send({{QStringLiteral("op"), QStringLiteral("seek")},
          {QStringLiteral("seconds"), double(seconds)},
          {QStringLiteral("allowSeekAhead"), allowSeekAhead}});
}

void YTPageBridge::send(const QJsonObject &command)
{
    const QString json = compact(command);
    if (!m_connected) {
        m_queued.append(json);
        return;
    }
    m_page->send(json);
}

void YTPageBridge::pageLoaded()
{
    if (m_pageLoaded)
        return;
    m_pageLoaded = true;
    m_page->handArguments(argumentsJson());
    const int load = ++m_pageLoads;
    Clock::shared().singleShot(readyTimeoutMs, this, [this, load] {
        if (load == m_pageLoads && m_pageLoaded && !m_isReady && !m_failed)
            fail(QStringLiteral("timeout"));
    });
}

void YTPageBridge::pageGone()
{
    m_pageLoaded = false;
    m_connected = false;
    if (std::exchange(m_isReady, false))
        emit stateChanged();
}

void YTPageBridge::fail(const QString &code)
{
    if (m_failed)
        return;
    m_failed = true;
    emit stateChanged();
    emit errorReported(code);
}

void YTPageBridge::postMessage(const QString &name, const QJsonValue &body)
{
    const QJsonObject object = body.toObject();
    if (name == QLatin1String("connected")) {
        m_connected = true;
        const QList<QString> queued = std::exchange(m_queued, {});
        for (const QString &json : queued)
            m_page->send(json);
        return;
    }
    if (name == QLatin1String("ready")) {
        if (m_isReady || m_failed)
            return;
        m_isReady = true;
        emit stateChanged();
        emit ready();
        return;
    }
    if (name == QLatin1String("playedTime")) {
        if (const std::optional<double> time = seconds(object.value(QStringLiteral("seconds")))) {
            // The page runs a third party's script: a time past the video's end is taken as its end.
            const double length = m_duration > 0 ? m_duration : m_pageDuration;
            emit playedTime(float(length > 0 ? std::min(*time, length) : *time));
        } else
            Console::print(lcViewers,
                           QStringLiteral("YouTube page message dropped: playedTime without a valid time"));
        return;
    }
    if (name == QLatin1String("duration")) {
        answerDuration(object);
        return;
    }
    if (name == QLatin1String("error")) {
        const std::optional<QString> code = errorCode(object.value(QStringLiteral("code")));
        if (!code) {
            Console::print(lcViewers,
                           QStringLiteral("YouTube page message dropped: error without a valid code"));
            return;
        }
        // The page's own failures end it; the player's errors are only traced, as its reports say.
        if (*code == QLatin1String("api-unavailable"))
            fail(*code);
        else
            emit errorReported(*code);
        return;
    }
    Console::print(lcViewers, QStringLiteral("YouTube page message dropped: %1").arg(name.left(40)));
}

void YTPageBridge::answerDuration(const QJsonObject &body)
{
    const int id = body.value(QStringLiteral("id")).toInt(-1);
    const auto request = m_durationRequests.constFind(id);
    if (request == m_durationRequests.constEnd()) {
        Console::print(lcViewers,
                       QStringLiteral("YouTube page message dropped: a duration nobody asked for"));
        return;
    }
    const Pending pending = *request;
    m_durationRequests.erase(request);
    if (!pending.context)
        return;
    if (const std::optional<double> duration = seconds(body.value(QStringLiteral("seconds")))) {
        if (*duration > 0)
            m_pageDuration = *duration;
        pending.answer(Result<double, QString>::success(*duration));
    } else
        pending.answer(Result<double, QString>::failure(
            errorCode(body.value(QStringLiteral("error"))).value_or(QStringLiteral("no duration"))));
}
