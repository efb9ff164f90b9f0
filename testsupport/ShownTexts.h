#pragma once

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// What the screen checks (the gallery's texts, the tour's check) ask of a text the learner reads: is it
// the app's English left in a Spanish or Hindi screen, a key shown for want of its text, a text whose
// data came out empty. The app's own texts are the source tree's catalogues.

// The finished texts of i18n/velmora_<code>.ts under the source tree's root, by key.
QHash<QString, QString> readCatalogueTexts(const QString &sourceRoot, const QString &code);

// Names that stay the same in every language: brands, languages named in their own language, sample
// names the screens show.
const QSet<QString> &sameInEveryLanguage();

// A text in no language: numbers and signs, an e-mail or web address, and names of every language
// (sameInEveryLanguage, or a word `alsoNoLanguage` accepts, such as a component's name in the gallery).
bool belongsToNoLanguage(const QString &text,
                         const std::function<bool(const QString &word)> &alsoNoLanguage = {});

// Each place where `piece` stands in `text` as whole words (no letter, mark or digit joined to it on
// either side) made a space; how many there were.
qsizetype blankWholeWords(QString &text, const QString &piece);

// The app's texts in English beside those of one other language.
class CatalogueLanguage {
public:
    CatalogueLanguage(const QString &sourceRoot, const QString &code);

    QString code() const { return m_code; }
    // Both catalogues were read.
    bool isValid() const { return !m_english.isEmpty() && !m_texts.isEmpty(); }

    // The key of the English catalogue text that this language says otherwise, empty when the text is
    // no such text.
    QString englishTextKey(const QString &text) const { return m_englishOnly.value(text); }
    // A key shown for want of its text (a key whose text is not the key itself).
    bool isKey(const QString &text) const { return m_keys.contains(text); }
    // A text of this language's catalogue.
    bool isTranslation(const QString &text) const { return m_translations.contains(text); }
    // The words of the text that are words of the app's English texts and of none of this language's
    // (names of no language aside).
    QStringList englishWords(const QString &text) const;
    // The text is made of this language's own texts, numbers, signs and names of no language only
    // ("2 h 30 min" of "h" and "min"): the same in English as here by right.
    bool isMadeOfOwnTexts(const QString &text) const;
    // English month and day names beside a number, where this language names them otherwise: a date
    // written the English way.
    QStringList englishDateWords(const QString &text) const;

    // The keys of two or more of this language's texts that the text is stitched from, around numbers
    // and signs only ("You have" 1 "more attempts left"): a sentence put together in code, whose word
    // order and plural no translation can set. Empty when it is not.
    QStringList stitchedKeys(const QString &text) const;

    // A catalogue text whose arguments ("%1") came out empty in this text ("Hola, !"): its key.
    QString emptyArgumentKey(const QString &text) const;

private:
    QString m_code;
    QHash<QString, QString> m_english;
    QHash<QString, QString> m_texts;
    QHash<QString, QString> m_englishOnly;
    QSet<QString> m_keys;
    QSet<QString> m_translations;
    // This language's texts with a letter, the longest first, and their keys.
    QList<std::pair<QString, QString>> m_byLength;
    QSet<QString> m_englishWords;
    QSet<QString> m_dateWords;
    QList<std::pair<QString, QRegularExpression>> m_withArguments;
};
