#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// The searched words in bold inside a result's texts. The search text is split at every single space
// into words (two spaces in a row give an empty word, which is never found); each word is looked for
// in the sentence from its start, ignoring letter case, and after each occurrence from its end on, so
// a word inside a longer word is bold there too and overlapping occurrences of one word count once.
// Positions are in the sentence's own UTF-16 units and every range lies inside it, also where
// lower-casing would change a letter's length (a capital I with a dot above).
class TextUtility : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    struct BoldRange {
        qsizetype start = 0;
        qsizetype length = 0;
        friend bool operator==(const BoldRange &, const BoldRange &) = default;
    };
    // The point sizes of the bold ranges: in titles, and in every other line.
    static constexpr int titlePointSize = 18;
    static constexpr int bodyPointSize = 16;

    explicit TextUtility(QObject *parent = nullptr) : QObject(parent) {}

    // The bold ranges over `sentence`, in the order they were found (a range found by two words is
    // listed twice; drawing it bold twice changes nothing). None for an empty search text.
    static QList<BoldRange> makeBoldText(const QString &sentence, const QString &searchText);
    // The sentence as rich text for a text item: every character escaped (a server's title shows as
    // plain text), the bold ranges in the bold font of the title's or the body's size.
    Q_INVOKABLE static QString boldMarkup(const QString &sentence, const QString &searchText, bool fromTitle);
};
