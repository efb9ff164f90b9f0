#include "auth/Credential.h"
#include "auth/ForgotPasswordCredential.h"
#include "auth/OTPCredential.h"
#include "ui/ZvValidation.h"

namespace {

// A pattern error counts as no address.
bool isEmailAddress(const QString &text)
{
    static const QString pattern = QStringLiteral("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,64}");
    const Result<bool, AnyError> valid = validateUsingZvPattern(text, pattern);
    return valid.isSuccess() && valid.value();
}

} // namespace

bool Credential::isValid() const
{
    return isEmailAddress(email);
}

bool OTPCredential::isValid() const
{
    return isEmailAddress(email);
}

bool ForgotPasswordCredential::isValid() const
{
    return isEmailAddress(email);
}
