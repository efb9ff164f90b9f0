#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// Which of several alerts or sheets a screen shows: one selector value per screen.
namespace AlertSelectors {
Q_NAMESPACE

// signedOutLocally: the session ended here, but the server did not confirm the sign-out.
enum class ActiveAlert {
    noAccounts,
    userNotAuthorized,
    loginFailed,
    invalidCredentials,
    forgotPassword,
    signedOutLocally
};
Q_ENUM_NS(ActiveAlert)

enum class ActiveSheet { preview, share };
Q_ENUM_NS(ActiveSheet)

enum class CurrentAlert { first, second, third };
Q_ENUM_NS(CurrentAlert)

enum class PermissionBasedAlert { allowSelfEnroll, blockSelfEnroll };
Q_ENUM_NS(PermissionBasedAlert)

enum class EditProfilePermissionAlert { allow, block, showLogoutAlert, showLogAlert };
Q_ENUM_NS(EditProfilePermissionAlert)

enum class DocumentAlert { downloadDocument, shareCompleted };
Q_ENUM_NS(DocumentAlert)

enum class ActiveAlertOnTestInterface {
    showAlertOnGuidedBack,
    showAlertOnGradedBack,
    showAlertOnContinue,
    showAlertOnSaveAndContinue,
    GradedSubmitOnAssessment
};
Q_ENUM_NS(ActiveAlertOnTestInterface)

// The toasts of the test question screen, which it lends to the question and summary views.
enum class ActiveToastOnTestInterface { showWrong, showCorrect, showNetworkError };
Q_ENUM_NS(ActiveToastOnTestInterface)
} // namespace AlertSelectors

using AlertSelectors::ActiveAlert;
using AlertSelectors::ActiveAlertOnTestInterface;
using AlertSelectors::ActiveSheet;
using AlertSelectors::ActiveToastOnTestInterface;
using AlertSelectors::CurrentAlert;
using AlertSelectors::DocumentAlert;
using AlertSelectors::EditProfilePermissionAlert;
using AlertSelectors::PermissionBasedAlert;

// A one-button alert. Title and message are shown as given; the button is the localised "okayy".
class Alert {
    Q_GADGET
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString buttonTitle READ buttonTitle CONSTANT)

public:
    // Without a title the alert takes the localised "error".
    Alert(std::optional<QString> title, QString message, std::function<void()> action = {});
    Alert() : Alert(std::nullopt, QString()) {}

    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QString buttonTitle() const { return m_buttonTitle; }

    // The button: the alert is dismissed, then the action runs when there is one.
    Q_INVOKABLE void dismiss() const;

    // Shared messages. Each is localised once, on its first read, in the language of that moment, and
    // kept for the rest of the process; assigning replaces it.
    static QString noPermissionMessage();
    static void setNoPermissionMessage(const QString &text);
    static QString linkedInShareSuccessMessage();
    static void setLinkedInShareSuccessMessage(const QString &text);
    static QString linkedInShareFailureMessage();
    static void setLinkedInShareFailureMessage(const QString &text);
    static QString instagramShareMessage();
    static void setInstagramShareMessage(const QString &text);

private:
    QString m_title;
    QString m_message;
    QString m_buttonTitle;
    std::function<void()> m_action;
};
