#include "TestMain.h"
#include "ui/ZvValidation.h"

#include <QtTest>

namespace {
// A typical address pattern, without anchors of its own.
const QString emailPattern = QStringLiteral("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,64}");
} // namespace

class tst_ZvValidation : public QObject {
    Q_OBJECT

private slots:
    void matchesTheWholeTrimmedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("valid");

        QTest::newRow("address") << "ana@example.com" << emailPattern << true;
        QTest::newRow("surrounding spaces are trimmed") << "  ana@example.com\n" << emailPattern << true;
        QTest::newRow("address inside other words") << "foo ana@example.com bar" << emailPattern << false;
        QTest::newRow("text before the address") << "xana@example.com;" << emailPattern << false;
        QTest::newRow("one-letter ending") << "ana@example.c" << emailPattern << false;
        QTest::newRow("no dotted ending") << "ana@example" << emailPattern << false;
        QTest::newRow("empty") << "" << emailPattern << false;
        QTest::newRow("only spaces") << "   " << emailPattern << false;
        QTest::newRow("alternation is anchored as a whole") << "xb"
                                                            << "a|b" << false;
        QTest::newRow("pattern with its own anchors") << "abc"
                                                      << "^abc$" << true;
        QTest::newRow("empty pattern matches empty text") << " "
                                                          << "" << true;
    }

    void matchesTheWholeTrimmedText()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(bool, valid);
        const Result<bool, AnyError> result = validateUsingZvPattern(text, pattern);
        QVERIFY(result.isSuccess());
        QCOMPARE(result.value(), valid);
    }

    void invalidPatternFails_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("open group") << "(";
        QTest::newRow("unbalanced that anchoring would balance") << "a)(b";
        QTest::newRow("bad class") << "[z-a]";
    }

    void invalidPatternFails()
    {
        QFETCH(QString, pattern);
        const Result<bool, AnyError> result = validateUsingZvPattern("a)(b", pattern);
        QVERIFY(result.isFailure());
        const SystemError *error = result.error().as<SystemError>();
        QVERIFY(error);
        QCOMPARE(error->domain(), QStringLiteral("NSCocoaErrorDomain"));
        QCOMPARE(error->code(), 2048);
        QVERIFY(error->message().contains(pattern));
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_ZvValidation)
#include "tst_ZvValidation.moc"
