#include "ui/Alerts.h"

#include <QCoreApplication>

namespace {

// One lazily localised text per key; only the main thread reads and writes these.
struct SharedMessage {
    const char *key;
    std::optional<QString> text;

    QString read()
    {
        if (!text)
            text = qtTrId(key);
        return *text;
    }
};

SharedMessage &noPermission()
{
    static SharedMessage message{QT_TRID_NOOP("noPermissionMessage"), std::nullopt};
    return message;
}
SharedMessage &linkedInSuccess()
{
    static SharedMessage message{QT_TRID_NOOP("linkedInShareSuccessMessage"), std::nullopt};
    return message;
}
SharedMessage &linkedInFailure()
{
    static SharedMessage message{QT_TRID_NOOP("linkedInShareFailureMessage"), std::nullopt};
    return message;
}
SharedMessage &instagram()
{
    static SharedMessage message{QT_TRID_NOOP("instagramShareMessage"), std::nullopt};
    return message;
}

} // namespace

Alert::Alert(std::optional<QString> title, QString message, std::function<void()> action)
    : m_title(title ? std::move(*title) : qtTrId("error")), m_message(std::move(message)),
      m_buttonTitle(qtTrId("okayy")), m_action(std::move(action))
{
}

void Alert::dismiss() const
{
    if (m_action)
        m_action();
}

QString Alert::noPermissionMessage()
{
    return noPermission().read();
}
void Alert::setNoPermissionMessage(const QString &text)
{
    noPermission().text = text;
}
QString Alert::linkedInShareSuccessMessage()
{
    return linkedInSuccess().read();
}
void Alert::setLinkedInShareSuccessMessage(const QString &text)
{
    linkedInSuccess().text = text;
}
QString Alert::linkedInShareFailureMessage()
{
    return linkedInFailure().read();
}
void Alert::setLinkedInShareFailureMessage(const QString &text)
{
    linkedInFailure().text = text;
}
QString Alert::instagramShareMessage()
{
    return instagram().read();
}
void Alert::setInstagramShareMessage(const QString &text)
{
    instagram().text = text;
}
