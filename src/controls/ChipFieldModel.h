#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

// The five chip inputs differ only in their element type, whether a pick carries the pick marker,
// whether the empty input shows a placeholder, and their look.
enum class ChipFieldVariant { chipView, onlySelectable, userList, groupAndTeams, todoSelectable };

struct ChipFieldTraits {
    // A pick is the element's title followed by the pick marker (every input but the expertise one,
    // where typing a tag's exact name picks it).
    bool usesPickMarker = true;
    bool hasPlaceholder = false;
    // Colour names of the palette, insets and paddings as top, left, bottom, right.
    QVariantMap look;
};

ChipFieldTraits chipFieldTraits(ChipFieldVariant variant);

// The state of one chip input: the chips on screen (the working selection, `tempTags`, in chip order),
// the typed text, and the placeholder flag. The host owns the offered list (`allTags`), the committed
// selection (`tags`) and the suggestions; it picks an element by writing its pick text into
// `inputText`, and the model turns that into a chip. A chip is removed by its own key, so the chip
// the learner touched is the one that goes, even beside another that looks the same.
//
// The element type is the subclass's (ChipFieldModelOf<T>); QML sees the elements as JSON-shaped
// maps in `allTags`, `tags` and `tempTags`.
class ChipFieldModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A chip input is made for one element type: use one of the typed chip inputs")

    Q_PROPERTY(QString inputText READ inputText WRITE setInputText NOTIFY inputTextChanged)
    // The placeholder text of the inputs that show one.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool showPlaceholderWithChips READ showPlaceholderWithChips WRITE setShowPlaceholderWithChips
                   NOTIFY showPlaceholderWithChipsChanged)
    Q_PROPERTY(bool placeholderVisible READ placeholderVisible NOTIFY placeholderVisibleChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QVariantMap look READ look CONSTANT)
    Q_PROPERTY(bool usesPickMarker READ usesPickMarker CONSTANT)
    Q_PROPERTY(QVariantList allTags READ allTagsVariant WRITE setAllTagsVariant NOTIFY allTagsChanged)
    Q_PROPERTY(QVariantList tags READ tagsVariant WRITE setTagsVariant NOTIFY tagsChanged)
    Q_PROPERTY(QVariantList tempTags READ tempTagsVariant WRITE setTempTagsVariant NOTIFY tempTagsChanged)
    Q_PROPERTY(QStringList allTitles READ allTitles NOTIFY allTagsChanged)

public:
    enum Role { titleRole = Qt::UserRole + 1, chipKeyRole, elementIdRole, elementRole };
    Q_ENUM(Role)

    // Appended by a host to a picked title.
    static QString pickMarker() { return QStringLiteral("$#06&"); }

    ChipFieldVariant variant() const { return m_variant; }

    QString inputText() const { return m_inputText; }
    // The host's pick or the learner's typing. A text that picks an element (see pickText) makes its
    // chip and empties the input; a pick of an element already chosen only empties the input.
    void setInputText(const QString &text);
    QString text() const { return m_text; }
    void setText(const QString &text);
    bool showPlaceholderWithChips() const { return m_showPlaceholderWithChips; }
    void setShowPlaceholderWithChips(bool show);
    bool placeholderVisible() const;
    int count() const { return int(m_chipKeys.size()); }
    QVariantMap look() const { return m_traits.look; }
    bool usesPickMarker() const { return m_traits.usesPickMarker; }

    // The text that picks the element at `allTagsIndex`.
    Q_INVOKABLE QString pickText(int allTagsIndex) const;
    // The learner tapped a suggestion: that very element becomes a chip (not the first one with its
    // title), unless it is chosen already; the input empties either way. An element that is not
    // offered is ignored.
    Q_INVOKABLE void pickElement(const QVariantMap &element);
    void pick(int allTagsIndex);
    // The learner changed the typed text (as opposed to the host writing it).
    Q_INVOKABLE void userTyped(const QString &text);
    // Removes the chip with this key; false when no chip has it (already removed).
    Q_INVOKABLE bool removeChip(int chipKey);
    // The chip key at a row, -1 past the end.
    Q_INVOKABLE int chipKeyAt(int row) const;
    // The offered elements whose title contains the typed text (letter case ignored) and that are not
    // chosen yet, each as {title, element}: the suggestions of the simple hosts (the gallery).
    // Nothing for an empty text.
    Q_INVOKABLE QVariantList suggestions(const QString &typed) const;

    virtual QVariantList allTagsVariant() const = 0;
    virtual void setAllTagsVariant(const QVariantList &elements) = 0;
    virtual QVariantList tagsVariant() const = 0;
    virtual void setTagsVariant(const QVariantList &elements) = 0;
    virtual QVariantList tempTagsVariant() const = 0;
    virtual void setTempTagsVariant(const QVariantList &elements) = 0;
    QStringList allTitles() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void inputTextChanged();
    void textChanged();
    void showPlaceholderWithChipsChanged();
    void placeholderVisibleChanged();
    void countChanged();
    void allTagsChanged();
    void tagsChanged();
    void tempTagsChanged();

protected:
    explicit ChipFieldModel(ChipFieldVariant variant, QObject *parent = nullptr);

    // What the typed subclass knows of its elements.
    virtual int allTagsCount() const = 0;
    virtual QString allTagTitle(int allTagsIndex) const = 0;
    // Whether the working selection already holds an element equal to allTags[allTagsIndex], by the
    // element type's own equality.
    virtual bool alreadyChosen(int allTagsIndex) const = 0;
    virtual void appendChosen(int allTagsIndex) = 0;
    virtual void removeChosenAt(int row) = 0;
    virtual qint64 chosenId(int row) const = 0;
    virtual QVariantMap chosenElement(int row) const = 0;
    virtual QVariantMap offeredElement(int allTagsIndex) const = 0;
    // The offered element equal to one handed over by a screen; -1 when none is.
    virtual int offeredIndexOf(const QVariantMap &element) const = 0;

    // Rebuilds the chips from the working selection (its titles given), each with a fresh key.
    void resetChips(const QStringList &titles);
    // Called once the committed list is first set: the working selection starts as it.
    bool takeSeeding();
    // Tries the current input as a pick again (the offered list changed).
    void resolvePick();

private:
    void setInputTextQuietly(const QString &text);
    void choose(int allTagsIndex, const QString &title);
    void updatePlaceholderVisible();

    ChipFieldVariant m_variant;
    ChipFieldTraits m_traits;
    QString m_inputText;
    QString m_text;
    bool m_showPlaceholderWithChips = false;
    bool m_seeded = false;
    // Parallel to the working selection: each chip's key and title.
    QList<int> m_chipKeys;
    QStringList m_chipTitles;
    int m_nextChipKey = 1;
    bool m_lastPlaceholderVisible = false;
    // The first offered element of each pick text (normalised), built when first needed after the
    // offered list changed, so a keystroke does not walk the whole list.
    QHash<QString, int> m_pickIndex;
    bool m_pickIndexValid = false;
};
