#pragma once

#include <QString>

// Whether the text, trimmed, is one e-mail address as a whole. Text around an address does not pass:
// the sign-in would send it to the server as the address.
bool isValidEmailAddress(const QString &text);
