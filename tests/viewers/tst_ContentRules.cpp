// The content page's rules without screens: whether an item shows its materials or the drip lock,
// which page each material gets, the text heights by their key, the slides viewer's address, the
// audio file names and what the cards do on appearing and on a tap.
#include "RecordingBrowser.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "auth/BrowserOpener.h"
#include "base/Analytics.h"
#include "course/CourseDetail.h"
#include "course/LearnDetailViewModel.h"
#include "viewers/ContentsRules.h"
#include "viewers/MaterialCardModel.h"
#include "viewers/MaterialsModel.h"
#include "viewers/SlidesPageModel.h"

#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

namespace {

Secondary item(qint64 id, std::optional<bool> isOpen, bool isCompleted, const QString &name = QString())
{
    Secondary made;
    made.structureSecondaryId = id;
    made.type = SecondaryType::content;
    SecondaryContent content;
    content.name = name.isEmpty() ? QStringLiteral("Item %1").arg(id) : name;
    content.isOpen = isOpen;
    content.isCompleted = isCompleted;
    made.content = content;
    return made;
}

Primary unit(qint64 id, std::optional<QList<Secondary>> items)
{
    return Primary::make(id, id, items ? items->size() : 0, true, QStringLiteral("Unit %1").arg(id), false,
                         false, items);
}

Material material(std::optional<MaterialType> type, std::optional<qint64> id = std::nullopt)
{
    Material made;
    made.type = type;
    made.contentMaterialId = id;
    return made;
}

Material withSource(Material made, std::optional<VideoSource> source)
{
    made.details = MaterialDetails{};
    made.details->source = source;
    return made;
}

} // namespace

class TestContentRules : public QObject {
    Q_OBJECT

private slots:
    // Open when the structure's copy of the item is open or completed; the instructor-led flag
    // shows the materials anyway.
    void openOrLocked_data()
    {
        QTest::addColumn<CourseDetail>("detail");
        QTest::addColumn<std::optional<Secondary>>("current");
        QTest::addColumn<bool>("isFromILT");
        QTest::addColumn<bool>("shows");

        const auto course = [](QList<Primary> units) {
            CourseDetail detail;
            detail.structurePrimaryList = std::move(units);
            return detail;
        };
        // The player's own copy says open: only the structure's copy counts.
        const Secondary current = item(11, true, true);
        QTest::newRow("open, not completed") << course({unit(1, QList<Secondary>{item(11, true, false)})})
                                             << std::optional(current) << false << true;
        QTest::newRow("open absent, completed")
            << course({unit(1, QList<Secondary>{item(11, std::nullopt, true)})}) << std::optional(current)
            << false << true;
        QTest::newRow("both false: locked") << course({unit(1, QList<Secondary>{item(11, false, false)})})
                                            << std::optional(current) << false << false;
        QTest::newRow("open absent, not completed: locked")
            << course({unit(1, QList<Secondary>{item(11, std::nullopt, false)})}) << std::optional(current)
            << false << false;
        QTest::newRow("locked, from an instructor-led course")
            << course({unit(1, QList<Secondary>{item(11, false, false)})}) << std::optional(current) << true
            << true;
        QTest::newRow("empty structure: locked")
            << CourseDetail{} << std::optional(current) << false << false;
        QTest::newRow("empty structure, instructor-led")
            << CourseDetail{} << std::optional(current) << true << true;
        QTest::newRow("item not in the structure")
            << course({unit(1, QList<Secondary>{item(12, true, true)})}) << std::optional(current) << false
            << false;
        QTest::newRow("no current item") << course({unit(1, QList<Secondary>{item(11, true, true)})})
                                         << std::optional<Secondary>() << false << false;
        QTest::newRow("item without content")
            << course({unit(1, QList<Secondary>{Secondary{11, 1, SecondaryType::content, std::nullopt}})})
            << std::optional(current) << false << false;
        QTest::newRow("items not sent: the player's copy decides (open)")
            << course({unit(1, std::nullopt), unit(2, QList<Secondary>{item(12, true, false)})})
            << std::optional(current) << false << true;
        QTest::newRow("items not sent: the player's copy decides (closed)")
            << course({unit(1, std::nullopt)}) << std::optional(item(11, false, false)) << false << false;
        QTest::newRow("every unit's items sent, item absent: locked")
            << course({unit(1, QList<Secondary>{}), unit(2, QList<Secondary>{item(12, true, false)})})
            << std::optional(current) << false << false;
        QTest::newRow("units without items are skipped")
            << course({unit(1, std::nullopt), unit(2, QList<Secondary>{}),
                       unit(3, QList<Secondary>{item(11, true, false)})})
            << std::optional(current) << false << true;
        QTest::newRow("the first unit holding the id decides")
            << course({unit(1, QList<Secondary>{item(11, false, false)}),
                       unit(2, QList<Secondary>{item(11, true, false)})})
            << std::optional(current) << false << false;
        QTest::newRow("the first item of the unit with the id decides")
            << course({unit(1, QList<Secondary>{item(11, true, false), item(11, false, false)})})
            << std::optional(current) << false << true;
    }
    void openOrLocked()
    {
        QFETCH(CourseDetail, detail);
        QFETCH(std::optional<Secondary>, current);
        QFETCH(bool, isFromILT);
        QFETCH(bool, shows);
        QCOMPARE(ContentsRules::showsMaterials(detail, current, isFromILT), shows);
    }

    // The heading is the current item's name, whatever the structure says.
    void headingComesFromTheCurrentItem()
    {
        QCOMPARE(ContentsRules::heading(item(3, false, false, QStringLiteral("First calls"))),
                 QStringLiteral("First calls"));
        QCOMPARE(ContentsRules::heading(std::nullopt), QString());
        QCOMPARE(ContentsRules::heading(Secondary{3, 1, SecondaryType::content, std::nullopt}), QString());
    }

    // Which page each material gets, and which sit in the card frame.
    void materialTable_data()
    {
        QTest::addColumn<Material>("material");
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("framed");

        QTest::newRow("document") << material(MaterialType::document) << "MaterialDocumentView" << true;
        QTest::newRow("image") << material(MaterialType::image) << "MaterialImageView" << true;
        QTest::newRow("text") << material(MaterialType::text) << "MultipleWebview" << false;
        QTest::newRow("video with details")
            << withSource(material(MaterialType::video), VideoSource::vimeo) << "VideoType" << false;
        QTest::newRow("video without details") << material(MaterialType::video) << "" << false;
        QTest::newRow("audio, uploaded") << withSource(material(MaterialType::audio), VideoSource::upload)
                                         << "AudioPlayerMainView" << false;
        QTest::newRow("audio, linked")
            << withSource(material(MaterialType::audio), VideoSource::url) << "AudioType" << true;
        QTest::newRow("audio, vimeo")
            << withSource(material(MaterialType::audio), VideoSource::vimeo) << "AudioType" << true;
        QTest::newRow("audio, details without source")
            << withSource(material(MaterialType::audio), std::nullopt) << "AudioType" << true;
        QTest::newRow("audio without details") << material(MaterialType::audio) << "AudioType" << true;
        Material topLevelUpload = material(MaterialType::audio);
        topLevelUpload.videoSource = VideoSource::upload;
        QTest::newRow("audio: the top-level source is not read") << topLevelUpload << "AudioType" << true;
        QTest::newRow("link") << material(MaterialType::url) << "UrlType" << true;
        QTest::newRow("scorm") << material(MaterialType::scorm) << "ScormContentView" << false;
        QTest::newRow("slides") << material(MaterialType::ppt) << "PPTContentView" << false;
        QTest::newRow("no type") << material(std::nullopt) << "" << false;
    }
    void materialTable()
    {
        QFETCH(Material, material);
        QFETCH(QString, view);
        QFETCH(bool, framed);
        const MaterialEntry entry = MaterialsModel::materialView(material);
        QCOMPARE(MaterialsModel::viewName(entry.page), view);
        QCOMPARE(entry.framed, framed);
    }

    // A text's HTML comes from its address first, its description only without one.
    void textContent_data()
    {
        QTest::addColumn<std::optional<QString>>("url");
        QTest::addColumn<std::optional<QString>>("description");
        QTest::addColumn<QString>("html");
        QTest::newRow("address and description") << std::optional<QString>(QStringLiteral("<p>from url</p>"))
                                                 << std::optional<QString>(QStringLiteral("<p>described</p>"))
                                                 << QStringLiteral("<p>from url</p>");
        QTest::newRow("description only")
            << std::optional<QString>() << std::optional<QString>(QStringLiteral("<p>described</p>"))
            << QStringLiteral("<p>described</p>");
        QTest::newRow("empty address still wins")
            << std::optional<QString>(QString()) << std::optional<QString>(QStringLiteral("<p>described</p>"))
            << QString();
        QTest::newRow("neither") << std::optional<QString>() << std::optional<QString>() << QString();
    }
    void textContent()
    {
        QFETCH(std::optional<QString>, url);
        QFETCH(std::optional<QString>, description);
        QFETCH(QString, html);
        Material text = material(MaterialType::text);
        text.url = url;
        text.description = description;
        QCOMPARE(MaterialsModel::materialView(text).htmlContent, html);
    }

    // Rows come in the order received (not by `order`); materials that take no room have no row.
    void rowsKeepTheReceivedOrder()
    {
        QList<Material> materials;
        const QList<std::optional<MaterialType>> types{MaterialType::scorm, MaterialType::text,
                                                       std::nullopt,        MaterialType::image,
                                                       MaterialType::video, MaterialType::url};
        for (int i = 0; i < types.size(); ++i) {
            Material made = material(types.at(i), 100 + i);
            made.order = types.size() - i;
            materials.append(made);
        }
        MaterialsModel model;
        QSignalSpy counted(&model, &MaterialsModel::countChanged);
        model.setMaterials(materials);
        QCOMPARE(counted.count(), 1);
        QCOMPARE(model.rowCount(), 4);
        QStringList views;
        QList<qint64> ids;
        for (int row = 0; row < model.rowCount(); ++row) {
            views.append(model.data(model.index(row), MaterialsModel::ViewRole).toString());
            ids.append(model.materials().at(row).contentMaterialId.value_or(-1));
        }
        QCOMPARE(views, (QStringList{QStringLiteral("ScormContentView"), QStringLiteral("MultipleWebview"),
                                     QStringLiteral("MaterialImageView"), QStringLiteral("UrlType")}));
        QCOMPARE(ids, (QList<qint64>{100, 101, 103, 105}));
    }

    // Heights are kept by contentMaterialId; a missing or shared id is kept by position.
    void heightKeys_data()
    {
        QTest::addColumn<QList<std::optional<qint64>>>("ids");
        QTest::addColumn<QStringList>("keys");
        using Ids = QList<std::optional<qint64>>;
        QTest::newRow("own ids") << Ids{5, 7, 9} << QStringList{"5", "7", "9"};
        QTest::newRow("missing ids") << Ids{std::nullopt, 7, std::nullopt}
                                     << QStringList{"position-0", "7", "position-2"};
        QTest::newRow("shared ids") << Ids{4, 4, 6} << QStringList{"position-0", "position-1", "6"};
        QTest::newRow("an id of 0 is an id") << Ids{0, 3} << QStringList{"0", "3"};
    }
    void heightKeys()
    {
        QFETCH(QList<std::optional<qint64>>, ids);
        QFETCH(QStringList, keys);
        QList<Material> materials;
        for (const std::optional<qint64> &id : ids)
            materials.append(material(MaterialType::text, id));
        QCOMPARE(MaterialsModel::heightKeys(materials), keys);
    }

    // Each text is 0 high until its own height arrives, and then exactly that; texts that share an id
    // keep their own heights.
    void textHeightsArriveByKey()
    {
        MaterialsModel model;
        model.setMaterials({material(MaterialType::text, 21), material(MaterialType::image, 22),
                            material(MaterialType::text, 30), material(MaterialType::text, 30)});
        QCOMPARE(model.pendingTextHeights(), 3);
        for (int row = 0; row < model.rowCount(); ++row)
            QCOMPARE(model.data(model.index(row), MaterialsModel::TextHeightRole).toDouble(), 0.0);

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy arrived(&model, &MaterialsModel::textHeightsArrived);
        model.heightDict()->setHeight(model.heightKey(3), 120.5);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).value<QModelIndex>().row(), 3);
        QCOMPARE(model.textHeight(3), 120.5);
        QCOMPARE(model.textHeight(2), 0.0);
        QCOMPARE(model.textHeight(0), 0.0);
        QCOMPARE(model.pendingTextHeights(), 2);

        model.heightDict()->setHeight(QStringLiteral("21"), 64);
        model.heightDict()->setHeight(model.heightKey(2), 80);
        QCOMPARE(model.textHeight(0), 64.0);
        QCOMPARE(model.textHeight(2), 80.0);
        QCOMPARE(model.textHeight(3), 120.5);
        QCOMPARE(model.pendingTextHeights(), 0);
        QCOMPARE(arrived.count(), 1);

        // A new measurement resizes the entry.
        model.heightDict()->setHeight(QStringLiteral("21"), 90);
        QCOMPARE(model.data(model.index(0), MaterialsModel::TextHeightRole).toDouble(), 90.0);
        QCOMPARE(arrived.count(), 1);
    }

    // The file's address is one value of the viewer's query: "?", "&", "=" and "#" inside it are
    // encoded and come back whole.
    void slidesAddress_data()
    {
        QTest::addColumn<std::optional<QString>>("fileUrl");
        QTest::addColumn<QStringList>("encodedParts");
        QTest::newRow("query and fragment")
            << std::optional<QString>(QStringLiteral("https://files.test/deck.pptx?version=2&lang=en#s3"))
            << QStringList{"%3F", "%26", "%3D", "%23"};
        QTest::newRow("plain") << std::optional<QString>(QStringLiteral("https://files.test/a b.pptx"))
                               << QStringList{"%20"};
        QTest::newRow("a percent sign")
            << std::optional<QString>(QStringLiteral("https://files.test/50%.pptx")) << QStringList{"%25"};
        QTest::newRow("no address") << std::optional<QString>() << QStringList{};
    }
    void slidesAddress()
    {
        QFETCH(std::optional<QString>, fileUrl);
        QFETCH(QStringList, encodedParts);
        const QUrl address =
            SlidesPageModel::viewerAddress(QStringLiteral("https://viewer.test:8443"), fileUrl);
        const QString text = address.toString(QUrl::FullyEncoded);
        QVERIFY2(text.startsWith(QStringLiteral("https://viewer.test:8443/op/embed.aspx?src=")),
                 qPrintable(text));
        for (const QString &part : encodedParts)
            QVERIFY2(text.contains(part), qPrintable(text));
        // Exactly one query item, which reads back as the file's address.
        const QUrlQuery query(QUrl(text, QUrl::StrictMode));
        QCOMPARE(query.queryItems().size(), 1);
        QCOMPARE(query.queryItemValue(QStringLiteral("src"), QUrl::FullyDecoded),
                 fileUrl.value_or(QString()));
        if (!fileUrl)
            QVERIFY(text.endsWith(QStringLiteral("src=")));
    }

    // The viewer's origin is a stored default with the public viewer as its default; the page asks for
    // no viewer page before it has its material.
    void officeViewerOriginIsASetting()
    {
        QCOMPARE(SlidesPageModel::officeViewerOrigin(), SlidesPageModel::defaultOfficeViewerOrigin());
        SlidesPageModel::setOfficeViewerOrigin(QStringLiteral("https://localhost:9"));
        SlidesPageModel page;
        // No material yet: no viewer page to ask for.
        QCOMPARE(page.viewerAddress(), QString());
        Material slides = material(MaterialType::ppt);
        slides.url = QStringLiteral("https://files.test/d.pptx");
        page.setMaterial(QVariant::fromValue(slides));
        QVERIFY(page.viewerAddress().startsWith(QStringLiteral("https://localhost:9/op/embed.aspx?src=")));
        SlidesPageModel::setOfficeViewerOrigin(SlidesPageModel::defaultOfficeViewerOrigin());
    }

    // The shield flips the toast; the toast's dismissal clears it.
    void shieldTogglesTheToast()
    {
        SlidesPageModel page;
        page.shieldTapped();
        QVERIFY(page.showToast());
        page.shieldTapped();
        QVERIFY(!page.showToast());
        page.shieldTapped();
        page.toastDismissed();
        QVERIFY(!page.showToast());
    }

    // The audio title: the "filename" query item's name, else the address's last part, without
    // extension; the "untitledAudio" text's name without an address.
    void audioFileNames_data()
    {
        QTest::addColumn<std::optional<QString>>("url");
        QTest::addColumn<QString>("name");
        QTest::newRow("last path component")
            << std::optional<QString>(QStringLiteral("https://media.test/audio/lecture-01.mp3"))
            << "lecture-01";
        QTest::newRow("filename query item")
            << std::optional<QString>(
                   QStringLiteral("https://media.test/stream?id=4&filename=week-two-intro.mp3"))
            << "week-two-intro";
        QTest::newRow("no extension")
            << std::optional<QString>(QStringLiteral("https://media.test/a/tone")) << "tone";
        // Empty: the "untitledAudio" text of the language in use.
        QTest::newRow("no address") << std::optional<QString>() << QString();
    }
    void audioFileNames()
    {
        QFETCH(std::optional<QString>, url);
        QFETCH(QString, name);
        if (name.isEmpty())
            name = qtTrId("untitledAudio");
        QVERIFY(!name.isEmpty());
        QCOMPARE(MaterialCardModel::audioFileName(url), name);
        Material audio = material(MaterialType::audio);
        audio.url = url;
        MaterialCardModel card;
        card.setMaterial(QVariant::fromValue(audio));
        QCOMPARE(card.audioFileName(), name);
    }

    // The audio card's and page's title: the name the server gave the material; without one (or with
    // blanks only), the file name of its address.
    void audioTitles_data()
    {
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<std::optional<QString>>("url");
        QTest::addColumn<QString>("title");
        const std::optional<QString> lecture(QStringLiteral("https://media.test/audio/lecture-01.mp3"));
        QTest::newRow("named") << std::optional<QString>(QStringLiteral("Lecture one")) << lecture
                               << "Lecture one";
        QTest::newRow("no name") << std::optional<QString>() << lecture << "lecture-01";
        QTest::newRow("blank name") << std::optional<QString>(QStringLiteral("  ")) << lecture
                                    << "lecture-01";
        QTest::newRow("named, no address") << std::optional<QString>(QStringLiteral("Lecture one"))
                                           << std::optional<QString>() << "Lecture one";
    }
    void audioTitles()
    {
        QFETCH(std::optional<QString>, name);
        QFETCH(std::optional<QString>, url);
        QFETCH(QString, title);
        Material audio = material(MaterialType::audio);
        audio.name = name;
        audio.url = url;
        QCOMPARE(MaterialCardModel::audioTitle(audio), title);
        MaterialCardModel card;
        card.setMaterial(QVariant::fromValue(audio));
        QCOMPARE(card.audioTitle(), title);
    }

    // Each card logs its own event each time it appears; links and slides log none.
    void appearanceEvents_data()
    {
        QTest::addColumn<MaterialCardModel::Kind>("kind");
        QTest::addColumn<QString>("event");
        QTest::newRow("audio") << MaterialCardModel::Kind::audio << "CAUDVIEW";
        QTest::newRow("image") << MaterialCardModel::Kind::image << "CPICVIEW";
        QTest::newRow("scorm") << MaterialCardModel::Kind::scorm << "CSCORMVIEW";
        QTest::newRow("link") << MaterialCardModel::Kind::link << "";
        QTest::newRow("slides") << MaterialCardModel::Kind::ppt << "";
    }
    void appearanceEvents()
    {
        QFETCH(MaterialCardModel::Kind, kind);
        QFETCH(QString, event);
        Analytics analytics;
        SharedOverride<Analytics> sharedAnalytics(analytics);
        MaterialCardModel card;
        card.setKind(kind);
        card.appeared();
        card.appeared();
        QStringList names;
        for (const Analytics::Event &logged : analytics.events()) {
            names.append(logged.name);
            QVERIFY(logged.parameters.isEmpty());
        }
        const QStringList expected = event.isEmpty() ? QStringList() : QStringList{event, event};
        QCOMPARE(names, expected);
    }

    // A tap records the address and flips the flag (two taps leave it as it was), and opens the
    // address outside only for http, https and mailto.
    void linkTap_data()
    {
        QTest::addColumn<std::optional<QString>>("url");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << std::optional<QString>(QStringLiteral("https://guide.test/a?b=1")) << true;
        QTest::newRow("mailto") << std::optional<QString>(QStringLiteral("mailto:care@guide.test")) << true;
        QTest::newRow("javascript") << std::optional<QString>(QStringLiteral("javascript:alert(1)")) << false;
        QTest::newRow("file") << std::optional<QString>(QStringLiteral("file:///etc/passwd")) << false;
        QTest::newRow("no address") << std::optional<QString>() << false;
    }
    void linkTap()
    {
        QFETCH(std::optional<QString>, url);
        QFETCH(bool, opens);
        RecordingBrowser browser;
        SharedOverride<BrowserOpener> sharedBrowser(browser);
        LearnDetailViewModel viewModel;
        Material link = material(MaterialType::url);
        link.url = url;
        MaterialCardModel card;
        card.setKind(MaterialCardModel::Kind::link);
        card.setMaterial(QVariant::fromValue(link));

        card.tapLink(&viewModel);
        QCOMPARE(viewModel.detailUrl(), url.value_or(QString()));
        QVERIFY(viewModel.showDetail());
        card.tapLink(&viewModel);
        QVERIFY(!viewModel.showDetail());
        QCOMPARE(viewModel.detailUrl(), url.value_or(QString()));
        QCOMPARE(browser.opened.size(), opens ? 2 : 0);
        if (opens)
            QCOMPARE(browser.opened.first(), QUrl(*url));
    }

    // The slides card shows details.fileName only; the SCORM card its name and description.
    void cardTexts()
    {
        Material slides = material(MaterialType::ppt);
        slides.name = QStringLiteral("never shown");
        MaterialCardModel card;
        card.setMaterial(QVariant::fromValue(slides));
        QVERIFY(!card.hasFileName());
        slides.details = MaterialDetails{};
        card.setMaterial(QVariant::fromValue(slides));
        QVERIFY(!card.hasFileName());
        slides.details->fileName = QStringLiteral("deck.pptx");
        card.setMaterial(QVariant::fromValue(slides));
        QVERIFY(card.hasFileName());
        QCOMPARE(card.fileName(), QStringLiteral("deck.pptx"));

        Material scorm = material(MaterialType::scorm);
        scorm.description = QStringLiteral("Only the description");
        card.setMaterial(QVariant::fromValue(scorm));
        QVERIFY(!card.hasName());
        QVERIFY(card.hasDescription());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestContentRules)
#include "tst_ContentRules.moc"
