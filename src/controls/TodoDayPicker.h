#pragma once

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class Clock;

// The calendar card of the to-do forms (DatePickerView): whether it shows, the day marked on its month
// grid (today or later) and the day the learner saved. The card opens on today, not on the saved day;
// Save keeps the marked day, Cancel keeps what was saved before (none included). Days are calendar
// days: "today" is the learner's local day on the app's clock.
class TodoDayPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The calendar belongs to a form")

    Q_PROPERTY(bool showDatePicker READ showDatePicker WRITE setShowDatePicker NOTIFY pickerChanged)
    // The calendar's day as numbers (the month from 0, as the month grid counts).
    Q_PROPERTY(int pickerYear READ pickerYear NOTIFY pickerChanged)
    Q_PROPERTY(int pickerMonth READ pickerMonth NOTIFY pickerChanged)
    Q_PROPERTY(int pickerDay READ pickerDay NOTIFY pickerChanged)
    Q_PROPERTY(QString pickerDateName READ pickerDateName NOTIFY pickerChanged)
    // The calendar's heading ("enero 2024" in Spanish) and the name of the locale of its day names and
    // grid ("es_ES", for Qt.locale()): the app's language, never the machine's.
    Q_PROPERTY(QString pickerMonthTitle READ pickerMonthTitle NOTIFY pickerChanged)
    Q_PROPERTY(QString localeName READ localeName NOTIFY pickerChanged)

public:
    // `clock` defaults to Clock::shared().
    explicit TodoDayPicker(QObject *parent = nullptr, Clock *clock = nullptr);

    Clock *clock() const;
    std::optional<QDate> savedDate() const { return m_savedDate; }
    void setSavedDate(const std::optional<QDate> &date);
    bool showDatePicker() const { return m_showDatePicker; }
    void setShowDatePicker(bool shown);
    QDate pickerDate() const { return m_pickerDate; }
    void setPickerDate(const QDate &date);
    QDate firstPickableDate() const;
    int pickerYear() const { return m_pickerDate.year(); }
    int pickerMonth() const { return m_pickerDate.month() - 1; }
    int pickerDay() const { return m_pickerDate.day(); }
    // A day of the grid (month from 0): whether it may be picked, and picking it.
    Q_INVOKABLE bool isPickable(int year, int month, int day) const;
    Q_INVOKABLE void pickDay(int year, int month, int day);
    // The picked day in words, for the calendar's accessible name.
    QString pickerDateName() const;
    QString pickerMonthTitle() const;
    QString localeName() const;

    // The calendar: it opens on today; the arrows move the day (never before today), save keeps it.
    Q_INVOKABLE void openDatePicker();
    Q_INVOKABLE void movePickerDays(int days);
    Q_INVOKABLE void movePickerMonths(int months);
    Q_INVOKABLE void savePicker();
    Q_INVOKABLE void cancelPicker();

signals:
    void pickerChanged();
    void savedDateChanged();

protected:
    QDate today() const;

private:
    QPointer<Clock> m_clock;
    std::optional<QDate> m_savedDate;
    QDate m_pickerDate;
    bool m_showDatePicker = false;
};
