// Every date a learner sees follows the app's chosen language, never the machine's: here the machine
// speaks English (the process's default locale) while the app speaks Spanish or Hindi. The shared date
// helpers, a learning path's item dates and its certificate's earned-on day, and the to-do's date
// picker (its heading, day names and accessible name) are each read in the app's language.

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "learningpath/LearningPathData.h"
#include "learningpath/LearningPathRules.h"
#include "todo/TodoActivityActions.h"
#include "ui/DateHelpers.h"

#include <QAccessible>
#include <QQuickItem>
#include <QtTest>

#include <QTemporaryDir>

namespace {

const QLocale machine(QLocale::English, QLocale::UnitedStates);
const QDate day(2024, 1, 15);

QString accessibleName(QQuickItem *item)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<none>");
}

} // namespace

class TestDatesInTheAppLanguage : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;

    // The language of the row, switched on; the locale it writes dates in.
    static QLocale useLanguage()
    {
        QFETCH(QString, code);
        const SelectedLanguage language =
            SelectedLanguageType::fromRawValue(code).value_or(SelectedLanguage::english);
        LocalizationManager::shared().setLanguage(language);
        return LocalizationManager::localeOf(language);
    }

    // The row's language names January otherwise than the machine, so that a date in the machine's
    // language shows.
    static bool differsFromTheMachine(const QLocale &app)
    {
        return app.monthName(1, QLocale::ShortFormat) != machine.monthName(1, QLocale::ShortFormat) &&
               app.monthName(1) != machine.monthName(1) && app.dayName(1) != machine.dayName(1);
    }

    static void languages()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("Spanish") << QStringLiteral("es");
        QTest::newRow("Hindi") << QStringLiteral("hi");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        SettingsStore::standard().setFolder(m_settings.path());
        QLocale::setDefault(machine);
    }

    void cleanupTestCase() { LocalizationManager::shared().setLanguage(SelectedLanguage::english); }

    void theSharedHelpersWriteInTheAppsLanguage_data() { languages(); }
    void theSharedHelpersWriteInTheAppsLanguage()
    {
        const QLocale app = useLanguage();
        QVERIFY(differsFromTheMachine(app));
        QCOMPARE(Date::string(day.startOfDay()), app.toString(day, QStringLiteral("dd MMM yyyy")));
        QCOMPARE(
            Date::convert(QStringLiteral("2024-01-15"), QStringLiteral("yyyy-MM-dd"), QStringLiteral("MMMM")),
            app.monthName(1));
        QCOMPARE(Date::toLocalTime(QStringLiteral("2024-01-15"), QStringLiteral("yyyy-MM-dd"),
                                   QStringLiteral("dd MMM yyyy")),
                 app.toString(day, QStringLiteral("dd MMM yyyy")));
    }

    void aLearningPathsDatesAreInTheAppsLanguage_data() { languages(); }
    void aLearningPathsDatesAreInTheAppsLanguage()
    {
        const QLocale app = useLanguage();
        QVERIFY(differsFromTheMachine(app));
        const QString shown = app.toString(day, QStringLiteral("dd MMM yyyy"));

        LPItems item;
        item.dueDate = QStringLiteral("2024-01-15");
        QCOMPARE(item.lpDateUpdated(), shown);

        LearningPathData path;
        LearningCertificate certificate;
        certificate.earnedOn = QStringLiteral("2024-01-15");
        path.certificate = certificate;
        QCOMPARE(LearningPathScreenRules::certificate(QVariant::fromValue(path)).value("earnedOn").toString(),
                 shown);
    }

    void theDatePickerSpeaksTheAppsLanguage_data() { languages(); }
    void theDatePickerSpeaksTheAppsLanguage()
    {
        const QLocale app = useLanguage();
        QVERIFY(differsFromTheMachine(app));
        // The calendar picks today or later: a January to come.
        const QDate later(QDate::currentDate().year() + 2, 1, 15);
        ActivityReopenForm form;
        form.setPickerDate(later);
        QCOMPARE(form.pickerDate(), later);
        QCOMPARE(form.pickerDateName(), app.toString(later, QLocale::LongFormat));
        QCOMPARE(form.pickerMonthTitle(),
                 app.standaloneMonthName(1) + QLatin1Char(' ') + QString::number(later.year()));
        QCOMPARE(form.localeName(), app.name());

        ShellScene scene;
        QVERIFY(scene.show(QStringLiteral("DatePickerView"),
                           {{QStringLiteral("form"), QVariant::fromValue(&form)}}));
        QQuickItem *title = scene.find(QStringLiteral("monthTitle"));
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), form.pickerMonthTitle());
        for (const char *name : {"dayNames", "calendar"}) {
            QQuickItem *control = scene.find(QString::fromLatin1(name));
            QVERIFY2(control, name);
            QCOMPARE(control->property("locale").value<QLocale>(), app);
        }
        QVERIFY(accessibleName(scene.find(QStringLiteral("calendar"))).endsWith(form.pickerDateName()));
    }
};

VELMORA_TEST_MAIN(TestDatesInTheAppLanguage)
#include "tst_DatesInTheAppLanguage.moc"
