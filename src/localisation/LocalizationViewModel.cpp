#include "localisation/LocalizationViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "localisation/LanguageUpdateQuery.h"

#include <QPointer>

namespace {

QString describe(const QList<LanguageData> &languages)
{
    QStringList rows;
    for (const LanguageData &language : languages)
        rows.append(language.codeText() + QLatin1Char(':') + language.nameText());
    return QLatin1Char('[') + rows.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace

LocalizationViewModel::LocalizationViewModel(QObject *parent) : QObject(parent) {}

void LocalizationViewModel::setShowList(bool showList)
{
    if (m_showList == showList)
        return;
    m_showList = showList;
    emit showListChanged();
}

void LocalizationViewModel::setSelectedText(const QString &selectedText)
{
    if (m_selectedText == selectedText)
        return;
    m_selectedText = selectedText;
    emit selectedTextChanged();
}

QVariantList LocalizationViewModel::languageDataList() const
{
    QVariantList rows;
    for (const LanguageData &language : m_languageData)
        rows.append(QVariant::fromValue(language));
    return rows;
}

QString LocalizationViewModel::languageViewStateMessage() const
{
    if (const std::optional<QString> message = m_languageViewState.message())
        return *message;
    if (const ServiceError *error = m_languageViewState.error())
        return error->localizedDescription();
    return QString();
}

void LocalizationViewModel::getAllLanguages()
{
    QPointer<LocalizationViewModel> self(this);
    Service::urlResult<QList<LanguageData>>(
        API::getLanguageList(), true,
        [self](Result<QList<LanguageData>, ServiceError> result, std::optional<int> status) {
            if (self)
                self->answerList(result, status);
        });
}

void LocalizationViewModel::answerList(const Result<QList<LanguageData>, ServiceError> &result,
                                       std::optional<int> status)
{
    if (result.isSuccess()) {
        handleLanguageListResult(result.value());
        Console::print(lcLocalisation, describe(result.value()) +
                                           QStringLiteral("____________________________________languages"));
        return;
    }
    if (failureOutcome(result.error(), status) == FailureOutcome::noData) {
        handleLanguageListResult({});
        return;
    }
    const std::optional<LanguageViewState> state =
        stateForFailure<std::optional<QList<LanguageData>>>(result.error(), status, QString());
    if (!state) {
        forcedSignOut(status);
        // The root takes the learner to the sign-in screens; a screen that stays (the gallery, a
        // screen whose root is not rebuilt) shows the failure with its retry instead of waiting.
        setLanguageViewState(LanguageViewState::failure(result.error()));
        return;
    }
    setLanguageViewState(*state);
}

void LocalizationViewModel::handleLanguageListResult(const QList<LanguageData> &languages)
{
    m_languageData.clear();
    m_languageData.append(languages);
    emit languageDataChanged();
    if (!m_languageData.isEmpty())
        setLanguageViewState(LanguageViewState::success(m_languageData));
    else
        setLanguageViewState(LanguageViewState::noData(localized(QStringLiteral("noCoursesFound"))));
}

void LocalizationViewModel::updateLanguageData(const QString &languageCode)
{
    QPointer<LocalizationViewModel> self(this);
    Service::urlResultForgotPassword<LanguageUpdateResponse>(
        API::updateCurrentLanguage(LanguageUpdateQuery{languageCode}), false,
        [self](Result<LanguageUpdateResponse, ServiceError> result, std::optional<int> status) {
            if (self)
                self->answerUpdate(result, status);
        });
}

void LocalizationViewModel::answerUpdate(const Result<LanguageUpdateResponse, ServiceError> &result,
                                         std::optional<int> status)
{
    if (result.isSuccess()) {
        // A reply that says "success": false is a refusal, not an update.
        if (!result.value().success) {
            emit updateFailed(result.value().message.value_or(QString()));
            return;
        }
        emit isUpdated(true);
        Console::print(lcLocalisation, QStringLiteral("Language updated sucessssss"));
        return;
    }
    if (failureOutcome(result.error(), status) == FailureOutcome::signOut) {
        forcedSignOut(status);
        return;
    }
    emit updateFailed(result.error().localizedDescription());
}

void LocalizationViewModel::setLanguageViewState(LanguageViewState state)
{
    // Screens compare states by case only; every new answer is announced.
    m_languageViewState = std::move(state);
    emit languageViewStateChanged();
}
