#pragma once

#include <QString>

// The rules of the one-time code entry.
namespace OTPCode {

// What a code field keeps of a typed or pasted text: its decimal digits in order, each as its ASCII
// digit (digits of other scripts are mapped, fractions, Roman numerals and everything else dropped),
// at most `maxDigits` of them. The server only ever sends ASCII codes, so nothing else could match.
QString filtered(const QString &text, int maxDigits);

// The number of user-perceived characters of `text`.
int characterCount(const QString &text);
// The character at `offset`, counted in user-perceived characters, as a one-character string; empty
// when the offset is outside the text.
QString characterAt(const QString &text, int offset);

// The text of digit box `index`: the code's character there, or empty past its end.
QString digitAt(const QString &otp, int index);

// What a digit box shows: its digit, or "-" while it is empty.
QString boxText(const QString &digit);

} // namespace OTPCode
