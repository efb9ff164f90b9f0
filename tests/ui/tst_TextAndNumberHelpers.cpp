#include "TestMain.h"
#include "ui/NumberHelpers.h"
#include "ui/TextHelpers.h"

#include <QtTest>

#include <cmath>
#include <limits>

using Parameters = QHash<QString, QString>;

class TestTextAndNumberHelpers : public QObject {
    Q_OBJECT

private slots:
    void camelCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("lower camel") << "inProgress"
                                     << "In Progress"
                                     << "In progress";
        QTest::newRow("two words") << "notStarted"
                                   << "Not Started"
                                   << "Not started";
        QTest::newRow("capital first") << "InProgress"
                                       << " In Progress"
                                       << " in progress";
        QTest::newRow("acronym") << "URLPath"
                                 << " U R L Path"
                                 << " u r l path";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("one word") << "scorm"
                                  << "Scorm"
                                  << "Scorm";
        QTest::newRow("non-Latin capital") << "straßeÜber"
                                           << "Straße Über"
                                           << "Straße über";
    }
    void camelCase()
    {
        QFETCH(QString, text);
        QFETCH(QString, words);
        QFETCH(QString, sentence);
        QCOMPARE(camelCaseToWords(text), words);
        QCOMPARE(camelCaseToSentence(text), sentence);
    }

    void capitalizeFirstLetter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("rest unchanged") << "hello World"
                                        << "Hello World";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("combining mark")
            << QString::fromUtf8("e\u0301cole") << QString::fromUtf8("E\u0301cole");
    }
    void capitalizeFirstLetter()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(::capitalizeFirstLetter(text), expected);
    }

    void removeTags_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("references removed, not decoded") << "<p>Tom &amp; Jerry</p>"
                                                         << "Tom  Jerry";
        QTest::newRow("spacing kept") << "<b>a</b>\n<i>b</i>&nbsp;c"
                                      << "a\nbc";
        QTest::newRow("attributes") << R"(<a href="x">link</a>)"
                                    << "link";
        QTest::newRow("lone ampersand") << "fish & chips"
                                        << "fish & chips";
    }
    void removeTags()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(::removeTags(html), text);
    }

    void urlNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("name");
        QTest::newRow("escaped") << "https://cdn.example.com/a/My%20Song.mp3"
                                 << "My Song.mp3"
                                 << "My Song";
        QTest::newRow("query not part of it") << "https://x.test/b/talk.m4a?sig=1#t"
                                              << "talk.m4a"
                                              << "talk";
        QTest::newRow("empty is no URL") << ""
                                         << "default.mp3"
                                         << "Untitled Audio";
        QTest::newRow("space is no URL") << "https://x.test/a b.mp3"
                                         << "default.mp3"
                                         << "Untitled Audio";
        QTest::newRow("trailing slash") << "https://x.test/dir/"
                                        << "dir"
                                        << "dir";
        QTest::newRow("no extension") << "https://x.test/audio/track"
                                      << "track"
                                      << "track";
        QTest::newRow("two dots") << "https://x.test/a.b.mp3"
                                  << "a.b.mp3"
                                  << "a.b";
    }
    void urlNames()
    {
        QFETCH(QString, text);
        QFETCH(QString, fileName);
        QFETCH(QString, name);
        QCOMPARE(::fileName(text), fileName);
        QCOMPARE(extractNameFromUrl(text), name);
    }

    // One rule for every screen's category line: no arrow pointing at nothing.
    void categoryPath_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("subcategory");
        QTest::addColumn<QString>("line");
        QTest::newRow("both") << "Sales"
                              << "Soft skills"
                              << "Sales > Soft skills";
        QTest::newRow("no subcategory") << "Sales" << QString() << "Sales";
        QTest::newRow("a blank subcategory") << "Sales"
                                             << "  "
                                             << "Sales";
        QTest::newRow("no category") << QString() << "Soft skills"
                                     << "Soft skills";
        QTest::newRow("neither") << QString() << QString() << QString();
    }
    void categoryPath()
    {
        QFETCH(QString, category);
        QFETCH(QString, subcategory);
        QFETCH(QString, line);
        QCOMPARE(::categoryPath(category, subcategory), line);
    }

    void parseQueryParameters_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<Parameters>("parameters");
        QTest::newRow("later key wins")
            << "id=12&type=course&id=13" << Parameters{{"id", "13"}, {"type", "course"}};
        QTest::newRow("escapes decoded") << "name=A%20B" << Parameters{{"name", "A B"}};
        QTest::newRow("plus stays") << "q=a+b" << Parameters{{"q", "a+b"}};
        QTest::newRow("double equals") << "a==b" << Parameters{{"a", "b"}};
        QTest::newRow("incomplete pairs skipped") << "a=&=b&a=b=c&ok=1" << Parameters{{"ok", "1"}};
        QTest::newRow("bad escape skipped") << "x=%zz&y=%E0&z=1" << Parameters{{"z", "1"}};
        QTest::newRow("leading question mark kept") << "?id=1" << Parameters{{"?id", "1"}};
        QTest::newRow("empty pieces") << "&&id=1&" << Parameters{{"id", "1"}};
    }
    void parseQueryParameters()
    {
        QFETCH(QString, query);
        QFETCH(Parameters, parameters);
        QCOMPARE(::parseQueryParameters(query), parameters);
    }

    void trimTrailingZeroes_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 12.0 << "12";
        QTest::newRow("fraction") << 12.25 << "12.25";
        QTest::newRow("trailing zero") << 2.50 << "2.5";
        QTest::newRow("tenth") << 0.1 << "0.1";
        QTest::newRow("negative zero") << -0.0 << "-0";
        QTest::newRow("negative") << -3.0 << "-3";
        QTest::newRow("large whole") << 1e20 << "100000000000000000000";
        QTest::newRow("not a number") << std::nan("") << "nan";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "inf";
    }
    void trimTrailingZeroes()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(::trimTrailingZeroes(value), text);
    }

    void trimTrailingZeroesOfSinglePrecision()
    {
        // The shortest text of the float itself, not of its double widening (0.100000001...).
        QCOMPARE(::trimTrailingZeroes(0.1f), QStringLiteral("0.1"));
        QCOMPARE(::trimTrailingZeroes(3.0f), QStringLiteral("3"));
    }

    void toTimeString_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "00:00:00";
        QTest::newRow("59") << 59 << "00:00:59";
        QTest::newRow("hour") << 3600 << "01:00:00";
        QTest::newRow("mixed") << 3725 << "01:02:05";
        QTest::newRow("over 99 hours") << 360000 << "100:00:00";
    }
    void toTimeString()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(::toTimeString(seconds), text);
    }

    void clockTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("hm");
        QTest::newRow("padded") << "01:02:03" << 3723 << "01h:02m";
        QTest::newRow("fourth piece ignored") << "1:2:3:4" << 3723 << "01h:02m";
        QTest::newRow("empty pieces skipped") << "1::2:3" << 3723 << "01h:02m";
        QTest::newRow("hours and minutes") << "1:5:30" << 3930 << "01h:05m";
        QTest::newRow("two pieces") << "1:5" << 0 << "01h:05m";
        QTest::newRow("not a number") << "aa:05:00" << 0 << "";
        QTest::newRow("space in a piece") << "1: 5:0" << 0 << "";
        QTest::newRow("signed piece") << "+1:-1:0" << 3540 << "01h:-1m";
        QTest::newRow("one piece") << "42" << 0 << "";
        QTest::newRow("too large") << "999999999:0:0" << 0 << "999999999h:00m";
    }
    void clockTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, seconds);
        QFETCH(QString, hm);
        QCOMPARE(getSecondsFromString(text), seconds);
        QCOMPARE(timeStringToHm(text), hm);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestTextAndNumberHelpers)
#include "tst_TextAndNumberHelpers.moc"
