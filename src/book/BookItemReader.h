#pragma once

#include "course/LearnDetailViewModel.h"
#include "viewers/MaterialsModel.h"

#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QList>

// The reading page of one book item: its name and its materials by the book's table (every video in
// the book's video card; links and SCORM packages take no room). A text takes the height its page
// reported, kept by contentMaterialId, or by position where the id is missing or repeated. Each
// material has a learn view model of its own, as no book screen lends one.
class BookItemReader : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The item row (a BooksDetailsDataEdited), as the pager's rows give it.
    Q_PROPERTY(QVariant row READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(QString itemName READ itemName NOTIFY rowChanged)
    Q_PROPERTY(MaterialsModel *materials READ materials CONSTANT)

public:
    explicit BookItemReader(QObject *parent = nullptr);
    ~BookItemReader() override;

    QVariant row() const { return m_row; }
    void setRow(const QVariant &row);
    QString itemName() const { return m_itemName; }
    MaterialsModel *materials() { return &m_materials; }

    // The learn view model of the material shown in row `index` of `materials`.
    Q_INVOKABLE LearnDetailViewModel *viewModelAt(int index) const;

signals:
    void rowChanged();

private:
    QVariant m_row;
    QString m_itemName;
    MaterialsModel m_materials{MaterialsModel::Table::book};
    // Children of the reader, so that the screens never own them.
    QList<LearnDetailViewModel *> m_viewModels;
};
