#include "auth/KeychainViewModel.h"

#include "api/AppSettings.h"
#include "auth/KeyChainService.h"
#include "auth/PartnerAccountItem.h"
#include "auth/SignedInFlag.h"
#include "base/Auth.h"
#include "kit/Console.h"

#include <QJsonDocument>
#include <QJsonParseError>

KeychainViewModel &KeychainViewModel::sharedInstance()
{
    static KeychainViewModel *const instance = new KeychainViewModel;
    return *instance;
}

QString KeychainViewModel::bareHost(QString host)
{
    host.remove(QStringLiteral("https://"));
    host.remove(QLatin1Char('/'));
    return host;
}

KeychainViewModel::KeychainViewModel(QObject *parent) : QObject(parent) {}

KeychainViewModel::~KeychainViewModel() = default;

void KeychainViewModel::setShowAlert(bool showAlert)
{
    if (m_showAlert == showAlert)
        return;
    m_showAlert = showAlert;
    emit showAlertChanged();
}

void KeychainViewModel::setActiveAlert(ActiveAlert activeAlert)
{
    if (m_activeAlert == activeAlert)
        return;
    m_activeAlert = activeAlert;
    emit activeAlertChanged();
}

void KeychainViewModel::raiseAlert(ActiveAlert alert)
{
    setActiveAlert(alert);
    setShowAlert(true);
}

void KeychainViewModel::setOpenedFromQuorvex(bool opened)
{
    if (m_openedFromQuorvex == opened)
        return;
    m_openedFromQuorvex = opened;
    emit openedFromQuorvexChanged();
}

void KeychainViewModel::setURLContexts(const QList<QUrl> &contexts)
{
    m_URLContexts = contexts;
    emit URLContextsChanged();
}

SignedInFlag *KeychainViewModel::viewModel() const
{
    // Made on first use, as a sign-in model starts: signed in when a user is stored for this server.
    if (!m_viewModel)
        m_viewModel = new SignedInFlag(const_cast<KeychainViewModel *>(this));
    return m_viewModel;
}

QObject *KeychainViewModel::viewModelObject() const
{
    return viewModel();
}

bool KeychainViewModel::handsOverAccounts() const
{
    const AppType edition = AppSettings::shared().appType();
    return edition == AppType::quorvex || edition == AppType::release;
}

void KeychainViewModel::reset()
{
    const bool hadAccounts = !m_emails.isEmpty() || !m_keychainData.isEmpty();
    m_emails.clear();
    m_baseUrls.clear();
    m_tokens.clear();
    m_keychainData.clear();
    if (hadAccounts)
        emit accountsChanged();
}

std::optional<QString> KeychainViewModel::loadItem() const
{
    return KeyChainService::loadPassword(PartnerAccountItem::serviceName(),
                                         PartnerAccountItem::accountName());
}

void KeychainViewModel::getValueFromKeychain(const std::function<void()> &onCompletion)
{
    if (!handsOverAccounts())
        return;
    reset();
    const std::optional<QString> text = loadItem();
    if (!text)
        return;
    // The item holds every handed-over token: the log says which item was read, never what it holds.
    Console::print(lcAuth, QStringLiteral("keychain value from array: item %1/%2 read")
                               .arg(PartnerAccountItem::serviceName(), PartnerAccountItem::accountName()));
    if (const std::optional<QJsonObject> entries = convertToDictionary(*text)) {
        for (auto entry = entries->constBegin(); entry != entries->constEnd(); ++entry) {
            // An entry is a list of accounts; anything else holds none.
            if (entry.value().isArray())
                addQuorvexAccountDetails(entry.value().toArray(), entry.key());
        }
    }
    if (onCompletion)
        onCompletion();
}

void KeychainViewModel::addQuorvexAccountDetails(const QVariantList &array, const QString &key)
{
    addQuorvexAccountDetails(QJsonArray::fromVariantList(array), key);
}

void KeychainViewModel::addQuorvexAccountDetails(const QJsonArray &array, const QString &key)
{
    bool added = false;
    for (const QJsonValue &element : array) {
        const QJsonObject record = element.toObject();
        const QJsonValue userData = record.value(QStringLiteral("userData"));
        if (!userData.isObject())
            continue;
        const QJsonValue email = userData.toObject().value(QStringLiteral("email"));
        const QJsonValue baseUrl = record.value(QStringLiteral("baseUrl"));
        const QJsonValue token = record.value(QStringLiteral("accessToken"));
        // A record without its three texts names no account that could sign in.
        if (!email.isString() || !baseUrl.isString() || !token.isString())
            continue;

        if (m_openedFromQuorvex) {
            if (m_URLContexts.isEmpty())
                break;
            const std::optional<QString> named = partnerEntryKey(m_URLContexts.first());
            if (!named)
                break;
            if (*named == key) {
                m_appEmail = email.toString();
                m_appToken = token.toString();
                m_appBaseUrl = baseUrl.toString();
                emit selectionChanged();
            }
        }
        if (!m_emails.contains(email.toString())) {
            m_emails.append(email.toString());
            m_baseUrls.append(baseUrl.toString());
            m_tokens.append(token.toString());
            added = true;
        }
        const bool listed =
            std::any_of(m_keychainData.cbegin(), m_keychainData.cend(),
                        [&](const KeychainData &data) { return data.email == email.toString(); });
        if (!listed) {
            m_keychainData.append({email.toString(), token.toString(), baseUrl.toString()});
            added = true;
        }
    }
    if (added)
        emit accountsChanged();
}

void KeychainViewModel::checkKeychainUpdates()
{
    getValueFromKeychain([this] {
        if (m_keychainData.isEmpty()) {
            Auth::setUser(std::nullopt);
            viewModel()->setIsUserLoggedIn(false);
            raiseAlert(ActiveAlert::noAccounts);
            return;
        }
        const std::optional<User> user = Auth::user();
        if (!user || !user->token)
            return;
        const QString token = *user->token;
        const bool handedOver = std::any_of(m_keychainData.cbegin(), m_keychainData.cend(),
                                            [&](const KeychainData &data) { return data.token == token; });
        if (!handedOver) {
            Auth::setUser(std::nullopt);
            viewModel()->setIsUserLoggedIn(false);
        }
        if (m_openedFromQuorvex && token != m_appToken) {
            Auth::setUser(std::nullopt);
            emit isUserLoggedIn(false);
        }
    });
}

std::optional<QJsonObject> KeychainViewModel::convertToDictionary(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        Console::print(lcAuth, error.errorString());
        return std::nullopt;
    }
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

void KeychainViewModel::removeValueFromKeychain()
{
    const std::optional<QString> text = loadItem();
    if (!text)
        return;
    Console::print(lcAuth, QStringLiteral("Removing this host's entry from keychain item %1/%2")
                               .arg(PartnerAccountItem::serviceName(), PartnerAccountItem::accountName()));
    const QString host = bareHost(AppSettings::shared().getHost());
    if (text->isEmpty()) {
        KeyChainService::removePassword(PartnerAccountItem::serviceName(), PartnerAccountItem::accountName());
        return;
    }
    if (!text->contains(host))
        return;
    std::optional<QJsonObject> entries = convertToDictionary(*text);
    if (!entries)
        return;
    entries->remove(entryKeyPrefix() + host);
    KeyChainService::updatePassword(
        PartnerAccountItem::serviceName(), PartnerAccountItem::accountName(),
        QString::fromUtf8(QJsonDocument(*entries).toJson(QJsonDocument::Indented)));
}

std::optional<QString> KeychainViewModel::partnerEntryKey(const QUrl &url)
{
    if (!url.isValid() || !url.hasQuery())
        return std::nullopt;
    const QString query = url.query(QUrl::FullyEncoded);
    const QStringList pieces = query.split(QLatin1Char('='));
    if (pieces.size() != 2 || pieces.first().isEmpty())
        return std::nullopt;
    const QString &key = pieces.last();
    if (!key.startsWith(entryKeyPrefix()) || key.size() == entryKeyPrefix().size())
        return std::nullopt;
    return key;
}

bool KeychainViewModel::openFromPartner(const QList<QUrl> &urls)
{
    // The opening URL comes from outside the app: it never signs anyone out unless it names an account
    // list the partner really shares with us. The log line never repeats the URL.
    const auto ignore = [](const QString &why) {
        Console::print(lcAuth, QStringLiteral("Partner opening ignored: %1").arg(why));
        return false;
    };
    if (!handsOverAccounts())
        return ignore(QStringLiteral("this edition takes no accounts from the partner"));
    if (urls.isEmpty())
        return ignore(QStringLiteral("no URL"));
    const std::optional<QString> key = partnerEntryKey(urls.first());
    if (!key)
        return ignore(QStringLiteral("the URL is not of the expected form"));
    const std::optional<QString> text = loadItem();
    const std::optional<QJsonObject> entries = text ? convertToDictionary(*text) : std::nullopt;
    if (!entries || !entries->value(*key).isArray())
        return ignore(QStringLiteral("the URL names no shared account list"));

    setOpenedFromQuorvex(true);
    setURLContexts(urls);
    checkKeychainUpdates();
    return true;
}
