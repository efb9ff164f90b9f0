#pragma once

#include "browse/CategorySelectorModel.h"
#include "todo/MyToDoTypeSelecter.h"

#include <QObject>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The to-do screen's kind strip: given no categories, every MyToDoTypeSelecter case, narrowed by the
// feature strips' rule (CategoryStrips::offered): a learner whose current permission list lacks
// "browse_events" keeps only the kinds whose raw value, lower-cased, reads "courses" (none does, so
// every kind is offered in every language). The selection is
// the raw value of the selected kind ("all", "activity", …).
class TodoCategorySelecterModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(CategorySelectorModel *categories READ categories CONSTANT)
    Q_PROPERTY(QString selectedCategory READ selectedCategory WRITE setSelectedCategory NOTIFY
                   selectedCategoryChanged)

public:
    explicit TodoCategorySelecterModel(QObject *parent = nullptr);

    // The kinds offered for this permission list (none: no list).
    static QList<MyToDoTypeSelecter> offered(const std::optional<QStringList> &permissions);
    // The current list (Permission::currentList()).
    static std::optional<QStringList> storedPermissions();

    CategorySelectorModel *categories() { return &m_categories; }
    QString selectedCategory() const { return m_selected; }
    void setSelectedCategory(const QString &raw);
    // Reads the stored user's permissions again.
    Q_INVOKABLE void reload();
    // Left and Right: the previous or next offered kind.
    Q_INVOKABLE void move(int step);
    Q_INVOKABLE void select(int index);

signals:
    void selectedCategoryChanged();

private:
    void syncIndex();

    CategorySelectorModel m_categories;
    QList<MyToDoTypeSelecter> m_kinds;
    QString m_selected = QStringLiteral("all");
};
