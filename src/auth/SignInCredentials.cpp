#include "auth/Credential.h"
#include "auth/EmailAddress.h"
#include "auth/ForgotPasswordCredential.h"
#include "auth/OTPCredential.h"

bool Credential::isValid() const
{
    return isValidEmailAddress(email);
}

bool OTPCredential::isValid() const
{
    return isValidEmailAddress(email);
}

bool ForgotPasswordCredential::isValid() const
{
    return isValidEmailAddress(email);
}
