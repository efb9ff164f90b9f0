#include "RecordingBrowser.h"
#include "TestMain.h"
#include "auth/BrowserOpener.h"
#include "base/SettingsStore.h"
#include "base/ZvUserDefault.h"
#include "kit/TlsTrust.h"
#include "media/FragmentHeights.h"
#include "media/WebLinkPolicy.h"
#include "media/WebPageBuilder.h"
#include "media/WebViewViewModel.h"
#include "ui/ColorCatalogue.h"

#include <QSignalSpy>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// Records what it was asked to open instead of starting a browser.
const QString imageStyleAttribute = QStringLiteral("style=\"display:inline;max-width:100%;height:auto\"");

QString body(const QString &page)
{
    const qsizetype start = page.indexOf(QLatin1String("<body>")) + 6;
    return page.mid(start, page.indexOf(QLatin1String("</body>")) - start);
}

void setCopyPrevented(std::optional<bool> prevented)
{
    ZvUserDefault<bool> stored(false, QStringLiteral("preventCopyPaste"));
    if (prevented)
        stored.setWrappedValue(*prevented);
    else
        SettingsStore::standard().remove(QStringLiteral("preventCopyPaste"));
}

} // namespace

// The pages of the fragment web views, their models, the link policy and the certificate check of
// the web views, without a web engine.
class TestWebPages : public QObject {
    Q_OBJECT

    QTemporaryDir settingsFolder;

private slots:
    void initTestCase()
    {
        QVERIFY(settingsFolder.isValid());
        SettingsStore::standard().setFolder(settingsFolder.path());
        // The line of an ignored link is an info line, off on a normal run: switched on here, as a
        // developer's logging rules would, so that the tests read it.
        QLoggingCategory::setFilterRules(QStringLiteral("velmora.web.links.info=true"));
    }

    void init() { setCopyPrevented(std::nullopt); }

    // --- The page builder

    void fragmentRewrites_data()
    {
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<QString>("rewritten");
        const QString style = imageStyleAttribute;
        QTest::newRow("image") << "<img src=\"a.png\">"
                               << "<img " + style + " src=\"a.png\">";
        QTest::newRow("image, capitals, closed") << "<IMG src=a.png/>"
                                                 << "<img " + style + " src=a.png/>";
        QTest::newRow("every image") << "<img><p>x</p><img>"
                                     << "<img " + style + "><p>x</p><img " + style + ">";
        QTest::newRow("not an image tag") << "<image><imgx>"
                                          << "<image><imgx>";
        QTest::newRow("pre removed, text kept") << "<pre>code  here</pre>"
                                                << "code  here";
        QTest::newRow("pre in any case, with attributes") << "a<PRE class=\"x\">b</Pre>c<pRe>d</PRE >"
                                                          << "abcd";
        QTest::newRow("not a pre tag") << "<preview>t</preview>"
                                       << "<preview>t</preview>";
        QTest::newRow("non-breaking spaces") << "a&nbsp;b&nbsp;&nbsp;c"
                                             << "a b  c";
        QTest::newRow("all at once") << "<pre><img>&nbsp;</pre>"
                                     << "<img " + style + "> ";
        QTest::newRow("nothing to do") << "<p>plain</p>"
                                       << "<p>plain</p>";
    }
    void fragmentRewrites()
    {
        QFETCH(QString, fragment);
        QFETCH(QString, rewritten);
        QCOMPARE(WebPageBuilder::rewriteFragment(fragment), rewritten);
        QCOMPARE(body(WebPageBuilder::page(fragment, {})), rewritten);
    }

    void snippetsKeepPreButRewriteTheRest()
    {
        QCOMPARE(WebPageBuilder::rewriteSnippet(QStringLiteral("<pre><img>&nbsp;</pre>")),
                 "<pre><img " + imageStyleAttribute + "> </pre>");
        WebPageBuilder::PageOptions snippet;
        snippet.style = WebPageBuilder::PageStyle::snippet;
        QCOMPARE(body(WebPageBuilder::page(QStringLiteral("<pre>x</pre>"), snippet)),
                 QStringLiteral("<pre>x</pre>"));
    }

    void everyPageHasTheViewportAndScrollingTables_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("standard") << int(WebPageBuilder::PageStyle::standard);
        QTest::newRow("announcement") << int(WebPageBuilder::PageStyle::announcement);
        QTest::newRow("snippet") << int(WebPageBuilder::PageStyle::snippet);
    }
    void everyPageHasTheViewportAndScrollingTables()
    {
        QFETCH(int, style);
        WebPageBuilder::PageOptions options;
        options.style = WebPageBuilder::PageStyle(style);
        const QString page = WebPageBuilder::page(QStringLiteral("<p>x</p>"), options);
        QVERIFY(page.startsWith(QLatin1String("<!DOCTYPE html>")));
        QVERIFY(page.contains(QLatin1String("<meta charset=\"utf-8\">")));
        QVERIFY(page.contains(QLatin1String("<meta name=\"viewport\" content=\"width=device-width, "
                                            "initial-scale=1.0, maximum-scale=1.0\">")));
        QVERIFY(page.contains(QLatin1String("table { display: block; overflow-x: auto; max-width: 100%; }")));
        // The page brings no script of its own.
        QVERIFY(!page.contains(QLatin1String("<script"), Qt::CaseInsensitive));
    }

    void eachStyleSetsItsType_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        const QString lato16 =
            QStringLiteral("font-family: 'Lato', sans-serif; font-size: 16px; color: #222222;");
        const QString lato18 =
            QStringLiteral("font-family: 'Lato', sans-serif; font-size: 18px; color: #222222;");
        const QString scheme = QStringLiteral(":root { color-scheme: dark light; }");
        const QString wrap =
            QStringLiteral("word-wrap: break-word; overflow-wrap: break-word; color: #222222;");
        const QString darkLinks = QStringLiteral("a { color: #4da3f0; }");
        QTest::newRow("standard") << int(WebPageBuilder::PageStyle::standard) << false << QStringList{lato16}
                                  << QStringList{lato18, scheme, darkLinks};
        QTest::newRow("standard, dark") << int(WebPageBuilder::PageStyle::standard) << true
                                        << QStringList{lato16, darkLinks} << QStringList{lato18, scheme};
        QTest::newRow("announcement") << int(WebPageBuilder::PageStyle::announcement) << true
                                      << QStringList{lato18, darkLinks} << QStringList{lato16, scheme};
        QTest::newRow("snippet, light") << int(WebPageBuilder::PageStyle::snippet) << false
                                        << QStringList{scheme, wrap} << QStringList{darkLinks, lato16};
        QTest::newRow("snippet, dark") << int(WebPageBuilder::PageStyle::snippet) << true
                                       << QStringList{scheme, wrap, darkLinks} << QStringList{lato16};
    }
    void eachStyleSetsItsType()
    {
        QFETCH(int, style);
        QFETCH(bool, dark);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        WebPageBuilder::PageOptions options;
        options.style = WebPageBuilder::PageStyle(style);
        options.dark = dark;
        options.textColor = QColor(0x22, 0x22, 0x22);
        const QString page = WebPageBuilder::page(QStringLiteral("<p>x</p>"), options);
        for (const QString &text : present)
            QVERIFY2(page.contains(text), qPrintable(text));
        for (const QString &text : absent)
            QVERIFY2(!page.contains(text), qPrintable(text));
    }

    // The engine's own link blue is unreadable on the dark surfaces a page lies on; the dark link
    // colour reads on each of them (at least 4.5 : 1, as body text must).
    void darkLinksReadOnDarkSurfaces_data()
    {
        QTest::addColumn<QString>("surface");
        for (const char *name : {"base0", "backgroundNew", "neutrals100"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void darkLinksReadOnDarkSurfaces()
    {
        QFETCH(QString, surface);
        const auto luminance = [](const QColor &color) {
            const auto channel = [](double c) {
                return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
                   0.0722 * channel(color.blueF());
        };
        const std::optional<QColor> background = ColorCatalogue::asset(surface, ColorScheme::dark);
        QVERIFY(background);
        const double link = luminance(WebPageBuilder::darkLinkColor());
        const double ground = luminance(*background);
        const double contrast = (std::max(link, ground) + 0.05) / (std::min(link, ground) + 0.05);
        QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));

        WebPageBuilder::PageOptions options;
        options.dark = true;
        const QString page =
            WebPageBuilder::page(QStringLiteral("<a href=\"https://example.org\">x</a>"), options);
        QVERIFY(
            page.contains(QStringLiteral("a { color: %1; }").arg(WebPageBuilder::darkLinkColor().name())));
    }

    void theStyleSheetComesFromTheResources()
    {
        const QString sheet = WebPageBuilder::styleSheet();
        QVERIFY(sheet.contains(QLatin1String("img {")));
        WebPageBuilder::PageOptions options;
        options.styleSheet = sheet;
        const QString page = WebPageBuilder::page(QStringLiteral("<p>x</p>"), options);
        QVERIFY(page.contains("<style>\n" + sheet + "\n</style>"));
        // Before the page's own rules, which win.
        QVERIFY(page.indexOf(sheet) < page.indexOf(QLatin1String("font-size: 16px")));
        WebViewViewModel model;
        QVERIFY(model.htmlContent().contains(sheet));
    }

    void aMissingStyleSheetIsNoted()
    {
        QTest::ignoreMessage(QtWarningMsg, "css error noted");
        QCOMPARE(WebPageBuilder::styleSheet(settingsFolder.filePath(QStringLiteral("missing.css"))),
                 QString());
        // The page is still whole, without the sheet.
        const QString page = WebPageBuilder::page(QStringLiteral("<p>x</p>"), {});
        QCOMPARE(page.count(QLatin1String("<style>")), 1);
    }

    // --- The page models

    void theScriptsAreTheAppsOwn()
    {
        const QString copyScript = QStringLiteral("var style = document.createElement('style');\n"
                                                  "style.innerHTML = `\n"
                                                  "    body, div, span, p {\n"
                                                  "        -webkit-user-select: none;\n"
                                                  "        -webkit-touch-callout: none;\n"
                                                  "    }\n"
                                                  "    a {\n"
                                                  "        -webkit-user-select: auto;\n"
                                                  "        -webkit-touch-callout: auto;\n"
                                                  "        pointer-events: auto;\n"
                                                  "    }\n"
                                                  "`;\n"
                                                  "document.head.appendChild(style);\n");
        QCOMPARE(copyScript.size(), 321);
        QCOMPARE(copyScript.count(QLatin1Char('\n')), 13);
        WebViewViewModel page;
        SnippetWebViewViewModel snippet;
        QCOMPARE(page.disableCopyScript().toUtf8(), copyScript.toUtf8());
        QCOMPARE(snippet.disableCopyScript().toUtf8(), copyScript.toUtf8());
        QCOMPARE(page.contentHeightScript(), QStringLiteral("document.body.offsetHeight"));
        QCOMPARE(snippet.contentHeightScript(), QStringLiteral("document.body.offsetHeight"));
    }

    void startingValues()
    {
        WebViewViewModel page;
        QCOMPARE(page.fragment(), QString());
        QCOMPARE(page.darkMode(), false);
        QCOMPARE(page.pageStyle(), WebViewViewModel::Style::Standard);
        QVERIFY(!page.textColor().isValid());
        // The page of an empty fragment: a model always holds a whole page.
        QCOMPARE(body(page.htmlContent()), QString());
        SnippetWebViewViewModel snippet;
        QCOMPARE(snippet.fragment(), QString());
        QCOMPARE(snippet.isdarkMode(), false);
        FragmentHeights heights;
        QVERIFY(heights.heights().isEmpty());
        QCOMPARE(heights.height(QStringLiteral("any")), 0.0);
    }

    void theCopyBlockFollowsTheStoredSwitch_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("on") << QVariant(true) << true;
        QTest::newRow("off") << QVariant(false) << false;
        QTest::newRow("absent") << QVariant() << false;
    }
    void theCopyBlockFollowsTheStoredSwitch()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, blocked);
        setCopyPrevented(stored.isValid() ? std::optional<bool>(stored.toBool()) : std::nullopt);
        WebViewViewModel page;
        SnippetWebViewViewModel snippet;
        const QStringList expected = blocked ? QStringList{page.disableCopyScript()} : QStringList{};
        QCOMPARE(page.configureWebView(), expected);
        QCOMPARE(snippet.configureWebView(), expected);
        // The block is a script of the app's world, never part of the page.
        QVERIFY(!page.htmlContent().contains(QLatin1String("user-select")));
    }

    void aPageModelPublishesOnlyRealChanges()
    {
        WebViewViewModel model;
        QSignalSpy changed(&model, &WebViewViewModel::htmlContentChanged);
        model.setFragment(QStringLiteral("<p>one</p>"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(body(model.htmlContent()), QStringLiteral("<p>one</p>"));
        model.setFragment(QStringLiteral("<p>one</p>"));
        model.setDarkMode(false);
        model.setPageStyle(WebViewViewModel::Style::Standard);
        QCOMPARE(changed.count(), 1);
        model.setPageStyle(WebViewViewModel::Style::Announcement);
        QCOMPARE(changed.count(), 2);
        QVERIFY(model.htmlContent().contains(QLatin1String("font-size: 18px")));
        model.setTextColor(QColor(Qt::white));
        QCOMPARE(changed.count(), 3);
        QVERIFY(model.htmlContent().contains(QLatin1String("color: #ffffff;")));
    }

    void aSnippetKeepsTheDarkModeItWasMadeWith()
    {
        SnippetWebViewViewModel model;
        model.setIsdarkMode(true);
        model.setFragment(QStringLiteral("<a href=\"https://example.org\">x</a>"));
        QVERIFY(model.htmlContent().contains(QLatin1String("a { color: #4da3f0; }")));
        model.setIsdarkMode(false);
        QVERIFY(!model.isdarkMode());
        QVERIFY(model.htmlContent().contains(QLatin1String("a { color: #4da3f0; }")));
        model.setFragment(QStringLiteral("<p>next</p>"));
        QVERIFY(model.htmlContent().contains(QLatin1String("a { color: #4da3f0; }")));
    }

    // --- The link policy

    void theLinkPolicy_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("outside");
        QTest::addColumn<bool>("loadable");
        QTest::newRow("http") << QUrl(QStringLiteral("http://example.org/a")) << true << true;
        QTest::newRow("https") << QUrl(QStringLiteral("HTTPS://example.org/a?b=c")) << true << true;
        QTest::newRow("mailto") << QUrl(QStringLiteral("mailto:learner@example.org")) << true << false;
        QTest::newRow("empty mailto") << QUrl(QStringLiteral("mailto:")) << false << false;
        QTest::newRow("javascript") << QUrl(QStringLiteral("javascript:alert(1)")) << false << false;
        QTest::newRow("file") << QUrl(QStringLiteral("file:///etc/passwd")) << false << false;
        QTest::newRow("data") << QUrl(QStringLiteral("data:text/html,<p>x</p>")) << false << false;
        QTest::newRow("custom scheme") << QUrl(QStringLiteral("velmora://open")) << false << false;
        QTest::newRow("https without a host") << QUrl(QStringLiteral("https:///path")) << false << false;
        QTest::newRow("relative") << QUrl(QStringLiteral("/path")) << false << false;
        QTest::newRow("empty") << QUrl() << false << false;
    }
    void theLinkPolicy()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, outside);
        QFETCH(bool, loadable);
        QCOMPARE(WebLinkPolicy::opensOutside(url), outside);
        QCOMPARE(WebLinkPolicy::isLoadable(url), loadable);
        RecordingBrowser browser;
        BrowserOpener::setShared(&browser);
        if (!outside)
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Ignored a web link")));
        QCOMPARE(WebLinkPolicy().openOutside(url), outside);
        BrowserOpener::setShared(nullptr);
        QCOMPARE(browser.opened, outside ? QList<QUrl>{url} : QList<QUrl>{});
    }

    void theIgnoredLinksLineHoldsNoAddress()
    {
        RecordingBrowser browser;
        BrowserOpener::setShared(&browser);
        QTest::ignoreMessage(QtInfoMsg, "Ignored a web link with the scheme \"velmora\"");
        QTest::failOnWarning(QRegularExpression(QStringLiteral("secret")));
        WebLinkPolicy().openOutside(QUrl(QStringLiteral("velmora://open?token=secret")));
        BrowserOpener::setShared(nullptr);
        QVERIFY(browser.opened.isEmpty());
    }

    void sameOrigin_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("same");
        QTest::newRow("same") << "https://a.example/x"
                              << "https://A.example/y" << true;
        QTest::newRow("default port") << "https://a.example:443/x"
                                      << "https://a.example/y" << true;
        QTest::newRow("other port") << "https://a.example:8443/x"
                                    << "https://a.example/y" << false;
        QTest::newRow("other scheme") << "http://a.example/x"
                                      << "https://a.example/y" << false;
        QTest::newRow("other host") << "https://b.example/x"
                                    << "https://a.example/y" << false;
    }
    void sameOrigin()
    {
        QFETCH(QString, url);
        QFETCH(QString, page);
        QFETCH(bool, same);
        QCOMPARE(WebLinkPolicy::sameOrigin(QUrl(url), QUrl(page)), same);
    }

    // --- The certificate check behind web trust

    void aChainVerifiesOnlyAgainstAddedTrustAndForItsHost()
    {
        const QString certificates = qEnvironmentVariable("VELMORA_TEST_CERT_DIR");
        QVERIFY(!certificates.isEmpty());
        const QList<QSslCertificate> chain =
            QSslCertificate::fromPath(certificates + QStringLiteral("/server.crt"), QSsl::Pem);
        QCOMPARE(chain.size(), 1);
        QString reason;
        // The fixture's authority is not the system's.
        QVERIFY(!TlsTrust::verifiesChain(chain, QStringLiteral("localhost"), &reason));
        QVERIFY(!reason.isEmpty());

        QVERIFY(TlsTrust::addCaCertificatesFromFile(certificates + QStringLiteral("/ca.crt")));
        QVERIFY2(TlsTrust::verifiesChain(chain, QStringLiteral("localhost"), &reason), qPrintable(reason));
        QVERIFY(!TlsTrust::verifiesChain(chain, QStringLiteral("example.org"), &reason));
        QVERIFY(!TlsTrust::verifiesChain({}, QStringLiteral("localhost"), &reason));
        QVERIFY(!TlsTrust::verifiesChain(chain, QString(), &reason));
        // The authority's own certificate is no server certificate for the host.
        const QList<QSslCertificate> authority =
            QSslCertificate::fromPath(certificates + QStringLiteral("/ca.crt"), QSsl::Pem);
        QVERIFY(!TlsTrust::verifiesChain(authority, QStringLiteral("localhost"), &reason));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestWebPages)
#include "tst_WebPages.moc"
