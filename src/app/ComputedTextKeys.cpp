#include "app/ComputedTextKeys.h"

#include "app/ContentUnavailablePage.h"
#include "auth/SignInKinds.h"
#include "book/BookBrowseRules.h"
#include "course/AllCoursesDetailViewModel.h"
#include "course/CoursesViewRules.h"
#include "course/MyCourseDetailViewModel.h"
#include "learningpath/LearningPathBrowseRules.h"
#include "profile/ProfileKinds.h"
#include "search/GlobalSearchSelector.h"

QStringList ComputedTextKeys::all()
{
    QStringList keys;
    keys += AuthTextFieldTypes::textKeys();
    keys += ProfileKinds::textKeys();
    keys += ContentUnavailablePage::textKeys();
    keys += AllCoursesDetailViewModel::textKeys();
    keys += MyCourseDetailViewModel::textKeys();
    keys += CoursesViewRules::textKeys();
    keys += GlobalSearchSelector::textKeys();
    keys += LearningPathCardRules::textKeys();
    keys += BookFeedRules::textKeys();
    keys.removeDuplicates();
    return keys;
}
