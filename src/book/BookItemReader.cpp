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
    const QList<Material> materials = item.bookContent && item.bookContent->materials
                                          ? *item.bookContent->materials
                                          : QList<Material>();
    for (const Material &material : materials)
        if (MaterialsModel::bookMaterialView(material).page == MaterialPage::none)
            Console::print(lcBook, QStringLiteral("Default Condition"));
    m_materials.setMaterials(materials);
    m_viewModels.clear();
    for (const Material &material : m_materials.materials())
        m_viewModels.push_back(std::make_unique<LearnDetailViewModel>(std::nullopt, material));
    emit rowChanged();
}

LearnDetailViewModel *BookItemReader::viewModelAt(int index) const
{
    if (index < 0 || std::size_t(index) >= m_viewModels.size())
        return nullptr;
    return m_viewModels.at(std::size_t(index)).get();
}
