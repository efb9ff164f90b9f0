#include "TestMain.h"
#include "base/SettingsStore.h"
#include "localisation/LocalizationViewModel.h"
#include "shell/ScreenTopBarRules.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

// The language bars' appear step and the progress bar's fill: the rules the screens bind to.
class tst_ScreenTopBarRules : public QObject {
    Q_OBJECT

private slots:
    // What the capsule shows after the bar comes on screen, from what "currentLanguage" holds and
    // what the language model showed before.
    void theStoredLanguageBecomesTheCapsuleCode_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("shown");

        QTest::newRow("hi shows HI") << QVariant(QStringLiteral("hi")) << QString() << QStringLiteral("HI");
        QTest::newRow("es replaces what the list set")
            << QVariant(QStringLiteral("es")) << QStringLiteral("EN") << QStringLiteral("ES");
        QTest::newRow("already upper case")
            << QVariant(QStringLiteral("EN")) << QString() << QStringLiteral("EN");
        QTest::newRow("nothing stored leaves a fresh model empty") << QVariant() << QString() << QString();
        QTest::newRow("nothing stored keeps the list's choice")
            << QVariant() << QStringLiteral("HI") << QStringLiteral("HI");
        // A number is not a language code: the store keeps types, and the bar reads text only.
        QTest::newRow("a number is ignored")
            << QVariant(qint64(7)) << QStringLiteral("ES") << QStringLiteral("ES");
        QTest::newRow("stored empty text empties the code")
            << QVariant(QString()) << QStringLiteral("ES") << QString();
    }
    void theStoredLanguageBecomesTheCapsuleCode()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, before);
        QFETCH(QString, shown);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        SettingsStore store(dir.filePath(QStringLiteral("settings.json")));
        if (stored.isValid())
            QVERIFY(store.setValue(QStringLiteral("currentLanguage"), stored));
        LocalizationViewModel model;
        model.setSelectedText(before);

        ScreenTopBarRules::applyStoredLanguage(&model, &store);
        QCOMPARE(model.selectedText(), shown);
        // The bar only reads the language.
        QCOMPARE(store.value(QStringLiteral("currentLanguage")), stored);
    }

    // The process-wide store is the one the screens read when they pass none.
    void theScreensReadTheProfilesStore()
    {
        SettingsStore::standard().setValue(QStringLiteral("currentLanguage"), QStringLiteral("es"));
        LocalizationViewModel model;
        QSignalSpy changed(&model, &LocalizationViewModel::selectedTextChanged);
        ScreenTopBarRules::applyStoredLanguage(&model);
        QCOMPARE(model.selectedText(), QStringLiteral("ES"));
        QCOMPARE(changed.count(), 1);
        SettingsStore::standard().remove(QStringLiteral("currentLanguage"));
        ScreenTopBarRules::applyStoredLanguage(nullptr);
    }

    void theFillFollowsTheValueUpToTheTrack_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("fill");

        QTest::newRow("0: track only") << 0.0 << 300.0 << 0.0;
        QTest::newRow("0.5: the leading half") << 0.5 << 300.0 << 150.0;
        QTest::newRow("1: full") << 1.0 << 300.0 << 300.0;
        QTest::newRow("2: full and no more") << 2.0 << 300.0 << 300.0;
        QTest::newRow("no width: nothing") << 0.5 << 0.0 << 0.0;
        QTest::newRow("no width, value above 1: nothing") << 2.0 << 0.0 << 0.0;
        QTest::newRow("negative: nothing") << -0.5 << 300.0 << 0.0;
        QTest::newRow("not a number: nothing") << std::numeric_limits<double>::quiet_NaN() << 300.0 << 0.0;
        QTest::newRow("infinite: full") << std::numeric_limits<double>::infinity() << 300.0 << 300.0;
    }
    void theFillFollowsTheValueUpToTheTrack()
    {
        QFETCH(double, value);
        QFETCH(double, width);
        QFETCH(double, fill);
        QCOMPARE(ScreenTopBarRules::progressFillWidth(value, width), fill);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_ScreenTopBarRules)
#include "tst_ScreenTopBarRules.moc"
