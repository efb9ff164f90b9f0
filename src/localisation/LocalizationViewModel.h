#pragma once

#include "api/ServiceError.h"
#include "localisation/LanguageData.h"
#include "localisation/LanguageUpdateResponse.h"
#include "ui/ViewState.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>

// The languages the server offers the learner, and telling the server which one the learner chose.
// It stores nothing on the device: the language screens switch the interface language themselves.
//
// Failed list loads go through stateForFailure(): a list reply without payload is the empty state,
// any other failure the failure state (with its retry). Only a 401 that survived the token refresh
// signs the learner out (through the root alert), and the list then shows the failure state too, so
// the screen never waits for an answer that has come.
class LocalizationViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool showList READ showList WRITE setShowList NOTIFY showListChanged)
    Q_PROPERTY(QString selectedText READ selectedText WRITE setSelectedText NOTIFY selectedTextChanged)
    Q_PROPERTY(QVariantList languageData READ languageDataList NOTIFY languageDataChanged)
    Q_PROPERTY(
        ViewStateCase::Case languageViewState READ languageViewStateCase NOTIFY languageViewStateChanged)
    // The empty state's text, or the failure's text; empty in the other states.
    Q_PROPERTY(QString languageViewStateMessage READ languageViewStateMessage NOTIFY languageViewStateChanged)

public:
    using LanguageViewState = ViewState<std::optional<QList<LanguageData>>>;

    explicit LocalizationViewModel(QObject *parent = nullptr);

    bool showList() const { return m_showList; }
    void setShowList(bool showList);
    // The upper-case code of the language last chosen, for the host's language button.
    QString selectedText() const { return m_selectedText; }
    void setSelectedText(const QString &selectedText);

    // The languages of the last successful load, in the server's order.
    const QList<LanguageData> &languageData() const { return m_languageData; }
    QVariantList languageDataList() const;
    const LanguageViewState &languageViewState() const { return m_languageViewState; }
    ViewStateCase::Case languageViewStateCase() const { return m_languageViewState.kind(); }
    QString languageViewStateMessage() const;

    // Loads the list; the state stays as it is until the answer.
    Q_INVOKABLE void getAllLanguages();
    // Publishes a loaded list: success with it, or the empty state when there is none.
    void handleLanguageListResult(const QList<LanguageData> &languages);
    // Tells the server the learner's language, the code exactly as given (empty included).
    Q_INVOKABLE void updateLanguageData(const QString &languageCode);

signals:
    void showListChanged();
    void selectedTextChanged();
    void languageDataChanged();
    void languageViewStateChanged();
    // True once for every change the server accepted.
    void isUpdated(bool updated);
    // The server did not take the change (it said so, or the call failed short of a sign-out): the
    // learner's language on the server is still the old one.
    void updateFailed(const QString &message);

private:
    void answerList(const Result<QList<LanguageData>, ServiceError> &result, std::optional<int> status);
    void answerUpdate(const Result<LanguageUpdateResponse, ServiceError> &result, std::optional<int> status);
    void setLanguageViewState(LanguageViewState state);

    bool m_showList = false;
    QString m_selectedText;
    QList<LanguageData> m_languageData;
    LanguageViewState m_languageViewState;
};
