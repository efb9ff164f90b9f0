#include "base/SettingsStore.h"

#include "base/PrivateFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

Q_LOGGING_CATEGORY(lcSettings, "velmora.settings", QtWarningMsg)

namespace {

const QString typeKey = QStringLiteral("type");
const QString valueKey = QStringLiteral("value");
const QString stringType = QStringLiteral("string");
const QString integerType = QStringLiteral("integer");
const QString booleanType = QStringLiteral("boolean");
const QString doubleType = QStringLiteral("double");
const QString dateType = QStringLiteral("date");
const QString dataType = QStringLiteral("data");
const QString arrayType = QStringLiteral("array");
const QString dictionaryType = QStringLiteral("dictionary");

// The value in the store's own type, or nothing when the store cannot keep it.
std::optional<QVariant> normalized(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Double:
    case QMetaType::QByteArray:
    case QMetaType::LongLong:
        return value;
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::UShort:
        return QVariant(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong number = value.toULongLong();
        if (!std::in_range<qint64>(number))
            return std::nullopt;
        return QVariant(qint64(number));
    }
    case QMetaType::Float:
        return QVariant(double(value.toFloat()));
    case QMetaType::QDateTime: {
        const QDateTime date = value.toDateTime();
        if (!date.isValid())
            return std::nullopt;
        return QVariant(date.toUTC());
    }
    case QMetaType::QStringList: {
        QVariantList list;
        for (const QString &text : value.toStringList())
            list.append(text);
        return QVariant(list);
    }
    case QMetaType::QVariantList: {
        QVariantList list;
        for (const QVariant &element : value.toList()) {
            std::optional<QVariant> stored = normalized(element);
            if (!stored)
                return std::nullopt;
            list.append(std::move(*stored));
        }
        return QVariant(list);
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        QVariantMap map;
        const QVariantMap source = value.toMap();
        for (auto it = source.constBegin(); it != source.constEnd(); ++it) {
            std::optional<QVariant> stored = normalized(it.value());
            if (!stored)
                return std::nullopt;
            map.insert(it.key(), std::move(*stored));
        }
        return QVariant(map);
    }
    default:
        return std::nullopt;
    }
}

QJsonObject typed(const QString &type, const QJsonValue &value)
{
    return QJsonObject{{typeKey, type}, {valueKey, value}};
}

// The typed entry of a normalised value.
QJsonObject encodeEntry(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return typed(stringType, value.toString());
    case QMetaType::LongLong:
        // As text: a JSON number would round integers beyond 2^53.
        return typed(integerType, QString::number(value.toLongLong()));
    case QMetaType::Bool:
        return typed(booleanType, value.toBool());
    case QMetaType::Double: {
        const double number = value.toDouble();
        if (std::isfinite(number))
            return typed(doubleType, number);
        return typed(doubleType, std::isnan(number) ? QStringLiteral("nan")
                                 : number > 0       ? QStringLiteral("inf")
                                                    : QStringLiteral("-inf"));
    }
    case QMetaType::QDateTime:
        return typed(dateType, value.toDateTime().toUTC().toString(Qt::ISODateWithMs));
    case QMetaType::QByteArray:
        return typed(dataType, QString::fromLatin1(value.toByteArray().toBase64()));
    case QMetaType::QVariantList: {
        QJsonArray array;
        for (const QVariant &element : value.toList())
            array.append(encodeEntry(element));
        return typed(arrayType, array);
    }
    case QMetaType::QVariantMap: {
        QJsonObject object;
        const QVariantMap map = value.toMap();
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            object.insert(it.key(), encodeEntry(it.value()));
        return typed(dictionaryType, object);
    }
    default:
        Q_UNREACHABLE();
        return {};
    }
}

// The value of a typed entry; nothing when the entry is damaged (it then reads as absent).
std::optional<QVariant> decodeEntry(const QJsonValue &entry)
{
    if (!entry.isObject())
        return std::nullopt;
    const QJsonObject object = entry.toObject();
    const QString type = object.value(typeKey).toString();
    const QJsonValue value = object.value(valueKey);
    if (type == stringType && value.isString())
        return QVariant(value.toString());
    if (type == integerType && value.isString()) {
        bool ok = false;
        const qint64 number = value.toString().toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        return QVariant(number);
    }
    if (type == booleanType && value.isBool())
        return QVariant(value.toBool());
    if (type == doubleType) {
        if (value.isDouble())
            return QVariant(value.toDouble());
        const QString text = value.toString();
        if (text == QLatin1String("nan"))
            return QVariant(std::nan(""));
        if (text == QLatin1String("inf"))
            return QVariant(std::numeric_limits<double>::infinity());
        if (text == QLatin1String("-inf"))
            return QVariant(-std::numeric_limits<double>::infinity());
        return std::nullopt;
    }
    if (type == dateType && value.isString()) {
        const QDateTime date = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
        if (!date.isValid())
            return std::nullopt;
        return QVariant(date.toUTC());
    }
    if (type == dataType && value.isString()) {
        auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return std::nullopt;
        return QVariant(*decoded);
    }
    if (type == arrayType && value.isArray()) {
        QVariantList list;
        for (const QJsonValue &element : value.toArray()) {
            std::optional<QVariant> decoded = decodeEntry(element);
            if (!decoded)
                return std::nullopt;
            list.append(std::move(*decoded));
        }
        return QVariant(list);
    }
    if (type == dictionaryType && value.isObject()) {
        QVariantMap map;
        const QJsonObject members = value.toObject();
        for (auto it = members.constBegin(); it != members.constEnd(); ++it) {
            std::optional<QVariant> decoded = decodeEntry(it.value());
            if (!decoded)
                return std::nullopt;
            map.insert(it.key(), std::move(*decoded));
        }
        return QVariant(map);
    }
    return std::nullopt;
}

} // namespace

SettingsStore::SettingsStore(QString filePath) : m_filePath(std::move(filePath))
{
    loadLocked();
}

SettingsStore &SettingsStore::standard()
{
    static SettingsStore *store = new SettingsStore(defaultFilePath());
    return *store;
}

QString SettingsStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/velmora/settings.json");
}

QString SettingsStore::filePath() const
{
    QMutexLocker locker(&m_mutex);
    return m_filePath;
}

void SettingsStore::setFolder(const QString &folder)
{
    QMutexLocker locker(&m_mutex);
    m_filePath = QDir(folder).filePath(QStringLiteral("settings.json"));
    loadLocked();
}

void SettingsStore::reload()
{
    QMutexLocker locker(&m_mutex);
    loadLocked();
}

QVariant SettingsStore::value(const QString &key) const
{
    QMutexLocker locker(&m_mutex);
    return m_values.value(key);
}

bool SettingsStore::setValue(const QString &key, const QVariant &value)
{
    if (!value.isValid()) {
        remove(key);
        return true;
    }
    std::optional<QVariant> stored = normalized(value);
    if (!stored) {
        qCWarning(lcSettings) << "Refused a value of type" << value.metaType().name() << "for" << key;
        return false;
    }
    QMutexLocker locker(&m_mutex);
    // Storing what is stored already leaves the file alone: the start-up sets several keys to the
    // values they hold, and each write of the file waits for the disk.
    const auto known = m_values.constFind(key);
    if (known != m_values.constEnd() && known->metaType() == stored->metaType() && *known == *stored)
        return true;
    m_values.insert(key, std::move(*stored));
    saveLocked();
    return true;
}

void SettingsStore::remove(const QString &key)
{
    QMutexLocker locker(&m_mutex);
    if (m_values.remove(key) > 0)
        saveLocked();
}

bool SettingsStore::contains(const QString &key) const
{
    QMutexLocker locker(&m_mutex);
    return m_values.contains(key);
}

QStringList SettingsStore::keys() const
{
    QMutexLocker locker(&m_mutex);
    return m_values.keys();
}

bool SettingsStore::isStorable(const QVariant &value)
{
    return normalized(value).has_value();
}

void SettingsStore::loadLocked()
{
    m_values.clear();
    QFile file(m_filePath);
    if (!file.exists())
        return;
    // A file an earlier build left readable to others is the learner's alone from now on.
    PrivateFiles::narrowFile(m_filePath);
    PrivateFiles::makeFolder(QFileInfo(m_filePath).absolutePath());
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcSettings) << "Cannot read" << m_filePath << file.errorString();
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject()) {
        qCWarning(lcSettings) << "Ignoring unreadable settings file" << m_filePath << error.errorString();
        return;
    }
    const QJsonObject values = document.object().value(QStringLiteral("values")).toObject();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (std::optional<QVariant> value = decodeEntry(it.value()))
            m_values.insert(it.key(), std::move(*value));
        else
            qCWarning(lcSettings) << "Ignoring a damaged entry" << it.key() << "in" << m_filePath;
    }
}

void SettingsStore::saveLocked() const
{
    QJsonObject values;
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it)
        values.insert(it.key(), encodeEntry(it.value()));
    const QJsonObject document{{QStringLiteral("format"), QStringLiteral("velmora-settings")},
                               {QStringLiteral("version"), 1},
                               {QStringLiteral("values"), values}};

    PrivateFiles::makeFolder(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcSettings) << "Cannot write" << m_filePath << file.errorString();
        return;
    }
    // Before anything is written: a new file would otherwise follow the umask.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(document).toJson(QJsonDocument::Indented));
    if (!file.commit())
        qCWarning(lcSettings) << "Cannot write" << m_filePath << file.errorString();
}
