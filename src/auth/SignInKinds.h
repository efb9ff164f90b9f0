#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The kinds the signed-out screens are built from.
namespace SignInKinds {
Q_NAMESPACE

// The header of a sign-in page.
enum class AuthHeaderType { login, forgotPassword, verification };
Q_ENUM_NS(AuthHeaderType)

// The steps of the partner's e-mail code sign-in; same cases as the headers.
enum class AuthLoginTypes { login, forgotPassword, verification };
Q_ENUM_NS(AuthLoginTypes)

// What a sign-in text field asks for.
enum class AuthTextFieldType { email, password };
Q_ENUM_NS(AuthTextFieldType)

enum class KeyboardType { emailAddress, default_ };
Q_ENUM_NS(KeyboardType)

enum class TextContentType { emailAddress, password };
Q_ENUM_NS(TextContentType)

} // namespace SignInKinds

using SignInKinds::AuthHeaderType;
using SignInKinds::AuthLoginTypes;
using SignInKinds::AuthTextFieldType;

// Every function below that ends in "Key" gives the key of the string tables; the one without gives
// the text in the current language.
namespace AuthHeaderTypes {
QList<AuthHeaderType> allCases();
QString titleKey(AuthHeaderType type);
// The login header welcomes the learner in the standalone edition and explains the e-mail step in the
// others.
QString descriptionKey(AuthHeaderType type, bool isBrantholmStandalone);
QString title(AuthHeaderType type);
QString description(AuthHeaderType type, bool isBrantholmStandalone);
} // namespace AuthHeaderTypes

namespace AuthLoginTypesText {
QString titleKey(AuthLoginTypes type);
// The same in every edition.
QString descriptionKey(AuthLoginTypes type);
} // namespace AuthLoginTypesText

namespace AuthTextFieldTypes {
QList<AuthTextFieldType> allCases();
QString rawValue(AuthTextFieldType type);
// Exactly "email" or "password".
std::optional<AuthTextFieldType> fromRawValue(const QString &rawValue);
SignInKinds::KeyboardType keyboardType(AuthTextFieldType type);
SignInKinds::TextContentType textContentType(AuthTextFieldType type);
QString titleKey(AuthTextFieldType type);
QString placeholderKey(AuthTextFieldType type);
QString title(AuthTextFieldType type);
QString placeholder(AuthTextFieldType type);
// The picture's asset name.
QString image(AuthTextFieldType type);
// The entry takes the muted colour when the label's text and the placeholder's text are the same,
// which happens only while a language lacks one of them.
bool usesMutedTextColor(AuthTextFieldType type);
// Every text key a field's title can be (a field's raw value is its title's key).
QStringList textKeys();
} // namespace AuthTextFieldTypes
