// The post composer's rules that need no server: the chip marker and the duplicate check, topics
// replaced by each load with created topics apart, the video-link check, the note box's look per mode
// and its link ranges, the picture preview's closing order and the video panel's ways out.

#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "controls/FlagBinding.h"
#include "kit/Console.h"
#include "snippet/AddSnippetTagVM.h"
#include "snippet/ImagePreviewOverlay.h"
#include "snippet/ShareExtensionResponse.h"
#include "snippet/TextViewWrapperRules.h"
#include "snippet/VideoLinks.h"
#include "snippet/VideoUploadSheet.h"
#include "ui/ChipMarker.h"
#include "ui/FontBook.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

QList<qint64> idsOf(const QList<Department> &topics)
{
    QList<qint64> ids;
    for (const Department &topic : topics)
        ids.append(topic.id);
    return ids;
}

QStringList namesOf(const QList<Department> &topics)
{
    QStringList names;
    for (const Department &topic : topics)
        names.append(topic.name);
    return names;
}

} // namespace

using Ranges = QList<QPair<int, int>>;
Q_DECLARE_METATYPE(Ranges)

class tst_ComposerRules : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
    }

    void removeUIDDropsTheMarkersFiveCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a name with its marker") << "Safety$#06&"
                                                << "Safety";
        QTest::newRow("five more after the marker") << "Safety$#06&abcde"
                                                    << "Safety$#06&";
        QTest::newRow("no marker") << "Safety"
                                   << "Safety";
        QTest::newRow("the marker alone") << "$#06&"
                                          << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("Devanagari name") << "सुरक्षा$#06&"
                                         << "सुरक्षा";
        // Characters, not UTF-16 units: an emoji after the marker is one character.
        QTest::newRow("emoji after the marker")
            << QString::fromUtf8("Safety$#06&ab\U0001F600cd") << "Safety$#06&";
    }

    void removeUIDDropsTheMarkersFiveCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        AddSnippetTagVM composer;
        QCOMPARE(composer.removeUID(text), expected);
        QCOMPARE(removeUID(text), expected);
    }

    void checkDuplicatesIsExact_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("known");
        QTest::newRow("the same name") << "Safety" << true;
        QTest::newRow("letter case differs") << "safety" << false;
        QTest::newRow("a space more") << "Safety " << false;
        QTest::newRow("accents") << "Sécurité au travail" << true;
        QTest::newRow("Devanagari") << "सुरक्षा" << true;
        QTest::newRow("two names differing in case: each its own") << "onboarding" << true;
        QTest::newRow("unknown") << "Forklifts" << false;
        QTest::newRow("empty") << "" << false;
    }

    void checkDuplicatesIsExact()
    {
        QFETCH(QString, text);
        QFETCH(bool, known);
        AddSnippetTagVM composer;
        composer.setAllTagArrays({"Safety", "Sécurité au travail", "सुरक्षा", "Onboarding", "onboarding"});
        QCOMPARE(composer.checkDuplicates(text), known);
    }

    // Each load replaces the topics, ids by position; created topics keep ids below 0 that no loaded
    // topic has, across loads, and one the server now knows becomes a loaded one.
    void topicLoadsReplaceAndCreatedTopicsNeverCollide()
    {
        AddSnippetTagVM composer;
        QSignalSpy changed(&composer, &AddSnippetTagVM::allTagsChanged);
        composer.setAllTagArrays({"Safety", "Customs"});
        composer.setAllTagArrays({"Safety", "Customs"});
        QCOMPARE(idsOf(composer.allTags()), (QList<qint64>{0, 1}));
        QCOMPARE(changed.size(), 2);

        QCOMPARE(composer.addCreatedTopic(QStringLiteral("Forklifts")), qint64(-1));
        QCOMPARE(composer.addCreatedTopic(QStringLiteral("Night shift")), qint64(-2));
        // A known name adds nothing.
        QCOMPARE(composer.addCreatedTopic(QStringLiteral("Customs")), qint64(1));
        QCOMPARE(composer.addCreatedTopic(QStringLiteral("Forklifts")), qint64(-1));
        QCOMPARE(idsOf(composer.allTags()), (QList<qint64>{0, 1, -1, -2}));
        QVERIFY(composer.checkDuplicates(QStringLiteral("Forklifts")));

        composer.setAllTagArrays({"Customs", "Forklifts", "Safety"});
        QCOMPARE(namesOf(composer.allTags()), (QStringList{"Customs", "Forklifts", "Safety", "Night shift"}));
        QCOMPARE(idsOf(composer.allTags()), (QList<qint64>{0, 1, 2, -2}));
        // Every id names one topic.
        QList<qint64> ids = idsOf(composer.allTags());
        std::sort(ids.begin(), ids.end());
        QCOMPARE(std::adjacent_find(ids.begin(), ids.end()), ids.end());
        for (const Department &topic : composer.allTags()) {
            QCOMPARE(topic.isSelected, std::optional<bool>(false));
            QCOMPARE(topic.rating, std::optional<qint64>(0));
        }
        QVERIFY(composer.tags().isEmpty());
    }

    void theStartingValues()
    {
        AddSnippetTagVM composer;
        QCOMPARE(composer.viewStateCase(), ViewStateCase::loading);
        QCOMPARE(composer.videoViewStateCase(), ViewStateCase::loading);
        QVERIFY(!composer.isLoading());
        QVERIFY(!composer.dismissPage1());
        QVERIFY(!composer.isReloadHome());
        QVERIFY(composer.videoTitle().isEmpty());
        QVERIFY(composer.allTags().isEmpty() && composer.groupAndTeams().isEmpty());

        VideoUploadSheet panel;
        QVERIFY(panel.uploadUrl().isEmpty());
        QCOMPARE(panel.placeholderString(), localized(QStringLiteral("addVideoUrl")));
        QVERIFY(panel.isValidURL());
        QVERIFY(panel.uploadVideoUrl());
        QCOMPARE(panel.keyboardHeight(), 16.0);
    }

    void isValidURLSearchesTheTwoPatterns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<bool>("shareIntake");
        QTest::newRow("youtube watch") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ" << true << true;
        QTest::newRow("youtu.be") << "https://youtu.be/9bZkp7q19f0" << true << true;
        QTest::newRow("youtu, be and a slash, nothing after") << "youtube/" << true << true;
        QTest::newRow("a line break between the parts") << "youtu\nbe/watch" << false << false;
        QTest::newRow("vimeo") << "https://vimeo.com/76979871" << true << true;
        QTest::newRow("vimeo with a query") << "https://vimeo.com/76979871?share=copy" << true << false;
        QTest::newRow("vimeo over http") << "http://vimeo.com/76979871" << false << false;
        QTest::newRow("vimeo with a subdomain") << "https://player.vimeo.com/76979871" << false << false;
        QTest::newRow("letters after the slash") << "https://vimeo.com/abc" << false << false;
        QTest::newRow("upper case") << "HTTPS://VIMEO.COM/76979871" << true << true;
        QTest::newRow("leading text") << "watch this https://vimeo.com/76979871" << true << false;
        QTest::newRow("leading spaces, youtube") << "  https://youtu.be/9bZkp7q19f0" << true << true;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("another host") << "https://dai.ly/x8abc" << false << false;
    }

    void isValidURLSearchesTheTwoPatterns()
    {
        QFETCH(QString, text);
        QFETCH(bool, panel);
        QFETCH(bool, shareIntake);
        QCOMPARE(VideoUploadSheet::isValidURL(text), panel);
        QCOMPARE(isValidURL(text, VimeoMatch::wholeText), shareIntake);
    }

    void theNoteBoxLooksByItsMode_data()
    {
        QTest::addColumn<bool>("isFromSnippet");
        QTest::addColumn<QString>("placeholderKey");
        QTest::addColumn<int>("placeholderSize");
        QTest::newRow("composer") << true << "textViewSnippetPlaceholder" << 16;
        QTest::newRow("note") << false << "textViewNotePlaceholder" << 10;
    }

    void theNoteBoxLooksByItsMode()
    {
        QFETCH(bool, isFromSnippet);
        QFETCH(QString, placeholderKey);
        QFETCH(int, placeholderSize);
        TextViewWrapperStyle style;
        QSignalSpy changed(&style, &TextViewWrapperStyle::modeChanged);
        style.setIsFromSnippet(isFromSnippet);
        QCOMPARE(changed.size(), isFromSnippet ? 1 : 0);
        QCOMPARE(QString::fromLatin1(TextViewWrapperStyle::placeholderKey(
                     style.isFromSnippet() ? TextViewWrapperStyle::Mode::snippet
                                           : TextViewWrapperStyle::Mode::note)),
                 placeholderKey);
        QCOMPARE(style.placeholder(), localized(placeholderKey));
        QVERIFY(!style.placeholder().isEmpty());
        QCOMPARE(style.placeholderFont().pixelSize(), placeholderSize);
        QCOMPARE(style.font().pixelSize(), 16);
        QCOMPARE(style.font(), FontBook::font(QString(), 16));
        if (!isFromSnippet)
            QCOMPARE(style.placeholderFont(), FontBook::font(QStringLiteral("Lato-Medium"), 10));
        QCOMPARE(style.placeholderColor(), QStringLiteral("neutrals500"));
        QCOMPARE(style.textColor(), QStringLiteral("neutralsBase1"));
        QCOMPARE(style.backgroundColor(), QStringLiteral("neutralsBase0"));
    }

    void theBoxTakesTheFocusOnce()
    {
        TextViewWrapperStyle style;
        QVERIFY(!style.takeFirstResponder());
        style.setIsFirstResponder(true);
        QVERIFY(style.takeFirstResponder());
        QVERIFY(!style.takeFirstResponder());
    }

    void linkRangesMarkTheFirstCopyOfEachAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Ranges>("ranges");
        QTest::newRow("a scheme") << "see https://vimeo.com/1 now" << Ranges{{4, 19}};
        QTest::newRow("a bare domain stays plain") << "see vimeo.com/1 now" << Ranges{};
        QTest::newRow("repeated: the first copy only, once per piece")
            << "https://a.example x https://a.example" << Ranges{{0, 17}, {0, 17}};
        QTest::newRow("mailto") << "write mailto:ana@fjordline.example" << Ranges{{6, 28}};
        QTest::newRow("http and a line break") << "one\nhttp://b.example/x\ttwo" << Ranges{{4, 18}};
        QTest::newRow("another scheme") << "ftp://files.example/a" << Ranges{};
        QTest::newRow("a script address stays plain")
            << "javascript:alert(1) https://a.example" << Ranges{{20, 17}};
        QTest::newRow("a scheme without a host") << "https:" << Ranges{};
        QTest::newRow("the first copy stands inside another word")
            << "xhttps://a.example https://a.example" << Ranges{{1, 17}};
        QTest::newRow("after a Devanagari word") << "देखें https://c.example" << Ranges{{6, 17}};
        QTest::newRow("empty") << "" << Ranges{};
    }

    void linkRangesMarkTheFirstCopyOfEachAddress()
    {
        QFETCH(QString, text);
        QFETCH(Ranges, ranges);
        Ranges found;
        for (const LinkRange &range : linkRanges(text))
            found.append({range.start, range.length});
        QCOMPARE(found, ranges);
    }

    // The flag goes first, then the picture.
    void closingThePreviewClearsTheFlagThenThePicture()
    {
        ImagePreviewOverlay overlay;
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::red);
        overlay.open(picture);
        QVERIFY(overlay.isImagePreview() && overlay.hasImage());
        QStringList order;
        connect(&overlay, &ImagePreviewOverlay::isImagePreviewChanged, this, [&] { order.append("flag"); });
        connect(&overlay, &ImagePreviewOverlay::previewImageChanged, this, [&] { order.append("picture"); });
        overlay.close();
        QCOMPARE(order, (QStringList{"flag", "picture"}));
        QVERIFY(!overlay.isImagePreview() && !overlay.hasImage());
    }

    void theVideoPanelsWaysOut_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("attaches");
        QTest::newRow("add a valid link") << "add"
                                          << "https://vimeo.com/76979871" << true << true;
        QTest::newRow("add the untouched box") << "add"
                                               << "" << false << false;
        QTest::newRow("add another host") << "add"
                                          << "https://dai.ly/x8abc" << false << false;
        QTest::newRow("discard") << "discard"
                                 << "https://vimeo.com/76979871" << true << false;
        QTest::newRow("backdrop") << "backdrop"
                                  << "https://vimeo.com/76979871" << true << false;
        QTest::newRow("a drag down") << "drag down"
                                     << "x" << true << false;
        QTest::newRow("a drag up, released") << "drag up"
                                             << "x" << true << false;
    }

    void theVideoPanelsWaysOut()
    {
        QFETCH(QString, way);
        QFETCH(QString, typed);
        QFETCH(bool, closes);
        QFETCH(bool, attaches);
        QObject host;
        host.setProperty("videoUploadSheet", true);
        FlagBinding flag(&host, QStringLiteral("videoUploadSheet"));
        ShareExtensionResponse share;
        share.setSharedUrl(QUrl(QStringLiteral("https://youtu.be/9bZkp7q19f0")));
        VideoUploadSheet panel;
        panel.setVideoUploadSheet(&flag);
        panel.setVideoUrl(QStringLiteral("https://youtu.be/earlier"));
        panel.setShareExtension(&share);
        // The handed-over link stands in the box.
        QCOMPARE(panel.uploadUrl(), QStringLiteral("https://youtu.be/9bZkp7q19f0"));
        panel.setUploadUrl(typed);

        if (way == QLatin1String("add")) {
            QCOMPARE(panel.add(), attaches);
        } else if (way == QLatin1String("discard")) {
            panel.discard();
        } else if (way == QLatin1String("backdrop")) {
            panel.backdropTapped();
        } else if (way == QLatin1String("drag down")) {
            panel.dragChanged(12);
        } else {
            panel.dragChanged(-30);
            QVERIFY(flag.value());
            panel.dragEnded(-30);
        }
        QCOMPARE(!flag.value(), closes);
        QCOMPARE(panel.videoUrl(), attaches ? typed : QStringLiteral("https://youtu.be/earlier"));
        // Every way out but an Add that attached clears the handed-over link.
        QCOMPARE(share.sharedUrl().has_value(), attaches || !closes);
        if (way == QLatin1String("add"))
            QCOMPARE(panel.isValidURL(), attaches);
    }

    // The prefill follows every value the hand-over takes, the one standing when the panel shows too.
    void theBoxFollowsTheHandedOverLink()
    {
        ShareExtensionResponse share;
        share.setSharedUrl(QUrl(QStringLiteral("https://vimeo.com/22439234")));
        VideoUploadSheet panel;
        panel.setShareExtension(&share);
        QCOMPARE(panel.uploadUrl(), QStringLiteral("https://vimeo.com/22439234"));
        share.setSharedUrl(QUrl(QStringLiteral("https://vimeo.com/76979871")));
        QCOMPARE(panel.uploadUrl(), QStringLiteral("https://vimeo.com/76979871"));
        share.setSharedUrl(std::nullopt);
        QVERIFY(panel.uploadUrl().isEmpty());
        // The empty box is refused: the placeholder is never taken for a link.
        QVERIFY(!panel.add());
        QVERIFY(!panel.isValidURL());
    }
};

VELMORA_TEST_MAIN(tst_ComposerRules)
#include "tst_ComposerRules.moc"
