#include "book/BookItemReader.h"

#include "book/BooksDetailsData.h"
#include "kit/Console.h"

BookItemReader::BookItemReader(QObject *parent) : QObject(parent) {}

BookItemReader::~BookItemReader() = default;

void BookItemReader::setRow(const QVariant &row)
{
    m_row = row;
    const BooksDetailsDataEdited item = row.value<BooksDetailsDataEdited>();
    m_itemName = item.bookContent ? item.bookContent->name.value_or(QString()) : QString();
    const QList<Material> materials =
        item.bookContent && item.bookContent->materials ? *item.bookContent->materials : QList<Material>();
    for (const Material &material : materials)
        if (MaterialsModel::bookMaterialView(material).page == MaterialPage::none)
            Console::print(lcBook, QStringLiteral("Default Condition"));
    m_materials.setMaterials(materials);
    for (LearnDetailViewModel *old : std::as_const(m_viewModels))
        old->deleteLater();
    m_viewModels.clear();
    for (const Material &material : m_materials.materials())
        m_viewModels.append(new LearnDetailViewModel(std::nullopt, material, this));
    emit rowChanged();
}

LearnDetailViewModel *BookItemReader::viewModelAt(int index) const
{
    return m_viewModels.value(index, nullptr);
}
