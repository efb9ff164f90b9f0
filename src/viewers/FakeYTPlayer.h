#pragma once

#include "viewers/YTPlayerBridge.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantList>

// The double of the embedded YouTube player for tests and the tour: it plays nothing and reaches no
// network. It records what the players ask (the load, seeks, duration requests) and reports what the
// test or tour step makes it report. A duration request is answered at once with `autoDuration` when
// that is set (0 or more), otherwise it waits for answerDuration() or failDuration().
class FakeYTPlayer : public YTPlayerBridge {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString loadedVideoId READ loadedVideoId NOTIFY loaded)
    // The player variables of the load as [name, value] pairs, in their order.
    Q_PROPERTY(QVariantList loadedPlayerVars READ loadedPlayerVarsForQml NOTIFY loaded)
    Q_PROPERTY(int loadCount READ loadCount NOTIFY loaded)
    Q_PROPERTY(double autoDuration READ autoDuration WRITE setAutoDuration NOTIFY autoDurationChanged)

public:
    struct Seek {
        float seconds;
        bool allowSeekAhead;
    };

    explicit FakeYTPlayer(QObject *parent = nullptr);

    void loadVideoById(const QString &videoId, const QList<YTPlayerVar> &playerVars) override;
    void requestDuration(QObject *context, DurationAnswer answer) override;
    void seekTo(float seconds, bool allowSeekAhead) override;

    QString loadedVideoId() const { return m_loadedVideoId; }
    QList<YTPlayerVar> loadedPlayerVars() const { return m_loadedPlayerVars; }
    int loadCount() const { return m_loadCount; }
    QList<Seek> seeks() const { return m_seeks; }
    int durationRequests() const { return m_durationRequests; }
    // Requests not answered yet.
    int pendingDurationRequests() const { return int(m_pending.size()); }
    // Below 0: requests wait for an answer.
    double autoDuration() const { return m_autoDuration; }
    void setAutoDuration(double seconds);

    // The reports of a real player.
    Q_INVOKABLE void simulateReady() { emit ready(); }
    Q_INVOKABLE void simulatePlayedTime(double seconds) { emit playedTime(float(seconds)); }
    Q_INVOKABLE void simulateError(const QString &code) { emit errorReported(code); }
    // Answers every waiting duration request.
    Q_INVOKABLE void answerDuration(double seconds);
    Q_INVOKABLE void failDuration(const QString &error);

signals:
    void loaded();
    void autoDurationChanged();
    void seeked(float seconds);

private:
    QVariantList loadedPlayerVarsForQml() const;
    void answerAll(const Result<double, QString> &answer);

    struct Pending {
        QPointer<QObject> context;
        DurationAnswer answer;
    };
    QString m_loadedVideoId;
    QList<YTPlayerVar> m_loadedPlayerVars;
    int m_loadCount = 0;
    QList<Seek> m_seeks;
    int m_durationRequests = 0;
    QList<Pending> m_pending;
    double m_autoDuration = -1;
};
