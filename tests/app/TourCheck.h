#pragma once

// The check of what the learner reads on the tour's screens, shared by the tour's parts (tst_Tour) and
// the tests of the check itself (tst_TourCheck): every text in the screen's language, nothing cut off,
// no text left empty for want of its data. The lists it reads are in tests/app.

#include "ShownTexts.h"

#include "base/TourRegistry.h"
#include "shell/ScreenKinds.h"

#include <QFile>
#include <QJsonArray>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextDocumentFragment>

#include <TestPaths.h>
#include <algorithm>
#include <map>
#include <memory>

namespace TourCheck {

inline const QString &sourceRoot()
{
    static const QString root = VELMORA_TEST_DATA("/../../..");
    return root;
}

inline const QStringList &tourLanguages()
{
    static const QStringList codes{QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("hi")};
    return codes;
}

// The app's texts in English beside those of the language of `code`, read once.
inline const CatalogueLanguage &language(const QString &code)
{
    static std::map<QString, std::unique_ptr<CatalogueLanguage>> languages;
    std::unique_ptr<CatalogueLanguage> &found = languages[code];
    if (!found)
        found = std::make_unique<CatalogueLanguage>(sourceRoot(), code);
    return *found;
}

// One thing the check found: the screen's picture, the item, what is wrong ("cut", "english", "key",
// "empty", "stitched"), and the detail with the item's text.
struct Finding {
    QString picture;
    QString item;
    QString rule;
    QString detail;

    QString toString() const { return QStringLiteral("%1 | %2 | %3 | %4").arg(picture, item, rule, detail); }
};

// A line of a list file of tests/app (tour-known-findings.txt, tour-sideways-screens.txt,
// tour-parts.txt): fields split at " | ", blank lines and "#" comments skipped.
inline QList<QStringList> readListFile(const QString &name)
{
    QList<QStringList> lines;
    QFile file(VELMORA_TEST_DATA("/../") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList fields = line.split(QStringLiteral(" | "));
        for (QString &field : fields)
            field = field.trimmed();
        lines.append(fields);
    }
    return lines;
}

// The parts the tour is taken in, each a test of its own (app_tst_Tour_<part>): by name, the areas
// whose screens it takes (tests/app/tour-parts.txt, "part | area area …").
inline QList<std::pair<QString, QStringList>> tourParts()
{
    QList<std::pair<QString, QStringList>> parts;
    for (const QStringList &line : readListFile(QStringLiteral("tour-parts.txt"))) {
        if (line.size() == 2)
            parts.append({line.at(0), line.at(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)});
        else
            parts.append({line.join(QStringLiteral(" | ")), {}});
    }
    return parts;
}

// Pictures are named as the lists name them, "*" standing for any run of characters.
inline bool pictureMatches(const QString &pattern, const QString &picture)
{
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern))
        .match(picture)
        .hasMatch();
}

// The server data a step names, as the learner may read it (markup both as written and as drawn, white space
// simplified), the longest first so that a name inside a longer text goes with it.
inline QStringList screenData(const QStringList &named)
{
    QSet<QString> found;
    // A text that looks like markup may be drawn either way: as rich text (what it reads as) or as
    // plain text (its tags as written, as a server's names are).
    for (const QString &text : named) {
        QStringList forms{text.simplified()};
        if (Qt::mightBeRichText(text))
            forms.append(QTextDocumentFragment::fromHtml(text).toPlainText().simplified());
        for (const QString &form : std::as_const(forms)) {
            if (!form.isEmpty())
                found.insert(form);
        }
    }
    QStringList sorted(found.cbegin(), found.cend());
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    return sorted;
}

// The text without the screen's server data in it: each piece of it that stands as whole words.
inline QString withoutData(QString text, const QStringList &data)
{
    for (const QString &piece : data)
        blankWholeWords(text, piece);
    return text;
}

// Words of no language besides names (ShownTexts.h): a screen kind's name ("homeMain", which the page
// of a screen not yet in the app names), the marks of the time of day, which the app's time formats
// write as "AM" and "PM" in every language, and a rate's number with its multiplier sign ("2x").
inline bool isMarkOfNoLanguage(const QString &word)
{
    static const QRegularExpression rate(QStringLiteral(R"(^\d+x$)"));
    if (rate.match(word).hasMatch())
        return true;
    static const QSet<QString> kinds = [] {
        QSet<QString> names;
        const QMetaEnum kind = QMetaEnum::fromType<ScreenKinds::ScreenKind>();
        for (int i = 0; i < kind.keyCount(); ++i)
            names.insert(QString::fromLatin1(kind.key(i)));
        return names;
    }();
    return word == QLatin1String("AM") || word == QLatin1String("PM") || kinds.contains(word);
}

// A text of sentence punctuation alone ("!", ", ", "()"): what is left of a composed text whose data
// came out empty. Dashes and symbols are placeholders and signs ("--", "✕").
inline bool isPunctuationLeftOver(const QString &text)
{
    static const QRegularExpression leftOver(QStringLiteral(R"(^[\p{Po}\p{Ps}\p{Pe}\p{Pi}\p{Pf}\s]+$)"));
    return leftOver.match(text).hasMatch();
}

// The check of one screen in one language: texts in the screen's language, nothing cut, no text empty
// for want of its data. `data` is the server data the step names (screenData()), the only English a
// Spanish or Hindi screen may show besides names of no language; `englishTexts` are the texts of the
// same screen in English.
inline QList<Finding> checkScreen(const QString &picture, const QList<ShownItem> &items,
                                  const CatalogueLanguage &language, const QSet<QString> &englishTexts,
                                  const QStringList &data, bool scrollsSideways)
{
    QList<Finding> findings;
    auto add = [&](const ShownItem &item, const QString &rule, const QString &detail) {
        findings.append({picture, item.label, rule, detail});
    };
    for (const ShownItem &item : items) {
        const QString quoted = QStringLiteral("\"%1\"").arg(item.text);
        if (!item.cut.isEmpty() && !(item.sideways && scrollsSideways))
            add(item, QStringLiteral("cut"), item.cut + QStringLiteral(": ") + quoted);
        // An empty text the layout gives no room draws nothing.
        if (item.isLabel && item.text.isEmpty() && item.bounds.width() >= 1 && item.bounds.height() >= 1) {
            add(item, QStringLiteral("empty"), QStringLiteral("a text with nothing in it"));
            continue;
        }
        if (item.text.isEmpty())
            continue;
        if (isPunctuationLeftOver(item.text)) {
            add(item, QStringLiteral("empty"),
                QStringLiteral("punctuation whose text is missing: ") + quoted);
            continue;
        }
        if (const QString key = language.emptyArgumentKey(item.text); !key.isEmpty()) {
            add(item, QStringLiteral("empty"),
                QStringLiteral("the text of \"%1\" with an empty argument: %2").arg(key, quoted));
            continue;
        }
        const QString own = withoutData(item.text, data);
        if (const QStringList keys = language.stitchedKeys(own.simplified()); !keys.isEmpty()) {
            add(item, QStringLiteral("stitched"),
                QStringLiteral("a sentence stitched from the texts of %1: %2")
                    .arg(keys.join(QStringLiteral(", ")), quoted));
            continue;
        }
        if (language.code() == QLatin1String("en") || data.contains(item.text))
            continue;
        if (const QString key = language.englishTextKey(item.text); !key.isEmpty()) {
            add(item, QStringLiteral("english"),
                QStringLiteral("the English text of \"%1\": %2").arg(key, quoted));
            continue;
        }
        if (language.isKey(item.text)) {
            add(item, QStringLiteral("key"), QStringLiteral("the key itself: ") + quoted);
            continue;
        }
        if (belongsToNoLanguage(item.text, isMarkOfNoLanguage) ||
            belongsToNoLanguage(own.simplified(), isMarkOfNoLanguage))
            continue;
        // What is left once the screen's data is out is the app's own, made in this language: each of
        // its words that only the English texts use is English left in, and so is a date written the
        // English way.
        const QStringList words = language.englishWords(own) + language.englishDateWords(own);
        if (!words.isEmpty()) {
            add(item, QStringLiteral("english"),
                QStringLiteral("English words (%1): %2").arg(words.join(QStringLiteral(", ")), quoted));
            continue;
        }
        // A text that reads as it does on the English screen, and is neither this language's own text
        // nor the screen's data: a literal that was never looked up.
        if (englishTexts.contains(item.text) && !language.isMadeOfOwnTexts(own))
            add(item, QStringLiteral("english"),
                QStringLiteral("the same as on the English screen, and neither a text of this language nor "
                               "the screen's server data: ") +
                    quoted);
    }
    return findings;
}

inline QList<ShownItem> itemsOf(const QJsonArray &array)
{
    QList<ShownItem> items;
    for (const QJsonValue &value : array)
        items.append(ShownItem::fromJson(value.toObject()));
    return items;
}

} // namespace TourCheck
