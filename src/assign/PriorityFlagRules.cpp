#include "assign/PriorityFlagRules.h"

#include "base/LocalizationManager.h"
#include "todo/PriorityLevel.h"

PriorityFlagRules::PriorityFlagRules(QObject *parent) : QObject(parent)
{
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &PriorityFlagRules::changed);
}

QStringList PriorityFlagRules::defaultDisplayOrders()
{
    return {QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High")};
}

QString PriorityFlagRules::displayText(const QString &entry)
{
    if (entry.isEmpty())
        return QString();
    return localized(entry.left(1).toUpper() + entry.mid(1));
}

QString PriorityFlagRules::levelColor(const QString &rawValue)
{
    const std::optional<PriorityLevel> level = PriorityLevels::fromRawValue(rawValue);
    if (!level)
        return QStringLiteral("success");
    return QStringLiteral("priority") + PriorityLevels::rawValue(*level);
}

QString PriorityFlagRules::entryColor(const QString &entry)
{
    return PriorityLevels::fromRawValue(entry) ? levelColor(entry) : entry;
}

void PriorityFlagRules::setFlagForPrioritySelecter(bool value)
{
    if (m_flagForPrioritySelecter == value)
        return;
    m_flagForPrioritySelecter = value;
    emit changed();
}

void PriorityFlagRules::setIsDropdownVisible(bool value)
{
    if (m_isDropdownVisible == value)
        return;
    m_isDropdownVisible = value;
    emit changed();
}

void PriorityFlagRules::setPriorityColor(const QString &value)
{
    if (m_priorityColor == value)
        return;
    m_priorityColor = value;
    emit changed();
}

void PriorityFlagRules::setSelectedOption(const QString &value)
{
    if (m_selectedOption == value)
        return;
    m_selectedOption = value;
    emit changed();
}

void PriorityFlagRules::setPriority(const QString &value)
{
    if (m_priority == value)
        return;
    m_priority = value;
    emit changed();
}

void PriorityFlagRules::setDisplayOrders(const QStringList &value)
{
    if (m_displayOrders == value)
        return;
    m_displayOrders = value;
    emit changed();
}

QString PriorityFlagRules::labelText() const
{
    return m_flagForPrioritySelecter ? m_priority : displayText(m_selectedOption);
}

QString PriorityFlagRules::labelColor() const
{
    return m_flagForPrioritySelecter ? m_priorityColor : entryColor(m_selectedOption);
}

int PriorityFlagRules::value() const
{
    return FindPriorityValue(m_selectedOption);
}

void PriorityFlagRules::tapButton()
{
    m_isDropdownVisible = !m_isDropdownVisible;
    m_flagForPrioritySelecter = false;
    emit changed();
}

void PriorityFlagRules::choose(const QString &entry)
{
    m_selectedOption = entry;
    m_isDropdownVisible = !m_isDropdownVisible;
    emit changed();
}

bool PriorityFlagRules::closeList()
{
    if (!m_isDropdownVisible)
        return false;
    setIsDropdownVisible(false);
    return true;
}
