#include "controls/TodoDayPicker.h"

#include "base/Clock.h"
#include "base/LocalizationManager.h"

#include <QLocale>

#include <algorithm>

TodoDayPicker::TodoDayPicker(QObject *parent, Clock *clock)
    : QObject(parent), m_clock(clock ? clock : &Clock::shared())
{
    m_pickerDate = today();
    // The calendar's words follow a change of the app's language.
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &TodoDayPicker::pickerChanged);
}

Clock *TodoDayPicker::clock() const
{
    return m_clock;
}

QDate TodoDayPicker::today() const
{
    return m_clock ? m_clock->now().toLocalTime().date() : QDate::currentDate();
}

void TodoDayPicker::setSavedDate(const std::optional<QDate> &date)
{
    if (m_savedDate == date)
        return;
    m_savedDate = date;
    emit savedDateChanged();
}

void TodoDayPicker::setShowDatePicker(bool shown)
{
    if (m_showDatePicker == shown)
        return;
    m_showDatePicker = shown;
    emit pickerChanged();
}

void TodoDayPicker::setPickerDate(const QDate &date)
{
    const QDate day = std::max(date, firstPickableDate());
    if (!date.isValid() || m_pickerDate == day)
        return;
    m_pickerDate = day;
    emit pickerChanged();
}

QDate TodoDayPicker::firstPickableDate() const
{
    return today();
}

bool TodoDayPicker::isPickable(int year, int month, int day) const
{
    const QDate date(year, month + 1, day);
    return date.isValid() && date >= firstPickableDate();
}

void TodoDayPicker::pickDay(int year, int month, int day)
{
    if (isPickable(year, month, day))
        setPickerDate(QDate(year, month + 1, day));
}

QString TodoDayPicker::pickerDateName() const
{
    return currentLocale().toString(m_pickerDate, QLocale::LongFormat);
}

QString TodoDayPicker::pickerMonthTitle() const
{
    if (!m_pickerDate.isValid())
        return QString();
    return currentLocale().standaloneMonthName(m_pickerDate.month()) + QLatin1Char(' ') +
           QString::number(m_pickerDate.year());
}

QString TodoDayPicker::localeName() const
{
    return currentLocale().name();
}

void TodoDayPicker::openDatePicker()
{
    m_pickerDate = today();
    m_showDatePicker = true;
    emit pickerChanged();
}

void TodoDayPicker::movePickerDays(int days)
{
    setPickerDate(m_pickerDate.addDays(days));
}

void TodoDayPicker::movePickerMonths(int months)
{
    setPickerDate(m_pickerDate.addMonths(months));
}

void TodoDayPicker::savePicker()
{
    m_showDatePicker = false;
    setSavedDate(m_pickerDate);
    emit pickerChanged();
}

void TodoDayPicker::cancelPicker()
{
    setShowDatePicker(false);
}
