#include "ui/LocalizationKeys.h"

#include <QtGlobal>

// Each entry carries its English text for lupdate (the "//%" line), so a key stays in all three
// catalogues from the day it is named, whether or not a screen shows it yet.
const QList<const char *> &LocalizationKeys::all()
{
    static const QList<const char *> keys = {
        // Shared alerts, error and empty states
        //% "OK"
        QT_TRID_NOOP("okayy"),
        //% "Error"
        QT_TRID_NOOP("error"),
        //% "No internet connection. Check your connection and try again."
        QT_TRID_NOOP("noNetwork"),
        //% "Refresh"
        QT_TRID_NOOP("refresh"),
        //% "Something went wrong"
        QT_TRID_NOOP("somethingWentWrong"),
        //% "Please try again later."
        QT_TRID_NOOP("retyLater"),
        //% "No courses found"
        QT_TRID_NOOP("noCoursesFound"),
        //% "No snippets found"
        QT_TRID_NOOP("noSnippetFound"),
        //% "No events found"
        QT_TRID_NOOP("noEventFound"),
        //% "No data found"
        QT_TRID_NOOP("noDataaFound"),
        //% "You don't have permission to do this."
        QT_TRID_NOOP("noPermissionMessage"),
        //% "Shared on LinkedIn."
        QT_TRID_NOOP("linkedInShareSuccessMessage"),
        //% "Could not share on LinkedIn. Please try again."
        QT_TRID_NOOP("linkedInShareFailureMessage"),
        //% "Your achievement is ready to share on Instagram."
        QT_TRID_NOOP("instagramShareMessage"),
        // Content that is no longer available
        //% "This course has been archived."
        QT_TRID_NOOP("archivedMsg"),
        //% "This learning path has been archived."
        QT_TRID_NOOP("archivedLearningPathMsg"),
        //% "This book has been archived."
        QT_TRID_NOOP("archivedBookMsg"),
        //% "This course has been deleted."
        QT_TRID_NOOP("deleteMsg"),
        //% "This learning path has been deleted."
        QT_TRID_NOOP("learningPathDeletedMsg"),
        //% "This book has been deleted."
        QT_TRID_NOOP("bookDeletedMsg"),
        //% "This snippet has been deleted."
        QT_TRID_NOOP("snippetDeletedMsg"),
        //% "This event has been deleted."
        QT_TRID_NOOP("eventDeletedMsg"),
        //% "This announcement has been deleted."
        QT_TRID_NOOP("deletedAnnouncement"),
        //% "You don't have access to this course."
        QT_TRID_NOOP("restrictedCourseMsg"),
        //% "You don't have access to this content."
        QT_TRID_NOOP("restrictedLearningPathMsg"),
        //% "This instructor-led course has ended."
        QT_TRID_NOOP("iltcourseCompleted"),
        //% "Browse courses"
        QT_TRID_NOOP("browseCourses"),
        //% "Browse learning paths"
        QT_TRID_NOOP("browseLp"),
        //% "Browse books"
        QT_TRID_NOOP("browsebookses"),
        //% "Browse snippets"
        QT_TRID_NOOP("browseSnippets"),
        //% "Browse events"
        QT_TRID_NOOP("browseEvents"),
        //% "View announcements"
        QT_TRID_NOOP("viewAnnouncements"),
        //% "Back to home"
        QT_TRID_NOOP("backToHome"),
        //% "This course is archived."
        QT_TRID_NOOP("archivedMessage"),
        //% "You have already completed this course."
        QT_TRID_NOOP("thisCourseIsCompletedd"),
        // Language and profile
        //% "Select language"
        QT_TRID_NOOP("selectLanguage"),
        //% "Profile info"
        QT_TRID_NOOP("profileInfo"),
        //% "Achievements"
        QT_TRID_NOOP("achievements"),
        //% "Settings"
        QT_TRID_NOOP("settings"),
        //% "Profile"
        QT_TRID_NOOP("profile"),
        //% "My account"
        QT_TRID_NOOP("myAccount"),
        //% "Switch account"
        QT_TRID_NOOP("switchAccount"),
        //% "View profile"
        QT_TRID_NOOP("viewProfile"),
        //% "Version "
        QT_TRID_NOOP("version"),
        // Sign-in
        //% "Login"
        QT_TRID_NOOP("Login"),
        // The standalone edition's sign-in greeting and the feed's sign-up badge title alike.
        //% "Welcome!"
        QT_TRID_NOOP("welcomeBadge"),
        //% "Enter your email and we'll send you a sign-in code."
        QT_TRID_NOOP("emailVerification"),
        //% "Forgot password?"
        QT_TRID_NOOP("forgotPassword"),
        //% "Enter your email and we'll send you a link to reset your password."
        QT_TRID_NOOP("forgotMessage"),
        //% "Verification"
        QT_TRID_NOOP("verification"),
        //% "Enter the code we sent to your email."
        QT_TRID_NOOP("verificationMessage"),
        //% "Email"
        QT_TRID_NOOP("email"),
        //% "Password"
        QT_TRID_NOOP("password"),
        //% "Enter your email"
        QT_TRID_NOOP("EmailPlaceHolder"),
        //% "Enter your password"
        QT_TRID_NOOP("passwordHolder"),
        //% "Email address"
        QT_TRID_NOOP("emailFieldPlaceholder"),
        //% "Continue with Google"
        QT_TRID_NOOP("ContinueWithGoogle"),
        //% "Continue with Microsoft"
        QT_TRID_NOOP("ContinueWithMicrosoft"),
        //% "or"
        QT_TRID_NOOP("or"),
        //% "Sign in"
        QT_TRID_NOOP("SignIN"),
        //% "Return to"
        QT_TRID_NOOP("ReturnTo"),
        //% "login"
        QT_TRID_NOOP("forgotlogin"),
        //% "Send"
        QT_TRID_NOOP("Send"),
        //% "Enter the code sent to your email"
        QT_TRID_NOOP("emailCode"),
        //% "That code is not right. Please try again."
        QT_TRID_NOOP("codeError"),
        //% "A new code has been sent to"
        QT_TRID_NOOP("newCodeSentToast"),
        //% "Didn't get the code?"
        QT_TRID_NOOP("resendCodeMessage"),
        //% "Resend code"
        QT_TRID_NOOP("resendCode"),
        //% "You can ask for a new code in"
        QT_TRID_NOOP("tryAgainCode"),
        //% "Show password"
        QT_TRID_NOOP("showPassword"),
        //% "Hide password"
        QT_TRID_NOOP("hidePassword"),
        //% "Change email address"
        QT_TRID_NOOP("changeEmail"),
        //% "Digit %1 of %2"
        QT_TRID_NOOP("codeDigit"),
        //% "sec"
        QT_TRID_NOOP("sec"),
        //% "Send code"
        QT_TRID_NOOP("sendCode"),
        //% "Verify code"
        QT_TRID_NOOP("verifyCode"),
        //% "Account deactivated"
        QT_TRID_NOOP("deactivatedAccount"),
        //% "Your account has been deactivated. Please contact your administrator."
        QT_TRID_NOOP("deactivatedMsg"),
        //% "Invalid email or password"
        QT_TRID_NOOP("invalidEmailOrPassword"),
        //% "No accounts found"
        QT_TRID_NOOP("noAccountsDetected"),
        //% "No signed-in accounts were found. You will be signed out."
        QT_TRID_NOOP("noAccountsDetectedMessage"),
        //% "Unauthorised access"
        QT_TRID_NOOP("unauthorizedAccess"),
        //% "Your session has ended. Please sign in again."
        QT_TRID_NOOP("velmoraUnauthorizedMessage"),
        //% "Sign-in failed"
        QT_TRID_NOOP("loginFailed"),
        //% "We couldn't sign you in. Please try again."
        QT_TRID_NOOP("loginFailedMessage"),
        //% "You are signed out here. The server did not confirm it and will end your session itself."
        QT_TRID_NOOP("signedOutServerNotReached"),
        //% "Closing Velmora…"
        QT_TRID_NOOP("closingVelmora"),
        //% "OK"
        QT_TRID_NOOP("OK"),
        //% "Security warning"
        QT_TRID_NOOP("securityWarning"),
        //% "Screenshots of this content are not allowed."
        QT_TRID_NOOP("screenShotBlockedMessage"),
        //% "Recording the screen is not allowed for this content."
        QT_TRID_NOOP("screenRecordBlockedMessage"),
        // Keyboard, sheets and forms
        //% "Done"
        QT_TRID_NOOP("done"),
        //% "Cancel"
        QT_TRID_NOOP("cancelBtn"),
        //% "More options"
        QT_TRID_NOOP("moreOptions"),
        //% "Copy link"
        QT_TRID_NOOP("Linkcopy"),
        //% "Assign as to-do"
        QT_TRID_NOOP("AssignAsToodoo"),
        //% "Edit"
        QT_TRID_NOOP("edit"),
        //% "Delete"
        QT_TRID_NOOP("delete"),
        //% "Share on"
        QT_TRID_NOOP("shareOn"),
        //% "Instagram"
        QT_TRID_NOOP("instagram"),
        //% "LinkedIn"
        QT_TRID_NOOP("linkedIn"),
        //% "Report"
        QT_TRID_NOOP("reoprt"),
        //% "Why are you reporting this post?"
        QT_TRID_NOOP("messageRepo"),
        //% "Irrelevant or spam"
        QT_TRID_NOOP("reportIrrelevent"),
        //% "Broken link"
        QT_TRID_NOOP("brokenLink"),
        //% "Other"
        QT_TRID_NOOP("reportother"),
        //% "Tell us more"
        QT_TRID_NOOP("reportHint"),
        //% "Please choose an option"
        QT_TRID_NOOP("selectAnOption"),
        //% "This field is required"
        QT_TRID_NOOP("requiredField"),
        //% "Character limit reached"
        QT_TRID_NOOP("limitReached"),
        //% "/50 characters"
        QT_TRID_NOOP("reportCharCount"),
        //% "0/50 characters"
        QT_TRID_NOOP("reportCharCountWithZero"),
        //% "Add a description"
        QT_TRID_NOOP("addActivityDescriptionPlaceholder"),
        //% "Add related knowledge areas"
        QT_TRID_NOOP("addActivityrelatedKnowledgeAreasPlaceholder"),
        //% "Add a note"
        QT_TRID_NOOP("addNote"),
        //% "Share a recommendation with your team"
        QT_TRID_NOOP("addSnippetRecommentationPlaceholder"),
        //% "Add a video link"
        QT_TRID_NOOP("addVideoUrl"),
        //% "Select users"
        QT_TRID_NOOP("selectUsers"),
        //% "Online"
        QT_TRID_NOOP("online"),
        //% "In person"
        QT_TRID_NOOP("offline"),
        // Waiting, empty states, fields and the server's fixed refusals
        //% "You don't have any feeds."
        QT_TRID_NOOP("noFeeds"),
        //% "Fetching user details"
        QT_TRID_NOOP("fetchingUserDetails"),
        //% "Enter here..."
        QT_TRID_NOOP("enterHere"),
        //% "Sign in with"
        QT_TRID_NOOP("signInWith"),
        //% "You can close this page and go back to Velmora."
        QT_TRID_NOOP("identityPageDone"),
        //% "Untitled Audio"
        QT_TRID_NOOP("untitledAudio"),
        // The audio player's messages instead of its controls (handed on as keys)
        //% "This audio has no address, so it cannot be played."
        QT_TRID_NOOP("audioNoAddress"),
        //% "This audio cannot be played right now. Please try again later."
        QT_TRID_NOOP("audioCannotPlay"),
        //% "Inactive user"
        QT_TRID_NOOP("inactiveUser"),
        //% "Invalid or expired code"
        QT_TRID_NOOP("invalidOrExpiredCode"),
        // Sample content of the component gallery, in the page's language
        //% "Leadership"
        QT_TRID_NOOP("galleryLeadership"),
        //% "Design"
        QT_TRID_NOOP("galleryDesign"),
        //% "Sales"
        QT_TRID_NOOP("gallerySales"),
        //% "Finance"
        QT_TRID_NOOP("galleryFinance"),
        //% "Safety"
        QT_TRID_NOOP("gallerySafety"),
        //% "Ethics"
        QT_TRID_NOOP("galleryEthics"),
        //% "Public speaking"
        QT_TRID_NOOP("galleryPublicSpeaking"),
        //% "Negotiation"
        QT_TRID_NOOP("galleryNegotiation"),
        //% "Design systems"
        QT_TRID_NOOP("galleryDesignSystems"),
        //% "Engineering"
        QT_TRID_NOOP("galleryEngineering"),
        //% "People operations"
        QT_TRID_NOOP("galleryPeopleOperations"),
        //% "Machine learning"
        QT_TRID_NOOP("galleryMachineLearning"),
        //% "Statistics"
        QT_TRID_NOOP("galleryStatistics"),
        //% "Communication"
        QT_TRID_NOOP("galleryCommunication"),
        //% "Europe"
        QT_TRID_NOOP("galleryEurope"),
        //% "Platform"
        QT_TRID_NOOP("galleryPlatform"),
        //% "Compliance"
        QT_TRID_NOOP("galleryCompliance"),
        //% "Onboarding"
        QT_TRID_NOOP("galleryOnboarding"),
        //% "Data analysis"
        QT_TRID_NOOP("galleryDataAnalysis"),
        //% "Data privacy"
        QT_TRID_NOOP("galleryDataPrivacy"),
        //% "Data"
        QT_TRID_NOOP("galleryData"),
        //% "Customer success specialist"
        QT_TRID_NOOP("galleryJobTitle"),
        //% "I help logistics customers get the most out of their first ninety days, "
        //% "from onboarding calls to the first quarterly review."
        QT_TRID_NOOP("galleryAboutMe"),
        //% "Three questions that calm an angry caller"
        QT_TRID_NOOP("galleryCallerQuestions"),
        //% "Night-shift handover checklist"
        QT_TRID_NOOP("galleryHandoverChecklist"),
        //% "Customs code lookup"
        QT_TRID_NOOP("galleryCustomsCodes"),
        //% "Safe lifting in the warehouse"
        QT_TRID_NOOP("gallerySafeLifting"),
        //% "The video link in this post opens a page that no longer exists."
        QT_TRID_NOOP("galleryBrokenVideoLink"),
        //% "hidden"
        QT_TRID_NOOP("galleryHidden"),
        //% "shown"
        QT_TRID_NOOP("galleryShown"),
        //% "removed"
        QT_TRID_NOOP("galleryRemoved"),
        // Sharing where this computer cannot (looked up through localized() only)
        //% "Copying isn't available here."
        QT_TRID_NOOP("copyNotAvailable"),
        //% "Sharing to Instagram isn't available on this computer."
        QT_TRID_NOOP("instagramNotAvailable"),
        //% "Sharing to other apps isn't available on this computer."
        QT_TRID_NOOP("shareSheetNotAvailable"),
        // The filter sheets' checklist headings (chosen by the list the sheet filters) and tag chips
        //% "Course category"
        QT_TRID_NOOP("courseCategory"),
        //% "Course level"
        QT_TRID_NOOP("courseLevel"),
        //% "Learning path category"
        QT_TRID_NOOP("learningPathCategory"),
        //% "Learning path level"
        QT_TRID_NOOP("learningPathLevel"),
        //% "Book category"
        QT_TRID_NOOP("bookCategory"),
        //% "Book level"
        QT_TRID_NOOP("bookLevel"),
        //% "View more"
        QT_TRID_NOOP("viewMore"),
        //% "View less"
        QT_TRID_NOOP("viewLess"),
        //% "Search user"
        QT_TRID_NOOP("searchUser"),
        //% "Beginner"
        QT_TRID_NOOP("galleryBeginner"),
        //% "Intermediate"
        QT_TRID_NOOP("galleryIntermediate"),
        //% "Advanced"
        QT_TRID_NOOP("galleryAdvanced"),
    };
    return keys;
}
