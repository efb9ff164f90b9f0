#include "localisation/LanguageListing.h"

#include "base/LocalizationManager.h"
#include "base/RootRebuilder.h"
#include "base/ZvUserDefault.h"
#include "localisation/LocalizationViewModel.h"

#include <QVariantMap>

LanguageListing::LanguageListing(QObject *parent)
    : QObject(parent), m_listing(new LocalizationViewModel(this))
{
    connect(m_listing, &LocalizationViewModel::languageViewStateChanged, this,
            &LanguageListing::shownChanged);
}

LanguageListing::~LanguageListing() = default;

LocalizationManager &LanguageListing::manager() const
{
    return m_manager ? *m_manager : LocalizationManager::shared();
}

void LanguageListing::setHostViewModel(LocalizationViewModel *host)
{
    if (host == m_host)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_hostConnections))
        disconnect(connection);
    m_hostConnections.clear();
    m_host = host;
    if (host) {
        m_hostConnections.append(
            connect(host, &LocalizationViewModel::isUpdated, this, &LanguageListing::accepted));
        m_hostConnections.append(
            connect(host, &LocalizationViewModel::updateFailed, this, &LanguageListing::refused));
    }
    emit hostViewModelChanged();
}

LanguageListing::Shown LanguageListing::shown() const
{
    switch (m_listing->languageViewStateCase()) {
    case ViewStateCase::loading:
        return Loading;
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return List;
    case ViewStateCase::noData:
        return Empty;
    case ViewStateCase::failure:
    case ViewStateCase::failureWithStatusCode:
        return Failed;
    }
    return Loading;
}

QString LanguageListing::rowText(const LanguageData &language)
{
    return language.codeText().toUpper() + QLatin1Char('-') + language.nameText();
}

QList<LanguageData> LanguageListing::languages(const QVariantList &rows)
{
    QList<LanguageData> result;
    for (const QVariant &row : rows) {
        if (row.canConvert<LanguageData>() && row.metaType() == QMetaType::fromType<LanguageData>()) {
            result.append(row.value<LanguageData>());
            continue;
        }
        const QVariantMap map = row.toMap();
        LanguageData language;
        const auto text = [&](const char *key) -> std::optional<QString> {
            const QVariant value = map.value(QString::fromLatin1(key));
            if (!value.isValid() || value.isNull())
                return std::nullopt;
            return value.toString();
        };
        language.code = text("code");
        language.name = text("name");
        const QVariant id = map.value(QStringLiteral("id"));
        if (id.isValid() && !id.isNull())
            language.id = id.toLongLong();
        result.append(language);
    }
    return result;
}

SelectedLanguage LanguageListing::languageFor(const std::optional<QString> &code)
{
    if (code == QStringLiteral("es"))
        return SelectedLanguage::spanish;
    if (code == QStringLiteral("hi"))
        return SelectedLanguage::hindi;
    return SelectedLanguage::english;
}

void LanguageListing::appear()
{
    m_listing->getAllLanguages();
}

QVariantList LanguageListing::rowsFor(const QVariantList &rows) const
{
    const QList<LanguageData> list = languages(rows);
    QVariantList result;
    for (const LanguageData &language : list) {
        result.append(QVariantMap{{QStringLiteral("text"), rowText(language)},
                                  {QStringLiteral("separatorBelow"), !(language == list.last())}});
    }
    return result;
}

void LanguageListing::select(const QVariantList &rows, int row)
{
    const QList<LanguageData> list = languages(rows);
    if (row < 0 || row >= list.size())
        return;
    const LanguageData &language = list.at(row);
    if (m_host)
        m_host->setSelectedText(language.codeText().toUpper());

    ZvOptionalUserDefault<QString> currentLanguage(currentLanguageKey(), m_store);
    const std::optional<QString> stored = currentLanguage.wrappedValue();
    if (language.code == stored)
        return; // the same code, or neither has one: nothing changes and nothing is sent

    m_beforeChange = std::make_pair(manager().language(), stored);
    setUpdateFailedMessage(QString());
    const SelectedLanguage applied = languageFor(language.code);
    manager().setLanguage(applied);
    currentLanguage.setWrappedValue(SelectedLanguageType::rawValue(applied));
    if (m_host)
        m_host->updateLanguageData(language.codeText());
}

void LanguageListing::accepted(bool updated)
{
    if (!updated)
        return;
    m_beforeChange.reset();
    if (!m_isChagesUpdated) {
        m_isChagesUpdated = true;
        emit isChagesUpdatedChanged();
    }
    // Every screen is built again in the new language; the old root goes with its view models.
    RootRebuilder::shared().setContentViewAsRoot();
}

void LanguageListing::refused(const QString &message)
{
    if (m_beforeChange) {
        const auto [language, stored] = *m_beforeChange;
        m_beforeChange.reset();
        manager().setLanguage(language);
        ZvOptionalUserDefault<QString>(currentLanguageKey(), m_store).setWrappedValue(stored);
    }
    setUpdateFailedMessage(message.isEmpty() ? localized(QStringLiteral("somethingWentWrong")) : message);
}

void LanguageListing::setUpdateFailedMessage(const QString &message)
{
    if (message == m_updateFailedMessage)
        return;
    m_updateFailedMessage = message;
    emit updateFailedMessageChanged();
}

void LanguageListing::dragged(qreal translationY)
{
    if (translationY > 0 && m_host)
        m_host->setShowList(false);
}
