#include "auth/AuthViewModel.h"
#include "auth/LoginSubViewState.h"
#include "auth/LoginViewState.h"
#include "base/Clock.h"
#include "base/TourRegistry.h"
#include "state/AppState.h"

#include <QVariant>

namespace {

// Sets the partner sign-in flag for one picture and puts it back when the picture is taken.
class PartnerFlag : public QObject {
public:
    PartnerFlag(bool partner, QObject *owner)
        : QObject(owner), m_before(AppState::shared().isQuorvexLoginView())
    {
        AppState::shared().setIsQuorvexLoginView(partner);
    }
    ~PartnerFlag() override { AppState::shared().setIsQuorvexLoginView(m_before); }

private:
    bool m_before;
};

AuthViewModel *newViewModel(TourScene &scene)
{
    auto *viewModel = new AuthViewModel(scene.owner());
    scene.properties.insert(QStringLiteral("viewModel"), QVariant::fromValue<QObject *>(viewModel));
    return viewModel;
}

// The partner's form at the code step, `seconds` into its countdown, with a clock of its own.
LoginSubViewState *codeStep(TourScene &scene, AuthViewModel *viewModel, int seconds)
{
    auto *clock = new ManualClock(scene.owner());
    auto *form = new LoginSubViewState(scene.owner());
    form->setViewModel(viewModel);
    form->setClock(clock);
    form->setEmail(QStringLiteral("ana.lindqvist@fjordline.example"));
    form->codeRequestAnswered(true);
    clock->advance(seconds * 1000);
    scene.properties.insert(QStringLiteral("clock"), QVariant::fromValue<QObject *>(clock));
    scene.properties.insert(QStringLiteral("formState"), QVariant::fromValue<QObject *>(form));
    return form;
}

TourStep step(const char *fileName, const char *component, const char *title, TourStep::Prepare prepare)
{
    return {QString::fromLatin1(fileName), QString::fromLatin1(component), QString::fromLatin1(title),
            QStringLiteral("screens"), std::move(prepare)};
}

} // namespace

// The signed-out screens: the password sign-in (plain, deactivated, with its alert), the
// forgot-password page, the waiting overlay, and the partner's e-mail code sign-in at each step.
void addSignInTourSteps(TourRegistry &registry)
{
    using Ready = std::function<void(const QString &)>;
    registry.add(step("signin-password.png", "AuthView", "Sign-in", [](TourScene &scene, Ready ready) {
        new PartnerFlag(false, scene.owner());
        newViewModel(scene);
        ready(QString());
    }));
    registry.add(step("signin-deactivated.png", "AuthView", "Sign-in of a deactivated account",
                      [](TourScene &scene, Ready ready) {
                          new PartnerFlag(false, scene.owner());
                          AuthViewModel *viewModel = newViewModel(scene);
                          viewModel->credential().email = QStringLiteral("tomasz.nowak@fjordline.example");
                          viewModel->credential().password = QStringLiteral("velmora-demo");
                          viewModel->setIsInactive(true);
                          ready(QString());
                      }),
                 {QStringLiteral("tomasz.nowak@fjordline.example")});
    registry.add(step("signin-error.png", "AuthView", "Sign-in with a rejected address",
                      [](TourScene &scene, Ready ready) {
                          new PartnerFlag(false, scene.owner());
                          AuthViewModel *viewModel = newViewModel(scene);
                          viewModel->credential().email = QStringLiteral("ana.lindqvist");
                          viewModel->setLoginErrorMessage(qtTrId("invalidEmailOrPassword"));
                          viewModel->setIsLoginAlertPresented(true);
                          ready(QString());
                      }),
                 {QStringLiteral("ana.lindqvist")});
    registry.add(step("signin-forgot-password.png", "ForgotPasswordView", "Forgot password",
                      [](TourScene &scene, Ready ready) {
                          AuthViewModel *viewModel = new AuthViewModel(scene.owner());
                          auto *screenState = new LoginViewState(scene.owner());
                          screenState->setViewModel(viewModel);
                          scene.properties.insert(QStringLiteral("screenState"),
                                                  QVariant::fromValue<QObject *>(screenState));
                          ready(QString());
                      }));
    registry.add(
        step("signin-waiting.png", "AuthView", "Waiting for the server", [](TourScene &scene, Ready ready) {
            new PartnerFlag(false, scene.owner());
            newViewModel(scene)->setIsLoadingAnimationPresented(true);
            ready(QString());
        }));
    registry.add(step("signin-partner-email.png", "AuthView", "Partner sign-in: e-mail step",
                      [](TourScene &scene, Ready ready) {
                          new PartnerFlag(true, scene.owner());
                          newViewModel(scene)->otpCredential().email =
                              QStringLiteral("ana.lindqvist@fjordline.example");
                          ready(QString());
                      }));
    registry.add(step("signin-partner-code.png", "AuthView", "Partner sign-in: code step counting down",
                      [](TourScene &scene, Ready ready) {
                          new PartnerFlag(true, scene.owner());
                          LoginSubViewState *form = codeStep(scene, newViewModel(scene), 6);
                          form->setOtp(QStringLiteral("4821"));
                          ready(QString());
                      }));
    registry.add(step("signin-partner-wrong-code.png", "AuthView",
                      "Partner sign-in: a wrong code, resend offered", [](TourScene &scene, Ready ready) {
                          new PartnerFlag(true, scene.owner());
                          AuthViewModel *viewModel = newViewModel(scene);
                          LoginSubViewState *form =
                              codeStep(scene, viewModel, LoginSubViewState::startingSeconds);
                          form->setOtp(QStringLiteral("482193"));
                          viewModel->setIsInvalidOTP(true);
                          ready(QString());
                      }));
}
