#pragma once

#include "kit/AnyError.h"
#include "kit/Result.h"

#include <QString>

// Whether the text, without its leading and trailing white space, matches the pattern as a whole: an
// address inside other words is not an address. Fails with the platform's error when the pattern is
// not a valid regular expression.
Result<bool, AnyError> validateUsingZvPattern(const QString &text, const QString &pattern);
