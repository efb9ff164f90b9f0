#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// What the report sheet needs of whoever sends its reports (the snippet area's view model): sending
// one report, the busy flag and the outcome. The sheet knows only this, so the areas that report
// things may use the shared controls and not the other way round.
class ReportSender : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)

public:
    explicit ReportSender(QObject *parent = nullptr);

    bool isLoading() const { return m_isLoading; }

    // Sends one report; false when nothing went out.
    Q_INVOKABLE virtual bool reportSnippet(qint64 snippetId, const QString &type, const QString &comment,
                                           const QString &status) = 0;

signals:
    void isLoadingChanged();
    // True once the server has accepted a report.
    void dismissPage(bool dismiss);
    // The server did not take the report; the text to show.
    void reportFailed(const QString &message);

protected:
    void setIsLoading(bool isLoading);

private:
    bool m_isLoading = false;
};
