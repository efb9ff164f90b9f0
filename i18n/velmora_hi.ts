<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name></name>
    <message id="noNetwork">
        <source>No internet connection. Check your connection and try again.</source>
        <translation>इंटरनेट कनेक्शन नहीं है। अपना कनेक्शन जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="okayy">
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message id="somethingWentWrong">
        <source>Something went wrong</source>
        <translation>कुछ गलत हो गया</translation>
    </message>
    <message id="retyLater">
        <source>Please try again later.</source>
        <translation>कृपया बाद में फिर से कोशिश करें।</translation>
    </message>
    <message id="noCoursesFound">
        <source>No courses found</source>
        <translation>कोई कोर्स नहीं मिला</translation>
    </message>
    <message id="noSnippetFound">
        <source>No snippets found</source>
        <translation>कोई स्निपेट नहीं मिला</translation>
    </message>
    <message id="noEventFound">
        <source>No events found</source>
        <translation>कोई इवेंट नहीं मिला</translation>
    </message>
    <message id="noDataaFound">
        <source>No data found</source>
        <translation>कोई डेटा नहीं मिला</translation>
    </message>
    <message id="noPermissionMessage">
        <source>You don&apos;t have permission to do this.</source>
        <translation>आपको यह करने की अनुमति नहीं है।</translation>
    </message>
    <message id="linkedInShareSuccessMessage">
        <source>Shared on LinkedIn.</source>
        <translation>लिंक्डइन पर साझा किया गया।</translation>
    </message>
    <message id="linkedInShareFailureMessage">
        <source>Could not share on LinkedIn. Please try again.</source>
        <translation>लिंक्डइन पर साझा नहीं किया जा सका। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>सफल</translation>
    </message>
    <message id="downloadSuccess">
        <source>The file was downloaded to your documents.</source>
        <translation>फ़ाइल आपके दस्तावेज़ों में डाउनलोड हो गई।</translation>
    </message>
    <message id="invalidUrl">
        <source>This address cannot be opened.</source>
        <translation>यह पता नहीं खोला जा सकता।</translation>
    </message>
    <message id="certificate">
        <source>Certificate</source>
        <translation>प्रमाणपत्र</translation>
    </message>
    <message id="certificateOf">
        <source>Certificate of </source>
        <translation>प्रमाणपत्र: </translation>
    </message>
    <message id="instagramShareMessage">
        <source>Your achievement is ready to share on Instagram.</source>
        <translation>आपकी उपलब्धि इंस्टाग्राम पर साझा करने के लिए तैयार है।</translation>
    </message>
    <message id="archivedMsg">
        <source>This course has been archived.</source>
        <translation>यह कोर्स संग्रहीत कर दिया गया है।</translation>
    </message>
    <message id="archivedBookMsg">
        <source>This book has been archived.</source>
        <translation>यह पुस्तक संग्रहीत कर दी गई है।</translation>
    </message>
    <message id="archivedLearningPathMsg">
        <source>This learning path has been archived.</source>
        <translation>यह लर्निंग पाथ संग्रहीत कर दिया गया है।</translation>
    </message>
    <message id="deleteMsg">
        <source>This course has been deleted.</source>
        <translation>यह कोर्स हटा दिया गया है।</translation>
    </message>
    <message id="learningPathDeletedMsg">
        <source>This learning path has been deleted.</source>
        <translation>यह लर्निंग पाथ हटा दिया गया है।</translation>
    </message>
    <message id="bookDeletedMsg">
        <source>This book has been deleted.</source>
        <translation>यह पुस्तक हटा दी गई है।</translation>
    </message>
    <message id="snippetDeletedMsg">
        <source>This snippet has been deleted.</source>
        <translation>यह स्निपेट हटा दिया गया है।</translation>
    </message>
    <message id="eventDeletedMsg">
        <source>This event has been deleted.</source>
        <translation>यह इवेंट हटा दिया गया है।</translation>
    </message>
    <message id="deletedAnnouncement">
        <source>This announcement has been deleted.</source>
        <translation>यह घोषणा हटा दी गई है।</translation>
    </message>
    <message id="restrictedCourseMsg">
        <source>You don&apos;t have access to this course.</source>
        <translation>आपके पास इस कोर्स की पहुँच नहीं है।</translation>
    </message>
    <message id="restrictedLearningPathMsg">
        <source>You don&apos;t have access to this content.</source>
        <translation>आपके पास इस सामग्री की पहुँच नहीं है।</translation>
    </message>
    <message id="iltcourseCompleted">
        <source>This instructor-led course has ended.</source>
        <translation>यह प्रशिक्षक के नेतृत्व वाला कोर्स समाप्त हो चुका है।</translation>
    </message>
    <message id="browseCourses">
        <source>Browse courses</source>
        <translation>कोर्स देखें</translation>
    </message>
    <message id="browseLp">
        <source>Browse learning paths</source>
        <translation>लर्निंग पाथ देखें</translation>
    </message>
    <message id="browsebookses">
        <source>Browse books</source>
        <translation>पुस्तकें देखें</translation>
    </message>
    <message id="browseSnippets">
        <source>Browse snippets</source>
        <translation>स्निपेट देखें</translation>
    </message>
    <message id="browseEvents">
        <source>Browse events</source>
        <translation>इवेंट देखें</translation>
    </message>
    <message id="viewAnnouncements">
        <source>View announcements</source>
        <translation>घोषणाएँ देखें</translation>
    </message>
    <message id="backToHome">
        <source>Back to home</source>
        <translation>होम पर वापस जाएँ</translation>
    </message>
    <message id="archivedMessage">
        <source>This course is archived.</source>
        <translation>यह कोर्स संग्रहीत है।</translation>
    </message>
    <message id="thisCourseIsCompletedd">
        <source>You have already completed this course.</source>
        <translation>आप यह कोर्स पहले ही पूरा कर चुके हैं।</translation>
    </message>
    <message id="selectLanguage">
        <source>Select language</source>
        <translation>भाषा चुनें</translation>
    </message>
    <message id="profileInfo">
        <source>Profile info</source>
        <translation>प्रोफ़ाइल जानकारी</translation>
    </message>
    <message id="achievements">
        <source>Achievements</source>
        <translation>उपलब्धियाँ</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message id="profile">
        <source>Profile</source>
        <translation>प्रोफ़ाइल</translation>
    </message>
    <message id="changeLanguage">
        <source>Change language</source>
        <translation>भाषा बदलें</translation>
    </message>
    <message id="leaderboard">
        <source>Leaderboard</source>
        <translation>लीडरबोर्ड</translation>
    </message>
    <message id="TopicSubscribed">
        <source>Subscribed</source>
        <translation>सब्सक्राइब किया</translation>
    </message>
    <message id="TopicSubscribe">
        <source>Subscribe</source>
        <translation>सब्सक्राइब करें</translation>
    </message>
    <message id="myAccount">
        <source>My account</source>
        <translation>मेरा खाता</translation>
    </message>
    <message id="switchAccount">
        <source>Switch account</source>
        <translation>खाता बदलें</translation>
    </message>
    <message id="viewProfile">
        <source>View profile</source>
        <translation>प्रोफ़ाइल देखें</translation>
    </message>
    <message id="version">
        <source>Version </source>
        <translation>संस्करण </translation>
    </message>
    <message id="Login">
        <source>Login</source>
        <translation>लॉग इन</translation>
    </message>
    <message id="welcomeBadge">
        <source>Welcome!</source>
        <translation>स्वागत है!</translation>
    </message>
    <message id="emailVerification">
        <source>Enter your email and we&apos;ll send you a sign-in code.</source>
        <translation>अपना ईमेल दर्ज करें, हम आपको साइन-इन कोड भेजेंगे।</translation>
    </message>
    <message id="forgotPassword">
        <source>Forgot password?</source>
        <translation>पासवर्ड भूल गए?</translation>
    </message>
    <message id="forgotMessage">
        <source>Enter your email and we&apos;ll send you a link to reset your password.</source>
        <translation>अपना ईमेल दर्ज करें, हम आपको पासवर्ड रीसेट करने का लिंक भेजेंगे।</translation>
    </message>
    <message id="verification">
        <source>Verification</source>
        <translation>सत्यापन</translation>
    </message>
    <message id="verificationMessage">
        <source>Enter the code we sent to your email.</source>
        <translation>हमने आपके ईमेल पर जो कोड भेजा है, उसे दर्ज करें।</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message id="EmailPlaceHolder">
        <source>Enter your email</source>
        <translation>अपना ईमेल दर्ज करें</translation>
    </message>
    <message id="passwordHolder">
        <source>Enter your password</source>
        <translation>अपना पासवर्ड दर्ज करें</translation>
    </message>
    <message id="emailFieldPlaceholder">
        <source>Email address</source>
        <translation>ईमेल पता</translation>
    </message>
    <message id="ContinueWithGoogle">
        <source>Continue with Google</source>
        <translation>गूगल के साथ जारी रखें</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>या</translation>
    </message>
    <message id="SignIN">
        <source>Sign in</source>
        <translation>साइन इन</translation>
    </message>
    <message id="ReturnTo">
        <source>Return to</source>
        <translation>वापस जाएँ:</translation>
    </message>
    <message id="forgotlogin">
        <source>login</source>
        <translation>लॉग इन</translation>
    </message>
    <message id="Send">
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
    <message id="emailCode">
        <source>Enter the code sent to your email</source>
        <translation>अपने ईमेल पर भेजा गया कोड दर्ज करें</translation>
    </message>
    <message id="codeError">
        <source>That code is not right. Please try again.</source>
        <translation>यह कोड सही नहीं है। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="newCodeSentToast">
        <source>A new code has been sent to</source>
        <translation>नया कोड भेजा गया है:</translation>
    </message>
    <message id="resendCodeMessage">
        <source>Didn&apos;t get the code?</source>
        <translation>कोड नहीं मिला?</translation>
    </message>
    <message id="resendCode">
        <source>Resend code</source>
        <translation>कोड फिर से भेजें</translation>
    </message>
    <message id="tryAgainCode">
        <source>You can ask for a new code in</source>
        <translation>नया कोड इतने समय बाद माँग सकते हैं:</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>पासवर्ड दिखाएँ</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>पासवर्ड छिपाएँ</translation>
    </message>
    <message id="changeEmail">
        <source>Change email address</source>
        <translation>ईमेल पता बदलें</translation>
    </message>
    <message id="codeDigit">
        <source>Digit %1 of %2</source>
        <translation>%2 में से अंक %1</translation>
    </message>
    <message id="sec">
        <source>sec</source>
        <translation>सेकंड</translation>
    </message>
    <message id="h">
        <source>h</source>
        <translation>घंटे</translation>
    </message>
    <message id="min">
        <source>min</source>
        <translation>मिनट</translation>
    </message>
    <message id="scrubbingIsRestricted">
        <source>Skipping ahead is restricted</source>
        <translation>आगे बढ़ना प्रतिबंधित है</translation>
    </message>
    <message id="sendCode">
        <source>Send code</source>
        <translation>कोड भेजें</translation>
    </message>
    <message id="verifyCode">
        <source>Verify code</source>
        <translation>कोड सत्यापित करें</translation>
    </message>
    <message id="deactivatedAccount">
        <source>Account deactivated</source>
        <translation>खाता निष्क्रिय है</translation>
    </message>
    <message id="deactivatedMsg">
        <source>Your account has been deactivated. Please contact your administrator.</source>
        <translation>आपका खाता निष्क्रिय कर दिया गया है। कृपया अपने व्यवस्थापक से संपर्क करें।</translation>
    </message>
    <message id="invalidEmailOrPassword">
        <source>Invalid email or password</source>
        <translation>ईमेल या पासवर्ड अमान्य है</translation>
    </message>
    <message id="noAccountsDetected">
        <source>No accounts found</source>
        <translation>कोई खाता नहीं मिला</translation>
    </message>
    <message id="noAccountsDetectedMessage">
        <source>No signed-in accounts were found. You will be signed out.</source>
        <translation>कोई साइन-इन खाता नहीं मिला। आपको साइन आउट कर दिया जाएगा।</translation>
    </message>
    <message id="unauthorizedAccess">
        <source>Unauthorised access</source>
        <translation>अनधिकृत पहुँच</translation>
    </message>
    <message id="velmoraUnauthorizedMessage">
        <source>Your session has ended. Please sign in again.</source>
        <translation>आपका सत्र समाप्त हो गया है। कृपया फिर से साइन इन करें।</translation>
    </message>
    <message id="loginFailed">
        <source>Sign-in failed</source>
        <translation>साइन इन विफल रहा</translation>
    </message>
    <message id="loginFailedMessage">
        <source>We couldn&apos;t sign you in. Please try again.</source>
        <translation>हम आपको साइन इन नहीं कर सके। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="signedOutServerNotReached">
        <source>You are signed out here. The server did not confirm it and will end your session itself.</source>
        <translation>आप यहाँ साइन आउट हो गए हैं। सर्वर ने इसकी पुष्टि नहीं की; वह आपका सत्र अपने आप समाप्त कर देगा।</translation>
    </message>
    <message id="closingVelmora">
        <source>Closing Velmora…</source>
        <translation>Velmora बंद हो रहा है…</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message id="securityWarning">
        <source>Security warning</source>
        <translation>सुरक्षा चेतावनी</translation>
    </message>
    <message id="screenShotBlockedMessage">
        <source>Screenshots of this content are not allowed.</source>
        <translation>इस सामग्री के स्क्रीनशॉट लेने की अनुमति नहीं है।</translation>
    </message>
    <message id="screenRecordBlockedMessage">
        <source>Recording the screen is not allowed for this content.</source>
        <translation>इस सामग्री के लिए स्क्रीन रिकॉर्डिंग की अनुमति नहीं है।</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message id="cancelBtn">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="playerNormal">
        <source>Normal</source>
        <translation>सामान्य</translation>
    </message>
    <message id="moreOptions">
        <source>More options</source>
        <translation>और विकल्प</translation>
    </message>
    <message id="Linkcopy">
        <source>Copy link</source>
        <translation>लिंक कॉपी करें</translation>
    </message>
    <message id="AssignAsToodoo">
        <source>Assign as to-do</source>
        <translation>टू-डू के रूप में असाइन करें</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>संपादित करें</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message id="shareOn">
        <source>Share on</source>
        <translation>यहाँ साझा करें</translation>
    </message>
    <message id="instagram">
        <source>Instagram</source>
        <translation>इंस्टाग्राम</translation>
    </message>
    <message id="linkedIn">
        <source>LinkedIn</source>
        <translation>लिंक्डइन</translation>
    </message>
    <message id="reoprt">
        <source>Report</source>
        <translation>रिपोर्ट करें</translation>
    </message>
    <message id="messageRepo">
        <source>Why are you reporting this post?</source>
        <translation>आप इस पोस्ट की रिपोर्ट क्यों कर रहे हैं?</translation>
    </message>
    <message id="reportIrrelevent">
        <source>Irrelevant or spam</source>
        <translation>अप्रासंगिक या स्पैम</translation>
    </message>
    <message id="brokenLink">
        <source>Broken link</source>
        <translation>टूटा हुआ लिंक</translation>
    </message>
    <message id="reportother">
        <source>Other</source>
        <translation>अन्य</translation>
    </message>
    <message id="reportHint">
        <source>Tell us more</source>
        <translation>हमें और बताएँ</translation>
    </message>
    <message id="selectAnOption">
        <source>Please choose an option</source>
        <translation>कृपया एक विकल्प चुनें</translation>
    </message>
    <message id="requiredField">
        <source>This field is required</source>
        <translation>यह फ़ील्ड आवश्यक है</translation>
    </message>
    <message id="limitReached">
        <source>Character limit reached</source>
        <translation>अक्षरों की सीमा पूरी हो गई</translation>
    </message>
    <message id="reportCharCount">
        <source>/50 characters</source>
        <translation>/50 अक्षर</translation>
    </message>
    <message id="reportCharCountWithZero">
        <source>0/50 characters</source>
        <translation>0/50 अक्षर</translation>
    </message>
    <message id="addActivityDescriptionPlaceholder">
        <source>Add a description</source>
        <translation>विवरण जोड़ें</translation>
    </message>
    <message id="addActivityrelatedKnowledgeAreasPlaceholder">
        <source>Add related knowledge areas</source>
        <translation>संबंधित ज्ञान क्षेत्र जोड़ें</translation>
    </message>
    <message id="addNote">
        <source>Add a note</source>
        <translation>नोट जोड़ें</translation>
    </message>
    <message id="addSnippetRecommentationPlaceholder">
        <source>Share a recommendation with your team</source>
        <translation>अपनी टीम के साथ कोई सुझाव साझा करें</translation>
    </message>
    <message id="addVideoUrl">
        <source>Add a video link</source>
        <translation>वीडियो लिंक जोड़ें</translation>
    </message>
    <message id="selectUsers">
        <source>Select users</source>
        <translation>उपयोगकर्ता चुनें</translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>ऑनलाइन</translation>
    </message>
    <message id="offline">
        <source>In person</source>
        <translation>ऑफ़लाइन</translation>
    </message>
    <message id="ContinueWithMicrosoft">
        <source>Continue with Microsoft</source>
        <translation>माइक्रोसॉफ़्ट के साथ जारी रखें</translation>
    </message>
    <message id="copyNotAvailable">
        <source>Copying isn't available here.</source>
        <translation>यहाँ कॉपी करना उपलब्ध नहीं है।</translation>
    </message>
    <message id="instagramNotAvailable">
        <source>Sharing to Instagram isn't available on this computer.</source>
        <translation>इस कंप्यूटर पर Instagram पर शेयर करना उपलब्ध नहीं है।</translation>
    </message>
    <message id="shareSheetNotAvailable">
        <source>Sharing to other apps isn't available on this computer.</source>
        <translation>इस कंप्यूटर पर अन्य ऐप्स के साथ शेयर करना उपलब्ध नहीं है।</translation>
    </message>
    <message id="secretsNotKeptNotice">
        <source>This computer has no secure storage for your sign-in, so you will have to sign in again after closing Velmora.</source>
        <translation>इस कंप्यूटर में आपके साइन-इन के लिए सुरक्षित संग्रह नहीं है, इसलिए Velmora बंद करने के बाद आपको फिर से साइन इन करना होगा।</translation>
    </message>
    <message id="logout">
        <source>Sign out</source>
        <translation>साइन आउट करें</translation>
    </message>
    <message id="noFeeds">
        <source>You don&apos;t have any feeds.</source>
        <translation>आपके पास कोई फ़ीड नहीं है।</translation>
    </message>
    <message id="fetchingUserDetails">
        <source>Fetching user details</source>
        <translation>उपयोगकर्ता की जानकारी लाई जा रही है</translation>
    </message>
    <message id="enterHere">
        <source>Enter here...</source>
        <translation>यहाँ लिखें...</translation>
    </message>
    <message id="signInWith">
        <source>Sign in with</source>
        <translation>इससे साइन इन करें</translation>
    </message>
    <message id="identityPageDone">
        <source>You can close this page and go back to Velmora.</source>
        <translation>आप यह पेज बंद करके Velmora पर लौट सकते हैं।</translation>
    </message>
    <message id="untitledAudio">
        <source>Untitled Audio</source>
        <translation>बिना शीर्षक का ऑडियो</translation>
    </message>
    <message id="audioNoAddress">
        <source>This audio has no address, so it cannot be played.</source>
        <translation>इस ऑडियो का कोई पता नहीं है, इसलिए इसे चलाया नहीं जा सकता।</translation>
    </message>
    <message id="audioCannotPlay">
        <source>This audio cannot be played right now. Please try again later.</source>
        <translation>यह ऑडियो अभी नहीं चलाया जा सकता। कृपया बाद में फिर से कोशिश करें।</translation>
    </message>
    <message id="audioPlay">
        <source>Play</source>
        <translation>चलाएँ</translation>
    </message>
    <message id="audioPause">
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message id="audioMute">
        <source>Mute</source>
        <translation>आवाज़ बंद करें</translation>
    </message>
    <message id="audioUnmute">
        <source>Unmute</source>
        <translation>आवाज़ चालू करें</translation>
    </message>
    <message id="inactiveUser">
        <source>Inactive user</source>
        <translation>निष्क्रिय उपयोगकर्ता</translation>
    </message>
    <message id="invalidOrExpiredCode">
        <source>Invalid or expired code</source>
        <translation>कोड अमान्य है या उसकी समय-सीमा समाप्त हो गई है</translation>
    </message>
    <message id="galleryLeadership">
        <source>Leadership</source>
        <translation>नेतृत्व</translation>
    </message>
    <message id="galleryDesign">
        <source>Design</source>
        <translation>डिज़ाइन</translation>
    </message>
    <message id="gallerySales">
        <source>Sales</source>
        <translation>बिक्री</translation>
    </message>
    <message id="galleryFinance">
        <source>Finance</source>
        <translation>वित्त</translation>
    </message>
    <message id="gallerySafety">
        <source>Safety</source>
        <translation>सुरक्षा</translation>
    </message>
    <message id="galleryEthics">
        <source>Ethics</source>
        <translation>नैतिकता</translation>
    </message>
    <message id="galleryPublicSpeaking">
        <source>Public speaking</source>
        <translation>सार्वजनिक भाषण</translation>
    </message>
    <message id="galleryNegotiation">
        <source>Negotiation</source>
        <translation>बातचीत</translation>
    </message>
    <message id="galleryDesignSystems">
        <source>Design systems</source>
        <translation>डिज़ाइन सिस्टम</translation>
    </message>
    <message id="galleryEngineering">
        <source>Engineering</source>
        <translation>इंजीनियरिंग</translation>
    </message>
    <message id="galleryPeopleOperations">
        <source>People operations</source>
        <translation>मानव संसाधन</translation>
    </message>
    <message id="galleryMachineLearning">
        <source>Machine learning</source>
        <translation>मशीन लर्निंग</translation>
    </message>
    <message id="galleryStatistics">
        <source>Statistics</source>
        <translation>सांख्यिकी</translation>
    </message>
    <message id="galleryCommunication">
        <source>Communication</source>
        <translation>संवाद</translation>
    </message>
    <message id="galleryEurope">
        <source>Europe</source>
        <translation>यूरोप</translation>
    </message>
    <message id="galleryPlatform">
        <source>Platform</source>
        <translation>प्लेटफ़ॉर्म</translation>
    </message>
    <message id="galleryCompliance">
        <source>Compliance</source>
        <translation>अनुपालन</translation>
    </message>
    <message id="galleryOnboarding">
        <source>Onboarding</source>
        <translation>ऑनबोर्डिंग</translation>
    </message>
    <message id="galleryDataAnalysis">
        <source>Data analysis</source>
        <translation>डेटा विश्लेषण</translation>
    </message>
    <message id="galleryDataPrivacy">
        <source>Data privacy</source>
        <translation>डेटा गोपनीयता</translation>
    </message>
    <message id="galleryData">
        <source>Data</source>
        <translation>डेटा</translation>
    </message>
    <message id="galleryJobTitle">
        <source>Customer success specialist</source>
        <translation>ग्राहक सफलता विशेषज्ञ</translation>
    </message>
    <message id="galleryAboutMe">
        <source>I help logistics customers get the most out of their first ninety days, from onboarding calls to the first quarterly review.</source>
        <translation>मैं लॉजिस्टिक्स ग्राहकों को उनके पहले नब्बे दिनों का पूरा लाभ उठाने में मदद करती हूँ, स्वागत कॉल से लेकर पहली तिमाही समीक्षा तक।</translation>
    </message>
    <message id="galleryCallerQuestions">
        <source>Three questions that calm an angry caller</source>
        <translation>नाराज़ कॉलर को शांत करने वाले तीन सवाल</translation>
    </message>
    <message id="galleryHandoverChecklist">
        <source>Night-shift handover checklist</source>
        <translation>रात की पाली सौंपने की जाँच-सूची</translation>
    </message>
    <message id="galleryCustomsCodes">
        <source>Customs code lookup</source>
        <translation>सीमा शुल्क कोड खोज</translation>
    </message>
    <message id="gallerySafeLifting">
        <source>Safe lifting in the warehouse</source>
        <translation>गोदाम में सुरक्षित तरीके से सामान उठाना</translation>
    </message>
    <message id="galleryBrokenVideoLink">
        <source>The video link in this post opens a page that no longer exists.</source>
        <translation>इस पोस्ट का वीडियो लिंक एक ऐसा पेज खोलता है जो अब मौजूद नहीं है, इसलिए कृपया इसे जल्द से जल्द ठीक करें।</translation>
    </message>
    <message id="galleryHidden">
        <source>hidden</source>
        <translation>छिपा</translation>
    </message>
    <message id="galleryShown">
        <source>shown</source>
        <translation>दिखता</translation>
    </message>
    <message id="galleryRemoved">
        <source>removed</source>
        <translation>हटाया</translation>
    </message>
    <message id="All">
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message id="Activity">
        <source>Activities</source>
        <translation>गतिविधियाँ</translation>
    </message>
    <message id="Course">
        <source>Courses</source>
        <translation>पाठ्यक्रम</translation>
    </message>
    <message id="Snippet">
        <source>Snippets</source>
        <translation>स्निपेट</translation>
    </message>
    <message id="Event">
        <source>Events</source>
        <translation>कार्यक्रम</translation>
    </message>
    <message id="Session">
        <source>Sessions</source>
        <translation>सत्र</translation>
    </message>
    <message id="Assignement">
        <source>Assignments</source>
        <translation>असाइनमेंट</translation>
    </message>
    <message id="learn">
        <source>Learn</source>
        <translation>सीखें</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message id="instructors">
        <source>Instructors</source>
        <translation>प्रशिक्षक</translation>
    </message>
    <message id="myAchievements">
        <source>My achievements</source>
        <translation>मेरी उपलब्धियाँ</translation>
    </message>
    <message id="testCannotBeOpened">
        <source>This test cannot be opened.</source>
        <translation>यह परीक्षा खोली नहीं जा सकती।</translation>
    </message>
    <message id="noStoredTestAttempt">
        <source>There are no saved answers to send. Open the test again.</source>
        <translation>भेजने के लिए कोई सहेजे गए उत्तर नहीं हैं। परीक्षा फिर से खोलें।</translation>
    </message>
    <message id="testAnswersNotStored">
        <source>The test could not be saved on this device. Try again.</source>
        <translation>परीक्षा इस डिवाइस पर सहेजी नहीं जा सकी। फिर से कोशिश करें।</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message id="activity">
        <source>Activity</source>
        <translation>गतिविधि</translation>
    </message>
    <message id="course">
        <source>Course</source>
        <translation>पाठ्यक्रम</translation>
    </message>
    <message id="snippet">
        <source>Snippet</source>
        <translation>स्निपेट</translation>
    </message>
    <message id="event">
        <source>Event</source>
        <translation>कार्यक्रम</translation>
    </message>
    <message id="session">
        <source>Session</source>
        <translation>सत्र</translation>
    </message>
    <message id="assignement">
        <source>Assignment</source>
        <translation>असाइनमेंट</translation>
    </message>
    <message id="Low">
        <source>Low</source>
        <translation>कम</translation>
    </message>
    <message id="Medium">
        <source>Medium</source>
        <translation>मध्यम</translation>
    </message>
    <message id="High">
        <source>High</source>
        <translation>उच्च</translation>
    </message>
    <message id="todos">
        <source>Search to-dos</source>
        <translation>कार्य खोजें</translation>
    </message>
    <message id="activitySearch">
        <source>Search activities</source>
        <translation>गतिविधियाँ खोजें</translation>
    </message>
    <message id="searchCourses">
        <source>Search courses</source>
        <translation>पाठ्यक्रम खोजें</translation>
    </message>
    <message id="searchSnippets">
        <source>Search snippets</source>
        <translation>स्निपेट खोजें</translation>
    </message>
    <message id="searchEvents">
        <source>Search events</source>
        <translation>कार्यक्रम खोजें</translation>
    </message>
    <message id="sessionSearch">
        <source>Search sessions</source>
        <translation>सत्र खोजें</translation>
    </message>
    <message id="assignment">
        <source>Search assignments</source>
        <translation>असाइनमेंट खोजें</translation>
    </message>
    <message id="No todo data found">
        <source>No to-dos found</source>
        <translation>कोई कार्य नहीं मिला</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message id="mytodos">
        <source>My to-dos</source>
        <translation>मेरे कार्य</translation>
    </message>
    <message id="browse">
        <source>Browse</source>
        <translation>ब्राउज़ करें</translation>
    </message>
    <message id="myJournal">
        <source>My journal</source>
        <translation>मेरी डायरी</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message id="screenNotAvailable">
        <source>This screen is not available yet</source>
        <translation>यह स्क्रीन अभी उपलब्ध नहीं है</translation>
    </message>
    <message id="goBack">
        <source>Go back</source>
        <translation>वापस जाएँ</translation>
    </message>
    <message id="previousItem">
        <source>Previous</source>
        <translation>पिछला</translation>
    </message>
    <message id="nextItem">
        <source>Next</source>
        <translation>अगला</translation>
    </message>
    <message id="startTest">
        <source>Start test</source>
        <translation>टेस्ट शुरू करें</translation>
    </message>
    <message id="continueTest">
        <source>Continue test</source>
        <translation>टेस्ट जारी रखें</translation>
    </message>
    <message id="retakeTest">
        <source>Retake test</source>
        <translation>टेस्ट दोबारा दें</translation>
    </message>
    <message id="testResults">
        <source>Test results</source>
        <translation>परीक्षा परिणाम</translation>
    </message>
    <message id="totalScore">
        <source>Total score</source>
        <translation>कुल अंक</translation>
    </message>
    <message id="outOf">
        <source>Out of </source>
        <translation>कुल प्रश्न </translation>
    </message>
    <message id="totalTimeSpend">
        <source>Total time spent: </source>
        <translation>कुल समय: </translation>
    </message>
    <message id="right">
        <source>Right</source>
        <translation>सही</translation>
    </message>
    <message id="wrong">
        <source>Wrong</source>
        <translation>गलत</translation>
    </message>
    <message id="unattempted">
        <source>Unattempted</source>
        <translation>अनुत्तरित</translation>
    </message>
    <message id="noAttemptsLeft">
        <source>No attempts left</source>
        <translation>कोई प्रयास शेष नहीं</translation>
    </message>
    <message id="youHave">
        <source>You have</source>
        <translation>आपके पास</translation>
    </message>
    <message id="moreAttemptsLeft">
        <source>more attempts left</source>
        <translation>और प्रयास शेष हैं</translation>
    </message>
    <message id="goToNextLearningItem">
        <source>Go to the next learning item</source>
        <translation>अगले अधिगम आइटम पर जाएँ</translation>
    </message>
    <message id="timeLeft">
        <source>Time left: </source>
        <translation>शेष समय: </translation>
    </message>
    <message id="timeSpent">
        <source>Time spent: </source>
        <translation>बिताया गया समय: </translation>
    </message>
    <message id="completionConfirmationTitle">
        <source>Mark as completed?</source>
        <translation>पूरा हुआ चिह्नित करें?</translation>
    </message>
    <message id="completionConfirmationMessage">
        <source>Confirm that you have finished this item before moving on.</source>
        <translation>आगे बढ़ने से पहले पुष्टि करें कि आपने यह आइटम पूरा कर लिया है।</translation>
    </message>
    <message id="confirmBtn">
        <source>Confirm</source>
        <translation>पुष्टि करें</translation>
    </message>
    <message id="videoScrubbingAlert">
        <source>You can move ahead in this video only as far as you have already watched.</source>
        <translation>आप इस वीडियो में केवल उतना ही आगे जा सकते हैं जितना आप पहले देख चुके हैं।</translation>
    </message>
    <message id="drippingLockTitle">
        <source>This item is locked</source>
        <translation>यह आइटम लॉक है</translation>
    </message>
    <message id="drippingLockMessage">
        <source>The items of this course open one after another. Complete the item that is open now to unlock the next one.</source>
        <translation>इस कोर्स के आइटम एक के बाद एक खुलते हैं। अगला आइटम अनलॉक करने के लिए अभी खुला आइटम पूरा करें।</translation>
    </message>
    <message id="drippingLockGoToOpenItem">
        <source>Go to the open item</source>
        <translation>खुले आइटम पर जाएँ</translation>
    </message>
    <message id="sessionWhere">
        <source>Where</source>
        <translation>कहाँ</translation>
    </message>
    <message id="newVersionAvailable">
        <source>New version available</source>
        <translation>नया संस्करण उपलब्ध है</translation>
    </message>
    <message id="UpdateAppLatestVersion">
        <source>Update the app to the latest version to keep learning.</source>
        <translation>सीखना जारी रखने के लिए ऐप को नवीनतम संस्करण में अपडेट करें।</translation>
    </message>
    <message id="skip">
        <source>Skip</source>
        <translation>छोड़ें</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>अपडेट करें</translation>
    </message>
    <message id="welcomeBack">
        <source>Welcome back,</source>
        <translation>फिर से स्वागत है,</translation>
    </message>
    <message id="youWereLearning">
        <source>You were learning</source>
        <translation>आप सीख रहे थे</translation>
    </message>
    <message id="continueFromWhereYouLeftOff?">
        <source>Continue from where you left off?</source>
        <translation>जहाँ छोड़ा था वहीं से जारी रखें?</translation>
    </message>
    <message id="mayBeLater">
        <source>Maybe later</source>
        <translation>शायद बाद में</translation>
    </message>
    <message id="continueLearning">
        <source>Continue learning</source>
        <translation>सीखना जारी रखें</translation>
    </message>
    <message id="unenrollCourse">
        <source>Unenroll course</source>
        <translation>कोर्स से नामांकन रद्द करें</translation>
    </message>
    <message id="deleteActivityAlert">
        <source>Are you sure you want to delete this to-do?</source>
        <translation>क्या आप वाकई इस कार्य को हटाना चाहते हैं?</translation>
    </message>
    <message id="areYouSureYouWantToUnenrollFromThisCourse">
        <source>Are you sure you want to unenroll from this course?</source>
        <translation>क्या आप वाकई इस कोर्स से नामांकन रद्द करना चाहते हैं?</translation>
    </message>
    <message id="unenrolledFromThisCourse">
        <source>You have been unenrolled from this course.</source>
        <translation>इस कोर्स से आपका नामांकन रद्द कर दिया गया है।</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message id="snippetAssigned">
        <source>Snippet assigned</source>
        <translation>स्निपेट सौंपा गया</translation>
    </message>
    <message id="eventAssigned">
        <source>Event assigned</source>
        <translation>इवेंट सौंपा गया</translation>
    </message>
    <message id="courseAssigned">
        <source>Course assigned</source>
        <translation>कोर्स सौंपा गया</translation>
    </message>
    <message id="reported">
        <source>Reported</source>
        <translation>रिपोर्ट किया गया</translation>
    </message>
    <message id="testCorrectAnswer">
        <source>Correct answer</source>
        <translation>सही उत्तर</translation>
    </message>
    <message id="testWrongAnswer">
        <source>Wrong answer</source>
        <translation>गलत उत्तर</translation>
    </message>
    <message id="testHint">
        <source>Hint</source>
        <translation>संकेत</translation>
    </message>
    <message id="testQuestionNumber">
        <source>Question %1 of %2</source>
        <translation>प्रश्न %1 / %2</translation>
    </message>
    <message id="testPrevious">
        <source>Previous</source>
        <translation>पिछला</translation>
    </message>
    <message id="testNext">
        <source>Next</source>
        <translation>अगला</translation>
    </message>
    <message id="testFinish">
        <source>Finish</source>
        <translation>समाप्त करें</translation>
    </message>
    <message id="testReviewAnswers">
        <source>Review answers</source>
        <translation>उत्तर देखें</translation>
    </message>
    <message id="testSummaryTitle">
        <source>Summary</source>
        <translation>सारांश</translation>
    </message>
    <message id="testAnsweredCount">
        <source>%1 of %2 answered</source>
        <translation>%2 में से %1 के उत्तर दिए</translation>
    </message>
    <message id="testSubmit">
        <source>Submit</source>
        <translation>सबमिट करें</translation>
    </message>
    <message id="testSaveForLater">
        <source>Save for later</source>
        <translation>बाद के लिए सहेजें</translation>
    </message>
    <message id="testSubmitConfirmTitle">
        <source>Submit the test?</source>
        <translation>टेस्ट सबमिट करें?</translation>
    </message>
    <message id="testSubmitConfirmMessage">
        <source>Once submitted, your answers cannot be changed.</source>
        <translation>सबमिट करने के बाद आपके उत्तर बदले नहीं जा सकते।</translation>
    </message>
    <message id="keyForQuestions">
        <source>Questions</source>
        <translation>प्रश्न</translation>
    </message>
    <message id="keyForMaxAttempts">
        <source>Max attempts</source>
        <translation>अधिकतम प्रयास</translation>
    </message>
    <message id="keyForAvailableTime">
        <source>Available time</source>
        <translation>उपलब्ध समय</translation>
    </message>
    <message id="attempts">
        <source>Attempts</source>
        <translation>प्रयास</translation>
    </message>
    <message id="attempt">
        <source>Attempt</source>
        <translation>प्रयास</translation>
    </message>
    <message id="timeTaken">
        <source>Time taken</source>
        <translation>लगा समय</translation>
    </message>
    <message id="score">
        <source>Score</source>
        <translation>स्कोर</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message id="pass">
        <source>Pass</source>
        <translation>उत्तीर्ण</translation>
    </message>
    <message id="fail">
        <source>Fail</source>
        <translation>अनुत्तीर्ण</translation>
    </message>
    <message id="selfPacedContentLockToast">
        <source>This content is locked. Complete the earlier content to open it.</source>
        <translation>यह सामग्री लॉक है। इसे खोलने के लिए पहले की सामग्री पूरी करें।</translation>
    </message>
    <message id="enrollmentDisableMessage">
        <source>Enrollment is disabled for this course.</source>
        <translation>इस कोर्स के लिए नामांकन बंद है।</translation>
    </message>
    <message id="EnrolledToTheCourse">
        <source>You are enrolled in the course.</source>
        <translation>आपका इस कोर्स में नामांकन हो गया है।</translation>
    </message>
    <message id="noDataaFount">
        <source>No data found</source>
        <translation>कोई डेटा नहीं मिला</translation>
    </message>
    <message id="selfEnroll">
        <source>Self Enroll</source>
        <translation>स्वयं नामांकन करें</translation>
    </message>
    <message id="Screen Recording Detected">
        <source>Screen Recording Detected</source>
        <translation>स्क्रीन रिकॉर्डिंग का पता चला</translation>
    </message>
    <message id="Screenshot Detected">
        <source>Screenshot Detected</source>
        <translation>स्क्रीनशॉट का पता चला</translation>
    </message>
    <message id="thisCoursehasaprerequisiteaspartLp">
        <source>This course has a prerequisite as part of a learning path</source>
        <translation>इस कोर्स की एक लर्निंग पाथ के हिस्से के रूप में पूर्व-आवश्यकता है</translation>
    </message>
    <message id="courseIsIncludedInLp">
        <source>This course is included in these learning paths</source>
        <translation>यह कोर्स इन लर्निंग पाथ में शामिल है</translation>
    </message>
    <message id="overDueMsg">
        <source>This course is locked because its due date has passed.</source>
        <translation>यह कोर्स लॉक है क्योंकि इसकी नियत तिथि बीत चुकी है।</translation>
    </message>
    <message id="authors">
        <source>Authors:</source>
        <translation>लेखक:</translation>
    </message>
    <message id="learner">
        <source>learner</source>
        <translation>शिक्षार्थी</translation>
    </message>
    <message id="learners">
        <source>learners</source>
        <translation>शिक्षार्थी</translation>
    </message>
    <message id="tags">
        <source>Tags</source>
        <translation>टैग</translation>
    </message>
    <message id="prerequisites">
        <source>Prerequisites</source>
        <translation>पूर्व-आवश्यकताएँ</translation>
    </message>
    <message id="sessionSchedule">
        <source>Session schedule</source>
        <translation>सत्र का कार्यक्रम</translation>
    </message>
    <message id="unenroll">
        <source>Unenroll</source>
        <translation>नामांकन रद्द करें</translation>
    </message>
    <message id="thisCourseIsRestrictedToCertainTeamsOrDepartments">
        <source>This course is restricted to certain teams or departments.</source>
        <translation>यह कोर्स कुछ टीमों या विभागों तक सीमित है।</translation>
    </message>
    <message id="learningCredits">
        <source>Learning credits</source>
        <translation>लर्निंग क्रेडिट</translation>
    </message>
    <message id="mandatory">
        <source>Mandatory</source>
        <translation>अनिवार्य</translation>
    </message>
    <message id="startLearning">
        <source>Start learning</source>
        <translation>सीखना शुरू करें</translation>
    </message>
    <message id="restrictedOption">
        <source>This option is restricted.</source>
        <translation>यह विकल्प प्रतिबंधित है।</translation>
    </message>
    <message id="sorryThisVideoCannotBePlayed">
        <source>Sorry, this video cannot be played.</source>
        <translation>क्षमा करें, यह वीडियो चलाया नहीं जा सकता।</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
    </message>
    <message id="downloadContent">
        <source>Do you want to download this document?</source>
        <translation>क्या आप यह दस्तावेज़ डाउनलोड करना चाहते हैं?</translation>
    </message>
    <message id="downloadCertificateAs">
        <source>Download certificate as</source>
        <translation>प्रमाणपत्र इस रूप में डाउनलोड करें</translation>
    </message>
    <message id="image">
        <source>Image</source>
        <translation>छवि</translation>
    </message>
    <message id="pdf">
        <source>PDF</source>
        <translation>पीडीएफ</translation>
    </message>
    <message id="certificateDownloadFailed">
        <source>The certificate could not be downloaded. Please try again.</source>
        <translation>प्रमाणपत्र डाउनलोड नहीं हो सका। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="documentDownloadFailed">
        <source>This document could not be downloaded. Please try again later.</source>
        <translation>यह दस्तावेज़ डाउनलोड नहीं हो सका। कृपया बाद में फिर से कोशिश करें।</translation>
    </message>
    <message id="handOffDownloadFailed">
        <source>This file could not be downloaded. Please try again later.</source>
        <translation>यह फ़ाइल डाउनलोड नहीं हो सकी। कृपया बाद में फिर से कोशिश करें।</translation>
    </message>
    <message id="openWithNotAvailable">
        <source>No program on this computer opens this file.</source>
        <translation>इस कंप्यूटर पर कोई प्रोग्राम यह फ़ाइल नहीं खोलता।</translation>
    </message>
    <message id="openWithDefaultApplication">
        <source>Open with the default app</source>
        <translation>डिफ़ॉल्ट ऐप से खोलें</translation>
    </message>
    <message id="copyFileLocation">
        <source>Copy the file's location</source>
        <translation>फ़ाइल का स्थान कॉपी करें</translation>
    </message>
    <message id="cancelHandOff">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="documentCannotBeShown">
        <source>This file can't be shown here.</source>
        <translation>यह फ़ाइल यहाँ नहीं दिखाई जा सकती।</translation>
    </message>
    <message id="storeSetAsideNotice">
        <source>The learning data saved on this computer could not be read, so Velmora put it aside and started a new store. Answers and learning time saved before may be missing.</source>
        <translation>इस कंप्यूटर पर सहेजा गया सीखने का डेटा पढ़ा नहीं जा सका, इसलिए Velmora ने उसे अलग रख दिया और नया संग्रह शुरू किया। पहले सहेजे गए उत्तर और सीखने का समय शायद न दिखें।</translation>
    </message>
    <message id="storeNewerNotice">
        <source>The learning data on this computer was saved by a newer version of Velmora, so this version keeps its own beside it. Answers and learning time saved by the newer version are not shown here.</source>
        <translation>इस कंप्यूटर पर सीखने का डेटा Velmora के नए संस्करण ने सहेजा था, इसलिए यह संस्करण अपना डेटा उसके पास अलग रखता है। नए संस्करण द्वारा सहेजे गए उत्तर और सीखने का समय यहाँ नहीं दिखते।</translation>
    </message>
    <message id="copyLinkUnavailable">
        <source>This item has no link to copy.</source>
        <translation>इस आइटम का कोई लिंक नहीं है जिसे कॉपी किया जा सके।</translation>
    </message>
    <message id="enrolmentRefused">
        <source>You can't enroll in this course right now.</source>
        <translation>आप अभी इस कोर्स में नामांकन नहीं कर सकते।</translation>
    </message>
    <message id="authorsLine">
        <source>Authors: %1</source>
        <translation>लेखक: %1</translation>
    </message>
    <message id="learnerEnrolledCount">
        <source>%1 learner enrolled</source>
        <translation>%1 शिक्षार्थी नामांकित</translation>
    </message>
    <message id="learnersEnrolledCount">
        <source>%1 learners enrolled</source>
        <translation>%1 शिक्षार्थी नामांकित</translation>
    </message>
    <message id="learningCreditCount">
        <source>%1 learning credit</source>
        <translation>%1 लर्निंग क्रेडिट</translation>
    </message>
    <message id="learningCreditsCount">
        <source>%1 learning credits</source>
        <translation>%1 लर्निंग क्रेडिट</translation>
    </message>
    <message id="attemptNumber">
        <source>Attempt %1</source>
        <translation>प्रयास %1</translation>
    </message>
    <message id="videoDurationHoursMinutesSeconds">
        <source>%1h %2min %3sec</source>
        <translation>%1 घंटे %2 मिनट %3 सेकंड</translation>
    </message>
    <message id="videoDurationHoursSeconds">
        <source>%1h %2sec</source>
        <translation>%1 घंटे %2 सेकंड</translation>
    </message>
    <message id="videoDurationMinutesSeconds">
        <source>%1min %2sec</source>
        <translation>%1 मिनट %2 सेकंड</translation>
    </message>
    <message id="videoDurationSeconds">
        <source>%1sec</source>
        <translation>%1 सेकंड</translation>
    </message>
    <message id="itemNoLongerInCourse">
        <source>This item is no longer in its course.</source>
        <translation>यह आइटम अब अपने कोर्स में नहीं है।</translation>
    </message>
    <message id="welcomeBackAlone">
        <source>Welcome back!</source>
        <translation>फिर से स्वागत है!</translation>
    </message>
    <message id="youHaveOneMoreAttemptLeft">
        <source>You have %1 more attempt left</source>
        <translation>आपके पास %1 और प्रयास शेष है</translation>
    </message>
    <message id="bookCategory">
        <source>Book category</source>
        <translation>पुस्तक श्रेणी</translation>
    </message>
    <message id="bookLevel">
        <source>Book level</source>
        <translation>पुस्तक स्तर</translation>
    </message>
    <message id="checklistRowName">
        <source>Filter by %1</source>
        <translation>%1 से फ़िल्टर करें</translation>
    </message>
    <message id="courseCategory">
        <source>Course category</source>
        <translation>पाठ्यक्रम श्रेणी</translation>
    </message>
    <message id="courseLevel">
        <source>Course level</source>
        <translation>पाठ्यक्रम स्तर</translation>
    </message>
    <message id="learningPathCategory">
        <source>Learning path category</source>
        <translation>लर्निंग पाथ श्रेणी</translation>
    </message>
    <message id="learningPathLevel">
        <source>Learning path level</source>
        <translation>लर्निंग पाथ स्तर</translation>
    </message>
    <message id="viewLess">
        <source>View less</source>
        <translation>कम देखें</translation>
    </message>
    <message id="viewMore">
        <source>View more</source>
        <translation>और देखें</translation>
    </message>
    <message id="galleryAdvanced">
        <source>Advanced</source>
        <translation>उन्नत</translation>
    </message>
    <message id="galleryBeginner">
        <source>Beginner</source>
        <translation>शुरुआती</translation>
    </message>
    <message id="galleryIntermediate">
        <source>Intermediate</source>
        <translation>मध्यम</translation>
    </message>
    <message id="searchUser">
        <source>Search user</source>
        <translation>उपयोगकर्ता खोजें</translation>
    </message>
    <message id="attendanceConfirm">
        <source>Check in to this session?</source>
        <translation>क्या आप इस सत्र में अपनी उपस्थिति दर्ज करना चाहते हैं?</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message id="congratulations">
        <source>Congratulations!</source>
        <translation>बधाई हो!</translation>
    </message>
    <message id="attendanceRecorded">
        <source>Your attendance has been recorded.</source>
        <translation>आपकी उपस्थिति दर्ज कर ली गई है।</translation>
    </message>
    <message id="seesionInInnactive">
        <source>Session</source>
        <translation>सत्र</translation>
    </message>
    <message id="accessDenied">
        <source>Access denied</source>
        <translation>प्रवेश अस्वीकृत</translation>
    </message>
    <message id="accessDeniedMsg">
        <source>Your attendance could not be recorded for this session.</source>
        <translation>इस सत्र के लिए आपकी उपस्थिति दर्ज नहीं की जा सकी।</translation>
    </message>
    <message id="createTopic">
        <source>Create a topic</source>
        <translation>विषय बनाएँ</translation>
    </message>
    <message id="topicTitle">
        <source>Topic title</source>
        <translation>विषय का शीर्षक</translation>
    </message>
    <message id="enterTopicTitle">
        <source>Enter the topic title</source>
        <translation>विषय का शीर्षक लिखें</translation>
    </message>
    <message id="topicDescription">
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message id="enterTitleDescription">
        <source>Enter a description</source>
        <translation>विवरण लिखें</translation>
    </message>
    <message id="attendanceCheckingIn">
        <source>Checking you in…</source>
        <translation>आपकी उपस्थिति दर्ज की जा रही है…</translation>
    </message>
    <message id="startDiscussion">
        <source>Start discussion</source>
        <translation>चर्चा शुरू करें</translation>
    </message>
    <message id="attachmentNotFetchable">
        <source>This file cannot be opened here.</source>
        <translation>यह फ़ाइल यहाँ नहीं खोली जा सकती।</translation>
    </message>
    <message id="assignmentSubmissions">
        <source>Assignment submissions</source>
        <translation>असाइनमेंट सबमिशन</translation>
    </message>
    <message id="attachmentOpen">
        <source>Open %1</source>
        <translation>%1 खोलें</translation>
    </message>
    <message id="attachmentOpenUnnamed">
        <source>Open the attachment</source>
        <translation>संलग्न फ़ाइल खोलें</translation>
    </message>
    <message id="instructorsFeedback">
        <source>Instructor's feedback</source>
        <translation>प्रशिक्षक की प्रतिक्रिया</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>नोट</translation>
    </message>
    <message id="resubmissionRequest">
        <source>Resubmit by </source>
        <translation>फिर से जमा करने की तारीख: </translation>
    </message>
    <message id="resubmitMessage">
        <source>Your reviewer asked for changes. Resubmit this assignment from the web portal.</source>
        <translation>आपके समीक्षक ने बदलाव माँगे हैं। यह असाइनमेंट वेब पोर्टल से फिर से जमा करें।</translation>
    </message>
    <message id="reviewCompleted">
        <source>Review completed</source>
        <translation>समीक्षा पूरी हुई</translation>
    </message>
    <message id="reviewPending">
        <source>Review pending</source>
        <translation>समीक्षा बाकी है</translation>
    </message>
    <message id="reviewedBy">
        <source>Reviewed by</source>
        <translation>समीक्षक:</translation>
    </message>
    <message id="status:">
        <source>Status:</source>
        <translation>स्थिति:</translation>
    </message>
    <message id="submission">
        <source>Submission</source>
        <translation>सबमिशन</translation>
    </message>
    <message id="submitBefore">
        <source>Submit before:</source>
        <translation>इससे पहले जमा करें:</translation>
    </message>
    <message id="submitMessage">
        <source>Submit this assignment from the web portal before the due date.</source>
        <translation>नियत तारीख से पहले यह असाइनमेंट वेब पोर्टल से जमा करें।</translation>
    </message>
    <message id="submittedOn">
        <source>Submitted on</source>
        <translation>जमा करने की तारीख</translation>
    </message>
    <message id="yetToSubmit">
        <source>Yet to submit</source>
        <translation>अभी जमा नहीं किया</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message id="Search result">
        <source>Search result</source>
        <translation>खोज परिणाम</translation>
    </message>
    <message id="Recent search">
        <source>Recent search</source>
        <translation>हाल की खोज</translation>
    </message>
    <message id="searchBack">
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message id="clearSearch">
        <source>Clear the search</source>
        <translation>खोज साफ़ करें</translation>
    </message>
    <message id="courseOptions">
        <source>Course options</source>
        <translation>पाठ्यक्रम विकल्प</translation>
    </message>
    <message id="opensTheCourse">
        <source>Opens the course</source>
        <translation>पाठ्यक्रम खोलता है</translation>
    </message>
    <message id="openTheCourse">
        <source>Open the course</source>
        <translation>पाठ्यक्रम खोलें</translation>
    </message>
    <message id="new">
        <source>New</source>
        <translation>नया</translation>
    </message>
    <message id="archived">
        <source>Archived</source>
        <translation>संग्रहीत</translation>
    </message>
    <message id="overdue">
        <source>Overdue</source>
        <translation>समय सीमा बीत गई</translation>
    </message>
    <message id="selfPaced">
        <source>Self-paced</source>
        <translation>स्व-गति</translation>
    </message>
    <message id="instructorLed">
        <source>Instructor-led</source>
        <translation>प्रशिक्षक-नेतृत्व</translation>
    </message>
    <message id="yetToStart">
        <source>Yet to start</source>
        <translation>अभी शुरू नहीं</translation>
    </message>
    <message id="ongoing">
        <source>Ongoing</source>
        <translation>जारी</translation>
    </message>
    <message id="completed">
        <source>Completed</source>
        <translation>पूर्ण</translation>
    </message>
    <message id="youDontHaveAnyTodo">
        <source>You don't have any to-dos yet</source>
        <translation>आपके पास अभी कोई कार्य नहीं है</translation>
    </message>
    <message id="dontHaveNyActivitty">
        <source>You don't have any activities yet</source>
        <translation>आपके पास अभी कोई गतिविधि नहीं है</translation>
    </message>
    <message id="dontHaveAnyCouersess">
        <source>You don't have any courses yet</source>
        <translation>आपके पास अभी कोई पाठ्यक्रम नहीं है</translation>
    </message>
    <message id="dontHaveAnySnippetss">
        <source>You don't have any snippets yet</source>
        <translation>आपके पास अभी कोई स्निपेट नहीं है</translation>
    </message>
    <message id="dontHaveAnyEventss">
        <source>You don't have any events yet</source>
        <translation>आपके पास अभी कोई कार्यक्रम नहीं है</translation>
    </message>
    <message id="dontHaveAnysessioss">
        <source>You don't have any sessions yet</source>
        <translation>आपके पास अभी कोई सत्र नहीं है</translation>
    </message>
    <message id="dontHaveAnyassignmentss">
        <source>You don't have any assignments yet</source>
        <translation>आपके पास अभी कोई असाइनमेंट नहीं है</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>पिछला</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>अगला</translation>
    </message>
    <message id="item">
        <source>item</source>
        <translation>आइटम</translation>
    </message>
    <message id="items">
        <source>items</source>
        <translation>आइटम</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>इकाई</translation>
    </message>
    <message id="unitTitle">
        <source>Unit</source>
        <translation>इकाई</translation>
    </message>
    <message id="bookSummary">
        <source>Book summary</source>
        <translation>पुस्तक का सारांश</translation>
    </message>
    <message id="bookStructure">
        <source>Contents</source>
        <translation>विषय-सूची</translation>
    </message>
    <message id="bookIntroo">
        <source>Introduction</source>
        <translation>परिचय</translation>
    </message>
    <message id="noBooksAdded">
        <source>No books have been added yet</source>
        <translation>अभी तक कोई पुस्तक नहीं जोड़ी गई है</translation>
    </message>
    <message id="No Events added yet!!">
        <source>No events have been added yet</source>
        <translation>अभी तक कोई कार्यक्रम नहीं जोड़ा गया है</translation>
    </message>
    <message id="progress">
        <source>% progress</source>
        <translation>% प्रगति</translation>
    </message>
    <message id="upcoming">
        <source>Upcoming</source>
        <translation>आगामी</translation>
    </message>
    <message id="viewAllOverdue">
        <source>View all overdue</source>
        <translation>सभी बीते हुए देखें</translation>
    </message>
    <message id="lessOverDuew">
        <source>Show less</source>
        <translation>कम दिखाएँ</translation>
    </message>
    <message id="noTodoFound">
        <source>No to-dos found</source>
        <translation>कोई कार्य नहीं मिला</translation>
    </message>
    <message id="courseCompleted">
        <source>You have already completed this course</source>
        <translation>आप यह पाठ्यक्रम पहले ही पूरा कर चुके हैं</translation>
    </message>
    <message id="editTodoCourseToast">
        <source>Course to-do updated</source>
        <translation>पाठ्यक्रम कार्य अपडेट किया गया</translation>
    </message>
    <message id="addActivityToast">
        <source>Activity to-do added</source>
        <translation>गतिविधि कार्य जोड़ा गया</translation>
    </message>
    <message id="editActivityToast">
        <source>Activity to-do updated</source>
        <translation>गतिविधि कार्य अपडेट किया गया</translation>
    </message>
    <message id="deleteActivity">
        <source>Activity to-do deleted</source>
        <translation>गतिविधि कार्य हटाया गया</translation>
    </message>
    <message id="deleteCourseToast">
        <source>Course to-do deleted</source>
        <translation>पाठ्यक्रम कार्य हटाया गया</translation>
    </message>
    <message id="addTodoCourseToast">
        <source>Course to-do added</source>
        <translation>पाठ्यक्रम कार्य जोड़ा गया</translation>
    </message>
    <message id="todoCourseUnavailable">
        <source>This course can't be opened right now.</source>
        <translation>यह पाठ्यक्रम अभी नहीं खोला जा सकता।</translation>
    </message>
    <message id="todoCardAccessibleName">
        <source>%1, %2, due %3</source>
        <translation>%1, %2, नियत तिथि %3</translation>
    </message>
    <message id="todoCardAccessibleNameNoDue">
        <source>%1, %2, no due date</source>
        <translation>%1, %2, कोई नियत तिथि नहीं</translation>
    </message>
    <message id="todoMoreOptionsFor">
        <source>More options for %1</source>
        <translation>%1 के लिए और विकल्प</translation>
    </message>
    <message id="todoKinds">
        <source>To-do kinds</source>
        <translation>कार्य के प्रकार</translation>
    </message>
    <message id="addTodo">
        <source>Add a to-do</source>
        <translation>कार्य जोड़ें</translation>
    </message>
    <message id="seatsFull">
        <source>Seats are full</source>
        <translation>सभी सीटें भर गई हैं</translation>
    </message>
    <message id="registrationClosed">
        <source>Registration is closed</source>
        <translation>पंजीकरण बंद हो गया है</translation>
    </message>
    <message id="iltprerequisitesToast">
        <source>Complete the prerequisites of this course before you enrol.</source>
        <translation>नामांकन से पहले इस पाठ्यक्रम की पूर्वापेक्षाएँ पूरी करें।</translation>
    </message>
    <message id="units">
        <source>Units</source>
        <translation>इकाइयाँ</translation>
    </message>
    <message id="Unit">
        <source>Units</source>
        <translation>इकाइयाँ</translation>
    </message>
    <message id="Optional">
        <source>Optional</source>
        <translation>वैकल्पिक</translation>
    </message>
    <message id="Instructor">
        <source>Instructor</source>
        <translation>प्रशिक्षक</translation>
    </message>
    <message id="%lld ">
        <source>%lld </source>
        <translation>कुल %lld </translation>
    </message>
    <message id="sharefeedback">
        <source>Share feedback</source>
        <translation>प्रतिक्रिया साझा करें</translation>
    </message>
    <message id="shareYourFeedback">
        <source>Share your feedback</source>
        <translation>अपनी प्रतिक्रिया साझा करें</translation>
    </message>
    <message id="shareFeedbackLbl">
        <source>Tell us what worked and what could be better in this course.</source>
        <translation>हमें बताएँ कि इस पाठ्यक्रम में क्या अच्छा रहा और क्या बेहतर हो सकता है।</translation>
    </message>
    <message id="feedbackMandatory">
        <source>Please answer this question to continue</source>
        <translation>आगे बढ़ने के लिए कृपया इस प्रश्न का उत्तर दें</translation>
    </message>
    <message id="feedbackNotes">
        <source>Add your notes here</source>
        <translation>अपनी टिप्पणियाँ यहाँ जोड़ें</translation>
    </message>
    <message id="feedbackShare">
        <source>Do you want to submit your feedback?</source>
        <translation>क्या आप अपनी प्रतिक्रिया जमा करना चाहते हैं?</translation>
    </message>
    <message id="feedbackDiscard">
        <source>Leave the form? Your answers will be discarded.</source>
        <translation>फ़ॉर्म छोड़ें? आपके उत्तर हटा दिए जाएँगे।</translation>
    </message>
    <message id="prev">
        <source>Previous</source>
        <translation>पिछला</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>जमा करें</translation>
    </message>
    <message id="feedBackSuccess">
        <source>Thank you! Your feedback has been shared.</source>
        <translation>धन्यवाद! आपकी प्रतिक्रिया साझा कर दी गई है।</translation>
    </message>
    <message id="similarCourse">
        <source>Recommended: similar to a course you took</source>
        <translation>अनुशंसित: आपके किए गए कोर्स जैसा</translation>
    </message>
    <message id="similarInterest">
        <source>Recommended for your interests</source>
        <translation>आपकी रुचियों के लिए अनुशंसित</translation>
    </message>
    <message id="smilarityType">
        <source>Recommended: similar to what you read</source>
        <translation>अनुशंसित: आपके पढ़े हुए जैसा</translation>
    </message>
    <message id="newCourseSubscription">
        <source>New course in a topic you follow</source>
        <translation>आपके फ़ॉलो किए गए विषय में नया कोर्स</translation>
    </message>
    <message id="newCourseEnrolled">
        <source>You were enrolled in a new course</source>
        <translation>आपको एक नए कोर्स में नामांकित किया गया</translation>
    </message>
    <message id="courseToFinish">
        <source>A course to finish soon</source>
        <translation>जल्द पूरा करने वाला कोर्स</translation>
    </message>
    <message id="newCourse">
        <source>A new course was published</source>
        <translation>एक नया कोर्स प्रकाशित हुआ</translation>
    </message>
    <message id="completeBefore">
        <source>Complete before</source>
        <translation>इससे पहले पूरा करें</translation>
    </message>
    <message id="journalHeading">
        <source>New entry in a learning journal</source>
        <translation>सीखने की डायरी में नई प्रविष्टि</translation>
    </message>
    <message id="readMore">
        <source>Read more</source>
        <translation>और पढ़ें</translation>
    </message>
    <message id="showless">
        <source>Show less</source>
        <translation>कम दिखाएँ</translation>
    </message>
    <message id="congratulations1">
        <source>Congratulations! You earned a badge</source>
        <translation>बधाई हो! आपने एक बैज अर्जित किया</translation>
    </message>
    <message id="singnUpMsg1">
        <source>Thank you for joining.</source>
        <translation>जुड़ने के लिए धन्यवाद।</translation>
    </message>
    <message id="singnUpMsg2">
        <source>Your learning starts here.</source>
        <translation>आपकी सीख यहीं से शुरू होती है।</translation>
    </message>
    <message id="streakMsg">
        <source>You kept learning day after day.</source>
        <translation>आप दिन-ब-दिन सीखते रहे।</translation>
    </message>
    <message id="Congratulations!">
        <source>Congratulations!</source>
        <translation>बधाई हो!</translation>
    </message>
    <message id="knowledgeAreaLevelMoved">
        <source>You’ve moved from %1 to %2 in %3</source>
        <translation>आप %3 में %1 से %2 तक पहुँच गए हैं</translation>
    </message>
    <message id="helpfull">
        <source>helpful</source>
        <translation>उपयोगी</translation>
    </message>
    <message id="enrolled">
        <source> enrolled</source>
        <translation> नामांकित</translation>
    </message>
    <message id="noCourseDataFound">
        <source>No course data found</source>
        <translation>कोर्स का कोई डेटा नहीं मिला</translation>
    </message>
    <message id="noEventDataFound">
        <source>No event data found</source>
        <translation>इवेंट का कोई डेटा नहीं मिला</translation>
    </message>
    <message id="noSnippetDataFound">
        <source>No snippet data found</source>
        <translation>स्निपेट का कोई डेटा नहीं मिला</translation>
    </message>
    <message id="noLearningPathDataFound">
        <source>No learning path data found</source>
        <translation>लर्निंग पाथ का कोई डेटा नहीं मिला</translation>
    </message>
    <message id="noBooksDataFound">
        <source>No books data found</source>
        <translation>पुस्तकों का कोई डेटा नहीं मिला</translation>
    </message>
    <message id="seatsFilled">
        <source>Seats filled</source>
        <translation>सीटें भर गईं</translation>
    </message>
    <message id="iltCourseAssigned">
        <source>An instructor-led course was assigned to you</source>
        <translation>आपको एक प्रशिक्षक-नेतृत्व वाला कोर्स सौंपा गया है</translation>
    </message>
    <message id="newIltCourse">
        <source>New instructor-led course</source>
        <translation>नया प्रशिक्षक-नेतृत्व वाला कोर्स</translation>
    </message>
    <message id="registerNow">
        <source>Register now</source>
        <translation>अभी पंजीकरण करें</translation>
    </message>
    <message id="unregister">
        <source>Unregister</source>
        <translation>पंजीकरण रद्द करें</translation>
    </message>
    <message id="eventRegisterd">
        <source>You are registered for the event</source>
        <translation>आपने इवेंट के लिए पंजीकरण कर लिया है</translation>
    </message>
    <message id="eventUnregisterd">
        <source>You are no longer registered for the event</source>
        <translation>इवेंट के लिए आपका पंजीकरण रद्द हो गया है</translation>
    </message>
    <message id="registrationDisableMessage">
        <source>Registration is not available for this event</source>
        <translation>इस इवेंट के लिए पंजीकरण उपलब्ध नहीं है</translation>
    </message>
    <message id="registrationClosedMessage">
        <source>Registration for this event is closed</source>
        <translation>इस इवेंट के लिए पंजीकरण बंद हो गया है</translation>
    </message>
    <message id="registered">
        <source>Registered</source>
        <translation>पंजीकृत</translation>
    </message>
    <message id="newEventSubscription">
        <source>New event in a topic you follow</source>
        <translation>आपके फ़ॉलो किए गए विषय में नया इवेंट</translation>
    </message>
    <message id="modifiedEvent">
        <source>Event updated</source>
        <translation>इवेंट अपडेट हुआ</translation>
    </message>
    <message id="newEvent">
        <source>New event</source>
        <translation>नया इवेंट</translation>
    </message>
    <message id="opensTheEvent">
        <source>Opens the event</source>
        <translation>इवेंट खोलता है</translation>
    </message>
    <message id="eventOptions">
        <source>Event options</source>
        <translation>इवेंट के विकल्प</translation>
    </message>
    <message id="openTheEvent">
        <source>Open the event</source>
        <translation>इवेंट खोलें</translation>
    </message>
    <message id="noActivitiesFount">
        <source>No activity to-dos found</source>
        <translation>कोई गतिविधि कार्य नहीं मिला</translation>
    </message>
    <message id="noCoursessFount">
        <source>No courses found</source>
        <translation>कोई पाठ्यक्रम नहीं मिला</translation>
    </message>
    <message id="noEventsFountt">
        <source>No events found</source>
        <translation>कोई इवेंट नहीं मिला</translation>
    </message>
    <message id="noSnippetssFount">
        <source>No snippets found</source>
        <translation>कोई स्निपेट नहीं मिला</translation>
    </message>
    <message id="noSessionssFount">
        <source>No session to-dos found</source>
        <translation>कोई सत्र कार्य नहीं मिला</translation>
    </message>
    <message id="noAssignmentssFount">
        <source>No assignment to-dos found</source>
        <translation>कोई असाइनमेंट कार्य नहीं मिला</translation>
    </message>
    <message id="todoSnippetUnavailable">
        <source>This snippet can't be opened right now.</source>
        <translation>यह स्निपेट अभी नहीं खोला जा सकता।</translation>
    </message>
    <message id="knowledgeArea">
        <source>Knowledge areas</source>
        <translation>ज्ञान क्षेत्र</translation>
    </message>
    <message id="priority">
        <source>Priority</source>
        <translation>प्राथमिकता</translation>
    </message>
    <message id="completedOn">
        <source>Completed on</source>
        <translation>पूरा हुआ</translation>
    </message>
    <message id="dueDate">
        <source>Due date</source>
        <translation>नियत तारीख</translation>
    </message>
    <message id="assignedBy">
        <source>Assigned by</source>
        <translation>सौंपने वाले</translation>
    </message>
    <message id="+%lld">
        <source>+%1</source>
        <translation>+%1 और</translation>
    </message>
    <message id="markAsComplete">
        <source>Mark as complete</source>
        <translation>पूरा हुआ चिह्नित करें</translation>
    </message>
    <message id="reopenBtn">
        <source>Reopen</source>
        <translation>फिर से खोलें</translation>
    </message>
    <message id="activitySubmitMessage">
        <source>Submit your proof of completion to finish this activity.</source>
        <translation>इस गतिविधि को पूरा करने के लिए पूरा करने का प्रमाण जमा करें।</translation>
    </message>
    <message id="noActivityMessage">
        <source>This activity isn't available.</source>
        <translation>यह गतिविधि उपलब्ध नहीं है।</translation>
    </message>
    <message id="courses">
        <source>Courses</source>
        <translation>कोर्स</translation>
    </message>
    <message id="instructorLedCourses">
        <source>Instructor-led</source>
        <translation>प्रशिक्षक-नेतृत्व</translation>
    </message>
    <message id="events">
        <source>Events</source>
        <translation>इवेंट</translation>
    </message>
    <message id="browseCategories">
        <source>Browse categories</source>
        <translation>ब्राउज़ श्रेणियाँ</translation>
    </message>
    <message id="shareFeedbackHelp">
        <source>You have finished this course. Tell us how it went.</source>
        <translation>आपने यह कोर्स पूरा कर लिया है। हमें बताइए कि यह कैसा रहा।</translation>
    </message>
    <message id="feedbackAlreadySubmitted">
        <source>You have already shared feedback on this course.</source>
        <translation>आप इस कोर्स पर अपनी प्रतिक्रिया पहले ही साझा कर चुके हैं।</translation>
    </message>
    <message id="feedbackNotAvailable">
        <source>This course has no feedback form.</source>
        <translation>इस कोर्स का कोई प्रतिक्रिया फ़ॉर्म नहीं है।</translation>
    </message>
    <message id="activityOnly">
        <source>Activity</source>
        <translation>गतिविधि</translation>
    </message>
    <message id="todoLpIndication">
        <source>This activity is part of a learning path</source>
        <translation>यह गतिविधि एक लर्निंग पाथ का हिस्सा है</translation>
    </message>
    <message id="thisActivityhasaprerequisiteaspartLp">
        <source>This activity has a prerequisite as part of a learning path. Finish these learning paths first:</source>
        <translation>इस गतिविधि की एक पूर्व-आवश्यकता लर्निंग पाथ का हिस्सा है। पहले ये लर्निंग पाथ पूरे करें:</translation>
    </message>
    <message id="lpCompleteMessage">
        <source>Well done! You have completed the learning path.</source>
        <translation>शाबाश! आपने लर्निंग पाथ पूरा कर लिया है।</translation>
    </message>
    <message id="viewMyCertificate">
        <source>View my certificate</source>
        <translation>मेरा प्रमाणपत्र देखें</translation>
    </message>
    <message id="uploadedAttachment">
        <source>Attachments</source>
        <translation>संलग्नक</translation>
    </message>
    <message id="uploadedOn">
        <source>Uploaded on</source>
        <translation>अपलोड किया गया</translation>
    </message>
    <message id="viewAttachment">
        <source>View attachment</source>
        <translation>संलग्नक देखें</translation>
    </message>
    <message id="attachmentNotDownloaded">
        <source>This file could not be downloaded. Tap the eye to try again.</source>
        <translation>यह फ़ाइल डाउनलोड नहीं हो सकी। फिर से कोशिश करने के लिए आँख पर टैप करें।</translation>
    </message>
    <message id="acrivityReopenedToast">
        <source>Activity reopened</source>
        <translation>गतिविधि फिर से खोली गई</translation>
    </message>
    <message id="multipleAssignedLPToast">
        <source>You have too many open to-dos to reopen this one. Finish some first.</source>
        <translation>आपके पास बहुत सारे खुले टू-डू हैं, इसलिए इसे फिर से नहीं खोला जा सकता। पहले कुछ पूरे करें।</translation>
    </message>
    <message id="reopenActivityTitle">
        <source>Reopen activity</source>
        <translation>गतिविधि फिर से खोलें</translation>
    </message>
    <message id="reopeningReason">
        <source>Reason for reopening</source>
        <translation>फिर से खोलने का कारण</translation>
    </message>
    <message id="Reopenedby">
        <source>Reopened by %1 on %2</source>
        <translation>%1 ने %2 को फिर से खोला</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message id="learingPathLockMessage">
        <source>Complete the items before this one to unlock it.</source>
        <translation>इसे अनलॉक करने के लिए इससे पहले के आइटम पूरे करें।</translation>
    </message>
    <message id="learningpathsummary">
        <source>Learning path summary</source>
        <translation>लर्निंग पाथ का सारांश</translation>
    </message>
    <message id="selffPaced">
        <source>Self-paced</source>
        <translation>स्व-गति</translation>
    </message>
    <message id="LearnOwnPace">
        <source>Learn at your own pace</source>
        <translation>अपनी गति से सीखें</translation>
    </message>
    <message id="certificateOnCompletion">
        <source>Certificate on completion</source>
        <translation>पूरा करने पर प्रमाणपत्र</translation>
    </message>
    <message id="sharableeOnLi">
        <source>Shareable on LinkedIn</source>
        <translation>LinkedIn पर साझा करने योग्य</translation>
    </message>
    <message id="selfEenroll">
        <source>Enroll</source>
        <translation>नामांकन करें</translation>
    </message>
    <message id="learningPathUnEnrollMessage">
        <source>You have left this learning path.</source>
        <translation>आपने यह लर्निंग पाथ छोड़ दिया है।</translation>
    </message>
    <message id="learningPathEnrollMessage">
        <source>You are now enrolled in this learning path.</source>
        <translation>आप अब इस लर्निंग पाथ में नामांकित हैं।</translation>
    </message>
    <message id="yetToComplete">
        <source>Yet to complete</source>
        <translation>पूरा करना बाकी</translation>
    </message>
    <message id="earnedOnLearningPath">
        <source>Earned on</source>
        <translation>प्राप्त किया</translation>
    </message>
    <message id="noLpAdded">
        <source>No learning path found</source>
        <translation>कोई लर्निंग पाथ नहीं मिला</translation>
    </message>
    <message id="lpLocked">
        <source>Locked</source>
        <translation>लॉक है</translation>
    </message>
    <message id="lpItemUnavailable">
        <source>This item can't be opened right now.</source>
        <translation>यह आइटम अभी खोला नहीं जा सकता।</translation>
    </message>
    <message id="learningPathTabs">
        <source>Learning path tabs</source>
        <translation>लर्निंग पाथ टैब</translation>
    </message>
    <message id="lpShareCertificate">
        <source>Share certificate</source>
        <translation>प्रमाणपत्र साझा करें</translation>
    </message>
    <message id="lpApproxDays">
        <source>Approx. %1 days to complete</source>
        <translation>लगभग %1 दिन पूरा करने में</translation>
    </message>
    <message id="lpCourseCount">
        <source>%1 course</source>
        <translation>%1 कोर्स</translation>
    </message>
    <message id="lpCoursesCount">
        <source>%1 courses</source>
        <translation>%1 कोर्स</translation>
    </message>
    <message id="lpActivityCount">
        <source>%1 learning activity</source>
        <translation>%1 लर्निंग गतिविधि</translation>
    </message>
    <message id="lpActivitiesCount">
        <source>%1 learning activities</source>
        <translation>%1 लर्निंग गतिविधियाँ</translation>
    </message>
    <message id="lpCountsJoined">
        <source>%1 &amp; %2</source>
        <translation>%1 और %2</translation>
    </message>
    <message id="lpNoAchievements">
        <source>No achievements yet for this learning path</source>
        <translation>इस लर्निंग पाथ में अभी तक कोई उपलब्धि नहीं</translation>
    </message>
    <message id="attachmentWithoutFile">
        <source>This attachment has no file to open.</source>
        <translation>इस अटैचमेंट में खोलने के लिए कोई फ़ाइल नहीं है।</translation>
    </message>
    <message id="youHaveMoreAttemptsLeft" numerus="yes">
        <source>You have %n more attempt(s) left</source>
        <translation>
            <numerusform>आपके पास %n और प्रयास शेष है</numerusform>
            <numerusform>आपके पास %n और प्रयास शेष हैं</numerusform>
        </translation>
    </message>
    <message id="screenshotNotPermittedMessage">
        <source>Taking screenshots of this content is not permitted.</source>
        <translation>इस सामग्री के स्क्रीनशॉट लेने की अनुमति नहीं है।</translation>
    </message>
    <message id="screenRecordingHidesContentMessage">
        <source>Screen recording has been detected. The content will be hidden to protect sensitive information.</source>
        <translation>स्क्रीन रिकॉर्डिंग का पता चला है। संवेदनशील जानकारी की सुरक्षा के लिए सामग्री छिपा दी जाएगी।</translation>
    </message>
    <message id="recordingActiveContentHidden">
        <source>RECORDING ACTIVE
Content Hidden</source>
        <translation>रिकॉर्डिंग चालू है
सामग्री छिपी हुई है</translation>
    </message>
    <message id="documentShare">
        <source>Share</source>
        <translation>साझा करें</translation>
    </message>
    <message id="openedInBrowser">
        <source>The page opened in your browser.</source>
        <translation>पेज आपके ब्राउज़र में खुल गया।</translation>
    </message>
    <message id="noBrowserOpened">
        <source>No browser on this device could open the page.</source>
        <translation>इस डिवाइस का कोई भी ब्राउज़र पेज नहीं खोल सका।</translation>
    </message>
    <message id="linkCannotBeOpened">
        <source>This link can't be opened.</source>
        <translation>यह लिंक खोला नहीं जा सकता।</translation>
    </message>
    <message id="tryAgain">
        <source>Try again</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message id="webPageTimedOut">
        <source>The page took too long to load.</source>
        <translation>पेज लोड होने में बहुत समय लगा।</translation>
    </message>
    <message id="webPageLoadFailed">
        <source>The page could not be loaded. Check your connection and try again.</source>
        <translation>पेज लोड नहीं हो सका। अपना कनेक्शन जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="pdfLinkToPage">
        <source>Go to page %1</source>
        <translation>पेज %1 पर जाएँ</translation>
    </message>
    <message id="documentHandOffFailed">
        <source>This document could not be downloaded. Check your connection and try again.</source>
        <translation>यह दस्तावेज़ डाउनलोड नहीं हो सका। अपना कनेक्शन जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="testTimeLimit">
        <source>%1h:%2m</source>
        <translation>%1 घं %2 मि</translation>
    </message>
    <message id="tourStandIn">
        <source>Another screen stands here</source>
        <translation>यहाँ कोई दूसरी स्क्रीन होती है</translation>
    </message>
    <message id="assignedBySelf">
        <source>Self</source>
        <translation>स्वयं</translation>
    </message>
    <message id="courseHasNothingToOpen">
        <source>This course has nothing to open yet.</source>
        <translation>इस कोर्स में अभी खोलने के लिए कुछ नहीं है।</translation>
    </message>
    <message id="videoBackTenSeconds">
        <source>Back 10 seconds</source>
        <translation>10 सेकंड पीछे</translation>
    </message>
    <message id="videoForwardTenSeconds">
        <source>Forward 10 seconds</source>
        <translation>10 सेकंड आगे</translation>
    </message>
    <message id="videoPosition">
        <source>Position in the video</source>
        <translation>वीडियो में स्थिति</translation>
    </message>
    <message id="videoPlaybackSpeed">
        <source>Playback speed</source>
        <translation>चलाने की गति</translation>
    </message>
    <message id="videoFullScreen">
        <source>Play the video full screen</source>
        <translation>वीडियो पूरी स्क्रीन पर चलाएँ</translation>
    </message>
    <message id="videoTryAgain">
        <source>Try the video again</source>
        <translation>वीडियो फिर से चलाने की कोशिश करें</translation>
    </message>
    <message id="videoShowControls">
        <source>Show the video controls</source>
        <translation>वीडियो के नियंत्रण दिखाएँ</translation>
    </message>
    <message id="videoHideControls">
        <source>Hide the video controls</source>
        <translation>वीडियो के नियंत्रण छिपाएँ</translation>
    </message>
    <message id="textViewSnippetPlaceholder">
        <source>Share your recommendations here....</source>
        <translation>अपनी सिफ़ारिशें यहाँ साझा करें....</translation>
    </message>
    <message id="textViewNotePlaceholder">
        <source>Add note</source>
        <translation>नोट जोड़ें</translation>
    </message>
    <message id="noImageSelected">
        <source>No image selected</source>
        <translation>कोई छवि नहीं चुनी गई</translation>
    </message>
    <message id="closePreview">
        <source>Close the preview</source>
        <translation>पूर्वावलोकन बंद करें</translation>
    </message>
    <message id="video">
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <translation>त्यागें</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message id="No Data">
        <source>No data</source>
        <translation>कोई डेटा नहीं</translation>
    </message>
    <message id="No snippets found!">
        <source>No snippets found!</source>
        <translation>कोई स्निपेट नहीं मिला!</translation>
    </message>
    <message id="topics">
        <source>Topics</source>
        <translation>विषय</translation>
    </message>
    <message id="learningPath">
        <source>Learning paths</source>
        <translation>लर्निंग पाथ</translation>
    </message>
    <message id="book">
        <source>Books</source>
        <translation>पुस्तकें</translation>
    </message>
    <message id="lpInprogres">
        <source>In progress</source>
        <translation>प्रगति में</translation>
    </message>
    <message id="lpCourse">
        <source>Course</source>
        <translation>कोर्स</translation>
    </message>
    <message id="lpCourseCounts">
        <source>Courses</source>
        <translation>कोर्स</translation>
    </message>
    <message id="learningActivity">
        <source>Activity</source>
        <translation>गतिविधि</translation>
    </message>
    <message id="lpActivities">
        <source>Activities</source>
        <translation>गतिविधियाँ</translation>
    </message>
    <message id="newLpSubscription">
        <source>New learning path in a topic you follow</source>
        <translation>आपके फ़ॉलो किए गए विषय में नया लर्निंग पाथ</translation>
    </message>
    <message id="newLearningPathPublish">
        <source>New learning path published</source>
        <translation>नया लर्निंग पाथ प्रकाशित हुआ</translation>
    </message>
    <message id="learningPathEnrollment">
        <source>You have been enrolled in a learning path</source>
        <translation>आपको एक लर्निंग पाथ में नामांकित किया गया है</translation>
    </message>
    <message id="learningPathDueReminder">
        <source>Learning path due soon</source>
        <translation>लर्निंग पाथ की समय-सीमा नज़दीक है</translation>
    </message>
    <message id="noLearningPathsFound">
        <source>No learning paths found</source>
        <translation>कोई लर्निंग पाथ नहीं मिला</translation>
    </message>
    <message id="learningPathss">
        <source>Learning path</source>
        <translation>लर्निंग पाथ</translation>
    </message>
    <message id="opensTheLearningPath">
        <source>Opens the learning path</source>
        <translation>लर्निंग पाथ खोलता है</translation>
    </message>
    <message id="learningPathOptions">
        <source>Learning path options</source>
        <translation>लर्निंग पाथ के विकल्प</translation>
    </message>
    <message id="openTheLearningPath">
        <source>Open the learning path</source>
        <translation>लर्निंग पाथ खोलें</translation>
    </message>
    <message id="youSuccessfullyCompleted">
        <source>You have successfully completed</source>
        <translation>आपने सफलतापूर्वक पूरा कर लिया है</translation>
    </message>
    <message id="theCourse">
        <source>the course.</source>
        <translation>यह कोर्स।</translation>
    </message>
    <message id="linkedInSignInTitle">
        <source>Sign in to LinkedIn</source>
        <translation>LinkedIn में साइन इन करें</translation>
    </message>
    <message id="linkedInSignInRefused">
        <source>LinkedIn's answer could not be verified, so nothing was shared. Please try again.</source>
        <translation>LinkedIn के उत्तर की पुष्टि नहीं हो सकी, इसलिए कुछ भी साझा नहीं किया गया। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="linkedInSignInFailed">
        <source>The LinkedIn sign-in did not succeed, so nothing was shared. Please try again.</source>
        <translation>LinkedIn में साइन इन नहीं हो सका, इसलिए कुछ भी साझा नहीं किया गया। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="linkedInSignInNoConnection">
        <source>LinkedIn could not be reached. Check your connection and try again.</source>
        <translation>LinkedIn से संपर्क नहीं हो सका। अपना कनेक्शन जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="iltLockedToast">
        <source>This unit is locked for now.</source>
        <translation>यह इकाई अभी लॉक है।</translation>
    </message>
    <message id="iltEnrolled">
        <source>You are enrolled in this course.</source>
        <translation>आप इस कोर्स में नामांकित हैं।</translation>
    </message>
    <message id="jourTodo">
        <source>Linked to-dos</source>
        <translation>जुड़े हुए कार्य</translation>
    </message>
    <message id="journalTodoos">
        <source>Linked to-dos</source>
        <translation>जुड़े हुए कार्य</translation>
    </message>
    <message id="journalReadLess">
        <source>Read less</source>
        <translation>कम पढ़ें</translation>
    </message>
    <message id="journalTodoUnavailable">
        <source>This to-do can't be opened right now.</source>
        <translation>यह कार्य अभी नहीं खोला जा सकता।</translation>
    </message>
    <message id="noJournalAddedd">
        <source>No journal entries added yet</source>
        <translation>अभी तक कोई जर्नल प्रविष्टि नहीं जोड़ी गई</translation>
    </message>
    <message id="confJournal">
        <source>This entry is confidential</source>
        <translation>यह प्रविष्टि गोपनीय है</translation>
    </message>
    <message id="journalTodoShow">
        <source>Show the linked to-dos</source>
        <translation>जुड़े हुए कार्य दिखाएँ</translation>
    </message>
    <message id="No journal entries added yet!!">
        <source>No journal entries added yet!!</source>
        <translation>अभी तक कोई जर्नल प्रविष्टि नहीं जोड़ी गई</translation>
    </message>
    <message id="copiedToClip">
        <source>Link copied to clipboard</source>
        <translation>लिंक क्लिपबोर्ड पर कॉपी किया गया</translation>
    </message>
    <message id="topicNothingToShow">
        <source>There is nothing to show for this topic yet.</source>
        <translation>इस विषय के लिए अभी दिखाने को कुछ नहीं है।</translation>
    </message>
    <message id="topicTabs">
        <source>Topic tabs</source>
        <translation>विषय टैब</translation>
    </message>
    <message id="opensTheBook">
        <source>Opens the book</source>
        <translation>पुस्तक खोलता है</translation>
    </message>
    <message id="bookOptions">
        <source>Book options</source>
        <translation>पुस्तक के विकल्प</translation>
    </message>
    <message id="openTheBook">
        <source>Open the book</source>
        <translation>पुस्तक खोलें</translation>
    </message>
    <message id="newBookSubscription">
        <source>New book in a topic you follow</source>
        <translation>आपके फ़ॉलो किए गए विषय में नई पुस्तक</translation>
    </message>
    <message id="weHaveNewBook">
        <source>We have a new book for you</source>
        <translation>आपके लिए एक नई पुस्तक आई है</translation>
    </message>
    <message id="markAsDone">
        <source>Mark as done</source>
        <translation>पूरा हुआ चिह्नित करें</translation>
    </message>
    <message id="registerdBy">
        <source>Assigned by</source>
        <translation>किसने सौंपा</translation>
    </message>
    <message id="helpfulButtonName">
        <source>Mark as helpful</source>
        <translation>उपयोगी चिह्नित करें</translation>
    </message>
    <message id="noActivitiesFound">
        <source>No activities found!</source>
        <translation>कोई गतिविधि नहीं मिली!</translation>
    </message>
    <message id="typeClustering">
        <source>Recommended: popular with colleagues like you</source>
        <translation>अनुशंसित: आप जैसे सहकर्मियों में लोकप्रिय</translation>
    </message>
    <message id="newSnippetSubscription">
        <source>New snippet in a topic you follow</source>
        <translation>आपके फ़ॉलो किए गए विषय में नया स्निपेट</translation>
    </message>
    <message id="snippetOptions">
        <source>Snippet options</source>
        <translation>स्निपेट के विकल्प</translation>
    </message>
    <message id="markHelpful">
        <source>Mark as helpful</source>
        <translation>उपयोगी के रूप में चिह्नित करें</translation>
    </message>
    <message id="unmarkHelpful">
        <source>Remove the helpful mark</source>
        <translation>उपयोगी का चिह्न हटाएँ</translation>
    </message>
    <message id="snippets">
        <source>Snippets</source>
        <translation>स्निपेट</translation>
    </message>
    <message id="latestEarnedOn">
        <source>Latest earned on </source>
        <translation>अंतिम बार अर्जित: </translation>
    </message>
    <message id="earnedOn">
        <source>Earned on </source>
        <translation>अर्जित: </translation>
    </message>
    <message id="thereAreNoAchievementsForThisCourse">
        <source>There are no achievements for this course yet.</source>
        <translation>इस कोर्स के लिए अभी कोई उपलब्धि नहीं है।</translation>
    </message>
    <message id="learnToEarnMore">
        <source>Keep learning to earn more.</source>
        <translation>और अर्जित करने के लिए सीखते रहें।</translation>
    </message>
    <message id="certificates">
        <source>Certificates</source>
        <translation>प्रमाणपत्र</translation>
    </message>
    <message id="unit:">
        <source>Unit: </source>
        <translation>इकाई: </translation>
    </message>
    <message id="test">
        <source>Test: </source>
        <translation>टेस्ट: </translation>
    </message>
    <message id="noAchievementsYet">
        <source>No achievements yet</source>
        <translation>अभी कोई उपलब्धि नहीं</translation>
    </message>
    <message id="shareCertificate">
        <source>Share the certificate</source>
        <translation>प्रमाणपत्र साझा करें</translation>
    </message>
    <message id="thisMonth">
        <source>This month</source>
        <translation>इस महीने</translation>
    </message>
    <message id="lastMonth">
        <source>Last month</source>
        <translation>पिछले महीने</translation>
    </message>
    <message id="thisquarter">
        <source>This quarter</source>
        <translation>इस तिमाही</translation>
    </message>
    <message id="thisyear">
        <source>This year</source>
        <translation>इस वर्ष</translation>
    </message>
    <message id="lifeTime">
        <source>Lifetime</source>
        <translation>अब तक</translation>
    </message>
    <message id="filterBy">
        <source>Filter by</source>
        <translation>इसके अनुसार फ़िल्टर करें</translation>
    </message>
    <message id="reset">
        <source>Reset</source>
        <translation>रीसेट करें</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>खुला</translation>
    </message>
    <message id="apply">
        <source>Apply</source>
        <translation>लागू करें</translation>
    </message>
    <message id="todoClearSearch">
        <source>Clear search</source>
        <translation>खोज साफ़ करें</translation>
    </message>
    <message id="todoFilterButton">
        <source>Filter</source>
        <translation>फ़िल्टर</translation>
    </message>
    <message id="register">
        <source>Registered</source>
        <translation>पंजीकृत</translation>
    </message>
    <message id="profileNotUpdated">
        <source>Your profile could not be updated. Please try again.</source>
        <translation>आपकी प्रोफ़ाइल अपडेट नहीं हो सकी। कृपया फिर से प्रयास करें।</translation>
    </message>
    <message id="In">
        <source>In</source>
        <translation>में</translation>
    </message>
    <message id="Last earned on %1">
        <source>Last earned on %1</source>
        <translation>अंतिम बार %1 को अर्जित</translation>
    </message>
    <message id="ProfileUpdatedAlert">
        <source>Your profile has been updated.</source>
        <translation>आपकी प्रोफ़ाइल अपडेट हो गई है।</translation>
    </message>
    <message id="LogoutAlert">
        <source>Are you sure you want to log out?</source>
        <translation>क्या आप वाकई लॉग आउट करना चाहते हैं?</translation>
    </message>
    <message id="Export Log">
        <source>Export Log</source>
        <translation>लॉग निर्यात करें</translation>
    </message>
    <message id="Are you sure want to export log?">
        <source>Are you sure you want to export the log?</source>
        <translation>क्या आप वाकई लॉग निर्यात करना चाहते हैं?</translation>
    </message>
    <message id="editProfile">
        <source>Edit profile</source>
        <translation>प्रोफ़ाइल संपादित करें</translation>
    </message>
    <message id="hideProfileDetails">
        <source>Hide profile details</source>
        <translation>प्रोफ़ाइल विवरण छिपाएँ</translation>
    </message>
    <message id="showProfileDetails">
        <source>Show profile details</source>
        <translation>प्रोफ़ाइल विवरण दिखाएँ</translation>
    </message>
    <message id="reportingManager">
        <source>Reporting manager</source>
        <translation>रिपोर्टिंग प्रबंधक</translation>
    </message>
    <message id="BelongsTo">
        <source>Belongs to</source>
        <translation>इनसे संबंधित</translation>
    </message>
    <message id="mentors">
        <source>Mentors</source>
        <translation>मेंटर</translation>
    </message>
    <message id="expertiseTags">
        <source>Expertise tags</source>
        <translation>विशेषज्ञता टैग</translation>
    </message>
    <message id="profileSummary">
        <source>Profile summary</source>
        <translation>प्रोफ़ाइल सारांश</translation>
    </message>
    <message id="yourLearningCredits">
        <source>Your learning credits</source>
        <translation>आपके लर्निंग क्रेडिट</translation>
    </message>
    <message id="leaderboardRank">
        <source>Leaderboard rank</source>
        <translation>लीडरबोर्ड रैंक</translation>
    </message>
    <message id="recentAchievements">
        <source>Recent achievements</source>
        <translation>हाल की उपलब्धियाँ</translation>
    </message>
    <message id="viewwAll">
        <source>View all</source>
        <translation>सभी देखें</translation>
    </message>
    <message id="N/A">
        <source>N/A</source>
        <translation>उपलब्ध नहीं</translation>
    </message>
    <message id="noFeedsAdded">
        <source>No posts in your feed yet</source>
        <translation>आपकी फ़ीड में अभी कोई पोस्ट नहीं है</translation>
    </message>
    <message id="snippetAdd">
        <source>Your post was added</source>
        <translation>आपकी पोस्ट जोड़ दी गई</translation>
    </message>
    <message id="noSharePermission">
        <source>You do not have permission to share posts</source>
        <translation>आपको पोस्ट साझा करने की अनुमति नहीं है</translation>
    </message>
    <message id="addPost">
        <source>Add a post</source>
        <translation>पोस्ट जोड़ें</translation>
    </message>
    <message id="helpfulMany">
        <source>helpful</source>
        <translation>उपयोगी</translation>
    </message>
    <message id="editActivity">
        <source>Edit activity</source>
        <translation>गतिविधि संपादित करें</translation>
    </message>
    <message id="addActivity">
        <source>Add activity</source>
        <translation>गतिविधि जोड़ें</translation>
    </message>
    <message id="addTitle">
        <source>Title</source>
        <translation>शीर्षक</translation>
    </message>
    <message id="addActivityTitlePlaceholder">
        <source>Enter a title</source>
        <translation>शीर्षक लिखें</translation>
    </message>
    <message id="setAsMandatory">
        <source>Set as mandatory</source>
        <translation>अनिवार्य के रूप में सेट करें</translation>
    </message>
    <message id="todoActivityDescription">
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message id="addTodorelatedKnowledgeAreas">
        <source>Related knowledge areas</source>
        <translation>संबंधित ज्ञान क्षेत्र</translation>
    </message>
    <message id="noRresultsFound">
        <source>No results found</source>
        <translation>कोई परिणाम नहीं मिला</translation>
    </message>
    <message id="editCourse">
        <source>Edit course</source>
        <translation>कोर्स संपादित करें</translation>
    </message>
    <message id="addCourse">
        <source>Add course</source>
        <translation>कोर्स जोड़ें</translation>
    </message>
    <message id="assignCourseLabel">
        <source>Course</source>
        <translation>कोर्स</translation>
    </message>
    <message id="searchACourses">
        <source>Search a course</source>
        <translation>कोर्स खोजें</translation>
    </message>
    <message id="courseIsMandatory">
        <source>Course is mandatory</source>
        <translation>कोर्स अनिवार्य है</translation>
    </message>
    <message id="dueDatePlaceholder">
        <source>mm/dd/yyyy</source>
        <translation>माह/दिन/वर्ष</translation>
    </message>
    <message id="searchLearningPath">
        <source>Search learning paths</source>
        <translation>लर्निंग पाथ खोजें</translation>
    </message>
    <message id="searchBooks">
        <source>Search books</source>
        <translation>किताबें खोजें</translation>
    </message>
    <message id="unread">
        <source>Unread</source>
        <translation>अपठित</translation>
    </message>
    <message id="browseFilter">
        <source>Filter</source>
        <translation>फ़िल्टर</translation>
    </message>
    <message id="browseFilterApplied">
        <source>Filter, %1 applied</source>
        <translation>फ़िल्टर, %1 लागू</translation>
    </message>
    <message id="browseClearSearch">
        <source>Clear the searches</source>
        <translation>खोज साफ़ करें</translation>
    </message>
    <message id="announcementTabs">
        <source>Announcement tabs</source>
        <translation>घोषणा टैब</translation>
    </message>
    <message id="globalSearchPlace">
        <source>Search courses, events and more</source>
        <translation>पाठ्यक्रम, कार्यक्रम और बहुत कुछ खोजें</translation>
    </message>
    <message id="eventType">
        <source>Event type</source>
        <translation>इवेंट का प्रकार</translation>
    </message>
    <message id="postedBy">
        <source>Posted by</source>
        <translation>द्वारा पोस्ट किया गया</translation>
    </message>
    <message id="noUserFound">
        <source>No user found</source>
        <translation>कोई उपयोगकर्ता नहीं मिला</translation>
    </message>
    <message id="filterRowChosen">
        <source>%1, chosen</source>
        <translation>%1, चुना गया</translation>
    </message>
    <message id="filterRowNotChosen">
        <source>%1, not chosen</source>
        <translation>%1, नहीं चुना गया</translation>
    </message>
    <message id="Rank">
        <source>Rank</source>
        <translation>रैंक</translation>
    </message>
    <message id="learning">
        <source>Learning</source>
        <translation>लर्निंग</translation>
    </message>
    <message id="credits">
        <source>credits</source>
        <translation>क्रेडिट</translation>
    </message>
    <message id="you">
        <source>you</source>
        <translation>आप</translation>
    </message>
    <message id="No Leaderboard Data">
        <source>No leaderboard data yet</source>
        <translation>अभी लीडरबोर्ड का कोई डेटा नहीं है</translation>
    </message>
    <message id="No Leaders board added yet!!">
        <source>No leaderboard added yet</source>
        <translation>अभी कोई लीडरबोर्ड नहीं जोड़ा गया है</translation>
    </message>
    <message id="leaderboardRowName">
        <source>Rank %1, %2, %3 learning credits</source>
        <translation>रैंक %1, %2, %3 लर्निंग क्रेडिट</translation>
    </message>
    <message id="leaderboardPeriodPicker">
        <source>Period: %1</source>
        <translation>अवधि: %1</translation>
    </message>
    <message id="leaderboardPeriodFailed">
        <source>The leaderboard for this period could not be loaded. Please try again.</source>
        <translation>इस अवधि का लीडरबोर्ड लोड नहीं हो सका। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="expertiseTagsField">
        <source>Expertise tags: type to find a tag</source>
        <translation>विशेषज्ञता टैग: टैग खोजने के लिए लिखें</translation>
    </message>
    <message id="addExpertiseTag">
        <source>Add the tag %1</source>
        <translation>टैग %1 जोड़ें</translation>
    </message>
    <message id="UpdateChanges">
        <source>Update changes</source>
        <translation>बदलाव सहेजें</translation>
    </message>
    <message id="updateBtn">
        <source>Update</source>
        <translation>अपडेट करें</translation>
    </message>
    <message id="globalSearchTabs">
        <source>Search result kinds</source>
        <translation>खोज परिणाम के प्रकार</translation>
    </message>
    <message id="myCourseTabs">
        <source>Course tabs</source>
        <translation>कोर्स टैब</translation>
    </message>
    <message id="recentSearch">
        <source>Recent searches</source>
        <translation>हाल की खोजें</translation>
    </message>
    <message id="recentSearchAgain">
        <source>Search again for %1</source>
        <translation>%1 को फिर से खोजें</translation>
    </message>
    <message id="SearchFor">
        <source>Search for</source>
        <translation>इसे खोजें:</translation>
    </message>
    <message id="noTopics">
        <source>No topics found</source>
        <translation>कोई विषय नहीं मिला</translation>
    </message>
    <message id="openTopicNamed">
        <source>Open the topic %1</source>
        <translation>विषय %1 खोलें</translation>
    </message>
    <message id="announcements">
        <source>Announcements</source>
        <translation>घोषणाएँ</translation>
    </message>
    <message id="noannouncements">
        <source>No announcements yet</source>
        <translation>अभी कोई घोषणा नहीं</translation>
    </message>
    <message id="noNewannouncements">
        <source>No new announcements</source>
        <translation>कोई नई घोषणा नहीं</translation>
    </message>
    <message id="view">
        <source>View</source>
        <translation>देखें</translation>
    </message>
    <message id="viewMore...">
        <source>View more...</source>
        <translation>और देखें...</translation>
    </message>
    <message id="noAnnouncementFound">
        <source>No announcement found</source>
        <translation>कोई घोषणा नहीं मिली</translation>
    </message>
    <message id="opensTheAnnouncement">
        <source>Opens the announcement</source>
        <translation>घोषणा खोलता है</translation>
    </message>
    <message id="opensThePicture">
        <source>Opens the picture</source>
        <translation>चित्र खोलता है</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>साझा करें</translation>
    </message>
    <message id="snippetShare">
        <source>Do you want to share this post with the chosen groups and teams?</source>
        <translation>क्या आप यह पोस्ट चुने गए समूहों और टीमों के साथ साझा करना चाहते हैं?</translation>
    </message>
    <message id="snippetSave">
        <source>Do you want to save this post?</source>
        <translation>क्या आप यह पोस्ट सहेजना चाहते हैं?</translation>
    </message>
    <message id="snippetCharCount">
        <source>/700</source>
        <translation>/700 (अधिकतम)</translation>
    </message>
    <message id="Image">
        <source>Images</source>
        <translation>चित्र</translation>
    </message>
    <message id="Addimages">
        <source>Add images</source>
        <translation>चित्र जोड़ें</translation>
    </message>
    <message id="validationImageUploadCount">
        <source>You can add up to 8 images</source>
        <translation>आप अधिकतम 8 चित्र जोड़ सकते हैं</translation>
    </message>
    <message id="imageUpload">
        <source>Add images or a video</source>
        <translation>चित्र या वीडियो जोड़ें</translation>
    </message>
    <message id="uploadPhoto">
        <source>Upload photo</source>
        <translation>फ़ोटो अपलोड करें</translation>
    </message>
    <message id="relatedTag">
        <source>Related topics</source>
        <translation>संबंधित विषय</translation>
    </message>
    <message id="selectTopics">
        <source>Select topics</source>
        <translation>विषय चुनें</translation>
    </message>
    <message id="tagLimit">
        <source>You can add up to 5 topics</source>
        <translation>आप अधिकतम 5 विषय जोड़ सकते हैं</translation>
    </message>
    <message id="outOfFive">
        <source>/5</source>
        <translation>/5 (अधिकतम)</translation>
    </message>
    <message id="newTags">
        <source>Add new topic </source>
        <translation>नया विषय जोड़ें </translation>
    </message>
    <message id="whoCanSee">
        <source>Who can see this</source>
        <translation>इसे कौन देख सकता है</translation>
    </message>
    <message id="0rganizationalUUnit">
        <source>Organizational units</source>
        <translation>संगठनात्मक इकाइयाँ</translation>
    </message>
    <message id="learningGrps">
        <source>Learning groups</source>
        <translation>शिक्षण समूह</translation>
    </message>
    <message id="snippetAvailable">
        <source>Only the chosen groups and teams will see this post</source>
        <translation>यह पोस्ट केवल चुने गए समूह और टीमें देखेंगी</translation>
    </message>
    <message id="notManagingGroups">
        <source>You do not manage any groups or teams</source>
        <translation>आप किसी समूह या टीम का प्रबंधन नहीं करते</translation>
    </message>
    <message id="composerPictureRefused">
        <source>%1 could not be added: it is not a picture, or it is too big</source>
        <translation>%1 नहीं जोड़ा जा सका: यह चित्र नहीं है, या बहुत बड़ा है</translation>
    </message>
    <message id="composerAudienceLimit">
        <source>You can choose up to 5 groups and teams</source>
        <translation>आप अधिकतम 5 समूह और टीमें चुन सकते हैं</translation>
    </message>
    <message id="composerImageNumber">
        <source>Picture %1 of %2</source>
        <translation>चित्र %1, कुल %2</translation>
    </message>
    <message id="composerRemoveImage">
        <source>Remove picture %1</source>
        <translation>चित्र %1 हटाएँ</translation>
    </message>
    <message id="composerDeleteVideo">
        <source>Remove the video link</source>
        <translation>वीडियो लिंक हटाएँ</translation>
    </message>
    <message id="composerPickPictures">
        <source>Add pictures</source>
        <translation>चित्र जोड़ें</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>फ़िल्टर</translation>
    </message>
    <message id="noBookFounttt">
        <source>No books found</source>
        <translation>कोई किताब नहीं मिली</translation>
    </message>
    <message id="noTopicLandingg">
        <source>No topic found</source>
        <translation>कोई विषय नहीं मिला</translation>
    </message>
</context>
</TS>
