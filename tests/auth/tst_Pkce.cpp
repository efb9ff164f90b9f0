#include "TestMain.h"
#include "common/Pkce.h"

#include <QtTest>

#include <QRegularExpression>
#include <QSet>

// The pieces of the authorisation-code flow's PKCE and state.
class TestPkce : public QObject {
    Q_OBJECT

private slots:
    void challengeMatchesThePublishedExample()
    {
        // RFC 7636, appendix B.
        QCOMPARE(Pkce::challenge(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
                 QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
    }

    void verifiersAreFreshAndWellFormed()
    {
        static const QRegularExpression unreserved(QStringLiteral("^[A-Za-z0-9._~-]{43,128}$"));
        QSet<QString> seen;
        for (int i = 0; i < 50; ++i) {
            const QString verifier = Pkce::makeVerifier();
            QVERIFY2(unreserved.match(verifier).hasMatch(), qPrintable(verifier));
            QVERIFY(Pkce::isValidVerifier(verifier));
            // The challenge is base64url of a SHA-256: 43 characters, no padding.
            QCOMPARE(Pkce::challenge(verifier).size(), 43);
            seen.insert(verifier);
        }
        QCOMPARE(seen.size(), 50);
    }

    void statesAreFreshAndNeedNoEncoding()
    {
        static const QRegularExpression urlSafe(QStringLiteral("^[A-Za-z0-9_-]{43}$"));
        const QString first = Pkce::makeState();
        const QString second = Pkce::makeState();
        QVERIFY(urlSafe.match(first).hasMatch());
        QVERIFY(first != second);
    }

    void verifierValidity_data()
    {
        QTest::addColumn<QString>("verifier");
        QTest::addColumn<bool>("valid");
        QTest::newRow("43 unreserved") << QString(43, QLatin1Char('a')) << true;
        QTest::newRow("128 with every mark")
            << (QStringLiteral("-._~") + QString(124, QLatin1Char('Z'))) << true;
        QTest::newRow("42 is too short") << QString(42, QLatin1Char('a')) << false;
        QTest::newRow("129 is too long") << QString(129, QLatin1Char('a')) << false;
        QTest::newRow("plus sign") << (QString(42, QLatin1Char('a')) + QLatin1Char('+')) << false;
        QTest::newRow("slash") << (QString(42, QLatin1Char('a')) + QLatin1Char('/')) << false;
        QTest::newRow("padding") << (QString(42, QLatin1Char('a')) + QLatin1Char('=')) << false;
        QTest::newRow("non-ASCII letter") << (QString(42, QLatin1Char('a')) + QChar(0xe9)) << false;
    }

    void verifierValidity()
    {
        QFETCH(QString, verifier);
        QFETCH(bool, valid);
        QCOMPARE(Pkce::isValidVerifier(verifier), valid);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestPkce)
#include "tst_Pkce.moc"
