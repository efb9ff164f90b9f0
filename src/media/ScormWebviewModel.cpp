#include "media/ScormWebviewModel.h"

ScormWebviewModel::ScormWebviewModel(QObject *parent) : QObject(parent), m_load(new WebPageLoad(this))
{
    connect(m_load, &WebPageLoad::urlChanged, this, &ScormWebviewModel::urlChanged);
}

QString ScormWebviewModel::selectionOffScript()
{
    return QStringLiteral("var style = document.createElement('style');\n"
                          "style.innerHTML = '* { -webkit-user-select: none; user-select: none; }';\n"
                          "document.head.appendChild(style);\n");
}

void ScormWebviewModel::setUrl(const QString &url)
{
    m_load->setUrl(url);
}

QString ScormWebviewModel::scriptAfterLoad(bool succeeded)
{
    if (!succeeded || m_selectionStyleInjected)
        return QString();
    m_selectionStyleInjected = true;
    emit selectionStyleInjectedChanged();
    return selectionOffScript();
}
