#pragma once

#include "controls/ChipFieldModel.h"
#include "controls/RecordVariants.h"

#include <algorithm>
#include <optional>

// What a chip input needs of its element type: the title a chip shows and picks match, and the id.
// "Already chosen" is the type's own equality (Department and AssignUsers: every field; GroupTeam: id;
// TodoKnowledgeAreaTag: id and name).
template <class T> struct ChipElement {
    static QString title(const T &element) { return element.name; }
    static qint64 id(const T &element) { return element.id; }
};

// A chip input over elements of type T.
template <class T> class ChipFieldModelOf : public ChipFieldModel {
public:
    const QList<T> &allTags() const { return m_allTags; }
    void setAllTags(const QList<T> &elements)
    {
        m_allTags = elements;
        emit allTagsChanged();
        resolvePick();
    }
    const QList<T> &tags() const { return m_tags; }
    // The committed selection. The first one set is where the working selection starts; later ones
    // leave the chips as they are (the host commits the working selection when it sees fit).
    void setTags(const QList<T> &elements)
    {
        m_tags = elements;
        emit tagsChanged();
        if (takeSeeding())
            setTempTags(elements);
    }
    const QList<T> &tempTags() const { return m_tempTags; }
    // The host replaces the working selection: the chips follow it.
    void setTempTags(const QList<T> &elements)
    {
        m_tempTags = elements;
        QStringList titles;
        for (const T &element : elements)
            titles.append(ChipElement<T>::title(element));
        resetChips(titles);
        emit tempTagsChanged();
    }

    QVariantList allTagsVariant() const override { return toVariant(m_allTags); }
    void setAllTagsVariant(const QVariantList &elements) override
    {
        if (const auto decoded = fromVariant(elements))
            setAllTags(*decoded);
    }
    QVariantList tagsVariant() const override { return toVariant(m_tags); }
    void setTagsVariant(const QVariantList &elements) override
    {
        if (const auto decoded = fromVariant(elements))
            setTags(*decoded);
    }
    QVariantList tempTagsVariant() const override { return toVariant(m_tempTags); }
    void setTempTagsVariant(const QVariantList &elements) override
    {
        if (const auto decoded = fromVariant(elements))
            setTempTags(*decoded);
    }

protected:
    explicit ChipFieldModelOf(ChipFieldVariant variant, QObject *parent = nullptr)
        : ChipFieldModel(variant, parent)
    {
    }

    int allTagsCount() const override { return int(m_allTags.size()); }
    QString allTagTitle(int allTagsIndex) const override
    {
        return ChipElement<T>::title(m_allTags.at(allTagsIndex));
    }
    bool alreadyChosen(int allTagsIndex) const override
    {
        return std::find(m_tempTags.cbegin(), m_tempTags.cend(), m_allTags.at(allTagsIndex)) !=
               m_tempTags.cend();
    }
    void appendChosen(int allTagsIndex) override { m_tempTags.append(m_allTags.at(allTagsIndex)); }
    void removeChosenAt(int row) override { m_tempTags.removeAt(row); }
    qint64 chosenId(int row) const override { return ChipElement<T>::id(m_tempTags.at(row)); }
    QVariantMap chosenElement(int row) const override { return toVariant(m_tempTags.at(row)); }
    QVariantMap offeredElement(int allTagsIndex) const override
    {
        return toVariant(m_allTags.at(allTagsIndex));
    }
    int offeredIndexOf(const QVariantMap &element) const override
    {
        const auto decoded = fromVariant(QVariantList{element});
        return decoded ? int(m_allTags.indexOf(decoded->constFirst())) : -1;
    }

private:
    static QVariantMap toVariant(const T &element) { return RecordVariants::toVariant(element); }
    static QVariantList toVariant(const QList<T> &elements)
    {
        return RecordVariants::toVariantList(elements);
    }
    static std::optional<QList<T>> fromVariant(const QVariantList &elements)
    {
        return RecordVariants::fromVariantList<T>(elements, "Chip input elements");
    }

    QList<T> m_allTags;
    QList<T> m_tags;
    QList<T> m_tempTags;
};
