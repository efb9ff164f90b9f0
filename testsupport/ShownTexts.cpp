#include "ShownTexts.h"

#include "TsCatalogue.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// Letters and marks of any script, digits and the underscore make a word.
const QRegularExpression &notWord()
{
    static const QRegularExpression expression(QStringLiteral(R"([^\p{L}\p{M}\p{N}_]+)"));
    return expression;
}

QSet<QString> wordsOf(const QString &text)
{
    QSet<QString> words;
    for (const QString &word : text.split(notWord(), Qt::SkipEmptyParts))
        words.insert(word.toLower());
    return words;
}

} // namespace

qsizetype blankWholeWords(QString &text, const QString &piece)
{
    const auto isWordCharacter = [](QChar c) { return c.isLetterOrNumber() || c.isMark(); };
    qsizetype found = 0;
    qsizetype at = 0;
    while ((at = text.indexOf(piece, at)) >= 0) {
        const qsizetype end = at + piece.size();
        if ((at > 0 && isWordCharacter(text.at(at - 1))) ||
            (end < text.size() && isWordCharacter(text.at(end)))) {
            at = end;
            continue;
        }
        text.replace(at, piece.size(), QStringLiteral(" "));
        ++found;
        at += 1;
    }
    return found;
}

QHash<QString, QString> readCatalogueTexts(const QString &sourceRoot, const QString &code)
{
    QString error;
    QHash<QString, QString> texts;
    const auto entries = readTsCatalogue(sourceRoot, code, &error);
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        if (entry->type.isEmpty())
            texts.insert(entry.key(), entry->translation);
    }
    return texts;
}

const QSet<QString> &sameInEveryLanguage()
{
    static const QSet<QString> names = {
        QStringLiteral("Velmora"),
        QStringLiteral("Brantholm"),
        QStringLiteral("Google"),
        QStringLiteral("Microsoft"),
        QStringLiteral("LinkedIn"),
        QStringLiteral("Instagram"),
        QStringLiteral("YouTube"),
        QStringLiteral("Vimeo"),
        QStringLiteral("SCORM"),
        QStringLiteral("PDF"),
        QStringLiteral("English"),
        QStringLiteral("Español"),
        QStringLiteral("हिन्दी"),
        QStringLiteral("Swift"),
        QStringLiteral("ObjectiveC"),
        QStringLiteral("Kotlin"),
        QStringLiteral("Android"),
        QStringLiteral("Php"),
        QStringLiteral("Python"),
        QStringLiteral("SQL"),
        QStringLiteral("Agile"),
        QStringLiteral("Scrum"),
        // Language codes beside the names, and the sample learner.
        QStringLiteral("EN"),
        QStringLiteral("ES"),
        QStringLiteral("HI"),
        QStringLiteral("Asha"),
        QStringLiteral("Verma"),
    };
    return names;
}

bool belongsToNoLanguage(const QString &text, const std::function<bool(const QString &word)> &alsoNoLanguage)
{
    static const QRegularExpression address(QStringLiteral(R"(^\S+@\S+\.\S+$|^https?://)"));
    static const QRegularExpression letter(QStringLiteral(R"(\p{L})"));
    if (address.match(text).hasMatch())
        return true;
    const QStringList tokens = text.split(notWord(), Qt::SkipEmptyParts);
    for (const QString &token : tokens) {
        if (!letter.match(token).hasMatch() || sameInEveryLanguage().contains(token) ||
            (alsoNoLanguage && alsoNoLanguage(token)))
            continue;
        return false;
    }
    return true;
}

CatalogueLanguage::CatalogueLanguage(const QString &sourceRoot, const QString &code)
    : m_code(code), m_english(readCatalogueTexts(sourceRoot, QStringLiteral("en"))),
      m_texts(readCatalogueTexts(sourceRoot, code))
{
    m_translations = QSet<QString>(m_texts.cbegin(), m_texts.cend());
    static const QRegularExpression letter(QStringLiteral(R"(\p{L})"));
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it) {
        if (it.value().contains(letter))
            m_byLength.append({it.value().simplified(), it.key()});
    }
    std::sort(m_byLength.begin(), m_byLength.end(),
              [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    QSet<QString> ownWords;
    for (const QString &text : std::as_const(m_texts))
        ownWords.unite(wordsOf(text));
    for (auto it = m_english.cbegin(); it != m_english.cend(); ++it) {
        const QString translation = m_texts.value(it.key());
        // English texts that this language says otherwise, and keys that would show only when missing.
        if (translation != it.value())
            m_englishOnly.insert(it.value(), it.key());
        if (translation != it.key())
            m_keys.insert(it.key());
        m_englishWords.unite(wordsOf(it.value()));
    }
    m_englishWords.subtract(ownWords);
    for (const QString &name : sameInEveryLanguage())
        m_englishWords.remove(name.toLower());

    // Dates the English way: the month and day names of the English locale, where this language names
    // them otherwise.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QSet<QString> ownDateWords;
    const QLocale own(code);
    for (int month = 1; month <= 12; ++month) {
        for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat}) {
            m_dateWords.insert(english.monthName(month, format).toLower());
            m_dateWords.insert(english.standaloneMonthName(month, format).toLower());
            ownDateWords.insert(own.monthName(month, format).toLower());
            ownDateWords.insert(own.standaloneMonthName(month, format).toLower());
        }
    }
    for (int day = 1; day <= 7; ++day) {
        for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat}) {
            m_dateWords.insert(english.dayName(day, format).toLower());
            ownDateWords.insert(own.dayName(day, format).toLower());
        }
    }
    m_dateWords.subtract(ownDateWords);

    // Texts with arguments, as patterns with a group for each argument. A text with a count ("%n") gives
    // one pattern for each plural form, whose count group takes only the counts the catalogue gives
    // that form: the first form is for 1, the other for every other count, as lrelease compiles the
    // rule for English, Spanish and Hindi. "You have 1 more attempts left" is then no form of the
    // text, and is found as the stitching it is.
    static const QRegularExpression argument(QStringLiteral(R"(%L?(?:\d|n))"));
    struct Form {
        QString key;
        QString text;
        // The plural form's place, -1 for a text without a count.
        qsizetype form = -1;
    };
    QList<Form> forms;
    QString error;
    const auto entries = readTsCatalogue(sourceRoot, code, &error);
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it) {
        const auto entry = entries.constFind(it.key());
        if (entry == entries.cend() || entry->numerusForms.isEmpty()) {
            forms.append({it.key(), it.value()});
            continue;
        }
        for (qsizetype form = 0; form < entry->numerusForms.size(); ++form)
            forms.append({it.key(), entry->numerusForms.at(form), form});
    }
    for (const Form &each : std::as_const(forms)) {
        const QString pattern = each.text.simplified();
        if (!pattern.contains(argument))
            continue;
        QString expression;
        qsizetype from = 0;
        QRegularExpressionMatchIterator arguments = argument.globalMatch(pattern);
        while (arguments.hasNext()) {
            const QRegularExpressionMatch match = arguments.next();
            expression += QRegularExpression::escape(pattern.mid(from, match.capturedStart() - from));
            if (!match.captured().endsWith(QLatin1Char('n')) || each.form < 0)
                expression += QStringLiteral("(.*?)");
            else if (each.form == 0)
                expression += QStringLiteral("(1)");
            else
                expression += QStringLiteral("(0|[2-9]|[1-9][0-9]+)");
            from = match.capturedEnd();
        }
        expression += QRegularExpression::escape(pattern.mid(from));
        m_withArguments.append({each.key, QRegularExpression(QStringLiteral("^%1$").arg(expression))});
    }
}

QStringList CatalogueLanguage::englishWords(const QString &text) const
{
    QStringList found;
    for (const QString &word : text.split(notWord(), Qt::SkipEmptyParts)) {
        if (!sameInEveryLanguage().contains(word) && m_englishWords.contains(word.toLower()))
            found.append(word);
    }
    found.removeDuplicates();
    return found;
}

bool CatalogueLanguage::isMadeOfOwnTexts(const QString &text) const
{
    QString rest = text.simplified();
    if (m_translations.contains(rest))
        return true;
    for (const auto &[piece, key] : m_byLength)
        blankWholeWords(rest, piece);
    return belongsToNoLanguage(rest.simplified());
}

QStringList CatalogueLanguage::englishDateWords(const QString &text) const
{
    static const QRegularExpression number(QStringLiteral(R"(^\d+$)"));
    QStringList found;
    const QStringList words = text.split(notWord(), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (!m_dateWords.contains(words.at(i).toLower()))
            continue;
        const bool besideNumber = (i > 0 && number.match(words.at(i - 1)).hasMatch()) ||
                                  (i + 1 < words.size() && number.match(words.at(i + 1)).hasMatch());
        if (besideNumber)
            found.append(words.at(i));
    }
    found.removeDuplicates();
    return found;
}

QStringList CatalogueLanguage::stitchedKeys(const QString &text) const
{
    if (m_translations.contains(text))
        return {};
    // A text that one catalogue text with arguments gives whole is a sentence, not a stitching.
    for (const auto &[key, pattern] : m_withArguments) {
        if (pattern.match(text).hasMatch())
            return {};
    }
    QString rest = text;
    QStringList keys;
    for (const auto &[piece, key] : m_byLength) {
        for (qsizetype found = blankWholeWords(rest, piece); found > 0; --found)
            keys.append(key);
    }
    static const QRegularExpression letter(QStringLiteral(R"(\p{L})"));
    if (keys.size() < 2 || rest.contains(letter))
        return {};
    return keys;
}

QString CatalogueLanguage::emptyArgumentKey(const QString &text) const
{
    for (const auto &[key, pattern] : m_withArguments) {
        const QRegularExpressionMatch match = pattern.match(text);
        if (!match.hasMatch())
            continue;
        for (int group = 1; group <= match.lastCapturedIndex(); ++group) {
            if (match.captured(group).trimmed().isEmpty())
                return key;
        }
    }
    return QString();
}
