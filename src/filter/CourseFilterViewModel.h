#pragma once

#include "filter/Category.h"
#include "filter/FilterOptionsLoader.h"
#include "kit/URLRequest.h"

#include <QVariantMap>

// The option loader of the course filter sheet (courses, instructor-led courses, learning paths,
// books): the categories and levels of the masters listing, and the course tags.
class CourseFilterViewModel : public FilterOptionsLoader {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    Q_PROPERTY(QString viewStateMessage READ viewStateMessage NOTIFY viewStateChanged)
    // {categories, courselevels} as the records' maps; empty until the first success.
    Q_PROPERTY(QVariantMap categoryAndLevelsData READ categoryAndLevelsDataVariant NOTIFY
                   categoryAndLevelsDataChanged)

public:
    using CategoryAndLevelViewState = ViewState<std::optional<CategoryAndLevelData>>;

    explicit CourseFilterViewModel(QObject *parent = nullptr);

    const CategoryAndLevelViewState &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    QString viewStateMessage() const { return messageOf(m_viewState); }
    const std::optional<CategoryAndLevelData> &categoryAndLevelsData() const
    {
        return m_categoryAndLevelsData;
    }
    QVariantMap categoryAndLevelsDataVariant() const;

    // The masters listing request, its two items named "options[0]=" and "options[1]=" as the platform
    // reads them; nothing when no URL can be formed.
    static std::optional<URLRequest> categoryAndLevelRequest();

    Q_INVOKABLE void getCourseCategoryAndLevel();
    // Answers every later masters listing at once with `listing`, or, with nothing, as failed; `held`
    // leaves it loading instead (tours, screen tests, benches). Sends nothing.
    void answerForPreview(std::optional<CategoryAndLevelData> listing, bool held = false)
    {
        m_previewAnswer = std::move(listing);
        m_answersForPreview = true;
        m_previewHeld = held;
    }
    void handleCategoryLevelResult(const CategoryAndLevelData &listing);
    Q_INVOKABLE void getCourseTags();

signals:
    void viewStateChanged();
    void categoryAndLevelsDataChanged();

private:
    CategoryAndLevelViewState m_viewState;
    std::optional<CategoryAndLevelData> m_categoryAndLevelsData;
    std::optional<CategoryAndLevelData> m_previewAnswer;
    bool m_answersForPreview = false;
    bool m_previewHeld = false;
};
