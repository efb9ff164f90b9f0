<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="noNetwork">
        <source>No internet connection. Check your connection and try again.</source>
        <translation>No internet connection. Check your connection and try again.</translation>
    </message>
    <message id="okayy">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="somethingWentWrong">
        <source>Something went wrong</source>
        <translation>Something went wrong</translation>
    </message>
    <message id="retyLater">
        <source>Please try again later.</source>
        <translation>Please try again later.</translation>
    </message>
    <message id="noCoursesFound">
        <source>No courses found</source>
        <translation>No courses found</translation>
    </message>
    <message id="noSnippetFound">
        <source>No snippets found</source>
        <translation>No snippets found</translation>
    </message>
    <message id="noEventFound">
        <source>No events found</source>
        <translation>No events found</translation>
    </message>
    <message id="noDataaFound">
        <source>No data found</source>
        <translation>No data found</translation>
    </message>
    <message id="noPermissionMessage">
        <source>You don&apos;t have permission to do this.</source>
        <translation>You don&apos;t have permission to do this.</translation>
    </message>
    <message id="linkedInShareSuccessMessage">
        <source>Shared on LinkedIn.</source>
        <translation>Shared on LinkedIn.</translation>
    </message>
    <message id="linkedInShareFailureMessage">
        <source>Could not share on LinkedIn. Please try again.</source>
        <translation>Could not share on LinkedIn. Please try again.</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message id="downloadSuccess">
        <source>The file was downloaded to your documents.</source>
        <translation>The file was downloaded to your documents.</translation>
    </message>
    <message id="invalidUrl">
        <source>This address cannot be opened.</source>
        <translation>This address cannot be opened.</translation>
    </message>
    <message id="certificate">
        <source>Certificate</source>
        <translation>Certificate</translation>
    </message>
    <message id="certificateOf">
        <source>Certificate of </source>
        <translation>Certificate of </translation>
    </message>
    <message id="instagramShareMessage">
        <source>Your achievement is ready to share on Instagram.</source>
        <translation>Your achievement is ready to share on Instagram.</translation>
    </message>
    <message id="archivedMsg">
        <source>This course has been archived.</source>
        <translation>This course has been archived.</translation>
    </message>
    <message id="archivedBookMsg">
        <source>This book has been archived.</source>
        <translation>This book has been archived.</translation>
    </message>
    <message id="archivedLearningPathMsg">
        <source>This learning path has been archived.</source>
        <translation>This learning path has been archived.</translation>
    </message>
    <message id="deleteMsg">
        <source>This course has been deleted.</source>
        <translation>This course has been deleted.</translation>
    </message>
    <message id="learningPathDeletedMsg">
        <source>This learning path has been deleted.</source>
        <translation>This learning path has been deleted.</translation>
    </message>
    <message id="bookDeletedMsg">
        <source>This book has been deleted.</source>
        <translation>This book has been deleted.</translation>
    </message>
    <message id="snippetDeletedMsg">
        <source>This snippet has been deleted.</source>
        <translation>This snippet has been deleted.</translation>
    </message>
    <message id="eventDeletedMsg">
        <source>This event has been deleted.</source>
        <translation>This event has been deleted.</translation>
    </message>
    <message id="deletedAnnouncement">
        <source>This announcement has been deleted.</source>
        <translation>This announcement has been deleted.</translation>
    </message>
    <message id="restrictedCourseMsg">
        <source>You don&apos;t have access to this course.</source>
        <translation>You don&apos;t have access to this course.</translation>
    </message>
    <message id="restrictedLearningPathMsg">
        <source>You don&apos;t have access to this content.</source>
        <translation>You don&apos;t have access to this content.</translation>
    </message>
    <message id="iltcourseCompleted">
        <source>This instructor-led course has ended.</source>
        <translation>This instructor-led course has ended.</translation>
    </message>
    <message id="browseCourses">
        <source>Browse courses</source>
        <translation>Browse courses</translation>
    </message>
    <message id="browseLp">
        <source>Browse learning paths</source>
        <translation>Browse learning paths</translation>
    </message>
    <message id="browsebookses">
        <source>Browse books</source>
        <translation>Browse books</translation>
    </message>
    <message id="browseSnippets">
        <source>Browse snippets</source>
        <translation>Browse snippets</translation>
    </message>
    <message id="browseEvents">
        <source>Browse events</source>
        <translation>Browse events</translation>
    </message>
    <message id="viewAnnouncements">
        <source>View announcements</source>
        <translation>View announcements</translation>
    </message>
    <message id="backToHome">
        <source>Back to home</source>
        <translation>Back to home</translation>
    </message>
    <message id="archivedMessage">
        <source>This course is archived.</source>
        <translation>This course is archived.</translation>
    </message>
    <message id="thisCourseIsCompletedd">
        <source>You have already completed this course.</source>
        <translation>You have already completed this course.</translation>
    </message>
    <message id="selectLanguage">
        <source>Select language</source>
        <translation>Select language</translation>
    </message>
    <message id="profileInfo">
        <source>Profile info</source>
        <translation>Profile info</translation>
    </message>
    <message id="achievements">
        <source>Achievements</source>
        <translation>Achievements</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="profile">
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message id="changeLanguage">
        <source>Change language</source>
        <translation>Change language</translation>
    </message>
    <message id="leaderboard">
        <source>Leaderboard</source>
        <translation>Leaderboard</translation>
    </message>
    <message id="TopicSubscribed">
        <source>Subscribed</source>
        <translation>Subscribed</translation>
    </message>
    <message id="TopicSubscribe">
        <source>Subscribe</source>
        <translation>Subscribe</translation>
    </message>
    <message id="myAccount">
        <source>My account</source>
        <translation>My account</translation>
    </message>
    <message id="switchAccount">
        <source>Switch account</source>
        <translation>Switch account</translation>
    </message>
    <message id="viewProfile">
        <source>View profile</source>
        <translation>View profile</translation>
    </message>
    <message id="version">
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message id="Login">
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message id="welcomeBadge">
        <source>Welcome!</source>
        <translation>Welcome!</translation>
    </message>
    <message id="emailVerification">
        <source>Enter your email and we&apos;ll send you a sign-in code.</source>
        <translation>Enter your email and we&apos;ll send you a sign-in code.</translation>
    </message>
    <message id="forgotPassword">
        <source>Forgot password?</source>
        <translation>Forgot password?</translation>
    </message>
    <message id="forgotMessage">
        <source>Enter your email and we&apos;ll send you a link to reset your password.</source>
        <translation>Enter your email and we&apos;ll send you a link to reset your password.</translation>
    </message>
    <message id="verification">
        <source>Verification</source>
        <translation>Verification</translation>
    </message>
    <message id="verificationMessage">
        <source>Enter the code we sent to your email.</source>
        <translation>Enter the code we sent to your email.</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="EmailPlaceHolder">
        <source>Enter your email</source>
        <translation>Enter your email</translation>
    </message>
    <message id="passwordHolder">
        <source>Enter your password</source>
        <translation>Enter your password</translation>
    </message>
    <message id="emailFieldPlaceholder">
        <source>Email address</source>
        <translation>Email address</translation>
    </message>
    <message id="ContinueWithGoogle">
        <source>Continue with Google</source>
        <translation>Continue with Google</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>or</translation>
    </message>
    <message id="SignIN">
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message id="ReturnTo">
        <source>Return to</source>
        <translation>Return to</translation>
    </message>
    <message id="forgotlogin">
        <source>login</source>
        <translation>login</translation>
    </message>
    <message id="Send">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="emailCode">
        <source>Enter the code sent to your email</source>
        <translation>Enter the code sent to your email</translation>
    </message>
    <message id="codeError">
        <source>That code is not right. Please try again.</source>
        <translation>That code is not right. Please try again.</translation>
    </message>
    <message id="newCodeSentToast">
        <source>A new code has been sent to</source>
        <translation>A new code has been sent to</translation>
    </message>
    <message id="resendCodeMessage">
        <source>Didn&apos;t get the code?</source>
        <translation>Didn&apos;t get the code?</translation>
    </message>
    <message id="resendCode">
        <source>Resend code</source>
        <translation>Resend code</translation>
    </message>
    <message id="tryAgainCode">
        <source>You can ask for a new code in</source>
        <translation>You can ask for a new code in</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>Show password</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>Hide password</translation>
    </message>
    <message id="changeEmail">
        <source>Change email address</source>
        <translation>Change email address</translation>
    </message>
    <message id="codeDigit">
        <source>Digit %1 of %2</source>
        <translation>Digit %1 of %2</translation>
    </message>
    <message id="sec">
        <source>sec</source>
        <translation>sec</translation>
    </message>
    <message id="h">
        <source>h</source>
        <translation>h</translation>
    </message>
    <message id="min">
        <source>min</source>
        <translation>min</translation>
    </message>
    <message id="scrubbingIsRestricted">
        <source>Skipping ahead is restricted</source>
        <translation>Skipping ahead is restricted</translation>
    </message>
    <message id="sendCode">
        <source>Send code</source>
        <translation>Send code</translation>
    </message>
    <message id="verifyCode">
        <source>Verify code</source>
        <translation>Verify code</translation>
    </message>
    <message id="deactivatedAccount">
        <source>Account deactivated</source>
        <translation>Account deactivated</translation>
    </message>
    <message id="deactivatedMsg">
        <source>Your account has been deactivated. Please contact your administrator.</source>
        <translation>Your account has been deactivated. Please contact your administrator.</translation>
    </message>
    <message id="invalidEmailOrPassword">
        <source>Invalid email or password</source>
        <translation>Invalid email or password</translation>
    </message>
    <message id="noAccountsDetected">
        <source>No accounts found</source>
        <translation>No accounts found</translation>
    </message>
    <message id="noAccountsDetectedMessage">
        <source>No signed-in accounts were found. You will be signed out.</source>
        <translation>No signed-in accounts were found. You will be signed out.</translation>
    </message>
    <message id="unauthorizedAccess">
        <source>Unauthorised access</source>
        <translation>Unauthorised access</translation>
    </message>
    <message id="velmoraUnauthorizedMessage">
        <source>Your session has ended. Please sign in again.</source>
        <translation>Your session has ended. Please sign in again.</translation>
    </message>
    <message id="loginFailed">
        <source>Sign-in failed</source>
        <translation>Sign-in failed</translation>
    </message>
    <message id="loginFailedMessage">
        <source>We couldn&apos;t sign you in. Please try again.</source>
        <translation>We couldn&apos;t sign you in. Please try again.</translation>
    </message>
    <message id="signedOutServerNotReached">
        <source>You are signed out here. The server did not confirm it and will end your session itself.</source>
        <translation>You are signed out here. The server did not confirm it and will end your session itself.</translation>
    </message>
    <message id="closingVelmora">
        <source>Closing Velmora…</source>
        <translation>Closing Velmora…</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="securityWarning">
        <source>Security warning</source>
        <translation>Security warning</translation>
    </message>
    <message id="screenShotBlockedMessage">
        <source>Screenshots of this content are not allowed.</source>
        <translation>Screenshots of this content are not allowed.</translation>
    </message>
    <message id="screenRecordBlockedMessage">
        <source>Recording the screen is not allowed for this content.</source>
        <translation>Recording the screen is not allowed for this content.</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="cancelBtn">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="playerNormal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="moreOptions">
        <source>More options</source>
        <translation>More options</translation>
    </message>
    <message id="Linkcopy">
        <source>Copy link</source>
        <translation>Copy link</translation>
    </message>
    <message id="AssignAsToodoo">
        <source>Assign as to-do</source>
        <translation>Assign as to-do</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="shareOn">
        <source>Share on</source>
        <translation>Share on</translation>
    </message>
    <message id="instagram">
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message id="linkedIn">
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message id="reoprt">
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message id="messageRepo">
        <source>Why are you reporting this post?</source>
        <translation>Why are you reporting this post?</translation>
    </message>
    <message id="reportIrrelevent">
        <source>Irrelevant or spam</source>
        <translation>Irrelevant or spam</translation>
    </message>
    <message id="brokenLink">
        <source>Broken link</source>
        <translation>Broken link</translation>
    </message>
    <message id="reportother">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="reportHint">
        <source>Tell us more</source>
        <translation>Tell us more</translation>
    </message>
    <message id="selectAnOption">
        <source>Please choose an option</source>
        <translation>Please choose an option</translation>
    </message>
    <message id="requiredField">
        <source>This field is required</source>
        <translation>This field is required</translation>
    </message>
    <message id="limitReached">
        <source>Character limit reached</source>
        <translation>Character limit reached</translation>
    </message>
    <message id="reportCharCount">
        <source>/50 characters</source>
        <translation>/50 characters</translation>
    </message>
    <message id="reportCharCountWithZero">
        <source>0/50 characters</source>
        <translation>0/50 characters</translation>
    </message>
    <message id="addActivityDescriptionPlaceholder">
        <source>Add a description</source>
        <translation>Add a description</translation>
    </message>
    <message id="addActivityrelatedKnowledgeAreasPlaceholder">
        <source>Add related knowledge areas</source>
        <translation>Add related knowledge areas</translation>
    </message>
    <message id="addNote">
        <source>Add a note</source>
        <translation>Add a note</translation>
    </message>
    <message id="addSnippetRecommentationPlaceholder">
        <source>Share a recommendation with your team</source>
        <translation>Share a recommendation with your team</translation>
    </message>
    <message id="addVideoUrl">
        <source>Add a video link</source>
        <translation>Add a video link</translation>
    </message>
    <message id="selectUsers">
        <source>Select users</source>
        <translation>Select users</translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="offline">
        <source>In person</source>
        <translation>In person</translation>
    </message>
    <message id="ContinueWithMicrosoft">
        <source>Continue with Microsoft</source>
        <translation>Continue with Microsoft</translation>
    </message>
    <message id="copyNotAvailable">
        <source>Copying isn't available here.</source>
        <translation>Copying isn't available here.</translation>
    </message>
    <message id="instagramNotAvailable">
        <source>Sharing to Instagram isn't available on this computer.</source>
        <translation>Sharing to Instagram isn't available on this computer.</translation>
    </message>
    <message id="shareSheetNotAvailable">
        <source>Sharing to other apps isn't available on this computer.</source>
        <translation>Sharing to other apps isn't available on this computer.</translation>
    </message>
    <message id="secretsNotKeptNotice">
        <source>This computer has no secure storage for your sign-in, so you will have to sign in again after closing Velmora.</source>
        <translation>This computer has no secure storage for your sign-in, so you will have to sign in again after closing Velmora.</translation>
    </message>
    <message id="logout">
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message id="noFeeds">
        <source>You don&apos;t have any feeds.</source>
        <translation>You don&apos;t have any feeds.</translation>
    </message>
    <message id="fetchingUserDetails">
        <source>Fetching user details</source>
        <translation>Fetching user details</translation>
    </message>
    <message id="enterHere">
        <source>Enter here...</source>
        <translation>Enter here...</translation>
    </message>
    <message id="signInWith">
        <source>Sign in with</source>
        <translation>Sign in with</translation>
    </message>
    <message id="identityPageDone">
        <source>You can close this page and go back to Velmora.</source>
        <translation>You can close this page and go back to Velmora.</translation>
    </message>
    <message id="untitledAudio">
        <source>Untitled Audio</source>
        <translation>Untitled Audio</translation>
    </message>
    <message id="audioNoAddress">
        <source>This audio has no address, so it cannot be played.</source>
        <translation>This audio has no address, so it cannot be played.</translation>
    </message>
    <message id="audioCannotPlay">
        <source>This audio cannot be played right now. Please try again later.</source>
        <translation>This audio cannot be played right now. Please try again later.</translation>
    </message>
    <message id="audioPlay">
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message id="audioPause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="audioMute">
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message id="audioUnmute">
        <source>Unmute</source>
        <translation>Unmute</translation>
    </message>
    <message id="inactiveUser">
        <source>Inactive user</source>
        <translation>Inactive user</translation>
    </message>
    <message id="invalidOrExpiredCode">
        <source>Invalid or expired code</source>
        <translation>Invalid or expired code</translation>
    </message>
    <message id="galleryLeadership">
        <source>Leadership</source>
        <translation>Leadership</translation>
    </message>
    <message id="galleryDesign">
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message id="gallerySales">
        <source>Sales</source>
        <translation>Sales</translation>
    </message>
    <message id="galleryFinance">
        <source>Finance</source>
        <translation>Finance</translation>
    </message>
    <message id="gallerySafety">
        <source>Safety</source>
        <translation>Safety</translation>
    </message>
    <message id="galleryEthics">
        <source>Ethics</source>
        <translation>Ethics</translation>
    </message>
    <message id="galleryPublicSpeaking">
        <source>Public speaking</source>
        <translation>Public speaking</translation>
    </message>
    <message id="galleryNegotiation">
        <source>Negotiation</source>
        <translation>Negotiation</translation>
    </message>
    <message id="galleryDesignSystems">
        <source>Design systems</source>
        <translation>Design systems</translation>
    </message>
    <message id="galleryEngineering">
        <source>Engineering</source>
        <translation>Engineering</translation>
    </message>
    <message id="galleryPeopleOperations">
        <source>People operations</source>
        <translation>People operations</translation>
    </message>
    <message id="galleryMachineLearning">
        <source>Machine learning</source>
        <translation>Machine learning</translation>
    </message>
    <message id="galleryStatistics">
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message id="galleryCommunication">
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message id="galleryEurope">
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message id="galleryPlatform">
        <source>Platform</source>
        <translation>Platform</translation>
    </message>
    <message id="galleryCompliance">
        <source>Compliance</source>
        <translation>Compliance</translation>
    </message>
    <message id="galleryOnboarding">
        <source>Onboarding</source>
        <translation>Onboarding</translation>
    </message>
    <message id="galleryDataAnalysis">
        <source>Data analysis</source>
        <translation>Data analysis</translation>
    </message>
    <message id="galleryDataPrivacy">
        <source>Data privacy</source>
        <translation>Data privacy</translation>
    </message>
    <message id="galleryData">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="galleryJobTitle">
        <source>Customer success specialist</source>
        <translation>Customer success specialist</translation>
    </message>
    <message id="galleryAboutMe">
        <source>I help logistics customers get the most out of their first ninety days, from onboarding calls to the first quarterly review.</source>
        <translation>I help logistics customers get the most out of their first ninety days, from onboarding calls to the first quarterly review.</translation>
    </message>
    <message id="galleryCallerQuestions">
        <source>Three questions that calm an angry caller</source>
        <translation>Three questions that calm an angry caller</translation>
    </message>
    <message id="galleryHandoverChecklist">
        <source>Night-shift handover checklist</source>
        <translation>Night-shift handover checklist</translation>
    </message>
    <message id="galleryCustomsCodes">
        <source>Customs code lookup</source>
        <translation>Customs code lookup</translation>
    </message>
    <message id="gallerySafeLifting">
        <source>Safe lifting in the warehouse</source>
        <translation>Safe lifting in the warehouse</translation>
    </message>
    <message id="galleryBrokenVideoLink">
        <source>The video link in this post opens a page that no longer exists.</source>
        <translation>The video link in this post opens a page that no longer exists.</translation>
    </message>
    <message id="galleryHidden">
        <source>hidden</source>
        <translation>hidden</translation>
    </message>
    <message id="galleryShown">
        <source>shown</source>
        <translation>shown</translation>
    </message>
    <message id="galleryRemoved">
        <source>removed</source>
        <translation>removed</translation>
    </message>
    <message id="All">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="Activity">
        <source>Activities</source>
        <translation>Activities</translation>
    </message>
    <message id="Course">
        <source>Courses</source>
        <translation>Courses</translation>
    </message>
    <message id="Snippet">
        <source>Snippets</source>
        <translation>Snippets</translation>
    </message>
    <message id="Event">
        <source>Events</source>
        <translation>Events</translation>
    </message>
    <message id="Session">
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message id="Assignement">
        <source>Assignments</source>
        <translation>Assignments</translation>
    </message>
    <message id="learn">
        <source>Learn</source>
        <translation>Learn</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="instructors">
        <source>Instructors</source>
        <translation>Instructors</translation>
    </message>
    <message id="myAchievements">
        <source>My achievements</source>
        <translation>My achievements</translation>
    </message>
    <message id="testCannotBeOpened">
        <source>This test cannot be opened.</source>
        <translation>This test cannot be opened.</translation>
    </message>
    <message id="noStoredTestAttempt">
        <source>There are no saved answers to send. Open the test again.</source>
        <translation>There are no saved answers to send. Open the test again.</translation>
    </message>
    <message id="testAnswersNotStored">
        <source>The test could not be saved on this device. Try again.</source>
        <translation>The test could not be saved on this device. Try again.</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="activity">
        <source>Activity</source>
        <translation>Activity</translation>
    </message>
    <message id="course">
        <source>Course</source>
        <translation>Course</translation>
    </message>
    <message id="snippet">
        <source>Snippet</source>
        <translation>Snippet</translation>
    </message>
    <message id="event">
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message id="session">
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message id="assignement">
        <source>Assignment</source>
        <translation>Assignment</translation>
    </message>
    <message id="Low">
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message id="Medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="High">
        <source>High</source>
        <translation>High</translation>
    </message>
    <message id="todos">
        <source>Search to-dos</source>
        <translation>Search to-dos</translation>
    </message>
    <message id="activitySearch">
        <source>Search activities</source>
        <translation>Search activities</translation>
    </message>
    <message id="searchCourses">
        <source>Search courses</source>
        <translation>Search courses</translation>
    </message>
    <message id="searchSnippets">
        <source>Search snippets</source>
        <translation>Search snippets</translation>
    </message>
    <message id="searchEvents">
        <source>Search events</source>
        <translation>Search events</translation>
    </message>
    <message id="sessionSearch">
        <source>Search sessions</source>
        <translation>Search sessions</translation>
    </message>
    <message id="assignment">
        <source>Search assignments</source>
        <translation>Search assignments</translation>
    </message>
    <message id="No todo data found">
        <source>No to-dos found</source>
        <translation>No to-dos found</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="mytodos">
        <source>My to-dos</source>
        <translation>My to-dos</translation>
    </message>
    <message id="browse">
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message id="myJournal">
        <source>My journal</source>
        <translation>My journal</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="screenNotAvailable">
        <source>This screen is not available yet</source>
        <translation>This screen is not available yet</translation>
    </message>
    <message id="goBack">
        <source>Go back</source>
        <translation>Go back</translation>
    </message>
    <message id="previousItem">
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message id="nextItem">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="startTest">
        <source>Start test</source>
        <translation>Start test</translation>
    </message>
    <message id="continueTest">
        <source>Continue test</source>
        <translation>Continue test</translation>
    </message>
    <message id="retakeTest">
        <source>Retake test</source>
        <translation>Retake test</translation>
    </message>
    <message id="testResults">
        <source>Test results</source>
        <translation>Test results</translation>
    </message>
    <message id="totalScore">
        <source>Total score</source>
        <translation>Total score</translation>
    </message>
    <message id="outOf">
        <source>Out of </source>
        <translation>Out of </translation>
    </message>
    <message id="totalTimeSpend">
        <source>Total time spent: </source>
        <translation>Total time spent: </translation>
    </message>
    <message id="right">
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message id="wrong">
        <source>Wrong</source>
        <translation>Wrong</translation>
    </message>
    <message id="unattempted">
        <source>Unattempted</source>
        <translation>Unattempted</translation>
    </message>
    <message id="noAttemptsLeft">
        <source>No attempts left</source>
        <translation>No attempts left</translation>
    </message>
    <message id="youHave">
        <source>You have</source>
        <translation>You have</translation>
    </message>
    <message id="moreAttemptsLeft">
        <source>more attempts left</source>
        <translation>more attempts left</translation>
    </message>
    <message id="goToNextLearningItem">
        <source>Go to the next learning item</source>
        <translation>Go to the next learning item</translation>
    </message>
    <message id="timeLeft">
        <source>Time left: </source>
        <translation>Time left: </translation>
    </message>
    <message id="timeSpent">
        <source>Time spent: </source>
        <translation>Time spent: </translation>
    </message>
    <message id="completionConfirmationTitle">
        <source>Mark as completed?</source>
        <translation>Mark as completed?</translation>
    </message>
    <message id="completionConfirmationMessage">
        <source>Confirm that you have finished this item before moving on.</source>
        <translation>Confirm that you have finished this item before moving on.</translation>
    </message>
    <message id="confirmBtn">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="videoScrubbingAlert">
        <source>You can move ahead in this video only as far as you have already watched.</source>
        <translation>You can move ahead in this video only as far as you have already watched.</translation>
    </message>
    <message id="drippingLockTitle">
        <source>This item is locked</source>
        <translation>This item is locked</translation>
    </message>
    <message id="drippingLockMessage">
        <source>The items of this course open one after another. Complete the item that is open now to unlock the next one.</source>
        <translation>The items of this course open one after another. Complete the item that is open now to unlock the next one.</translation>
    </message>
    <message id="drippingLockGoToOpenItem">
        <source>Go to the open item</source>
        <translation>Go to the open item</translation>
    </message>
    <message id="sessionWhere">
        <source>Where</source>
        <translation>Where</translation>
    </message>
    <message id="newVersionAvailable">
        <source>New version available</source>
        <translation>New version available</translation>
    </message>
    <message id="UpdateAppLatestVersion">
        <source>Update the app to the latest version to keep learning.</source>
        <translation>Update the app to the latest version to keep learning.</translation>
    </message>
    <message id="skip">
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message id="welcomeBack">
        <source>Welcome back,</source>
        <translation>Welcome back,</translation>
    </message>
    <message id="youWereLearning">
        <source>You were learning</source>
        <translation>You were learning</translation>
    </message>
    <message id="continueFromWhereYouLeftOff?">
        <source>Continue from where you left off?</source>
        <translation>Continue from where you left off?</translation>
    </message>
    <message id="mayBeLater">
        <source>Maybe later</source>
        <translation>Maybe later</translation>
    </message>
    <message id="continueLearning">
        <source>Continue learning</source>
        <translation>Continue learning</translation>
    </message>
    <message id="unenrollCourse">
        <source>Unenroll course</source>
        <translation>Unenroll course</translation>
    </message>
    <message id="deleteActivityAlert">
        <source>Are you sure you want to delete this to-do?</source>
        <translation>Are you sure you want to delete this to-do?</translation>
    </message>
    <message id="areYouSureYouWantToUnenrollFromThisCourse">
        <source>Are you sure you want to unenroll from this course?</source>
        <translation>Are you sure you want to unenroll from this course?</translation>
    </message>
    <message id="unenrolledFromThisCourse">
        <source>You have been unenrolled from this course.</source>
        <translation>You have been unenrolled from this course.</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="snippetAssigned">
        <source>Snippet assigned</source>
        <translation>Snippet assigned</translation>
    </message>
    <message id="eventAssigned">
        <source>Event assigned</source>
        <translation>Event assigned</translation>
    </message>
    <message id="courseAssigned">
        <source>Course assigned</source>
        <translation>Course assigned</translation>
    </message>
    <message id="reported">
        <source>Reported</source>
        <translation>Reported</translation>
    </message>
    <message id="testCorrectAnswer">
        <source>Correct answer</source>
        <translation>Correct answer</translation>
    </message>
    <message id="testWrongAnswer">
        <source>Wrong answer</source>
        <translation>Wrong answer</translation>
    </message>
    <message id="testHint">
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message id="testQuestionNumber">
        <source>Question %1 of %2</source>
        <translation>Question %1 of %2</translation>
    </message>
    <message id="testPrevious">
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message id="testNext">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="testFinish">
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message id="testReviewAnswers">
        <source>Review answers</source>
        <translation>Review answers</translation>
    </message>
    <message id="testSummaryTitle">
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message id="testAnsweredCount">
        <source>%1 of %2 answered</source>
        <translation>%1 of %2 answered</translation>
    </message>
    <message id="testSubmit">
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message id="testSaveForLater">
        <source>Save for later</source>
        <translation>Save for later</translation>
    </message>
    <message id="testSubmitConfirmTitle">
        <source>Submit the test?</source>
        <translation>Submit the test?</translation>
    </message>
    <message id="testSubmitConfirmMessage">
        <source>Once submitted, your answers cannot be changed.</source>
        <translation>Once submitted, your answers cannot be changed.</translation>
    </message>
    <message id="keyForQuestions">
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message id="keyForMaxAttempts">
        <source>Max attempts</source>
        <translation>Max attempts</translation>
    </message>
    <message id="keyForAvailableTime">
        <source>Available time</source>
        <translation>Available time</translation>
    </message>
    <message id="attempts">
        <source>Attempts</source>
        <translation>Attempts</translation>
    </message>
    <message id="attempt">
        <source>Attempt</source>
        <translation>Attempt</translation>
    </message>
    <message id="timeTaken">
        <source>Time taken</source>
        <translation>Time taken</translation>
    </message>
    <message id="score">
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="pass">
        <source>Pass</source>
        <translation>Pass</translation>
    </message>
    <message id="fail">
        <source>Fail</source>
        <translation>Fail</translation>
    </message>
    <message id="selfPacedContentLockToast">
        <source>This content is locked. Complete the earlier content to open it.</source>
        <translation>This content is locked. Complete the earlier content to open it.</translation>
    </message>
    <message id="enrollmentDisableMessage">
        <source>Enrollment is disabled for this course.</source>
        <translation>Enrollment is disabled for this course.</translation>
    </message>
    <message id="EnrolledToTheCourse">
        <source>You are enrolled in the course.</source>
        <translation>You are enrolled in the course.</translation>
    </message>
    <message id="noDataaFount">
        <source>No data found</source>
        <translation>No data found</translation>
    </message>
    <message id="selfEnroll">
        <source>Self Enroll</source>
        <translation>Self Enroll</translation>
    </message>
    <message id="Screen Recording Detected">
        <source>Screen Recording Detected</source>
        <translation>Screen Recording Detected</translation>
    </message>
    <message id="Screenshot Detected">
        <source>Screenshot Detected</source>
        <translation>Screenshot Detected</translation>
    </message>
    <message id="thisCoursehasaprerequisiteaspartLp">
        <source>This course has a prerequisite as part of a learning path</source>
        <translation>This course has a prerequisite as part of a learning path</translation>
    </message>
    <message id="courseIsIncludedInLp">
        <source>This course is included in these learning paths</source>
        <translation>This course is included in these learning paths</translation>
    </message>
    <message id="overDueMsg">
        <source>This course is locked because its due date has passed.</source>
        <translation>This course is locked because its due date has passed.</translation>
    </message>
    <message id="authors">
        <source>Authors:</source>
        <translation>Authors:</translation>
    </message>
    <message id="learner">
        <source>learner</source>
        <translation>learner</translation>
    </message>
    <message id="learners">
        <source>learners</source>
        <translation>learners</translation>
    </message>
    <message id="tags">
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message id="prerequisites">
        <source>Prerequisites</source>
        <translation>Prerequisites</translation>
    </message>
    <message id="sessionSchedule">
        <source>Session schedule</source>
        <translation>Session schedule</translation>
    </message>
    <message id="unenroll">
        <source>Unenroll</source>
        <translation>Unenroll</translation>
    </message>
    <message id="thisCourseIsRestrictedToCertainTeamsOrDepartments">
        <source>This course is restricted to certain teams or departments.</source>
        <translation>This course is restricted to certain teams or departments.</translation>
    </message>
    <message id="learningCredits">
        <source>Learning credits</source>
        <translation>Learning credits</translation>
    </message>
    <message id="mandatory">
        <source>Mandatory</source>
        <translation>Mandatory</translation>
    </message>
    <message id="startLearning">
        <source>Start learning</source>
        <translation>Start learning</translation>
    </message>
    <message id="restrictedOption">
        <source>This option is restricted.</source>
        <translation>This option is restricted.</translation>
    </message>
    <message id="sorryThisVideoCannotBePlayed">
        <source>Sorry, this video cannot be played.</source>
        <translation>Sorry, this video cannot be played.</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="downloadContent">
        <source>Do you want to download this document?</source>
        <translation>Do you want to download this document?</translation>
    </message>
    <message id="downloadCertificateAs">
        <source>Download certificate as</source>
        <translation>Download certificate as</translation>
    </message>
    <message id="image">
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message id="pdf">
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message id="certificateDownloadFailed">
        <source>The certificate could not be downloaded. Please try again.</source>
        <translation>The certificate could not be downloaded. Please try again.</translation>
    </message>
    <message id="documentDownloadFailed">
        <source>This document could not be downloaded. Please try again later.</source>
        <translation>This document could not be downloaded. Please try again later.</translation>
    </message>
    <message id="handOffDownloadFailed">
        <source>This file could not be downloaded. Please try again later.</source>
        <translation>This file could not be downloaded. Please try again later.</translation>
    </message>
    <message id="openWithNotAvailable">
        <source>No program on this computer opens this file.</source>
        <translation>No program on this computer opens this file.</translation>
    </message>
    <message id="openWithDefaultApplication">
        <source>Open with the default app</source>
        <translation>Open with the default app</translation>
    </message>
    <message id="copyFileLocation">
        <source>Copy the file's location</source>
        <translation>Copy the file's location</translation>
    </message>
    <message id="cancelHandOff">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="documentCannotBeShown">
        <source>This file can't be shown here.</source>
        <translation>This file can't be shown here.</translation>
    </message>
    <message id="storeSetAsideNotice">
        <source>The learning data saved on this computer could not be read, so Velmora put it aside and started a new store. Answers and learning time saved before may be missing.</source>
        <translation>The learning data saved on this computer could not be read, so Velmora put it aside and started a new store. Answers and learning time saved before may be missing.</translation>
    </message>
    <message id="storeNewerNotice">
        <source>The learning data on this computer was saved by a newer version of Velmora, so this version keeps its own beside it. Answers and learning time saved by the newer version are not shown here.</source>
        <translation>The learning data on this computer was saved by a newer version of Velmora, so this version keeps its own beside it. Answers and learning time saved by the newer version are not shown here.</translation>
    </message>
    <message id="copyLinkUnavailable">
        <source>This item has no link to copy.</source>
        <translation>This item has no link to copy.</translation>
    </message>
    <message id="enrolmentRefused">
        <source>You can't enroll in this course right now.</source>
        <translation>You can't enroll in this course right now.</translation>
    </message>
    <message id="authorsLine">
        <source>Authors: %1</source>
        <translation>Authors: %1</translation>
    </message>
    <message id="learnerEnrolledCount">
        <source>%1 learner enrolled</source>
        <translation>%1 learner enrolled</translation>
    </message>
    <message id="learnersEnrolledCount">
        <source>%1 learners enrolled</source>
        <translation>%1 learners enrolled</translation>
    </message>
    <message id="learningCreditCount">
        <source>%1 learning credit</source>
        <translation>%1 learning credit</translation>
    </message>
    <message id="learningCreditsCount">
        <source>%1 learning credits</source>
        <translation>%1 learning credits</translation>
    </message>
    <message id="attemptNumber">
        <source>Attempt %1</source>
        <translation>Attempt %1</translation>
    </message>
    <message id="videoDurationHoursMinutesSeconds">
        <source>%1h %2min %3sec</source>
        <translation>%1h %2min %3sec</translation>
    </message>
    <message id="videoDurationHoursSeconds">
        <source>%1h %2sec</source>
        <translation>%1h %2sec</translation>
    </message>
    <message id="videoDurationMinutesSeconds">
        <source>%1min %2sec</source>
        <translation>%1min %2sec</translation>
    </message>
    <message id="videoDurationSeconds">
        <source>%1sec</source>
        <translation>%1sec</translation>
    </message>
    <message id="itemNoLongerInCourse">
        <source>This item is no longer in its course.</source>
        <translation>This item is no longer in its course.</translation>
    </message>
    <message id="welcomeBackAlone">
        <source>Welcome back!</source>
        <translation>Welcome back!</translation>
    </message>
    <message id="youHaveOneMoreAttemptLeft">
        <source>You have %1 more attempt left</source>
        <translation>You have %1 more attempt left</translation>
    </message>
    <message id="bookCategory">
        <source>Book category</source>
        <translation>Book category</translation>
    </message>
    <message id="bookLevel">
        <source>Book level</source>
        <translation>Book level</translation>
    </message>
    <message id="checklistRowName">
        <source>Filter by %1</source>
        <translation>Filter by %1</translation>
    </message>
    <message id="courseCategory">
        <source>Course category</source>
        <translation>Course category</translation>
    </message>
    <message id="courseLevel">
        <source>Course level</source>
        <translation>Course level</translation>
    </message>
    <message id="learningPathCategory">
        <source>Learning path category</source>
        <translation>Learning path category</translation>
    </message>
    <message id="learningPathLevel">
        <source>Learning path level</source>
        <translation>Learning path level</translation>
    </message>
    <message id="viewLess">
        <source>View less</source>
        <translation>View less</translation>
    </message>
    <message id="viewMore">
        <source>View more</source>
        <translation>View more</translation>
    </message>
    <message id="galleryAdvanced">
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message id="galleryBeginner">
        <source>Beginner</source>
        <translation>Beginner</translation>
    </message>
    <message id="galleryIntermediate">
        <source>Intermediate</source>
        <translation>Intermediate</translation>
    </message>
    <message id="searchUser">
        <source>Search user</source>
        <translation>Search user</translation>
    </message>
    <message id="attendanceConfirm">
        <source>Check in to this session?</source>
        <translation>Check in to this session?</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="congratulations">
        <source>Congratulations!</source>
        <translation>Congratulations!</translation>
    </message>
    <message id="attendanceRecorded">
        <source>Your attendance has been recorded.</source>
        <translation>Your attendance has been recorded.</translation>
    </message>
    <message id="seesionInInnactive">
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message id="accessDenied">
        <source>Access denied</source>
        <translation>Access denied</translation>
    </message>
    <message id="accessDeniedMsg">
        <source>Your attendance could not be recorded for this session.</source>
        <translation>Your attendance could not be recorded for this session.</translation>
    </message>
    <message id="createTopic">
        <source>Create a topic</source>
        <translation>Create a topic</translation>
    </message>
    <message id="topicTitle">
        <source>Topic title</source>
        <translation>Topic title</translation>
    </message>
    <message id="enterTopicTitle">
        <source>Enter the topic title</source>
        <translation>Enter the topic title</translation>
    </message>
    <message id="topicDescription">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="enterTitleDescription">
        <source>Enter a description</source>
        <translation>Enter a description</translation>
    </message>
    <message id="attendanceCheckingIn">
        <source>Checking you in…</source>
        <translation>Checking you in…</translation>
    </message>
    <message id="startDiscussion">
        <source>Start discussion</source>
        <translation>Start discussion</translation>
    </message>
    <message id="attachmentNotFetchable">
        <source>This file cannot be opened here.</source>
        <translation>This file cannot be opened here.</translation>
    </message>
    <message id="assignmentSubmissions">
        <source>Assignment submissions</source>
        <translation>Assignment submissions</translation>
    </message>
    <message id="attachmentOpen">
        <source>Open %1</source>
        <translation>Open %1</translation>
    </message>
    <message id="attachmentOpenUnnamed">
        <source>Open the attachment</source>
        <translation>Open the attachment</translation>
    </message>
    <message id="instructorsFeedback">
        <source>Instructor's feedback</source>
        <translation>Instructor's feedback</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message id="resubmissionRequest">
        <source>Resubmit by </source>
        <translation>Resubmit by </translation>
    </message>
    <message id="resubmitMessage">
        <source>Your reviewer asked for changes. Resubmit this assignment from the web portal.</source>
        <translation>Your reviewer asked for changes. Resubmit this assignment from the web portal.</translation>
    </message>
    <message id="reviewCompleted">
        <source>Review completed</source>
        <translation>Review completed</translation>
    </message>
    <message id="reviewPending">
        <source>Review pending</source>
        <translation>Review pending</translation>
    </message>
    <message id="reviewedBy">
        <source>Reviewed by</source>
        <translation>Reviewed by</translation>
    </message>
    <message id="status:">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="submission">
        <source>Submission</source>
        <translation>Submission</translation>
    </message>
    <message id="submitBefore">
        <source>Submit before:</source>
        <translation>Submit before:</translation>
    </message>
    <message id="submitMessage">
        <source>Submit this assignment from the web portal before the due date.</source>
        <translation>Submit this assignment from the web portal before the due date.</translation>
    </message>
    <message id="submittedOn">
        <source>Submitted on</source>
        <translation>Submitted on</translation>
    </message>
    <message id="yetToSubmit">
        <source>Yet to submit</source>
        <translation>Yet to submit</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="Search result">
        <source>Search result</source>
        <translation>Search result</translation>
    </message>
    <message id="Recent search">
        <source>Recent search</source>
        <translation>Recent search</translation>
    </message>
    <message id="searchBack">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="clearSearch">
        <source>Clear the search</source>
        <translation>Clear the search</translation>
    </message>
    <message id="courseOptions">
        <source>Course options</source>
        <translation>Course options</translation>
    </message>
    <message id="opensTheCourse">
        <source>Opens the course</source>
        <translation>Opens the course</translation>
    </message>
    <message id="openTheCourse">
        <source>Open the course</source>
        <translation>Open the course</translation>
    </message>
    <message id="new">
        <source>New</source>
        <translation>New</translation>
    </message>
    <message id="archived">
        <source>Archived</source>
        <translation>Archived</translation>
    </message>
    <message id="overdue">
        <source>Overdue</source>
        <translation>Overdue</translation>
    </message>
    <message id="selfPaced">
        <source>Self-paced</source>
        <translation>Self-paced</translation>
    </message>
    <message id="instructorLed">
        <source>Instructor-led</source>
        <translation>Instructor-led</translation>
    </message>
    <message id="yetToStart">
        <source>Yet to start</source>
        <translation>Yet to start</translation>
    </message>
    <message id="ongoing">
        <source>Ongoing</source>
        <translation>Ongoing</translation>
    </message>
    <message id="completed">
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message id="youDontHaveAnyTodo">
        <source>You don't have any to-dos yet</source>
        <translation>You don't have any to-dos yet</translation>
    </message>
    <message id="dontHaveNyActivitty">
        <source>You don't have any activities yet</source>
        <translation>You don't have any activities yet</translation>
    </message>
    <message id="dontHaveAnyCouersess">
        <source>You don't have any courses yet</source>
        <translation>You don't have any courses yet</translation>
    </message>
    <message id="dontHaveAnySnippetss">
        <source>You don't have any snippets yet</source>
        <translation>You don't have any snippets yet</translation>
    </message>
    <message id="dontHaveAnyEventss">
        <source>You don't have any events yet</source>
        <translation>You don't have any events yet</translation>
    </message>
    <message id="dontHaveAnysessioss">
        <source>You don't have any sessions yet</source>
        <translation>You don't have any sessions yet</translation>
    </message>
    <message id="dontHaveAnyassignmentss">
        <source>You don't have any assignments yet</source>
        <translation>You don't have any assignments yet</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="item">
        <source>item</source>
        <translation>item</translation>
    </message>
    <message id="items">
        <source>items</source>
        <translation>items</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message id="unitTitle">
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message id="bookSummary">
        <source>Book summary</source>
        <translation>Book summary</translation>
    </message>
    <message id="bookStructure">
        <source>Contents</source>
        <translation>Contents</translation>
    </message>
    <message id="bookIntroo">
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message id="noBooksAdded">
        <source>No books have been added yet</source>
        <translation>No books have been added yet</translation>
    </message>
    <message id="No Events added yet!!">
        <source>No events have been added yet</source>
        <translation>No events have been added yet</translation>
    </message>
    <message id="progress">
        <source>% progress</source>
        <translation>% progress</translation>
    </message>
    <message id="upcoming">
        <source>Upcoming</source>
        <translation>Upcoming</translation>
    </message>
    <message id="viewAllOverdue">
        <source>View all overdue</source>
        <translation>View all overdue</translation>
    </message>
    <message id="lessOverDuew">
        <source>Show less</source>
        <translation>Show less</translation>
    </message>
    <message id="noTodoFound">
        <source>No to-dos found</source>
        <translation>No to-dos found</translation>
    </message>
    <message id="courseCompleted">
        <source>You have already completed this course</source>
        <translation>You have already completed this course</translation>
    </message>
    <message id="editTodoCourseToast">
        <source>Course to-do updated</source>
        <translation>Course to-do updated</translation>
    </message>
    <message id="addActivityToast">
        <source>Activity to-do added</source>
        <translation>Activity to-do added</translation>
    </message>
    <message id="editActivityToast">
        <source>Activity to-do updated</source>
        <translation>Activity to-do updated</translation>
    </message>
    <message id="deleteActivity">
        <source>Activity to-do deleted</source>
        <translation>Activity to-do deleted</translation>
    </message>
    <message id="deleteCourseToast">
        <source>Course to-do deleted</source>
        <translation>Course to-do deleted</translation>
    </message>
    <message id="addTodoCourseToast">
        <source>Course to-do added</source>
        <translation>Course to-do added</translation>
    </message>
    <message id="todoCourseUnavailable">
        <source>This course can't be opened right now.</source>
        <translation>This course can't be opened right now.</translation>
    </message>
    <message id="todoCardAccessibleName">
        <source>%1, %2, due %3</source>
        <translation>%1, %2, due %3</translation>
    </message>
    <message id="todoCardAccessibleNameNoDue">
        <source>%1, %2, no due date</source>
        <translation>%1, %2, no due date</translation>
    </message>
    <message id="todoMoreOptionsFor">
        <source>More options for %1</source>
        <translation>More options for %1</translation>
    </message>
    <message id="todoKinds">
        <source>To-do kinds</source>
        <translation>To-do kinds</translation>
    </message>
    <message id="addTodo">
        <source>Add a to-do</source>
        <translation>Add a to-do</translation>
    </message>
    <message id="seatsFull">
        <source>Seats are full</source>
        <translation>Seats are full</translation>
    </message>
    <message id="registrationClosed">
        <source>Registration is closed</source>
        <translation>Registration is closed</translation>
    </message>
    <message id="iltprerequisitesToast">
        <source>Complete the prerequisites of this course before you enrol.</source>
        <translation>Complete the prerequisites of this course before you enrol.</translation>
    </message>
    <message id="units">
        <source>Units</source>
        <translation>Units</translation>
    </message>
    <message id="Unit">
        <source>Units</source>
        <translation>Units</translation>
    </message>
    <message id="Optional">
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message id="Instructor">
        <source>Instructor</source>
        <translation>Instructor</translation>
    </message>
    <message id="%lld ">
        <source>%lld </source>
        <translation>%lld </translation>
    </message>
    <message id="sharefeedback">
        <source>Share feedback</source>
        <translation>Share feedback</translation>
    </message>
    <message id="shareYourFeedback">
        <source>Share your feedback</source>
        <translation>Share your feedback</translation>
    </message>
    <message id="shareFeedbackLbl">
        <source>Tell us what worked and what could be better in this course.</source>
        <translation>Tell us what worked and what could be better in this course.</translation>
    </message>
    <message id="feedbackMandatory">
        <source>Please answer this question to continue</source>
        <translation>Please answer this question to continue</translation>
    </message>
    <message id="feedbackNotes">
        <source>Add your notes here</source>
        <translation>Add your notes here</translation>
    </message>
    <message id="feedbackShare">
        <source>Do you want to submit your feedback?</source>
        <translation>Do you want to submit your feedback?</translation>
    </message>
    <message id="feedbackDiscard">
        <source>Leave the form? Your answers will be discarded.</source>
        <translation>Leave the form? Your answers will be discarded.</translation>
    </message>
    <message id="prev">
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message id="feedBackSuccess">
        <source>Thank you! Your feedback has been shared.</source>
        <translation>Thank you! Your feedback has been shared.</translation>
    </message>
    <message id="similarCourse">
        <source>Recommended: similar to a course you took</source>
        <translation>Recommended: similar to a course you took</translation>
    </message>
    <message id="similarInterest">
        <source>Recommended for your interests</source>
        <translation>Recommended for your interests</translation>
    </message>
    <message id="smilarityType">
        <source>Recommended: similar to what you read</source>
        <translation>Recommended: similar to what you read</translation>
    </message>
    <message id="newCourseSubscription">
        <source>New course in a topic you follow</source>
        <translation>New course in a topic you follow</translation>
    </message>
    <message id="newCourseEnrolled">
        <source>You were enrolled in a new course</source>
        <translation>You were enrolled in a new course</translation>
    </message>
    <message id="courseToFinish">
        <source>A course to finish soon</source>
        <translation>A course to finish soon</translation>
    </message>
    <message id="newCourse">
        <source>A new course was published</source>
        <translation>A new course was published</translation>
    </message>
    <message id="completeBefore">
        <source>Complete before</source>
        <translation>Complete before</translation>
    </message>
    <message id="journalHeading">
        <source>New entry in a learning journal</source>
        <translation>New entry in a learning journal</translation>
    </message>
    <message id="readMore">
        <source>Read more</source>
        <translation>Read more</translation>
    </message>
    <message id="showless">
        <source>Show less</source>
        <translation>Show less</translation>
    </message>
    <message id="congratulations1">
        <source>Congratulations! You earned a badge</source>
        <translation>Congratulations! You earned a badge</translation>
    </message>
    <message id="singnUpMsg1">
        <source>Thank you for joining.</source>
        <translation>Thank you for joining.</translation>
    </message>
    <message id="singnUpMsg2">
        <source>Your learning starts here.</source>
        <translation>Your learning starts here.</translation>
    </message>
    <message id="streakMsg">
        <source>You kept learning day after day.</source>
        <translation>You kept learning day after day.</translation>
    </message>
    <message id="Congratulations!">
        <source>Congratulations!</source>
        <translation>Congratulations!</translation>
    </message>
    <message id="knowledgeAreaLevelMoved">
        <source>You’ve moved from %1 to %2 in %3</source>
        <translation>You’ve moved from %1 to %2 in %3</translation>
    </message>
    <message id="helpfull">
        <source>helpful</source>
        <translation>helpful</translation>
    </message>
    <message id="enrolled">
        <source> enrolled</source>
        <translation> enrolled</translation>
    </message>
    <message id="noCourseDataFound">
        <source>No course data found</source>
        <translation>No course data found</translation>
    </message>
    <message id="noEventDataFound">
        <source>No event data found</source>
        <translation>No event data found</translation>
    </message>
    <message id="noSnippetDataFound">
        <source>No snippet data found</source>
        <translation>No snippet data found</translation>
    </message>
    <message id="noLearningPathDataFound">
        <source>No learning path data found</source>
        <translation>No learning path data found</translation>
    </message>
    <message id="noBooksDataFound">
        <source>No books data found</source>
        <translation>No books data found</translation>
    </message>
    <message id="seatsFilled">
        <source>Seats filled</source>
        <translation>Seats filled</translation>
    </message>
    <message id="iltCourseAssigned">
        <source>An instructor-led course was assigned to you</source>
        <translation>An instructor-led course was assigned to you</translation>
    </message>
    <message id="newIltCourse">
        <source>New instructor-led course</source>
        <translation>New instructor-led course</translation>
    </message>
    <message id="registerNow">
        <source>Register now</source>
        <translation>Register now</translation>
    </message>
    <message id="unregister">
        <source>Unregister</source>
        <translation>Unregister</translation>
    </message>
    <message id="eventRegisterd">
        <source>You are registered for the event</source>
        <translation>You are registered for the event</translation>
    </message>
    <message id="eventUnregisterd">
        <source>You are no longer registered for the event</source>
        <translation>You are no longer registered for the event</translation>
    </message>
    <message id="registrationDisableMessage">
        <source>Registration is not available for this event</source>
        <translation>Registration is not available for this event</translation>
    </message>
    <message id="registrationClosedMessage">
        <source>Registration for this event is closed</source>
        <translation>Registration for this event is closed</translation>
    </message>
    <message id="registered">
        <source>Registered</source>
        <translation>Registered</translation>
    </message>
    <message id="newEventSubscription">
        <source>New event in a topic you follow</source>
        <translation>New event in a topic you follow</translation>
    </message>
    <message id="modifiedEvent">
        <source>Event updated</source>
        <translation>Event updated</translation>
    </message>
    <message id="newEvent">
        <source>New event</source>
        <translation>New event</translation>
    </message>
    <message id="opensTheEvent">
        <source>Opens the event</source>
        <translation>Opens the event</translation>
    </message>
    <message id="eventOptions">
        <source>Event options</source>
        <translation>Event options</translation>
    </message>
    <message id="openTheEvent">
        <source>Open the event</source>
        <translation>Open the event</translation>
    </message>
    <message id="noActivitiesFount">
        <source>No activity to-dos found</source>
        <translation>No activity to-dos found</translation>
    </message>
    <message id="noCoursessFount">
        <source>No courses found</source>
        <translation>No courses found</translation>
    </message>
    <message id="noEventsFountt">
        <source>No events found</source>
        <translation>No events found</translation>
    </message>
    <message id="noSnippetssFount">
        <source>No snippets found</source>
        <translation>No snippets found</translation>
    </message>
    <message id="noSessionssFount">
        <source>No session to-dos found</source>
        <translation>No session to-dos found</translation>
    </message>
    <message id="noAssignmentssFount">
        <source>No assignment to-dos found</source>
        <translation>No assignment to-dos found</translation>
    </message>
    <message id="todoSnippetUnavailable">
        <source>This snippet can't be opened right now.</source>
        <translation>This snippet can't be opened right now.</translation>
    </message>
    <message id="knowledgeArea">
        <source>Knowledge areas</source>
        <translation>Knowledge areas</translation>
    </message>
    <message id="priority">
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message id="completedOn">
        <source>Completed on</source>
        <translation>Completed on</translation>
    </message>
    <message id="dueDate">
        <source>Due date</source>
        <translation>Due date</translation>
    </message>
    <message id="assignedBy">
        <source>Assigned by</source>
        <translation>Assigned by</translation>
    </message>
    <message id="+%lld">
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message id="markAsComplete">
        <source>Mark as complete</source>
        <translation>Mark as complete</translation>
    </message>
    <message id="reopenBtn">
        <source>Reopen</source>
        <translation>Reopen</translation>
    </message>
    <message id="activitySubmitMessage">
        <source>Submit your proof of completion to finish this activity.</source>
        <translation>Submit your proof of completion to finish this activity.</translation>
    </message>
    <message id="noActivityMessage">
        <source>This activity isn't available.</source>
        <translation>This activity isn't available.</translation>
    </message>
    <message id="courses">
        <source>Courses</source>
        <translation>Courses</translation>
    </message>
    <message id="instructorLedCourses">
        <source>Instructor-led</source>
        <translation>Instructor-led</translation>
    </message>
    <message id="events">
        <source>Events</source>
        <translation>Events</translation>
    </message>
    <message id="browseCategories">
        <source>Browse categories</source>
        <translation>Browse categories</translation>
    </message>
    <message id="shareFeedbackHelp">
        <source>You have finished this course. Tell us how it went.</source>
        <translation>You have finished this course. Tell us how it went.</translation>
    </message>
    <message id="feedbackAlreadySubmitted">
        <source>You have already shared feedback on this course.</source>
        <translation>You have already shared feedback on this course.</translation>
    </message>
    <message id="feedbackNotAvailable">
        <source>This course has no feedback form.</source>
        <translation>This course has no feedback form.</translation>
    </message>
    <message id="activityOnly">
        <source>Activity</source>
        <translation>Activity</translation>
    </message>
    <message id="todoLpIndication">
        <source>This activity is part of a learning path</source>
        <translation>This activity is part of a learning path</translation>
    </message>
    <message id="thisActivityhasaprerequisiteaspartLp">
        <source>This activity has a prerequisite as part of a learning path. Finish these learning paths first:</source>
        <translation>This activity has a prerequisite as part of a learning path. Finish these learning paths first:</translation>
    </message>
    <message id="lpCompleteMessage">
        <source>Well done! You have completed the learning path.</source>
        <translation>Well done! You have completed the learning path.</translation>
    </message>
    <message id="viewMyCertificate">
        <source>View my certificate</source>
        <translation>View my certificate</translation>
    </message>
    <message id="uploadedAttachment">
        <source>Attachments</source>
        <translation>Attachments</translation>
    </message>
    <message id="uploadedOn">
        <source>Uploaded on</source>
        <translation>Uploaded on</translation>
    </message>
    <message id="viewAttachment">
        <source>View attachment</source>
        <translation>View attachment</translation>
    </message>
    <message id="attachmentNotDownloaded">
        <source>This file could not be downloaded. Tap the eye to try again.</source>
        <translation>This file could not be downloaded. Tap the eye to try again.</translation>
    </message>
    <message id="acrivityReopenedToast">
        <source>Activity reopened</source>
        <translation>Activity reopened</translation>
    </message>
    <message id="multipleAssignedLPToast">
        <source>You have too many open to-dos to reopen this one. Finish some first.</source>
        <translation>You have too many open to-dos to reopen this one. Finish some first.</translation>
    </message>
    <message id="reopenActivityTitle">
        <source>Reopen activity</source>
        <translation>Reopen activity</translation>
    </message>
    <message id="reopeningReason">
        <source>Reason for reopening</source>
        <translation>Reason for reopening</translation>
    </message>
    <message id="Reopenedby">
        <source>Reopened by %1 on %2</source>
        <translation>Reopened by %1 on %2</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="learingPathLockMessage">
        <source>Complete the items before this one to unlock it.</source>
        <translation>Complete the items before this one to unlock it.</translation>
    </message>
    <message id="learningpathsummary">
        <source>Learning path summary</source>
        <translation>Learning path summary</translation>
    </message>
    <message id="selffPaced">
        <source>Self-paced</source>
        <translation>Self-paced</translation>
    </message>
    <message id="LearnOwnPace">
        <source>Learn at your own pace</source>
        <translation>Learn at your own pace</translation>
    </message>
    <message id="certificateOnCompletion">
        <source>Certificate on completion</source>
        <translation>Certificate on completion</translation>
    </message>
    <message id="sharableeOnLi">
        <source>Shareable on LinkedIn</source>
        <translation>Shareable on LinkedIn</translation>
    </message>
    <message id="selfEenroll">
        <source>Enroll</source>
        <translation>Enroll</translation>
    </message>
    <message id="learningPathUnEnrollMessage">
        <source>You have left this learning path.</source>
        <translation>You have left this learning path.</translation>
    </message>
    <message id="learningPathEnrollMessage">
        <source>You are now enrolled in this learning path.</source>
        <translation>You are now enrolled in this learning path.</translation>
    </message>
    <message id="yetToComplete">
        <source>Yet to complete</source>
        <translation>Yet to complete</translation>
    </message>
    <message id="earnedOnLearningPath">
        <source>Earned on</source>
        <translation>Earned on</translation>
    </message>
    <message id="noLpAdded">
        <source>No learning path found</source>
        <translation>No learning path found</translation>
    </message>
    <message id="lpLocked">
        <source>Locked</source>
        <translation>Locked</translation>
    </message>
    <message id="lpItemUnavailable">
        <source>This item can't be opened right now.</source>
        <translation>This item can't be opened right now.</translation>
    </message>
    <message id="learningPathTabs">
        <source>Learning path tabs</source>
        <translation>Learning path tabs</translation>
    </message>
    <message id="lpShareCertificate">
        <source>Share certificate</source>
        <translation>Share certificate</translation>
    </message>
    <message id="lpApproxDays">
        <source>Approx. %1 days to complete</source>
        <translation>Approx. %1 days to complete</translation>
    </message>
    <message id="lpCourseCount">
        <source>%1 course</source>
        <translation>%1 course</translation>
    </message>
    <message id="lpCoursesCount">
        <source>%1 courses</source>
        <translation>%1 courses</translation>
    </message>
    <message id="lpActivityCount">
        <source>%1 learning activity</source>
        <translation>%1 learning activity</translation>
    </message>
    <message id="lpActivitiesCount">
        <source>%1 learning activities</source>
        <translation>%1 learning activities</translation>
    </message>
    <message id="lpCountsJoined">
        <source>%1 &amp; %2</source>
        <translation>%1 &amp; %2</translation>
    </message>
    <message id="lpNoAchievements">
        <source>No achievements yet for this learning path</source>
        <translation>No achievements yet for this learning path</translation>
    </message>
    <message id="attachmentWithoutFile">
        <source>This attachment has no file to open.</source>
        <translation>This attachment has no file to open.</translation>
    </message>
    <message id="youHaveMoreAttemptsLeft" numerus="yes">
        <source>You have %n more attempt(s) left</source>
        <translation>
            <numerusform>You have %n more attempt left</numerusform>
            <numerusform>You have %n more attempts left</numerusform>
        </translation>
    </message>
    <message id="screenshotNotPermittedMessage">
        <source>Taking screenshots of this content is not permitted.</source>
        <translation>Taking screenshots of this content is not permitted.</translation>
    </message>
    <message id="screenRecordingHidesContentMessage">
        <source>Screen recording has been detected. The content will be hidden to protect sensitive information.</source>
        <translation>Screen recording has been detected. The content will be hidden to protect sensitive information.</translation>
    </message>
    <message id="recordingActiveContentHidden">
        <source>RECORDING ACTIVE
Content Hidden</source>
        <translation>RECORDING ACTIVE
Content Hidden</translation>
    </message>
    <message id="documentShare">
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message id="openedInBrowser">
        <source>The page opened in your browser.</source>
        <translation>The page opened in your browser.</translation>
    </message>
    <message id="noBrowserOpened">
        <source>No browser on this device could open the page.</source>
        <translation>No browser on this device could open the page.</translation>
    </message>
    <message id="linkCannotBeOpened">
        <source>This link can't be opened.</source>
        <translation>This link can't be opened.</translation>
    </message>
    <message id="tryAgain">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="webPageTimedOut">
        <source>The page took too long to load.</source>
        <translation>The page took too long to load.</translation>
    </message>
    <message id="webPageLoadFailed">
        <source>The page could not be loaded. Check your connection and try again.</source>
        <translation>The page could not be loaded. Check your connection and try again.</translation>
    </message>
    <message id="pdfLinkToPage">
        <source>Go to page %1</source>
        <translation>Go to page %1</translation>
    </message>
    <message id="documentHandOffFailed">
        <source>This document could not be downloaded. Check your connection and try again.</source>
        <translation>This document could not be downloaded. Check your connection and try again.</translation>
    </message>
    <message id="testTimeLimit">
        <source>%1h:%2m</source>
        <translation>%1h:%2m</translation>
    </message>
    <message id="tourStandIn">
        <source>Another screen stands here</source>
        <translation>Another screen stands here</translation>
    </message>
    <message id="assignedBySelf">
        <source>Self</source>
        <translation>Self</translation>
    </message>
    <message id="courseHasNothingToOpen">
        <source>This course has nothing to open yet.</source>
        <translation>This course has nothing to open yet.</translation>
    </message>
    <message id="videoBackTenSeconds">
        <source>Back 10 seconds</source>
        <translation>Back 10 seconds</translation>
    </message>
    <message id="videoForwardTenSeconds">
        <source>Forward 10 seconds</source>
        <translation>Forward 10 seconds</translation>
    </message>
    <message id="videoPosition">
        <source>Position in the video</source>
        <translation>Position in the video</translation>
    </message>
    <message id="videoPlaybackSpeed">
        <source>Playback speed</source>
        <translation>Playback speed</translation>
    </message>
    <message id="videoFullScreen">
        <source>Play the video full screen</source>
        <translation>Play the video full screen</translation>
    </message>
    <message id="videoTryAgain">
        <source>Try the video again</source>
        <translation>Try the video again</translation>
    </message>
    <message id="videoShowControls">
        <source>Show the video controls</source>
        <translation>Show the video controls</translation>
    </message>
    <message id="videoHideControls">
        <source>Hide the video controls</source>
        <translation>Hide the video controls</translation>
    </message>
    <message id="textViewSnippetPlaceholder">
        <source>Share your recommendations here....</source>
        <translation>Share your recommendations here....</translation>
    </message>
    <message id="textViewNotePlaceholder">
        <source>Add note</source>
        <translation>Add note</translation>
    </message>
    <message id="noImageSelected">
        <source>No image selected</source>
        <translation>No image selected</translation>
    </message>
    <message id="closePreview">
        <source>Close the preview</source>
        <translation>Close the preview</translation>
    </message>
    <message id="video">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="No Data">
        <source>No data</source>
        <translation>No data</translation>
    </message>
    <message id="No snippets found!">
        <source>No snippets found!</source>
        <translation>No snippets found!</translation>
    </message>
    <message id="topics">
        <source>Topics</source>
        <translation>Topics</translation>
    </message>
    <message id="learningPath">
        <source>Learning paths</source>
        <translation>Learning paths</translation>
    </message>
    <message id="book">
        <source>Books</source>
        <translation>Books</translation>
    </message>
    <message id="lpInprogres">
        <source>In progress</source>
        <translation>In progress</translation>
    </message>
    <message id="lpCourse">
        <source>Course</source>
        <translation>Course</translation>
    </message>
    <message id="lpCourseCounts">
        <source>Courses</source>
        <translation>Courses</translation>
    </message>
    <message id="learningActivity">
        <source>Activity</source>
        <translation>Activity</translation>
    </message>
    <message id="lpActivities">
        <source>Activities</source>
        <translation>Activities</translation>
    </message>
    <message id="newLpSubscription">
        <source>New learning path in a topic you follow</source>
        <translation>New learning path in a topic you follow</translation>
    </message>
    <message id="newLearningPathPublish">
        <source>New learning path published</source>
        <translation>New learning path published</translation>
    </message>
    <message id="learningPathEnrollment">
        <source>You have been enrolled in a learning path</source>
        <translation>You have been enrolled in a learning path</translation>
    </message>
    <message id="learningPathDueReminder">
        <source>Learning path due soon</source>
        <translation>Learning path due soon</translation>
    </message>
    <message id="noLearningPathsFound">
        <source>No learning paths found</source>
        <translation>No learning paths found</translation>
    </message>
    <message id="learningPathss">
        <source>Learning path</source>
        <translation>Learning path</translation>
    </message>
    <message id="opensTheLearningPath">
        <source>Opens the learning path</source>
        <translation>Opens the learning path</translation>
    </message>
    <message id="learningPathOptions">
        <source>Learning path options</source>
        <translation>Learning path options</translation>
    </message>
    <message id="openTheLearningPath">
        <source>Open the learning path</source>
        <translation>Open the learning path</translation>
    </message>
    <message id="youSuccessfullyCompleted">
        <source>You have successfully completed</source>
        <translation>You have successfully completed</translation>
    </message>
    <message id="theCourse">
        <source>the course.</source>
        <translation>the course.</translation>
    </message>
    <message id="linkedInSignInTitle">
        <source>Sign in to LinkedIn</source>
        <translation>Sign in to LinkedIn</translation>
    </message>
    <message id="linkedInSignInRefused">
        <source>LinkedIn's answer could not be verified, so nothing was shared. Please try again.</source>
        <translation>LinkedIn's answer could not be verified, so nothing was shared. Please try again.</translation>
    </message>
    <message id="linkedInSignInFailed">
        <source>The LinkedIn sign-in did not succeed, so nothing was shared. Please try again.</source>
        <translation>The LinkedIn sign-in did not succeed, so nothing was shared. Please try again.</translation>
    </message>
    <message id="linkedInSignInNoConnection">
        <source>LinkedIn could not be reached. Check your connection and try again.</source>
        <translation>LinkedIn could not be reached. Check your connection and try again.</translation>
    </message>
    <message id="iltLockedToast">
        <source>This unit is locked for now.</source>
        <translation>This unit is locked for now.</translation>
    </message>
    <message id="iltEnrolled">
        <source>You are enrolled in this course.</source>
        <translation>You are enrolled in this course.</translation>
    </message>
    <message id="jourTodo">
        <source>Linked to-dos</source>
        <translation>Linked to-dos</translation>
    </message>
    <message id="journalTodoos">
        <source>Linked to-dos</source>
        <translation>Linked to-dos</translation>
    </message>
    <message id="journalReadLess">
        <source>Read less</source>
        <translation>Read less</translation>
    </message>
    <message id="journalTodoUnavailable">
        <source>This to-do can't be opened right now.</source>
        <translation>This to-do can't be opened right now.</translation>
    </message>
    <message id="noJournalAddedd">
        <source>No journal entries added yet</source>
        <translation>No journal entries added yet</translation>
    </message>
    <message id="confJournal">
        <source>This entry is confidential</source>
        <translation>This entry is confidential</translation>
    </message>
    <message id="journalTodoShow">
        <source>Show the linked to-dos</source>
        <translation>Show the linked to-dos</translation>
    </message>
    <message id="No journal entries added yet!!">
        <source>No journal entries added yet!!</source>
        <translation>No journal entries added yet!!</translation>
    </message>
    <message id="copiedToClip">
        <source>Link copied to clipboard</source>
        <translation>Link copied to clipboard</translation>
    </message>
    <message id="topicNothingToShow">
        <source>There is nothing to show for this topic yet.</source>
        <translation>There is nothing to show for this topic yet.</translation>
    </message>
    <message id="topicTabs">
        <source>Topic tabs</source>
        <translation>Topic tabs</translation>
    </message>
    <message id="opensTheBook">
        <source>Opens the book</source>
        <translation>Opens the book</translation>
    </message>
    <message id="bookOptions">
        <source>Book options</source>
        <translation>Book options</translation>
    </message>
    <message id="openTheBook">
        <source>Open the book</source>
        <translation>Open the book</translation>
    </message>
    <message id="newBookSubscription">
        <source>New book in a topic you follow</source>
        <translation>New book in a topic you follow</translation>
    </message>
    <message id="weHaveNewBook">
        <source>We have a new book for you</source>
        <translation>We have a new book for you</translation>
    </message>
    <message id="markAsDone">
        <source>Mark as done</source>
        <translation>Mark as done</translation>
    </message>
    <message id="registerdBy">
        <source>Assigned by</source>
        <translation>Assigned by</translation>
    </message>
    <message id="helpfulButtonName">
        <source>Mark as helpful</source>
        <translation>Mark as helpful</translation>
    </message>
    <message id="noActivitiesFound">
        <source>No activities found!</source>
        <translation>No activities found!</translation>
    </message>
    <message id="typeClustering">
        <source>Recommended: popular with colleagues like you</source>
        <translation>Recommended: popular with colleagues like you</translation>
    </message>
    <message id="newSnippetSubscription">
        <source>New snippet in a topic you follow</source>
        <translation>New snippet in a topic you follow</translation>
    </message>
    <message id="snippetOptions">
        <source>Snippet options</source>
        <translation>Snippet options</translation>
    </message>
    <message id="markHelpful">
        <source>Mark as helpful</source>
        <translation>Mark as helpful</translation>
    </message>
    <message id="unmarkHelpful">
        <source>Remove the helpful mark</source>
        <translation>Remove the helpful mark</translation>
    </message>
    <message id="snippets">
        <source>Snippets</source>
        <translation>Snippets</translation>
    </message>
    <message id="latestEarnedOn">
        <source>Latest earned on </source>
        <translation>Latest earned on </translation>
    </message>
    <message id="earnedOn">
        <source>Earned on </source>
        <translation>Earned on </translation>
    </message>
    <message id="thereAreNoAchievementsForThisCourse">
        <source>There are no achievements for this course yet.</source>
        <translation>There are no achievements for this course yet.</translation>
    </message>
    <message id="learnToEarnMore">
        <source>Keep learning to earn more.</source>
        <translation>Keep learning to earn more.</translation>
    </message>
    <message id="certificates">
        <source>Certificates</source>
        <translation>Certificates</translation>
    </message>
    <message id="unit:">
        <source>Unit: </source>
        <translation>Unit: </translation>
    </message>
    <message id="test">
        <source>Test: </source>
        <translation>Test: </translation>
    </message>
    <message id="noAchievementsYet">
        <source>No achievements yet</source>
        <translation>No achievements yet</translation>
    </message>
    <message id="shareCertificate">
        <source>Share the certificate</source>
        <translation>Share the certificate</translation>
    </message>
    <message id="thisMonth">
        <source>This month</source>
        <translation>This month</translation>
    </message>
    <message id="lastMonth">
        <source>Last month</source>
        <translation>Last month</translation>
    </message>
    <message id="thisquarter">
        <source>This quarter</source>
        <translation>This quarter</translation>
    </message>
    <message id="thisyear">
        <source>This year</source>
        <translation>This year</translation>
    </message>
    <message id="lifeTime">
        <source>Lifetime</source>
        <translation>Lifetime</translation>
    </message>
    <message id="filterBy">
        <source>Filter by</source>
        <translation>Filter by</translation>
    </message>
    <message id="reset">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="apply">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="todoClearSearch">
        <source>Clear search</source>
        <translation>Clear search</translation>
    </message>
    <message id="todoFilterButton">
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message id="register">
        <source>Registered</source>
        <translation>Registered</translation>
    </message>
    <message id="profileNotUpdated">
        <source>Your profile could not be updated. Please try again.</source>
        <translation>Your profile could not be updated. Please try again.</translation>
    </message>
    <message id="In">
        <source>In</source>
        <translation>In</translation>
    </message>
    <message id="Last earned on %1">
        <source>Last earned on %1</source>
        <translation>Last earned on %1</translation>
    </message>
    <message id="ProfileUpdatedAlert">
        <source>Your profile has been updated.</source>
        <translation>Your profile has been updated.</translation>
    </message>
    <message id="LogoutAlert">
        <source>Are you sure you want to log out?</source>
        <translation>Are you sure you want to log out?</translation>
    </message>
    <message id="Export Log">
        <source>Export Log</source>
        <translation>Export Log</translation>
    </message>
    <message id="Are you sure want to export log?">
        <source>Are you sure you want to export the log?</source>
        <translation>Are you sure you want to export the log?</translation>
    </message>
    <message id="editProfile">
        <source>Edit profile</source>
        <translation>Edit profile</translation>
    </message>
    <message id="hideProfileDetails">
        <source>Hide profile details</source>
        <translation>Hide profile details</translation>
    </message>
    <message id="showProfileDetails">
        <source>Show profile details</source>
        <translation>Show profile details</translation>
    </message>
    <message id="reportingManager">
        <source>Reporting manager</source>
        <translation>Reporting manager</translation>
    </message>
    <message id="BelongsTo">
        <source>Belongs to</source>
        <translation>Belongs to</translation>
    </message>
    <message id="mentors">
        <source>Mentors</source>
        <translation>Mentors</translation>
    </message>
    <message id="expertiseTags">
        <source>Expertise tags</source>
        <translation>Expertise tags</translation>
    </message>
    <message id="profileSummary">
        <source>Profile summary</source>
        <translation>Profile summary</translation>
    </message>
    <message id="yourLearningCredits">
        <source>Your learning credits</source>
        <translation>Your learning credits</translation>
    </message>
    <message id="leaderboardRank">
        <source>Leaderboard rank</source>
        <translation>Leaderboard rank</translation>
    </message>
    <message id="recentAchievements">
        <source>Recent achievements</source>
        <translation>Recent achievements</translation>
    </message>
    <message id="viewwAll">
        <source>View all</source>
        <translation>View all</translation>
    </message>
    <message id="N/A">
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message id="noFeedsAdded">
        <source>No posts in your feed yet</source>
        <translation>No posts in your feed yet</translation>
    </message>
    <message id="snippetAdd">
        <source>Your post was added</source>
        <translation>Your post was added</translation>
    </message>
    <message id="noSharePermission">
        <source>You do not have permission to share posts</source>
        <translation>You do not have permission to share posts</translation>
    </message>
    <message id="addPost">
        <source>Add a post</source>
        <translation>Add a post</translation>
    </message>
    <message id="helpfulMany">
        <source>helpful</source>
        <translation>helpful</translation>
    </message>
    <message id="editActivity">
        <source>Edit activity</source>
        <translation>Edit activity</translation>
    </message>
    <message id="addActivity">
        <source>Add activity</source>
        <translation>Add activity</translation>
    </message>
    <message id="addTitle">
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message id="addActivityTitlePlaceholder">
        <source>Enter a title</source>
        <translation>Enter a title</translation>
    </message>
    <message id="setAsMandatory">
        <source>Set as mandatory</source>
        <translation>Set as mandatory</translation>
    </message>
    <message id="todoActivityDescription">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="addTodorelatedKnowledgeAreas">
        <source>Related knowledge areas</source>
        <translation>Related knowledge areas</translation>
    </message>
    <message id="noRresultsFound">
        <source>No results found</source>
        <translation>No results found</translation>
    </message>
    <message id="editCourse">
        <source>Edit course</source>
        <translation>Edit course</translation>
    </message>
    <message id="addCourse">
        <source>Add course</source>
        <translation>Add course</translation>
    </message>
    <message id="assignCourseLabel">
        <source>Course</source>
        <translation>Course</translation>
    </message>
    <message id="searchACourses">
        <source>Search a course</source>
        <translation>Search a course</translation>
    </message>
    <message id="courseIsMandatory">
        <source>Course is mandatory</source>
        <translation>Course is mandatory</translation>
    </message>
    <message id="dueDatePlaceholder">
        <source>mm/dd/yyyy</source>
        <translation>mm/dd/yyyy</translation>
    </message>
    <message id="searchLearningPath">
        <source>Search learning paths</source>
        <translation>Search learning paths</translation>
    </message>
    <message id="searchBooks">
        <source>Search books</source>
        <translation>Search books</translation>
    </message>
    <message id="unread">
        <source>Unread</source>
        <translation>Unread</translation>
    </message>
    <message id="browseFilter">
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message id="browseFilterApplied">
        <source>Filter, %1 applied</source>
        <translation>Filter, %1 applied</translation>
    </message>
    <message id="browseClearSearch">
        <source>Clear the searches</source>
        <translation>Clear the searches</translation>
    </message>
    <message id="announcementTabs">
        <source>Announcement tabs</source>
        <translation>Announcement tabs</translation>
    </message>
    <message id="globalSearchPlace">
        <source>Search courses, events and more</source>
        <translation>Search courses, events and more</translation>
    </message>
    <message id="eventType">
        <source>Event type</source>
        <translation>Event type</translation>
    </message>
    <message id="postedBy">
        <source>Posted by</source>
        <translation>Posted by</translation>
    </message>
    <message id="noUserFound">
        <source>No user found</source>
        <translation>No user found</translation>
    </message>
    <message id="filterRowChosen">
        <source>%1, chosen</source>
        <translation>%1, chosen</translation>
    </message>
    <message id="filterRowNotChosen">
        <source>%1, not chosen</source>
        <translation>%1, not chosen</translation>
    </message>
    <message id="Rank">
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message id="learning">
        <source>Learning</source>
        <translation>Learning</translation>
    </message>
    <message id="credits">
        <source>credits</source>
        <translation>credits</translation>
    </message>
    <message id="you">
        <source>you</source>
        <translation>you</translation>
    </message>
    <message id="No Leaderboard Data">
        <source>No leaderboard data yet</source>
        <translation>No leaderboard data yet</translation>
    </message>
    <message id="No Leaders board added yet!!">
        <source>No leaderboard added yet</source>
        <translation>No leaderboard added yet</translation>
    </message>
    <message id="leaderboardRowName">
        <source>Rank %1, %2, %3 learning credits</source>
        <translation>Rank %1, %2, %3 learning credits</translation>
    </message>
    <message id="leaderboardPeriodPicker">
        <source>Period: %1</source>
        <translation>Period: %1</translation>
    </message>
    <message id="leaderboardPeriodFailed">
        <source>The leaderboard for this period could not be loaded. Please try again.</source>
        <translation>The leaderboard for this period could not be loaded. Please try again.</translation>
    </message>
    <message id="expertiseTagsField">
        <source>Expertise tags: type to find a tag</source>
        <translation>Expertise tags: type to find a tag</translation>
    </message>
    <message id="addExpertiseTag">
        <source>Add the tag %1</source>
        <translation>Add the tag %1</translation>
    </message>
    <message id="UpdateChanges">
        <source>Update changes</source>
        <translation>Update changes</translation>
    </message>
    <message id="updateBtn">
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message id="globalSearchTabs">
        <source>Search result kinds</source>
        <translation>Search result kinds</translation>
    </message>
    <message id="myCourseTabs">
        <source>Course tabs</source>
        <translation>Course tabs</translation>
    </message>
    <message id="recentSearch">
        <source>Recent searches</source>
        <translation>Recent searches</translation>
    </message>
    <message id="recentSearchAgain">
        <source>Search again for %1</source>
        <translation>Search again for %1</translation>
    </message>
    <message id="SearchFor">
        <source>Search for</source>
        <translation>Search for</translation>
    </message>
    <message id="noTopics">
        <source>No topics found</source>
        <translation>No topics found</translation>
    </message>
    <message id="openTopicNamed">
        <source>Open the topic %1</source>
        <translation>Open the topic %1</translation>
    </message>
    <message id="announcements">
        <source>Announcements</source>
        <translation>Announcements</translation>
    </message>
    <message id="noannouncements">
        <source>No announcements yet</source>
        <translation>No announcements yet</translation>
    </message>
    <message id="noNewannouncements">
        <source>No new announcements</source>
        <translation>No new announcements</translation>
    </message>
    <message id="view">
        <source>View</source>
        <translation>View</translation>
    </message>
    <message id="viewMore...">
        <source>View more...</source>
        <translation>View more...</translation>
    </message>
    <message id="noAnnouncementFound">
        <source>No announcement found</source>
        <translation>No announcement found</translation>
    </message>
    <message id="opensTheAnnouncement">
        <source>Opens the announcement</source>
        <translation>Opens the announcement</translation>
    </message>
    <message id="opensThePicture">
        <source>Opens the picture</source>
        <translation>Opens the picture</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message id="snippetShare">
        <source>Do you want to share this post with the chosen groups and teams?</source>
        <translation>Do you want to share this post with the chosen groups and teams?</translation>
    </message>
    <message id="snippetSave">
        <source>Do you want to save this post?</source>
        <translation>Do you want to save this post?</translation>
    </message>
    <message id="snippetCharCount">
        <source>/700</source>
        <translation>/700</translation>
    </message>
    <message id="Image">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="Addimages">
        <source>Add images</source>
        <translation>Add images</translation>
    </message>
    <message id="validationImageUploadCount">
        <source>You can add up to 8 images</source>
        <translation>You can add up to 8 images</translation>
    </message>
    <message id="imageUpload">
        <source>Add images or a video</source>
        <translation>Add images or a video</translation>
    </message>
    <message id="uploadPhoto">
        <source>Upload photo</source>
        <translation>Upload photo</translation>
    </message>
    <message id="relatedTag">
        <source>Related topics</source>
        <translation>Related topics</translation>
    </message>
    <message id="selectTopics">
        <source>Select topics</source>
        <translation>Select topics</translation>
    </message>
    <message id="tagLimit">
        <source>You can add up to 5 topics</source>
        <translation>You can add up to 5 topics</translation>
    </message>
    <message id="outOfFive">
        <source>/5</source>
        <translation>/5</translation>
    </message>
    <message id="newTags">
        <source>Add new topic </source>
        <translation>Add new topic </translation>
    </message>
    <message id="whoCanSee">
        <source>Who can see this</source>
        <translation>Who can see this</translation>
    </message>
    <message id="0rganizationalUUnit">
        <source>Organizational units</source>
        <translation>Organizational units</translation>
    </message>
    <message id="learningGrps">
        <source>Learning groups</source>
        <translation>Learning groups</translation>
    </message>
    <message id="snippetAvailable">
        <source>Only the chosen groups and teams will see this post</source>
        <translation>Only the chosen groups and teams will see this post</translation>
    </message>
    <message id="notManagingGroups">
        <source>You do not manage any groups or teams</source>
        <translation>You do not manage any groups or teams</translation>
    </message>
    <message id="composerPictureRefused">
        <source>%1 could not be added: it is not a picture, or it is too big</source>
        <translation>%1 could not be added: it is not a picture, or it is too big</translation>
    </message>
    <message id="composerAudienceLimit">
        <source>You can choose up to 5 groups and teams</source>
        <translation>You can choose up to 5 groups and teams</translation>
    </message>
    <message id="composerImageNumber">
        <source>Picture %1 of %2</source>
        <translation>Picture %1 of %2</translation>
    </message>
    <message id="composerRemoveImage">
        <source>Remove picture %1</source>
        <translation>Remove picture %1</translation>
    </message>
    <message id="composerDeleteVideo">
        <source>Remove the video link</source>
        <translation>Remove the video link</translation>
    </message>
    <message id="composerPickPictures">
        <source>Add pictures</source>
        <translation>Add pictures</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message id="noBookFounttt">
        <source>No books found</source>
        <translation>No books found</translation>
    </message>
    <message id="noTopicLandingg">
        <source>No topic found</source>
        <translation>No topic found</translation>
    </message>
</context>
</TS>
