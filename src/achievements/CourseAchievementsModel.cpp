#include "achievements/CourseAchievementsModel.h"

#include "base/TextCase.h"
#include "course/CourseDetailViewModel.h"
#include "course/DocumentViewModel.h"

namespace {

QList<RowRole<Achievement>> cardRoles()
{
    using A = Achievement;
    return {
        {"title", [](const A &a) { return CourseAchievementsModel::cardTitle(a); }},
        {"subjectLabel", [](const A &a) { return CourseAchievementsModel::subjectLabel(a); }},
        {"subjectName", [](const A &a) { return a.typeName.value_or(QString()); }},
        {"hasSubject", [](const A &a) { return !CourseAchievementsModel::subjectLabel(a).isEmpty(); }},
        {"onDate", [](const A &a) { return a.onDate(); }},
        {"isCertificate", [](const A &a) { return a.achievementType == AchievementType::certificate; }},
        {"canOpen", [](const A &a) { return CourseAchievementsModel::canOpen(a); }},
        {"imageUrl", [](const A &a) { return a.imageUrl.value_or(QString()); }},
    };
}

} // namespace

CourseAchievementsModel::CourseAchievementsModel(QObject *parent)
    : QObject(parent), m_cards(cardRoles(), this)
{
}

void CourseAchievementsModel::setViewModel(CourseDetailViewModel *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    if (m_viewModel)
        disconnect(m_viewModel, nullptr, this, nullptr);
    m_viewModel = viewModel;
    if (m_viewModel)
        connect(m_viewModel, &CourseDetailViewModel::courseDetailChanged, this,
                &CourseAchievementsModel::readDetail);
    emit viewModelChanged();
    readDetail();
}

void CourseAchievementsModel::readDetail()
{
    const std::optional<CourseDetail> *detail = m_viewModel ? &m_viewModel->courseDetail() : nullptr;
    setAchievements(detail && *detail ? (*detail)->achievements : QList<Achievement>());
}

void CourseAchievementsModel::setAchievements(const QList<Achievement> &achievements)
{
    if (achievements == m_cards.rows())
        return;
    m_cards.setRows(achievements);
    emit achievementsChanged();
}

QString CourseAchievementsModel::cardTitle(const Achievement &achievement)
{
    // A certificate is named by what it was earned for: "Certificate" in the learner's language,
    // any other kind as its raw value made a sentence.
    if (achievement.achievementType == AchievementType::certificate)
        return achievement.typeLabel == TypeLabel::certificate
                   ? qtTrId("certificate")
                   : camelCaseToSentence(jsonRawValue(achievement.typeLabel));
    // A badge without a name is named by what it was earned for.
    return achievement.badgeName.value_or(achievement.typeName.value_or(QString()));
}

QString CourseAchievementsModel::subjectLabel(const Achievement &achievement)
{
    switch (achievement.typeLabel) {
    case TypeLabel::structurePrimary:
        //% "Unit: "
        return qtTrId("unit:");
    case TypeLabel::test:
        //% "Test: "
        return qtTrId("test");
    case TypeLabel::course:
    case TypeLabel::certificate:
        break;
    }
    return QString();
}

bool CourseAchievementsModel::canOpen(const Achievement &achievement)
{
    return achievement.achievementType == AchievementType::certificate && achievement.imageUrl &&
           !achievement.imageUrl->isEmpty();
}

bool CourseAchievementsModel::aimShare(int index, DocumentViewModel *docVM)
{
    if (!docVM || docVM->isLoading() || index < 0 || index >= m_cards.rows().size())
        return false;
    const Achievement &card = m_cards.rows().at(index);
    if (!canOpen(card))
        return false;
    docVM->setLinkedInShareId(card.id);
    docVM->setCertificateName(card.typeName.value_or(QString()));
    docVM->setInstagramImageUrl(card.imageUrl.value_or(QString()));
    return true;
}

bool CourseAchievementsModel::openCard(int index, DocumentViewModel *docVM)
{
    if (!aimShare(index, docVM))
        return false;
    const Achievement &card = m_cards.rows().at(index);
    docVM->displayFileFromUrl(card.imageUrl.value_or(QString()),
                              card.typeName.value_or(QString()) + QStringLiteral(".png"));
    return true;
}

QVariantMap CourseAchievementsModel::certificateAt(int index) const
{
    if (index < 0 || index >= m_cards.rows().size())
        return {};
    const Achievement &card = m_cards.rows().at(index);
    return {{QStringLiteral("imageUrl"), card.imageUrl.value_or(QString())},
            {QStringLiteral("pdfUrl"), card.downloadUrl.value_or(QString())},
            {QStringLiteral("certificateName"), card.typeName.value_or(QString())}};
}
