// The composer sheet's rules that need no server: the text limit by characters as seen, the post
// button's checks, the HTML a text becomes (escaped, links as anchors only for web and mail), the
// pictures by id (drag, removal, two identical pictures), the topic and audience suggestions with
// their messages and footnotes, the share hand-over's prefill and its clearers, and what follows an
// accepted or a refused post on the app's clock.

#include "SharedOverride.h"
#include "TestMain.h"

#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "snippet/AddSnippetTagVM.h"
#include "snippet/ComposerForm.h"
#include "snippet/ComposerLinks.h"
#include "snippet/ShareExtensionResponse.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString formRepeated(const QString &cluster, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += cluster;
    return text;
}

QImage formPicture(Qt::GlobalColor colour, int width = 40, int height = 30)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QList<GroupTeam> formGroups()
{
    return {{11, QStringLiteral("Harbour crew"), QStringLiteral("North / Harbour crew"),
             QStringLiteral("group"), true},
            {12, QStringLiteral("Bridge team"), QString(), QStringLiteral("team"), true},
            {13, QStringLiteral("Harbour pilots"), QString(), QStringLiteral("team"), true},
            {14, QStringLiteral("Harbour archive"), QString(), QStringLiteral("department"), true},
            {15, QStringLiteral("Deck group"), QString(), QStringLiteral("group"), true},
            {16, QStringLiteral("Engine room"), QString(), QStringLiteral("group"), true},
            {17, QStringLiteral("Galley"), QString(), QStringLiteral("group"), true}};
}

QStringList formTitles(const QVariantList &rows)
{
    QStringList titles;
    for (const QVariant &row : rows)
        titles.append(row.toMap().value(QStringLiteral("kind")).toString() + QLatin1Char(':') +
                      row.toMap().value(QStringLiteral("title")).toString());
    return titles;
}

QList<qint64> formOrder(const ComposerImages &images)
{
    QList<qint64> ids;
    for (const ComposerImages::Entry &entry : images.entries())
        ids.append(entry.id);
    return ids;
}

} // namespace

class tst_ComposerForm : public QObject {
    Q_OBJECT

    ManualClock m_clock;

    // A form over a composer view model that offers these topics and groups.
    struct Fixture {
        AddSnippetTagVM vm;
        ShareExtensionResponse share;
        ComposerForm form;

        explicit Fixture(const QStringList &topics = {QStringLiteral("Safety"),
                                                      QStringLiteral("Harbour safety"),
                                                      QStringLiteral("Cargo")},
                         const QList<GroupTeam> &groups = {})
        {
            vm.setAllTagArrays(topics);
            vm.setAllGroupAndTeamsArrays(groups);
            form.setAddSnippetVm(&vm);
            form.setShareExtension(&share);
        }
        void chooseTopics(int count)
        {
            for (int i = 0; i < count; ++i) {
                form.typeTopic(QStringLiteral("topic %1").arg(i));
                form.addNewTopic();
            }
        }
        void chooseGroups(int count)
        {
            const QList<GroupTeam> offered = vm.groupAndTeams();
            for (int i = 0; i < count; ++i)
                form.audience()->setInputText(offered.at(i).name + ChipFieldModel::pickMarker());
        }
    };

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        Clock::setShared(&m_clock);
    }
    void cleanupTestCase() { Clock::setShared(nullptr); }

    void theTextLimitCountsCharactersAsSeen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("textFlag");
        QTest::newRow("700 letters") << formRepeated(QStringLiteral("a"), 700) << false;
        QTest::newRow("701 letters") << formRepeated(QStringLiteral("a"), 701) << true;
        // A thumb with a skin tone is two code points, four UTF-16 units, one character.
        const QString thumb = QString::fromUtf8("\U0001F44D\U0001F3FD");
        QTest::newRow("700 emoji") << formRepeated(thumb, 700) << false;
        QTest::newRow("701 emoji") << formRepeated(thumb, 701) << true;
        // "क्षि": four code points, one cluster.
        const QString cluster = QString::fromUtf8("क्षि");
        QTest::newRow("700 Devanagari clusters") << formRepeated(cluster, 700) << false;
        QTest::newRow("701 Devanagari clusters") << formRepeated(cluster, 701) << true;
        QTest::newRow("empty") << QString() << false;
    }

    void theTextLimitCountsCharactersAsSeen()
    {
        QFETCH(QString, text);
        QFETCH(bool, textFlag);
        Fixture fixture;
        fixture.form.setTextInput(text);
        QCOMPARE(fixture.form.textFlag(), textFlag);
        QCOMPARE(fixture.form.characterCount() > 700, textFlag);
        // Never cut: the text stays as typed.
        QCOMPARE(fixture.form.textInput(), text);
        if (textFlag) {
            fixture.chooseTopics(1);
            fixture.form.post();
            QVERIFY(!fixture.form.showAlert());
            QVERIFY(!fixture.form.textValidation());
        }
    }

    // An empty text is missing, also after typing and deleting; the placeholder is never the text.
    void anEmptyTextIsMissing()
    {
        Fixture fixture;
        fixture.chooseTopics(1);
        QCOMPARE(fixture.form.textInput(), QString());
        fixture.form.post();
        QVERIFY(fixture.form.textValidation());
        QVERIFY(!fixture.form.showAlert());
        fixture.form.setTextInput(QStringLiteral("x"));
        QVERIFY(!fixture.form.textValidation());
        // A text of white space only passes.
        fixture.form.setTextInput(QStringLiteral("   "));
        fixture.form.post();
        QVERIFY(fixture.form.showAlert());
    }

    void thePostButtonsChecks_data()
    {
        QTest::addColumn<int>("topics");
        QTest::addColumn<bool>("hasGroups");
        QTest::addColumn<int>("audience");
        QTest::addColumn<int>("images");
        QTest::addColumn<bool>("alert");
        QTest::addColumn<bool>("tagValidation");
        QTest::addColumn<bool>("tagFlag");
        QTest::addColumn<bool>("groupTagValidation");
        QTest::addColumn<bool>("imagesExceeded");
        QTest::newRow("no topic") << 0 << false << 0 << 0 << false << true << false << false << false;
        QTest::newRow("one topic") << 1 << false << 0 << 0 << true << false << false << false << false;
        QTest::newRow("five topics") << 5 << false << 0 << 0 << true << false << false << false << false;
        QTest::newRow("six topics") << 6 << false << 0 << 0 << false << false << true << false << false;
        QTest::newRow("groups, none chosen")
            << 1 << true << 0 << 0 << false << false << false << true << false;
        QTest::newRow("groups, one chosen")
            << 1 << true << 1 << 0 << true << false << false << false << false;
        // More than five groups is flagged but never blocks a post.
        QTest::newRow("groups, six chosen")
            << 1 << true << 6 << 0 << true << false << false << false << false;
        QTest::newRow("eight images") << 1 << false << 0 << 8 << true << false << false << false << false;
        QTest::newRow("nine images") << 1 << false << 0 << 9 << false << false << false << false << true;
    }

    void thePostButtonsChecks()
    {
        QFETCH(int, topics);
        QFETCH(bool, hasGroups);
        QFETCH(int, audience);
        QFETCH(int, images);
        QFETCH(bool, alert);
        QFETCH(bool, tagValidation);
        QFETCH(bool, tagFlag);
        QFETCH(bool, groupTagValidation);
        QFETCH(bool, imagesExceeded);
        Fixture fixture({QStringLiteral("Safety")}, hasGroups ? formGroups() : QList<GroupTeam>());
        fixture.form.setTextInput(QStringLiteral("Check the seals"));
        fixture.chooseTopics(topics);
        fixture.chooseGroups(audience);
        for (int i = 0; i < images; ++i)
            fixture.form.images()->append(formPicture(Qt::red));
        QCOMPARE(fixture.form.groupsExist(), hasGroups);
        QCOMPARE(fixture.form.groupTagFlag(), audience > 5);
        fixture.form.post();
        QCOMPARE(fixture.form.showAlert(), alert);
        QCOMPARE(fixture.form.tagValidation(), tagValidation);
        QCOMPARE(fixture.form.tagFlag(), tagFlag);
        QCOMPARE(fixture.form.groupTagValidation(), groupTagValidation);
        QCOMPARE(fixture.form.isImageCountExceded(), imagesExceeded);
        // The HTML is made whatever the checks say.
        QCOMPARE(fixture.form.inputText(), QStringLiteral("<p>Check the seals</p>"));
    }

    // The topic limit: quiet up to five, flagged at six until a chip goes; a topic chosen after a
    // refused post clears the required state and removing it does not bring it back.
    void theTopicLimitAndRequiredState()
    {
        Fixture fixture;
        fixture.form.post();
        QVERIFY(fixture.form.tagValidation());
        QCOMPARE(fixture.form.topicMessage(), QStringLiteral("requiredField"));
        fixture.form.typeTopic(QStringLiteral("sa"));
        QCOMPARE(fixture.form.topicMessage(), QString());
        fixture.form.chooseTopic(0);
        QVERIFY(!fixture.form.tagValidation());
        fixture.form.topics()->removeChip(fixture.form.topics()->chipKeyAt(0));
        QVERIFY(!fixture.form.tagValidation());
        fixture.chooseTopics(6);
        QVERIFY(fixture.form.tagFlag());
        QCOMPARE(fixture.form.topicMessage(), QStringLiteral("tagLimit"));
        QCOMPARE(fixture.form.tagCount(), 6);
        fixture.form.topics()->removeChip(fixture.form.topics()->chipKeyAt(0));
        QVERIFY(!fixture.form.tagFlag());
        QCOMPARE(fixture.form.topicMessage(), QString());
    }

    void textBecomesEscapedHtml_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::newRow("a link and a line break")
            << "See https://vimeo.com/1\nthen go"
            << "<p>See <a href=\"https://vimeo.com/1\">https://vimeo.com/1</a><br/>then go</p>";
        QTest::newRow("a repeated link") << "a.example/x and a.example/x"
                                         << "<p><a href=\"http://a.example/x\">a.example/x</a> and <a "
                                            "href=\"http://a.example/x\">a.example/x</a></p>";
        QTest::newRow("two links") << "https://one.example, https://two.example."
                                   << "<p><a href=\"https://one.example\">https://one.example</a>, "
                                      "<a href=\"https://two.example\">https://two.example</a>.</p>";
        QTest::newRow("a mailto link")
            << "mailto:ana@fjordline.example"
            << "<p><a href=\"mailto:ana@fjordline.example\">mailto:ana@fjordline.example</a></p>";
        QTest::newRow("a mail address")
            << "ask ana@fjordline.example"
            << "<p>ask <a href=\"mailto:ana@fjordline.example\">ana@fjordline.example</a></p>";
        QTest::newRow("two spaces") << "a  b"
                                    << "<p>a&nbsp;&nbsp;b</p>";
        QTest::newRow("three spaces") << "a   b"
                                      << "<p>a&nbsp;&nbsp; b</p>";
        QTest::newRow("markup, ampersand and quotes")
            << "<script>alert(\"x\")</script> & 'y'"
            << "<p>&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; &#39;y&#39;</p>";
        QTest::newRow("private-use characters are removed")
            << QString::fromUtf8("a\uE000b\uF8FFc") << "<p>abc</p>";
        // A private-use character cannot stand in for a link the text did not have.
        QTest::newRow("private-use next to a link")
            << QString::fromUtf8("\uE000 https://x.example \uE001")
            << "<p> <a href=\"https://x.example\">https://x.example</a> </p>";
        QTest::newRow("a javascript text") << "javascript:alert(1)"
                                           << "<p>javascript:alert(1)</p>";
        QTest::newRow("another scheme stays text") << "javascript://%0Aalert(1)"
                                                   << "<p>javascript://%0Aalert(1)</p>";
        QTest::newRow("a quote inside a link's address")
            << "https://x.example/?q='a'b"
            << "<p><a href=\"https://x.example/?q=&#39;a&#39;b\">https://x.example/?q=&#39;a&#39;b</a></p>";
        QTest::newRow("closing punctuation after a link")
            << "(see https://x.example/a)."
            << "<p>(see <a href=\"https://x.example/a\">https://x.example/a</a>).</p>";
        QTest::newRow("empty") << ""
                               << "<p></p>";
    }

    void textBecomesEscapedHtml()
    {
        QFETCH(QString, text);
        QFETCH(QString, html);
        QCOMPARE(ComposerLinks::extractLinks(text), html);
    }

    void removeDuplicateElementsKeepsTheFirst()
    {
        QCOMPARE(ComposerLinks::removeDuplicateElements({"b", "a", "b", "B", "a"}),
                 QStringList({"b", "a", "B"}));
    }

    void dragMovesByTheFromToRule_data()
    {
        QTest::addColumn<int>("dragged");
        QTest::addColumn<int>("entered");
        QTest::addColumn<QString>("order");
        QTest::newRow("A onto C") << 0 << 2 << "BCAD";
        QTest::newRow("D onto B") << 3 << 1 << "ADBC";
        QTest::newRow("B onto B") << 1 << 1 << "ABCD";
    }

    void dragMovesByTheFromToRule()
    {
        QFETCH(int, dragged);
        QFETCH(int, entered);
        QFETCH(QString, order);
        Fixture fixture;
        const QStringList names{"A", "B", "C", "D"};
        QList<qint64> ids;
        for (const QString &name : names)
            ids.append(fixture.form.images()->append(formPicture(Qt::blue), name));
        fixture.form.dragStarted(ids.at(dragged));
        fixture.form.dropEntered(ids.at(entered));
        fixture.form.dropped();
        QString shown;
        for (const ComposerImages::Entry &entry : fixture.form.images()->entries())
            shown += entry.name;
        QCOMPARE(shown, order);
        // Without a drag going on, entering changes nothing.
        fixture.form.dropEntered(ids.at(0));
        QCOMPARE(fixture.form.images()->count(), 4);
    }

    // Two identical pictures are two: each moves and goes on its own.
    void theSamePictureTwiceStaysTwo()
    {
        Fixture fixture;
        const QImage same = formPicture(Qt::green);
        const qint64 first = fixture.form.images()->append(same);
        const qint64 other = fixture.form.images()->append(formPicture(Qt::red));
        const qint64 second = fixture.form.images()->append(same);
        QVERIFY(first != second);
        fixture.form.dragStarted(second);
        fixture.form.dropEntered(first);
        QCOMPARE(formOrder(*fixture.form.images()), QList<qint64>({second, first, other}));
        QCOMPARE(fixture.form.moveImageBy(second, 1), 1);
        QCOMPARE(formOrder(*fixture.form.images()), QList<qint64>({first, second, other}));
        QCOMPARE(fixture.form.moveImageBy(first, -1), -1);
        fixture.form.removeImage(first);
        QCOMPARE(formOrder(*fixture.form.images()), QList<qint64>({second, other}));
        QCOMPARE(fixture.form.imageOf(second), same);
    }

    // The content: the invitation, the video card, the strip (also when a link is set), the add tile
    // below eight and the message above; closing the message lowers the flag only.
    void theAttachmentAreasContent()
    {
        Fixture fixture;
        QCOMPARE(fixture.form.attachment(), QStringLiteral("invitation"));
        fixture.form.setVideoUrl(QStringLiteral("https://vimeo.com/1"));
        QCOMPARE(fixture.form.attachment(), QStringLiteral("video"));
        for (int i = 0; i < 7; ++i)
            fixture.form.images()->append(formPicture(Qt::red));
        QCOMPARE(fixture.form.attachment(), QStringLiteral("images"));
        QVERIFY(fixture.form.addTileShown());
        fixture.form.images()->append(formPicture(Qt::red));
        QVERIFY(!fixture.form.addTileShown());
        QVERIFY(!fixture.form.overLimitShown());
        QVERIFY(!fixture.form.isImageCountExceded());
        const qint64 ninth = fixture.form.images()->append(formPicture(Qt::red));
        QVERIFY(fixture.form.overLimitShown());
        QVERIFY(fixture.form.isImageCountExceded());
        fixture.form.setIsImageCountExceded(false);
        QVERIFY(fixture.form.overLimitShown());
        fixture.form.removeImage(ninth);
        QVERIFY(!fixture.form.overLimitShown());
        fixture.form.deleteVideo();
        QCOMPARE(fixture.form.videoUrl(), QString());
    }

    void topicSuggestions_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("newTopic");
        QTest::addColumn<bool>("noResults");
        QTest::newRow("two letters, any case")
            << "SA" << QStringList{"topic:Safety", "topic:Harbour safety"} << true << false;
        QTest::newRow("an exact name")
            << "Safety" << QStringList{"topic:Safety", "topic:Harbour safety"} << false << false;
        QTest::newRow("another case of a name")
            << "safety" << QStringList{"topic:Safety", "topic:Harbour safety"} << true << false;
        QTest::newRow("nothing matches") << "zz" << QStringList{} << true << true;
        QTest::newRow("nothing typed") << "" << QStringList{} << false << false;
        QTest::newRow("accented capitals")
            << QString::fromUtf8("GÜV") << QStringList{QString::fromUtf8("topic:iş güvenliği")} << true
            << false;
    }

    void topicSuggestions()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, rows);
        QFETCH(bool, newTopic);
        QFETCH(bool, noResults);
        Fixture fixture({QStringLiteral("Safety"), QStringLiteral("Harbour safety"), QStringLiteral("Cargo"),
                         QString::fromUtf8("iş güvenliği")});
        fixture.form.typeTopic(typed);
        QCOMPARE(formTitles(fixture.form.topicRows()), rows);
        QCOMPARE(fixture.form.newTopicShown(), newTopic);
        QCOMPARE(fixture.form.topicNoResults(), noResults);
    }

    // The new-topic row adds the typed name through the view model (an id below 0), makes its chip
    // and closes the panel; a chosen topic chosen again adds no second chip.
    void theNewTopicRowAndChoosingTwice()
    {
        Fixture fixture;
        fixture.form.typeTopic(QStringLiteral("Mooring lines "));
        fixture.form.addNewTopic();
        QCOMPARE(fixture.form.tagCount(), 1);
        const Department created = fixture.form.topics()->tempTags().constFirst();
        QCOMPARE(created.name, QStringLiteral("Mooring lines "));
        QVERIFY(created.id < 0);
        QCOMPARE(fixture.form.inputTag(), QString());
        QVERIFY(fixture.vm.checkDuplicates(QStringLiteral("Mooring lines ")));
        fixture.form.typeTopic(QStringLiteral("moor"));
        QCOMPARE(formTitles(fixture.form.topicRows()), QStringList{"topic:Mooring lines "});
        fixture.form.chooseTopic(0);
        QCOMPARE(fixture.form.tagCount(), 1);
        QCOMPARE(fixture.form.inputTag(), QString());
        // Enter takes the highlighted row: Down past the new-topic row to the first topic.
        fixture.form.typeTopic(QStringLiteral("car"));
        QCOMPARE(fixture.form.topicHighlight(), 0);
        QVERIFY(fixture.form.moveTopicHighlight(1));
        QVERIFY(fixture.form.takeTopicHighlight());
        QCOMPARE(fixture.form.topics()->tempTags().constLast().name, QStringLiteral("Cargo"));
    }

    void audienceSuggestions_data()
    {
        QTest::addColumn<QList<GroupTeam>>("groups");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("rows");
        const QString groupsHeading = QStringLiteral("groupsHeading:Organizational units");
        const QString teamsHeading = QStringLiteral("teamsHeading:Learning groups");
        QTest::newRow("groups, then teams")
            << formGroups() << "harbour"
            << QStringList{groupsHeading, "group:Harbour crew", teamsHeading, "team:Harbour pilots"};
        QTest::newRow("teams only") << formGroups() << "bridge"
                                    << QStringList{teamsHeading, "team:Bridge team"};
        QTest::newRow("nothing matches") << formGroups() << "zz" << QStringList{"noResult:No results found"};
        QTest::newRow("only another type") << formGroups() << "archive" << QStringList{};
        QTest::newRow("no groups at all") << QList<GroupTeam>{} << "zz" << QStringList{};
        QTest::newRow("nothing typed") << formGroups() << "" << QStringList{};
    }

    void audienceSuggestions()
    {
        QFETCH(QList<GroupTeam>, groups);
        QFETCH(QString, typed);
        QFETCH(QStringList, rows);
        QCOMPARE(formTitles(ComposerForm::groupRowsFor(groups, typed)), rows);
    }

    void audienceFootnotes_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("groupsExist");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("footnote");
        QTest::newRow("chosen, nothing typed") << true << true << ""
                                               << "snippetAvailable";
        QTest::newRow("chosen, typing") << true << true << "x"
                                        << "";
        QTest::newRow("no groups, typing") << false << false << "x"
                                           << "notManagingGroups";
        QTest::newRow("no groups, nothing typed") << false << false << ""
                                                  << "";
        QTest::newRow("groups, nothing chosen") << false << true << ""
                                                << "";
    }

    void audienceFootnotes()
    {
        QFETCH(bool, chosen);
        QFETCH(bool, groupsExist);
        QFETCH(QString, typed);
        QFETCH(QString, footnote);
        QCOMPARE(ComposerForm::audienceFootnoteFor(chosen, groupsExist, typed), footnote);
    }

    // A chosen group is chosen once (by id); the no-results row does nothing; a sixth group raises the
    // flag and a removal lowers it; Enter takes the highlighted row, skipping the headings.
    void choosingGroups()
    {
        Fixture fixture({}, formGroups());
        fixture.form.typeGroup(QStringLiteral("harbour"));
        QCOMPARE(fixture.form.groupHighlight(), 1);
        QVERIFY(fixture.form.moveGroupHighlight(1));
        QCOMPARE(fixture.form.groupHighlight(), 3);
        QVERIFY(fixture.form.takeGroupHighlight());
        QCOMPARE(fixture.form.audience()->tempTags().constFirst().id, 13);
        fixture.form.typeGroup(QStringLiteral("pilots"));
        fixture.form.chooseGroup(1);
        QCOMPARE(fixture.form.groupTagCount(), 1);
        fixture.form.typeGroup(QStringLiteral("zz"));
        fixture.form.chooseGroup(0);
        QCOMPARE(fixture.form.inputGroupTag(), QStringLiteral("zz"));
        QCOMPARE(fixture.form.groupTagCount(), 1);
        fixture.form.typeGroup(QString());
        QCOMPARE(fixture.form.audienceFootnote(), QStringLiteral("snippetAvailable"));
        // Harbour pilots is chosen already: six more make seven.
        fixture.chooseGroups(7);
        QCOMPARE(fixture.form.groupTagCount(), 7);
        QVERIFY(fixture.form.groupTagFlag());
        fixture.form.audience()->removeChip(fixture.form.audience()->chipKeyAt(0));
        QVERIFY(fixture.form.groupTagFlag());
        fixture.form.audience()->removeChip(fixture.form.audience()->chipKeyAt(0));
        QVERIFY(!fixture.form.groupTagFlag());
    }

    void prefillPerField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("text") << "text";
        QTest::newRow("link") << "link";
        QTest::newRow("images") << "images";
    }

    // Each field delivers what it holds when the sheet is shown, and a hand-over while it is open
    // applies to it; its clearer empties the hand-over's field.
    void prefillPerField()
    {
        QFETCH(QString, field);
        for (const bool whileOpen : {false, true}) {
            AddSnippetTagVM vm;
            ShareExtensionResponse share;
            ComposerForm form;
            form.setAddSnippetVm(&vm);
            const auto handOver = [&] {
                if (field == QLatin1String("text"))
                    share.setSharedText(QStringLiteral("From another program"));
                else if (field == QLatin1String("link"))
                    share.setSharedUrl(QUrl(QStringLiteral("https://www.youtube.com/watch?v=abc")));
                else
                    share.setSharedImage(
                        QList<QImage>{formPicture(Qt::red), formPicture(Qt::green), formPicture(Qt::blue)});
                share.setAddSnippetSheetToggle(true);
            };
            if (whileOpen) {
                form.setShareExtension(&share);
                handOver();
            } else {
                handOver();
                form.setShareExtension(&share);
            }
            if (field == QLatin1String("text")) {
                QCOMPARE(form.textInput(), QStringLiteral("From another program"));
            } else if (field == QLatin1String("link")) {
                QVERIFY(form.videoUploadSheet());
            } else {
                QCOMPARE(form.images()->count(), 3);
                QCOMPARE(form.images()->images().at(1), formPicture(Qt::green));
                form.removeImage(form.images()->entries().constFirst().id);
                QVERIFY(!share.sharedImage());
                QCOMPARE(form.images()->count(), 2);
            }
            if (field == QLatin1String("link")) {
                form.setVideoUrl(share.sharedUrl()->toString());
                form.deleteVideo();
                QVERIFY(!share.sharedUrl());
                QCOMPARE(form.attachment(), QStringLiteral("invitation"));
            }
        }
    }

    // Discard closes, empties the topics on offer and the hand-over (text, link, pictures, flag) and
    // closes the video panel.
    void discardEmptiesTheHandOver()
    {
        Fixture fixture;
        fixture.share.setSharedUrl(QUrl(QStringLiteral("https://vimeo.com/76979871")));
        fixture.share.setSharedImage(QList<QImage>{formPicture(Qt::red)});
        fixture.share.setSharedText(QStringLiteral("shared"));
        fixture.share.setAddSnippetSheetToggle(true);
        QVERIFY(fixture.form.videoUploadSheet());
        fixture.form.typeTopic(QStringLiteral("new one"));
        fixture.form.addNewTopic();
        QSignalSpy closing(&fixture.form, &ComposerForm::closeRequested);
        fixture.form.discard();
        QCOMPARE(closing.count(), 1);
        QVERIFY(fixture.vm.allTags().isEmpty());
        QCOMPARE(fixture.share.sharedText(), QString());
        QVERIFY(!fixture.share.sharedUrl());
        QVERIFY(!fixture.share.sharedImage());
        QVERIFY(!fixture.share.addSnippetSheetToggle());
        QVERIFY(!fixture.form.videoUploadSheet());
        // The text follows the emptied hand-over: empty again, not a placeholder.
        QCOMPARE(fixture.form.textInput(), QString());
    }

    // Escape closes the alert, then a picker's panel, then the video panel, then discards.
    void escapeClosesInOrder()
    {
        Fixture fixture;
        fixture.form.setTextInput(QStringLiteral("x"));
        fixture.chooseTopics(1);
        fixture.form.post();
        QVERIFY(fixture.form.showAlert());
        QSignalSpy closing(&fixture.form, &ComposerForm::closeRequested);
        QVERIFY(fixture.form.escapePressed());
        QVERIFY(!fixture.form.showAlert());
        fixture.form.typeTopic(QStringLiteral("ca"));
        QVERIFY(fixture.form.escapePressed());
        QCOMPARE(fixture.form.inputTag(), QString());
        fixture.share.setSharedUrl(QUrl(QStringLiteral("https://vimeo.com/1")));
        QVERIFY(fixture.form.videoUploadSheet());
        QVERIFY(fixture.form.escapePressed());
        QVERIFY(!fixture.form.videoUploadSheet());
        QVERIFY(!fixture.share.sharedUrl());
        QCOMPARE(closing.count(), 0);
        QVERIFY(fixture.form.escapePressed());
        QCOMPARE(closing.count(), 1);
    }

    // The server took the post: posted() at once, the close 2.0 s later on the app's clock, and no
    // timer outlives the form. A refused post ends the loading, keeps everything and says why.
    void whatFollowsAPost()
    {
        {
            Fixture fixture;
            QSignalSpy posted(&fixture.form, &ComposerForm::posted);
            QSignalSpy closing(&fixture.form, &ComposerForm::closeRequested);
            emit fixture.vm.dismissPage(false);
            QCOMPARE(posted.count(), 0);
            emit fixture.vm.dismissPage(true);
            QCOMPARE(posted.count(), 1);
            m_clock.advance(1999);
            QCOMPARE(closing.count(), 0);
            m_clock.advance(1);
            QCOMPARE(closing.count(), 1);
        }
        {
            auto fixture = std::make_unique<Fixture>();
            emit fixture->vm.dismissPage(true);
            QVERIFY(m_clock.pendingTimers() > 0);
            fixture.reset();
            m_clock.advance(3000);
        }
        Fixture fixture;
        fixture.form.setTextInput(QStringLiteral("Keep me"));
        fixture.chooseTopics(2);
        fixture.form.images()->append(formPicture(Qt::red));
        fixture.form.setVideoUrl(QStringLiteral("https://vimeo.com/1"));
        QSignalSpy closing(&fixture.form, &ComposerForm::closeRequested);
        emit fixture.vm.postFailed(QStringLiteral("You may not post"));
        QVERIFY(!fixture.form.loadingAPI());
        QCOMPARE(fixture.form.toastText(), QStringLiteral("You may not post"));
        m_clock.advance(5000);
        QCOMPARE(closing.count(), 0);
        QCOMPARE(fixture.form.textInput(), QStringLiteral("Keep me"));
        QCOMPARE(fixture.form.tagCount(), 2);
        QCOMPARE(fixture.form.images()->count(), 1);
        QCOMPARE(fixture.form.videoUrl(), QStringLiteral("https://vimeo.com/1"));
        fixture.form.toastDismissed();
        QCOMPARE(fixture.form.toastText(), QString());
    }

    // Picked files are read within the limits off the GUI thread; a refused file is named in a toast;
    // a read that ends after the form has gone is dropped.
    void pickedFilesAreReadWithinTheLimits()
    {
        QTemporaryDir folder;
        const QString good = folder.filePath(QStringLiteral("quay.png"));
        const QString large = folder.filePath(QStringLiteral("huge.png"));
        const QString text = folder.filePath(QStringLiteral("notes.png"));
        QVERIFY(formPicture(Qt::red, 640, 480).save(good));
        QVERIFY(formPicture(Qt::red, 2000, 100).save(large));
        QFile notes(text);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a picture");
        notes.close();
        Fixture fixture;
        ShareLimits limits;
        limits.maxImageSide = 1000;
        fixture.form.setLimits(limits);
        fixture.form.imagesPicked({good, large, text});
        QTRY_COMPARE(fixture.form.images()->count(), 1);
        QCOMPARE(fixture.form.images()->entries().constFirst().image.size(), QSize(640, 480));
        QVERIFY(fixture.form.images()->entries().constFirst().thumbnail.width() <=
                ComposerImages::thumbnailSide);
        QTRY_VERIFY(fixture.form.toastText().contains(QStringLiteral("huge.png")) ||
                    fixture.form.toastText().contains(QStringLiteral("notes.png")));

        auto gone = std::make_unique<Fixture>();
        gone->form.imagesPicked({good, good});
        gone.reset();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
};

VELMORA_TEST_MAIN(tst_ComposerForm)
#include "tst_ComposerForm.moc"
