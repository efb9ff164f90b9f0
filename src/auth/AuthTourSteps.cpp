#include "api/AppSettings.h"
#include "auth/AuthViewModel.h"
#include "auth/KeychainViewModel.h"
#include "auth/PartnerAccountItem.h"
#include "base/MemorySecureStore.h"
#include "base/TourRegistry.h"
#include "profile/ProfileKinds.h"

#include <memory>

namespace {

// The accounts a partner edition was handed: a keyring of its own holding the partner's item, read
// by an account list of the partner edition. Both are shared while the step's scene lives and the
// learner's are put back when it goes, so nothing touches the learner's keyring or settings.
class PartnerAccountsFixture : public QObject {
public:
    explicit PartnerAccountsFixture(QObject *parent)
        : QObject(parent), settings(std::make_unique<AppSettings>(AppType::quorvex)),
          keychain(new KeychainViewModel(this)), authViewModel(new AuthViewModel(this)),
          previousSettings(&AppSettings::shared()), previousStore(&SecureStore::shared())
    {
        AppSettings::setShared(settings.get());
        SecureStore::setShared(&store);
        PartnerAccountItem::write(QStringLiteral(R"({
  "SharedData_learn.fjordline.example": [
    {"userData": {"email": "ana.lindqvist@fjordline.example"}, "baseUrl": "https://learn.fjordline.example/",
     "accessToken": "tour-token-1"},
    {"userData": {"email": "ravi.menon@fjordline.example"}, "baseUrl": "https://learn.fjordline.example/",
     "accessToken": "tour-token-2"}
  ],
  "SharedData_academy.nordkapp.example": [
    {"userData": {"email": "ana@nordkapp.example"}, "baseUrl": "https://academy.nordkapp.example",
     "accessToken": "tour-token-3"}
  ]
})"),
                                  {}, &store);
    }
    ~PartnerAccountsFixture() override
    {
        SecureStore::setShared(previousStore);
        AppSettings::setShared(previousSettings);
    }

    std::unique_ptr<AppSettings> settings;
    MemorySecureStore store;
    KeychainViewModel *keychain;
    AuthViewModel *authViewModel;

private:
    AppSettings *previousSettings;
    SecureStore *previousStore;
};

} // namespace

void addAuthTourSteps(TourRegistry &registry)
{
    registry.add({QStringLiteral("partner-sign-in.png"), QStringLiteral("QuorvexLoginView"),
                  QStringLiteral("Partner sign-in: choosing one of the handed-over accounts"),
                  QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      auto *fixture = new PartnerAccountsFixture(scene.owner());
                      scene.properties.insert(QStringLiteral("keychain"),
                                              QVariant::fromValue<QObject *>(fixture->keychain));
                      scene.properties.insert(QStringLiteral("viewModel"),
                                              QVariant::fromValue<QObject *>(fixture->authViewModel));
                      ready(QString());
                  }});
    registry.add({QStringLiteral("account-switching.png"), QStringLiteral("SwitchAccountView"),
                  QStringLiteral("Account switching card"), QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      auto *fixture = new PartnerAccountsFixture(scene.owner());
                      fixture->keychain->getValueFromKeychain({});
                      scene.properties.insert(QStringLiteral("keychain"),
                                              QVariant::fromValue<QObject *>(fixture->keychain));
                      scene.properties.insert(QStringLiteral("authViewModel"),
                                              QVariant::fromValue<QObject *>(fixture->authViewModel));
                      scene.properties.insert(QStringLiteral("profiletype"),
                                              int(ProfileKinds::ProfileType::switchUser));
                      scene.properties.insert(QStringLiteral("displayUserPopUp"), 0);
                      ready(QString());
                  }});
}
