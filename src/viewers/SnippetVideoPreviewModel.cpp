#include "viewers/SnippetVideoPreviewModel.h"

#include "course/Material.h"

void SnippetVideoPreviewModel::setUurl(const QString &uurl)
{
    if (m_uurl == uurl)
        return;
    m_uurl = uurl;
    emit uurlChanged();
}

bool SnippetVideoPreviewModel::parses(const QString &text)
{
    return !text.isEmpty() && QUrl(text, QUrl::StrictMode).isValid();
}

QVariant SnippetVideoPreviewModel::material() const
{
    return QVariant::fromValue(Material::sample());
}
