#include "auth/SignInRules.h"

#include "auth/OTPCode.h"
#include "auth/SignInKinds.h"
#include "state/AppState.h"

#include <QMetaEnum>

namespace {

template <class Enum> std::optional<Enum> caseNamed(const QString &name)
{
    bool ok = false;
    const int value = QMetaEnum::fromType<Enum>().keyToValue(name.toLatin1().constData(), &ok);
    return ok ? std::optional<Enum>(static_cast<Enum>(value)) : std::nullopt;
}

} // namespace

SignInRules::SignInRules(QObject *parent) : QObject(parent)
{
    connect(&AppState::shared(), &AppState::isQuorvexLoginViewChanged, this,
            &SignInRules::isQuorvexLoginViewChanged);
}

bool SignInRules::isQuorvexLoginView() const
{
    return AppState::shared().isQuorvexLoginView();
}

QString SignInRules::headerTitleKey(const QString &type) const
{
    const auto header = caseNamed<AuthHeaderType>(type);
    return header ? AuthHeaderTypes::titleKey(*header) : QString();
}

QString SignInRules::headerDescriptionKey(const QString &type) const
{
    const auto header = caseNamed<AuthHeaderType>(type);
    return header ? AuthHeaderTypes::descriptionKey(*header, AppState::shared().isBrantholmStandalone())
                  : QString();
}

QString SignInRules::fieldTitleKey(const QString &type) const
{
    const auto field = AuthTextFieldTypes::fromRawValue(type);
    return field ? AuthTextFieldTypes::titleKey(*field) : QString();
}

QString SignInRules::fieldPlaceholderKey(const QString &type) const
{
    const auto field = AuthTextFieldTypes::fromRawValue(type);
    return field ? AuthTextFieldTypes::placeholderKey(*field) : QString();
}

QString SignInRules::fieldImage(const QString &type) const
{
    const auto field = AuthTextFieldTypes::fromRawValue(type);
    return field ? AuthTextFieldTypes::image(*field) : QString();
}

bool SignInRules::fieldUsesMutedTextColor(const QString &type) const
{
    const auto field = AuthTextFieldTypes::fromRawValue(type);
    return field && AuthTextFieldTypes::usesMutedTextColor(*field);
}

bool SignInRules::fieldCanHide(const QString &type) const
{
    return AuthTextFieldTypes::fromRawValue(type) == AuthTextFieldType::password;
}

QString SignInRules::eyeImage(bool isSecure) const
{
    return isSecure ? QStringLiteral("passwordEye") : QStringLiteral("passwordEyeCross");
}

QString SignInRules::filteredCode(const QString &text, int maxDigits) const
{
    return OTPCode::filtered(text, maxDigits);
}

bool SignInRules::isCodeComplete(const QString &otp, int maxDigits) const
{
    return OTPCode::characterCount(otp) == maxDigits;
}

QString SignInRules::digitAt(const QString &otp, int index) const
{
    return OTPCode::digitAt(otp, index);
}

QString SignInRules::boxText(const QString &digit) const
{
    return OTPCode::boxText(digit);
}
