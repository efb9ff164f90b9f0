#include "auth/SignInKinds.h"

namespace AuthHeaderTypes {

QList<AuthHeaderType> allCases()
{
    return {AuthHeaderType::login, AuthHeaderType::forgotPassword, AuthHeaderType::verification};
}

QString titleKey(AuthHeaderType type)
{
    switch (type) {
    case AuthHeaderType::login:
        return QStringLiteral(QT_TRID_NOOP("Login"));
    case AuthHeaderType::forgotPassword:
        return QStringLiteral(QT_TRID_NOOP("forgotPassword"));
    case AuthHeaderType::verification:
        return QStringLiteral(QT_TRID_NOOP("verification"));
    }
    return {};
}

QString descriptionKey(AuthHeaderType type, bool isBrantholmStandalone)
{
    switch (type) {
    case AuthHeaderType::login:
        return isBrantholmStandalone ? QStringLiteral(QT_TRID_NOOP("welcomeBadge"))
                                     : QStringLiteral(QT_TRID_NOOP("emailVerification"));
    case AuthHeaderType::forgotPassword:
        return QStringLiteral(QT_TRID_NOOP("forgotMessage"));
    case AuthHeaderType::verification:
        return QStringLiteral(QT_TRID_NOOP("verificationMessage"));
    }
    return {};
}

QString title(AuthHeaderType type)
{
    return qtTrId(titleKey(type).toLatin1().constData());
}

QString description(AuthHeaderType type, bool isBrantholmStandalone)
{
    return qtTrId(descriptionKey(type, isBrantholmStandalone).toLatin1().constData());
}

} // namespace AuthHeaderTypes

namespace AuthLoginTypesText {

QString titleKey(AuthLoginTypes type)
{
    return AuthHeaderTypes::titleKey(static_cast<AuthHeaderType>(type));
}

QString descriptionKey(AuthLoginTypes type)
{
    return AuthHeaderTypes::descriptionKey(static_cast<AuthHeaderType>(type), false);
}

} // namespace AuthLoginTypesText

namespace AuthTextFieldTypes {

QList<AuthTextFieldType> allCases()
{
    return {AuthTextFieldType::email, AuthTextFieldType::password};
}

QString rawValue(AuthTextFieldType type)
{
    return type == AuthTextFieldType::email ? QStringLiteral("email") : QStringLiteral("password");
}

std::optional<AuthTextFieldType> fromRawValue(const QString &rawValue)
{
    for (const AuthTextFieldType type : allCases()) {
        if (AuthTextFieldTypes::rawValue(type) == rawValue)
            return type;
    }
    return std::nullopt;
}

SignInKinds::KeyboardType keyboardType(AuthTextFieldType type)
{
    return type == AuthTextFieldType::email ? SignInKinds::KeyboardType::emailAddress
                                            : SignInKinds::KeyboardType::default_;
}

SignInKinds::TextContentType textContentType(AuthTextFieldType type)
{
    return type == AuthTextFieldType::email ? SignInKinds::TextContentType::emailAddress
                                            : SignInKinds::TextContentType::password;
}

QString titleKey(AuthTextFieldType type)
{
    return rawValue(type);
}

QString placeholderKey(AuthTextFieldType type)
{
    return type == AuthTextFieldType::email ? QStringLiteral(QT_TRID_NOOP("EmailPlaceHolder"))
                                            : QStringLiteral(QT_TRID_NOOP("passwordHolder"));
}

QString title(AuthTextFieldType type)
{
    return qtTrId(titleKey(type).toLatin1().constData());
}

QString placeholder(AuthTextFieldType type)
{
    return qtTrId(placeholderKey(type).toLatin1().constData());
}

QString image(AuthTextFieldType type)
{
    return type == AuthTextFieldType::email ? QStringLiteral("envelope") : QStringLiteral("password");
}

bool usesMutedTextColor(AuthTextFieldType type)
{
    return title(type) == placeholder(type);
}

QStringList textKeys()
{
    QStringList keys;
    for (const AuthTextFieldType type : allCases())
        keys.append(titleKey(type));
    return keys;
}

} // namespace AuthTextFieldTypes
