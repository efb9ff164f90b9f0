#include "TestMain.h"
#include "app/PermissionsViewModel.h"
#include "base/SettingsStore.h"
#include "base/StoredProtection.h"
#include "media/WebViewViewModel.h"
#include "ui/RichTextLabels.h"
#include "viewers/DocumentViewerModel.h"

#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(std::optional<ContentProtection>)

// The stored "preventCopyPaste" switch has one reader; every screen that guards against copying reads
// it there and so sees the same answer, whatever was stored.
class TestCopyProtection : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        SettingsStore::standard().setFolder(m_folder.path());
    }

    void everyScreenReadsTheOneSwitch_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("prevented");
        QTest::newRow("nothing stored") << QVariant() << false;
        QTest::newRow("on") << QVariant(true) << true;
        QTest::newRow("off") << QVariant(false) << false;
        QTest::newRow("a text is no flag") << QVariant(QStringLiteral("true")) << false;
        QTest::newRow("a number is no flag") << QVariant(1) << false;
    }
    void everyScreenReadsTheOneSwitch()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, prevented);
        QCOMPARE(StoredProtection::preventCopyPasteKey(), QStringLiteral("preventCopyPaste"));
        if (stored.isValid())
            SettingsStore::standard().setValue(QStringLiteral("preventCopyPaste"), stored);
        else
            SettingsStore::standard().remove(QStringLiteral("preventCopyPaste"));

        QCOMPARE(StoredProtection::preventCopyPaste(), prevented);
        // The permission fetch's own view, the web fragments, the rich-text labels, the documents.
        QCOMPARE(ProtectionSettings::preventCopyPaste(), prevented);
        QCOMPARE(FragmentScripts::copyPrevented(), prevented);
        QCOMPARE(RichTextStyler().copyPrevented(), prevented);
        QCOMPARE(DocumentViewerModel().copyProtected(), prevented);
    }

    // The fetch writes through the same place: a record's setting, false when it has none.
    void theFetchedRecordIsWhatTheScreensRead_data()
    {
        QTest::addColumn<std::optional<ContentProtection>>("protection");
        QTest::addColumn<bool>("prevented");
        QTest::newRow("no record") << std::optional<ContentProtection>() << false;
        QTest::newRow("no setting") << std::optional<ContentProtection>(ContentProtection{}) << false;
        QTest::newRow("on") << std::optional<ContentProtection>(ContentProtection{std::nullopt, true})
                            << true;
        QTest::newRow("off") << std::optional<ContentProtection>(ContentProtection{true, false}) << false;
    }
    void theFetchedRecordIsWhatTheScreensRead()
    {
        QFETCH(std::optional<ContentProtection>, protection);
        QFETCH(bool, prevented);
        SettingsStore::standard().setValue(QStringLiteral("preventCopyPaste"), !prevented);
        ProtectionSettings::store(protection);
        QCOMPARE(StoredProtection::preventCopyPaste(), prevented);
        QCOMPARE(FragmentScripts::copyPrevented(), prevented);
        QCOMPARE(RichTextStyler().copyPrevented(), prevented);
    }
};

VELMORA_TEST_MAIN(TestCopyProtection)
#include "tst_CopyProtection.moc"
