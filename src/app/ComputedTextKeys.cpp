#include "app/ComputedTextKeys.h"

#include "app/ContentUnavailablePage.h"
#include "auth/SignInKinds.h"
#include "profile/ProfileKinds.h"

QStringList ComputedTextKeys::all()
{
    QStringList keys;
    keys += AuthTextFieldTypes::textKeys();
    keys += ProfileKinds::textKeys();
    keys += ContentUnavailablePage::textKeys();
    keys.removeDuplicates();
    return keys;
}
