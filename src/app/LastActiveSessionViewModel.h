#pragma once

#include "kit/JSONCoding.h"

#include <QObject>
#include <QString>

// The reply of the nudge tracker; every key is required.
struct lastActiveSessionModel {
    bool success = false;
    QString message;
    bool result = false;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &lastActiveSessionModel::success),
                          JSONField("message", &lastActiveSessionModel::message),
                          JSONField("result", &lastActiveSessionModel::result)};
    }
};

// Tells the server's nudge tracker that the learner is active, each time the signed-in host comes on
// screen. Nothing shows on success; a 401 that survives the token refresh signs the learner out.
class LastActiveSessionViewModel : public QObject {
    Q_OBJECT

public:
    explicit LastActiveSessionViewModel(QObject *parent = nullptr);

    // Starts the report and returns at once. A reply that comes after the view model is gone is
    // dropped.
    Q_INVOKABLE void updateLastActiveSession();

signals:
    // The reply was handled: success, or the failure's status (0 without one).
    void reported(bool success, int status);
};
