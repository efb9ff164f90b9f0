#include "TestMain.h"
#include "auth/OTPInputViewState.h"
#include "kit/Console.h"

#include <QtTest>

// The six-field code entry: what a field keeps, how the code and the fields follow each other, and
// where the focus goes.
class TestOTPInputView : public QObject {
    Q_OBJECT

    QStringList m_console;

private slots:
    void initTestCase()
    {
        Console::setSink([this](const QString &line) { m_console.append(line); });
    }

    void init() { m_console.clear(); }

    void editing_data()
    {
        QTest::addColumn<QString>("startCode");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("entries");
        // -2: not checked (the order in which the fields move it is the platform's).
        QTest::addColumn<int>("focus");

        QTest::newRow("a digit into the first field") << "" << 0 << "7"
                                                      << "7" << QStringList{"7", "", "", "", "", ""} << 1;
        QTest::newRow("a digit into the third field of an empty code")
            << "" << 2 << "7"
            << "7" << QStringList{"7", "", "", "", "", ""} << 1;
        QTest::newRow("a pasted code keeps its first digit")
            << "" << 0 << "123456"
            << "1" << QStringList{"1", "", "", "", "", ""} << 1;
        QTest::newRow("a letter") << "12" << 2 << "a"
                                  << "12" << QStringList{"1", "2", "", "", "", ""} << -2;
        QTest::newRow("the last digit") << "12345" << 5 << "6"
                                        << "123456" << QStringList{"1", "2", "3", "4", "5", "6"} << -1;
        QTest::newRow("clearing the fourth of six")
            << "123456" << 3 << ""
            << "12356" << QStringList{"1", "2", "3", "5", "6", ""} << -2;
    }

    void editing()
    {
        QFETCH(QString, startCode);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, code);
        QFETCH(QStringList, entries);
        QFETCH(int, focus);

        OTPInputViewState fields;
        fields.setOtp(startCode);
        fields.appear();
        QSignalSpy edited(&fields, &OTPInputViewState::otpEdited);
        fields.write(field, typed);
        QCOMPARE(fields.otp(), code);
        QCOMPARE(fields.otpEntries(), entries);
        if (focus != -2)
            QCOMPARE(fields.focusedField(), focus);
        if (code != startCode)
            QCOMPARE(edited.last().first().toString(), code);
    }

    void clearingAFieldMovesTheFocusBack()
    {
        OTPInputViewState fields;
        fields.setOtp(QStringLiteral("123456"));
        QList<int> moves;
        connect(&fields, &OTPInputViewState::focusedFieldChanged, this,
                [&] { moves.append(fields.focusedField()); });
        fields.write(3, QString());
        QCOMPARE(moves.value(0), 2);
    }

    void aCompleteCodeLetsTheFocusGoAndLogsNoCode()
    {
        OTPInputViewState fields;
        fields.setOtp(QStringLiteral("12345"));
        fields.write(5, QStringLiteral("6"));
        QCOMPARE(fields.focusedField(), -1);
        QCOMPARE(m_console.size(), 1);
        QVERIFY(m_console.first().startsWith(QStringLiteral("OTP Entered: ")));
        QVERIFY(!m_console.first().contains(QStringLiteral("123456")));
    }

    void aLongCodeFillsTheSixFields()
    {
        OTPInputViewState fields;
        fields.setOtp(QStringLiteral("12345678"));
        fields.appear();
        QCOMPARE(fields.otpEntries(), (QStringList{"1", "2", "3", "4", "5", "6"}));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestOTPInputView)
#include "tst_OTPInputView.moc"
