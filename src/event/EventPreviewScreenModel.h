#pragma once

#include "event/EventPreviewViewmodel.h"
#include "event/EventScreenRules.h"
#include "event/EventViewmodel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

// The event preview screen's rules over its two view models, which it makes once and keeps for the
// screen's life: the page under the top bar, the one button and what its tap does, the texts of the
// body, the reload on each appearance and once after each successful action, and the back control.
class EventPreviewScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(EventPreviewViewmodel *preview READ preview CONSTANT)
    Q_PROPERTY(EventViewmodel *events READ events CONSTANT)
    Q_PROPERTY(double eventId READ eventIdValue WRITE setEventIdValue NOTIFY eventIdChanged)
    Q_PROPERTY(Page page READ page NOTIFY pageChanged)
    Q_PROPERTY(bool buttonOutlined READ buttonOutlined NOTIFY buttonChanged)
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY buttonChanged)
    Q_PROPERTY(QString buttonColor READ buttonColor NOTIFY buttonChanged)
    Q_PROPERTY(QString buttonTitleColor READ buttonTitleColor NOTIFY buttonChanged)
    Q_PROPERTY(QString buttonBackground READ buttonBackground NOTIFY buttonChanged)
    Q_PROPERTY(QString confirmationText READ confirmationText NOTIFY buttonChanged)
    Q_PROPERTY(QString name READ name NOTIFY eventChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY eventChanged)
    Q_PROPERTY(QString startTimeText READ startTimeText NOTIFY eventChanged)
    Q_PROPERTY(QString endTimeText READ endTimeText NOTIFY eventChanged)
    Q_PROPERTY(QString typeText READ typeText NOTIFY eventChanged)
    Q_PROPERTY(bool isMandatory READ isMandatory NOTIFY eventChanged)
    Q_PROPERTY(QString description READ description NOTIFY eventChanged)
    Q_PROPERTY(QStringList tags READ tags NOTIFY eventChanged)
    Q_PROPERTY(QUrl imageUrl READ imageUrl NOTIFY eventChanged)

public:
    enum class Page { loading, body, failure, deleted, empty };
    Q_ENUM(Page)

    explicit EventPreviewScreenModel(QObject *parent = nullptr);

    EventPreviewViewmodel *preview() const { return m_preview; }
    EventViewmodel *events() const { return m_events; }
    qint64 eventId() const { return m_eventId; }
    double eventIdValue() const { return double(m_eventId); }
    void setEventIdValue(double id);
    Page page() const;
    EventPreviewButton button() const;
    bool buttonOutlined() const { return button().outlined; }
    QString buttonTitle() const;
    QString buttonColor() const { return button().color; }
    QString buttonTitleColor() const { return button().titleColor; }
    QString buttonBackground() const { return button().background; }
    QString confirmationText() const;
    QString name() const;
    QString dateText() const;
    QString startTimeText() const;
    QString endTimeText() const;
    QString typeText() const;
    bool isMandatory() const;
    QString description() const;
    QStringList tags() const;
    QUrl imageUrl() const;

    // The screen came into view (again): the event is asked for; without an id nothing is sent.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void retry();
    // The button: a request, or for a closed or unavailable event its toast. Without an id nothing is
    // sent; a second tap while a request is out does nothing.
    Q_INVOKABLE void tapButton();
    // The back control; the screen then closes (dismissRequested).
    Q_INVOKABLE void back();

signals:
    void eventIdChanged();
    void pageChanged();
    void buttonChanged();
    void eventChanged();
    void dismissRequested();

private:
    void actionDoneChanged();

    EventPreviewViewmodel *m_preview = nullptr;
    EventViewmodel *m_events = nullptr;
    qint64 m_eventId = 0;
};
