<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="noNetwork">
        <source>No internet connection. Check your connection and try again.</source>
        <translation>No hay conexión a internet. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message id="okayy">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message id="somethingWentWrong">
        <source>Something went wrong</source>
        <translation>Algo salió mal</translation>
    </message>
    <message id="retyLater">
        <source>Please try again later.</source>
        <translation>Vuelve a intentarlo más tarde.</translation>
    </message>
    <message id="noCoursesFound">
        <source>No courses found</source>
        <translation>No se encontraron cursos</translation>
    </message>
    <message id="noSnippetFound">
        <source>No snippets found</source>
        <translation>No se encontraron publicaciones</translation>
    </message>
    <message id="noEventFound">
        <source>No events found</source>
        <translation>No se encontraron eventos</translation>
    </message>
    <message id="noDataaFound">
        <source>No data found</source>
        <translation>No se encontraron datos</translation>
    </message>
    <message id="noPermissionMessage">
        <source>You don&apos;t have permission to do this.</source>
        <translation>No tienes permiso para hacer esto.</translation>
    </message>
    <message id="linkedInShareSuccessMessage">
        <source>Shared on LinkedIn.</source>
        <translation>Compartido en LinkedIn.</translation>
    </message>
    <message id="linkedInShareFailureMessage">
        <source>Could not share on LinkedIn. Please try again.</source>
        <translation>No se pudo compartir en LinkedIn. Inténtalo de nuevo.</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message id="downloadSuccess">
        <source>The file was downloaded to your documents.</source>
        <translation>El archivo se descargó en tus documentos.</translation>
    </message>
    <message id="invalidUrl">
        <source>This address cannot be opened.</source>
        <translation>No se puede abrir esta dirección.</translation>
    </message>
    <message id="certificate">
        <source>Certificate</source>
        <translation>Certificado</translation>
    </message>
    <message id="certificateOf">
        <source>Certificate of </source>
        <translation>Certificado de </translation>
    </message>
    <message id="instagramShareMessage">
        <source>Your achievement is ready to share on Instagram.</source>
        <translation>Tu logro está listo para compartirlo en Instagram.</translation>
    </message>
    <message id="archivedMsg">
        <source>This course has been archived.</source>
        <translation>Este curso se ha archivado.</translation>
    </message>
    <message id="archivedBookMsg">
        <source>This book has been archived.</source>
        <translation>Este libro se ha archivado.</translation>
    </message>
    <message id="archivedLearningPathMsg">
        <source>This learning path has been archived.</source>
        <translation>Esta ruta de aprendizaje se ha archivado.</translation>
    </message>
    <message id="deleteMsg">
        <source>This course has been deleted.</source>
        <translation>Este curso se ha eliminado.</translation>
    </message>
    <message id="learningPathDeletedMsg">
        <source>This learning path has been deleted.</source>
        <translation>Esta ruta de aprendizaje se ha eliminado.</translation>
    </message>
    <message id="bookDeletedMsg">
        <source>This book has been deleted.</source>
        <translation>Este libro se ha eliminado.</translation>
    </message>
    <message id="snippetDeletedMsg">
        <source>This snippet has been deleted.</source>
        <translation>Esta publicación se ha eliminado.</translation>
    </message>
    <message id="eventDeletedMsg">
        <source>This event has been deleted.</source>
        <translation>Este evento se ha eliminado.</translation>
    </message>
    <message id="deletedAnnouncement">
        <source>This announcement has been deleted.</source>
        <translation>Este anuncio se ha eliminado.</translation>
    </message>
    <message id="restrictedCourseMsg">
        <source>You don&apos;t have access to this course.</source>
        <translation>No tienes acceso a este curso.</translation>
    </message>
    <message id="restrictedLearningPathMsg">
        <source>You don&apos;t have access to this content.</source>
        <translation>No tienes acceso a este contenido.</translation>
    </message>
    <message id="iltcourseCompleted">
        <source>This instructor-led course has ended.</source>
        <translation>Este curso con instructor ha finalizado.</translation>
    </message>
    <message id="browseCourses">
        <source>Browse courses</source>
        <translation>Explorar cursos</translation>
    </message>
    <message id="browseLp">
        <source>Browse learning paths</source>
        <translation>Explorar rutas de aprendizaje</translation>
    </message>
    <message id="browsebookses">
        <source>Browse books</source>
        <translation>Explorar libros</translation>
    </message>
    <message id="browseSnippets">
        <source>Browse snippets</source>
        <translation>Explorar publicaciones</translation>
    </message>
    <message id="browseEvents">
        <source>Browse events</source>
        <translation>Explorar eventos</translation>
    </message>
    <message id="viewAnnouncements">
        <source>View announcements</source>
        <translation>Ver anuncios</translation>
    </message>
    <message id="backToHome">
        <source>Back to home</source>
        <translation>Volver al inicio</translation>
    </message>
    <message id="archivedMessage">
        <source>This course is archived.</source>
        <translation>Este curso está archivado.</translation>
    </message>
    <message id="thisCourseIsCompletedd">
        <source>You have already completed this course.</source>
        <translation>Ya has completado este curso.</translation>
    </message>
    <message id="selectLanguage">
        <source>Select language</source>
        <translation>Selecciona un idioma</translation>
    </message>
    <message id="profileInfo">
        <source>Profile info</source>
        <translation>Información del perfil</translation>
    </message>
    <message id="achievements">
        <source>Achievements</source>
        <translation>Logros</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="profile">
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message id="changeLanguage">
        <source>Change language</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message id="leaderboard">
        <source>Leaderboard</source>
        <translation>Clasificación</translation>
    </message>
    <message id="TopicSubscribed">
        <source>Subscribed</source>
        <translation>Suscrito</translation>
    </message>
    <message id="TopicSubscribe">
        <source>Subscribe</source>
        <translation>Suscribirse</translation>
    </message>
    <message id="myAccount">
        <source>My account</source>
        <translation>Mi cuenta</translation>
    </message>
    <message id="switchAccount">
        <source>Switch account</source>
        <translation>Cambiar de cuenta</translation>
    </message>
    <message id="viewProfile">
        <source>View profile</source>
        <translation>Ver perfil</translation>
    </message>
    <message id="version">
        <source>Version </source>
        <translation>Versión </translation>
    </message>
    <message id="Login">
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="welcomeBadge">
        <source>Welcome!</source>
        <translation>¡Te damos la bienvenida!</translation>
    </message>
    <message id="emailVerification">
        <source>Enter your email and we&apos;ll send you a sign-in code.</source>
        <translation>Introduce tu correo electrónico y te enviaremos un código de acceso.</translation>
    </message>
    <message id="forgotPassword">
        <source>Forgot password?</source>
        <translation>¿Has olvidado tu contraseña?</translation>
    </message>
    <message id="forgotMessage">
        <source>Enter your email and we&apos;ll send you a link to reset your password.</source>
        <translation>Introduce tu correo electrónico y te enviaremos un enlace para restablecer tu contraseña.</translation>
    </message>
    <message id="verification">
        <source>Verification</source>
        <translation>Verificación</translation>
    </message>
    <message id="verificationMessage">
        <source>Enter the code we sent to your email.</source>
        <translation>Introduce el código que te hemos enviado por correo electrónico.</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="EmailPlaceHolder">
        <source>Enter your email</source>
        <translation>Introduce tu correo electrónico</translation>
    </message>
    <message id="passwordHolder">
        <source>Enter your password</source>
        <translation>Introduce tu contraseña</translation>
    </message>
    <message id="emailFieldPlaceholder">
        <source>Email address</source>
        <translation>Dirección de correo electrónico</translation>
    </message>
    <message id="ContinueWithGoogle">
        <source>Continue with Google</source>
        <translation>Continuar con Google</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>o</translation>
    </message>
    <message id="SignIN">
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="ReturnTo">
        <source>Return to</source>
        <translation>Volver a</translation>
    </message>
    <message id="forgotlogin">
        <source>login</source>
        <translation>iniciar sesión</translation>
    </message>
    <message id="Send">
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message id="emailCode">
        <source>Enter the code sent to your email</source>
        <translation>Introduce el código enviado a tu correo electrónico</translation>
    </message>
    <message id="codeError">
        <source>That code is not right. Please try again.</source>
        <translation>El código no es correcto. Inténtalo de nuevo.</translation>
    </message>
    <message id="newCodeSentToast">
        <source>A new code has been sent to</source>
        <translation>Hemos enviado un código nuevo a</translation>
    </message>
    <message id="resendCodeMessage">
        <source>Didn&apos;t get the code?</source>
        <translation>¿No has recibido el código?</translation>
    </message>
    <message id="resendCode">
        <source>Resend code</source>
        <translation>Reenviar código</translation>
    </message>
    <message id="tryAgainCode">
        <source>You can ask for a new code in</source>
        <translation>Podrás pedir un código nuevo en</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message id="changeEmail">
        <source>Change email address</source>
        <translation>Cambiar la dirección de correo</translation>
    </message>
    <message id="codeDigit">
        <source>Digit %1 of %2</source>
        <translation>Dígito %1 de %2</translation>
    </message>
    <message id="sec">
        <source>sec</source>
        <translation>s</translation>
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
        <translation>No se puede avanzar más allá de lo visto</translation>
    </message>
    <message id="sendCode">
        <source>Send code</source>
        <translation>Enviar código</translation>
    </message>
    <message id="verifyCode">
        <source>Verify code</source>
        <translation>Verificar código</translation>
    </message>
    <message id="deactivatedAccount">
        <source>Account deactivated</source>
        <translation>Cuenta desactivada</translation>
    </message>
    <message id="deactivatedMsg">
        <source>Your account has been deactivated. Please contact your administrator.</source>
        <translation>Tu cuenta se ha desactivado. Ponte en contacto con tu administrador.</translation>
    </message>
    <message id="invalidEmailOrPassword">
        <source>Invalid email or password</source>
        <translation>El correo electrónico o la contraseña no son válidos</translation>
    </message>
    <message id="noAccountsDetected">
        <source>No accounts found</source>
        <translation>No se encontraron cuentas</translation>
    </message>
    <message id="noAccountsDetectedMessage">
        <source>No signed-in accounts were found. You will be signed out.</source>
        <translation>No se encontró ninguna cuenta con sesión iniciada. Se cerrará tu sesión.</translation>
    </message>
    <message id="unauthorizedAccess">
        <source>Unauthorised access</source>
        <translation>Acceso no autorizado</translation>
    </message>
    <message id="velmoraUnauthorizedMessage">
        <source>Your session has ended. Please sign in again.</source>
        <translation>Tu sesión ha finalizado. Vuelve a iniciar sesión.</translation>
    </message>
    <message id="loginFailed">
        <source>Sign-in failed</source>
        <translation>Error al iniciar sesión</translation>
    </message>
    <message id="loginFailedMessage">
        <source>We couldn&apos;t sign you in. Please try again.</source>
        <translation>No hemos podido iniciar tu sesión. Inténtalo de nuevo.</translation>
    </message>
    <message id="signedOutServerNotReached">
        <source>You are signed out here. The server did not confirm it and will end your session itself.</source>
        <translation>Has cerrado la sesión aquí. El servidor no lo confirmó y cerrará tu sesión por sí mismo.</translation>
    </message>
    <message id="closingVelmora">
        <source>Closing Velmora…</source>
        <translation>Cerrando Velmora…</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="securityWarning">
        <source>Security warning</source>
        <translation>Advertencia de seguridad</translation>
    </message>
    <message id="screenShotBlockedMessage">
        <source>Screenshots of this content are not allowed.</source>
        <translation>No se permiten capturas de pantalla de este contenido.</translation>
    </message>
    <message id="screenRecordBlockedMessage">
        <source>Recording the screen is not allowed for this content.</source>
        <translation>No se permite grabar la pantalla con este contenido.</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="cancelBtn">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="playerNormal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="moreOptions">
        <source>More options</source>
        <translation>Más opciones</translation>
    </message>
    <message id="Linkcopy">
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message id="AssignAsToodoo">
        <source>Assign as to-do</source>
        <translation>Asignar como tarea</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="shareOn">
        <source>Share on</source>
        <translation>Compartir en</translation>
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
        <translation>Denunciar</translation>
    </message>
    <message id="messageRepo">
        <source>Why are you reporting this post?</source>
        <translation>¿Por qué denuncias esta publicación?</translation>
    </message>
    <message id="reportIrrelevent">
        <source>Irrelevant or spam</source>
        <translation>Irrelevante o spam</translation>
    </message>
    <message id="brokenLink">
        <source>Broken link</source>
        <translation>Enlace roto</translation>
    </message>
    <message id="reportother">
        <source>Other</source>
        <translation>Otro motivo</translation>
    </message>
    <message id="reportHint">
        <source>Tell us more</source>
        <translation>Cuéntanos más</translation>
    </message>
    <message id="selectAnOption">
        <source>Please choose an option</source>
        <translation>Elige una opción</translation>
    </message>
    <message id="requiredField">
        <source>This field is required</source>
        <translation>Este campo es obligatorio</translation>
    </message>
    <message id="limitReached">
        <source>Character limit reached</source>
        <translation>Has alcanzado el límite de caracteres</translation>
    </message>
    <message id="reportCharCount">
        <source>/50 characters</source>
        <translation>/50 caracteres</translation>
    </message>
    <message id="reportCharCountWithZero">
        <source>0/50 characters</source>
        <translation>0/50 caracteres</translation>
    </message>
    <message id="addActivityDescriptionPlaceholder">
        <source>Add a description</source>
        <translation>Añade una descripción</translation>
    </message>
    <message id="addActivityrelatedKnowledgeAreasPlaceholder">
        <source>Add related knowledge areas</source>
        <translation>Añade áreas de conocimiento relacionadas</translation>
    </message>
    <message id="addNote">
        <source>Add a note</source>
        <translation>Añade una nota</translation>
    </message>
    <message id="addSnippetRecommentationPlaceholder">
        <source>Share a recommendation with your team</source>
        <translation>Comparte una recomendación con tu equipo</translation>
    </message>
    <message id="addVideoUrl">
        <source>Add a video link</source>
        <translation>Añade un enlace de vídeo</translation>
    </message>
    <message id="selectUsers">
        <source>Select users</source>
        <translation>Seleccionar usuarios</translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message id="offline">
        <source>In person</source>
        <translation>Presencial</translation>
    </message>
    <message id="ContinueWithMicrosoft">
        <source>Continue with Microsoft</source>
        <translation>Continuar con Microsoft</translation>
    </message>
    <message id="copyNotAvailable">
        <source>Copying isn't available here.</source>
        <translation>No es posible copiar aquí.</translation>
    </message>
    <message id="instagramNotAvailable">
        <source>Sharing to Instagram isn't available on this computer.</source>
        <translation>Compartir en Instagram no está disponible en este ordenador.</translation>
    </message>
    <message id="shareSheetNotAvailable">
        <source>Sharing to other apps isn't available on this computer.</source>
        <translation>Compartir con otras aplicaciones no está disponible en este ordenador.</translation>
    </message>
    <message id="secretsNotKeptNotice">
        <source>This computer has no secure storage for your sign-in, so you will have to sign in again after closing Velmora.</source>
        <translation>Este ordenador no tiene un almacenamiento seguro para tu sesión, así que tendrás que volver a iniciar sesión después de cerrar Velmora.</translation>
    </message>
    <message id="logout">
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message id="noFeeds">
        <source>You don&apos;t have any feeds.</source>
        <translation>No tienes ninguna novedad.</translation>
    </message>
    <message id="fetchingUserDetails">
        <source>Fetching user details</source>
        <translation>Obteniendo los datos del usuario</translation>
    </message>
    <message id="enterHere">
        <source>Enter here...</source>
        <translation>Escribe aquí...</translation>
    </message>
    <message id="signInWith">
        <source>Sign in with</source>
        <translation>Iniciar sesión con</translation>
    </message>
    <message id="identityPageDone">
        <source>You can close this page and go back to Velmora.</source>
        <translation>Puedes cerrar esta página y volver a Velmora.</translation>
    </message>
    <message id="untitledAudio">
        <source>Untitled Audio</source>
        <translation>Audio sin título</translation>
    </message>
    <message id="audioNoAddress">
        <source>This audio has no address, so it cannot be played.</source>
        <translation>Este audio no tiene dirección, así que no se puede reproducir.</translation>
    </message>
    <message id="audioCannotPlay">
        <source>This audio cannot be played right now. Please try again later.</source>
        <translation>Este audio no se puede reproducir ahora. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message id="audioPlay">
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message id="audioPause">
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message id="audioMute">
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message id="audioUnmute">
        <source>Unmute</source>
        <translation>Activar sonido</translation>
    </message>
    <message id="inactiveUser">
        <source>Inactive user</source>
        <translation>Usuario inactivo</translation>
    </message>
    <message id="invalidOrExpiredCode">
        <source>Invalid or expired code</source>
        <translation>Código no válido o caducado</translation>
    </message>
    <message id="galleryLeadership">
        <source>Leadership</source>
        <translation>Liderazgo</translation>
    </message>
    <message id="galleryDesign">
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message id="gallerySales">
        <source>Sales</source>
        <translation>Ventas</translation>
    </message>
    <message id="galleryFinance">
        <source>Finance</source>
        <translation>Finanzas</translation>
    </message>
    <message id="gallerySafety">
        <source>Safety</source>
        <translation>Seguridad</translation>
    </message>
    <message id="galleryEthics">
        <source>Ethics</source>
        <translation>Ética</translation>
    </message>
    <message id="galleryPublicSpeaking">
        <source>Public speaking</source>
        <translation>Hablar en público</translation>
    </message>
    <message id="galleryNegotiation">
        <source>Negotiation</source>
        <translation>Negociación</translation>
    </message>
    <message id="galleryDesignSystems">
        <source>Design systems</source>
        <translation>Sistemas de diseño</translation>
    </message>
    <message id="galleryEngineering">
        <source>Engineering</source>
        <translation>Ingeniería</translation>
    </message>
    <message id="galleryPeopleOperations">
        <source>People operations</source>
        <translation>Gestión de personas</translation>
    </message>
    <message id="galleryMachineLearning">
        <source>Machine learning</source>
        <translation>Aprendizaje automático</translation>
    </message>
    <message id="galleryStatistics">
        <source>Statistics</source>
        <translation>Estadística</translation>
    </message>
    <message id="galleryCommunication">
        <source>Communication</source>
        <translation>Comunicación</translation>
    </message>
    <message id="galleryEurope">
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message id="galleryPlatform">
        <source>Platform</source>
        <translation>Plataforma</translation>
    </message>
    <message id="galleryCompliance">
        <source>Compliance</source>
        <translation>Cumplimiento normativo</translation>
    </message>
    <message id="galleryOnboarding">
        <source>Onboarding</source>
        <translation>Incorporación</translation>
    </message>
    <message id="galleryDataAnalysis">
        <source>Data analysis</source>
        <translation>Análisis de datos</translation>
    </message>
    <message id="galleryDataPrivacy">
        <source>Data privacy</source>
        <translation>Privacidad de datos</translation>
    </message>
    <message id="galleryData">
        <source>Data</source>
        <translation>datos</translation>
    </message>
    <message id="galleryJobTitle">
        <source>Customer success specialist</source>
        <translation>Especialista en éxito del cliente</translation>
    </message>
    <message id="galleryAboutMe">
        <source>I help logistics customers get the most out of their first ninety days, from onboarding calls to the first quarterly review.</source>
        <translation>Ayudo a los clientes de logística a sacar el máximo partido de sus primeros noventa días, desde las llamadas de bienvenida hasta la primera revisión trimestral.</translation>
    </message>
    <message id="galleryCallerQuestions">
        <source>Three questions that calm an angry caller</source>
        <translation>Tres preguntas que calman a un cliente enfadado</translation>
    </message>
    <message id="galleryHandoverChecklist">
        <source>Night-shift handover checklist</source>
        <translation>Lista de relevo del turno de noche</translation>
    </message>
    <message id="galleryCustomsCodes">
        <source>Customs code lookup</source>
        <translation>Consulta de códigos aduaneros</translation>
    </message>
    <message id="gallerySafeLifting">
        <source>Safe lifting in the warehouse</source>
        <translation>Levantar cargas con seguridad en el almacén</translation>
    </message>
    <message id="galleryBrokenVideoLink">
        <source>The video link in this post opens a page that no longer exists.</source>
        <translation>El enlace de vídeo de esta publicación abre una página que ya no existe.</translation>
    </message>
    <message id="galleryHidden">
        <source>hidden</source>
        <translation>oculto</translation>
    </message>
    <message id="galleryShown">
        <source>shown</source>
        <translation>visible</translation>
    </message>
    <message id="galleryRemoved">
        <source>removed</source>
        <translation>quitado</translation>
    </message>
    <message id="All">
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message id="Activity">
        <source>Activities</source>
        <translation>Actividades</translation>
    </message>
    <message id="Course">
        <source>Courses</source>
        <translation>Cursos</translation>
    </message>
    <message id="Snippet">
        <source>Snippets</source>
        <translation>Fragmentos</translation>
    </message>
    <message id="Event">
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message id="Session">
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message id="Assignement">
        <source>Assignments</source>
        <translation>Tareas</translation>
    </message>
    <message id="learn">
        <source>Learn</source>
        <translation>Aprender</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="instructors">
        <source>Instructors</source>
        <translation>Instructores</translation>
    </message>
    <message id="myAchievements">
        <source>My achievements</source>
        <translation>Mis logros</translation>
    </message>
    <message id="testCannotBeOpened">
        <source>This test cannot be opened.</source>
        <translation>No se puede abrir esta prueba.</translation>
    </message>
    <message id="noStoredTestAttempt">
        <source>There are no saved answers to send. Open the test again.</source>
        <translation>No hay respuestas guardadas para enviar. Vuelve a abrir la prueba.</translation>
    </message>
    <message id="testAnswersNotStored">
        <source>The test could not be saved on this device. Try again.</source>
        <translation>No se pudo guardar la prueba en este dispositivo. Inténtalo de nuevo.</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="activity">
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message id="course">
        <source>Course</source>
        <translation>Curso</translation>
    </message>
    <message id="snippet">
        <source>Snippet</source>
        <translation>Publicación</translation>
    </message>
    <message id="event">
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message id="session">
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message id="assignement">
        <source>Assignment</source>
        <translation>Tarea</translation>
    </message>
    <message id="Low">
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message id="Medium">
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message id="High">
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message id="todos">
        <source>Search to-dos</source>
        <translation>Buscar tareas pendientes</translation>
    </message>
    <message id="activitySearch">
        <source>Search activities</source>
        <translation>Buscar actividades</translation>
    </message>
    <message id="searchCourses">
        <source>Search courses</source>
        <translation>Buscar cursos</translation>
    </message>
    <message id="searchSnippets">
        <source>Search snippets</source>
        <translation>Buscar publicaciones</translation>
    </message>
    <message id="searchEvents">
        <source>Search events</source>
        <translation>Buscar eventos</translation>
    </message>
    <message id="sessionSearch">
        <source>Search sessions</source>
        <translation>Buscar sesiones</translation>
    </message>
    <message id="assignment">
        <source>Search assignments</source>
        <translation>Buscar tareas</translation>
    </message>
    <message id="No todo data found">
        <source>No to-dos found</source>
        <translation>No se encontraron tareas pendientes</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message id="mytodos">
        <source>My to-dos</source>
        <translation>Mis tareas</translation>
    </message>
    <message id="browse">
        <source>Browse</source>
        <translation>Explorar</translation>
    </message>
    <message id="myJournal">
        <source>My journal</source>
        <translation>Mi diario</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="screenNotAvailable">
        <source>This screen is not available yet</source>
        <translation>Esta pantalla aún no está disponible</translation>
    </message>
    <message id="goBack">
        <source>Go back</source>
        <translation>Volver</translation>
    </message>
    <message id="previousItem">
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message id="nextItem">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="startTest">
        <source>Start test</source>
        <translation>Empezar la prueba</translation>
    </message>
    <message id="continueTest">
        <source>Continue test</source>
        <translation>Continuar la prueba</translation>
    </message>
    <message id="retakeTest">
        <source>Retake test</source>
        <translation>Repetir la prueba</translation>
    </message>
    <message id="testResults">
        <source>Test results</source>
        <translation>Resultados de la prueba</translation>
    </message>
    <message id="totalScore">
        <source>Total score</source>
        <translation>Puntuación total</translation>
    </message>
    <message id="outOf">
        <source>Out of </source>
        <translation>De un total de </translation>
    </message>
    <message id="totalTimeSpend">
        <source>Total time spent: </source>
        <translation>Tiempo total: </translation>
    </message>
    <message id="right">
        <source>Right</source>
        <translation>Correctas</translation>
    </message>
    <message id="wrong">
        <source>Wrong</source>
        <translation>Incorrectas</translation>
    </message>
    <message id="unattempted">
        <source>Unattempted</source>
        <translation>Sin responder</translation>
    </message>
    <message id="noAttemptsLeft">
        <source>No attempts left</source>
        <translation>No quedan intentos</translation>
    </message>
    <message id="youHave">
        <source>You have</source>
        <translation>Te quedan</translation>
    </message>
    <message id="moreAttemptsLeft">
        <source>more attempts left</source>
        <translation>intentos más</translation>
    </message>
    <message id="goToNextLearningItem">
        <source>Go to the next learning item</source>
        <translation>Ir al siguiente elemento</translation>
    </message>
    <message id="timeLeft">
        <source>Time left: </source>
        <translation>Tiempo restante: </translation>
    </message>
    <message id="timeSpent">
        <source>Time spent: </source>
        <translation>Tiempo dedicado: </translation>
    </message>
    <message id="completionConfirmationTitle">
        <source>Mark as completed?</source>
        <translation>¿Marcar como completado?</translation>
    </message>
    <message id="completionConfirmationMessage">
        <source>Confirm that you have finished this item before moving on.</source>
        <translation>Confirma que has terminado este elemento antes de continuar.</translation>
    </message>
    <message id="confirmBtn">
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message id="videoScrubbingAlert">
        <source>You can move ahead in this video only as far as you have already watched.</source>
        <translation>Solo puedes avanzar en este vídeo hasta donde ya lo has visto.</translation>
    </message>
    <message id="drippingLockTitle">
        <source>This item is locked</source>
        <translation>Este elemento está bloqueado</translation>
    </message>
    <message id="drippingLockMessage">
        <source>The items of this course open one after another. Complete the item that is open now to unlock the next one.</source>
        <translation>Los elementos de este curso se abren uno tras otro. Completa el elemento abierto ahora para desbloquear el siguiente.</translation>
    </message>
    <message id="drippingLockGoToOpenItem">
        <source>Go to the open item</source>
        <translation>Ir al elemento abierto</translation>
    </message>
    <message id="sessionWhere">
        <source>Where</source>
        <translation>Dónde</translation>
    </message>
    <message id="newVersionAvailable">
        <source>New version available</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message id="UpdateAppLatestVersion">
        <source>Update the app to the latest version to keep learning.</source>
        <translation>Actualiza la aplicación a la última versión para seguir aprendiendo.</translation>
    </message>
    <message id="skip">
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message id="welcomeBack">
        <source>Welcome back,</source>
        <translation>¡Hola de nuevo,</translation>
    </message>
    <message id="youWereLearning">
        <source>You were learning</source>
        <translation>Estabas aprendiendo</translation>
    </message>
    <message id="continueFromWhereYouLeftOff?">
        <source>Continue from where you left off?</source>
        <translation>¿Quieres continuar donde lo dejaste?</translation>
    </message>
    <message id="mayBeLater">
        <source>Maybe later</source>
        <translation>Quizás más tarde</translation>
    </message>
    <message id="continueLearning">
        <source>Continue learning</source>
        <translation>Seguir aprendiendo</translation>
    </message>
    <message id="unenrollCourse">
        <source>Unenroll course</source>
        <translation>Cancelar inscripción al curso</translation>
    </message>
    <message id="deleteActivityAlert">
        <source>Are you sure you want to delete this to-do?</source>
        <translation>¿Seguro que quieres eliminar esta tarea?</translation>
    </message>
    <message id="areYouSureYouWantToUnenrollFromThisCourse">
        <source>Are you sure you want to unenroll from this course?</source>
        <translation>¿Seguro que quieres cancelar tu inscripción a este curso?</translation>
    </message>
    <message id="unenrolledFromThisCourse">
        <source>You have been unenrolled from this course.</source>
        <translation>Se ha cancelado tu inscripción a este curso.</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message id="snippetAssigned">
        <source>Snippet assigned</source>
        <translation>Fragmento asignado</translation>
    </message>
    <message id="eventAssigned">
        <source>Event assigned</source>
        <translation>Evento asignado</translation>
    </message>
    <message id="courseAssigned">
        <source>Course assigned</source>
        <translation>Curso asignado</translation>
    </message>
    <message id="reported">
        <source>Reported</source>
        <translation>Denunciado</translation>
    </message>
    <message id="testCorrectAnswer">
        <source>Correct answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message id="testWrongAnswer">
        <source>Wrong answer</source>
        <translation>Respuesta incorrecta</translation>
    </message>
    <message id="testHint">
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message id="testQuestionNumber">
        <source>Question %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message id="testPrevious">
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message id="testNext">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="testFinish">
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message id="testReviewAnswers">
        <source>Review answers</source>
        <translation>Revisar respuestas</translation>
    </message>
    <message id="testSummaryTitle">
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message id="testAnsweredCount">
        <source>%1 of %2 answered</source>
        <translation>%1 de %2 respondidas</translation>
    </message>
    <message id="testSubmit">
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message id="testSaveForLater">
        <source>Save for later</source>
        <translation>Guardar para más tarde</translation>
    </message>
    <message id="testSubmitConfirmTitle">
        <source>Submit the test?</source>
        <translation>¿Enviar la prueba?</translation>
    </message>
    <message id="testSubmitConfirmMessage">
        <source>Once submitted, your answers cannot be changed.</source>
        <translation>Una vez enviada, no podrás cambiar tus respuestas.</translation>
    </message>
    <message id="keyForQuestions">
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message id="keyForMaxAttempts">
        <source>Max attempts</source>
        <translation>Intentos máximos</translation>
    </message>
    <message id="keyForAvailableTime">
        <source>Available time</source>
        <translation>Tiempo disponible</translation>
    </message>
    <message id="attempts">
        <source>Attempts</source>
        <translation>Intentos</translation>
    </message>
    <message id="attempt">
        <source>Attempt</source>
        <translation>Intento</translation>
    </message>
    <message id="timeTaken">
        <source>Time taken</source>
        <translation>Tiempo empleado</translation>
    </message>
    <message id="score">
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message id="pass">
        <source>Pass</source>
        <translation>Aprobado</translation>
    </message>
    <message id="fail">
        <source>Fail</source>
        <translation>Suspenso</translation>
    </message>
    <message id="selfPacedContentLockToast">
        <source>This content is locked. Complete the earlier content to open it.</source>
        <translation>Este contenido está bloqueado. Completa el contenido anterior para abrirlo.</translation>
    </message>
    <message id="enrollmentDisableMessage">
        <source>Enrollment is disabled for this course.</source>
        <translation>La inscripción está desactivada para este curso.</translation>
    </message>
    <message id="EnrolledToTheCourse">
        <source>You are enrolled in the course.</source>
        <translation>Te has inscrito en el curso.</translation>
    </message>
    <message id="noDataaFount">
        <source>No data found</source>
        <translation>No se encontraron datos</translation>
    </message>
    <message id="selfEnroll">
        <source>Self Enroll</source>
        <translation>Inscribirme</translation>
    </message>
    <message id="Screen Recording Detected">
        <source>Screen Recording Detected</source>
        <translation>Grabación de pantalla detectada</translation>
    </message>
    <message id="Screenshot Detected">
        <source>Screenshot Detected</source>
        <translation>Captura de pantalla detectada</translation>
    </message>
    <message id="thisCoursehasaprerequisiteaspartLp">
        <source>This course has a prerequisite as part of a learning path</source>
        <translation>Este curso tiene un requisito previo dentro de una ruta de aprendizaje</translation>
    </message>
    <message id="courseIsIncludedInLp">
        <source>This course is included in these learning paths</source>
        <translation>Este curso forma parte de estas rutas de aprendizaje</translation>
    </message>
    <message id="overDueMsg">
        <source>This course is locked because its due date has passed.</source>
        <translation>Este curso está bloqueado porque su fecha límite ya pasó.</translation>
    </message>
    <message id="authors">
        <source>Authors:</source>
        <translation>Autores:</translation>
    </message>
    <message id="learner">
        <source>learner</source>
        <translation>alumno</translation>
    </message>
    <message id="learners">
        <source>learners</source>
        <translation>alumnos</translation>
    </message>
    <message id="tags">
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message id="prerequisites">
        <source>Prerequisites</source>
        <translation>Requisitos previos</translation>
    </message>
    <message id="sessionSchedule">
        <source>Session schedule</source>
        <translation>Calendario de sesiones</translation>
    </message>
    <message id="unenroll">
        <source>Unenroll</source>
        <translation>Cancelar inscripción</translation>
    </message>
    <message id="thisCourseIsRestrictedToCertainTeamsOrDepartments">
        <source>This course is restricted to certain teams or departments.</source>
        <translation>Este curso está restringido a ciertos equipos o departamentos.</translation>
    </message>
    <message id="learningCredits">
        <source>Learning credits</source>
        <translation>Créditos de aprendizaje</translation>
    </message>
    <message id="mandatory">
        <source>Mandatory</source>
        <translation>Obligatorio</translation>
    </message>
    <message id="startLearning">
        <source>Start learning</source>
        <translation>Empezar a aprender</translation>
    </message>
    <message id="restrictedOption">
        <source>This option is restricted.</source>
        <translation>Esta opción está restringida.</translation>
    </message>
    <message id="sorryThisVideoCannotBePlayed">
        <source>Sorry, this video cannot be played.</source>
        <translation>Lo sentimos, este video no se puede reproducir.</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message id="downloadContent">
        <source>Do you want to download this document?</source>
        <translation>¿Quieres descargar este documento?</translation>
    </message>
    <message id="downloadCertificateAs">
        <source>Download certificate as</source>
        <translation>Descargar el certificado como</translation>
    </message>
    <message id="image">
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message id="pdf">
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message id="certificateDownloadFailed">
        <source>The certificate could not be downloaded. Please try again.</source>
        <translation>No se pudo descargar el certificado. Inténtalo de nuevo.</translation>
    </message>
    <message id="documentDownloadFailed">
        <source>This document could not be downloaded. Please try again later.</source>
        <translation>No se pudo descargar este documento. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message id="handOffDownloadFailed">
        <source>This file could not be downloaded. Please try again later.</source>
        <translation>No se pudo descargar este archivo. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message id="openWithNotAvailable">
        <source>No program on this computer opens this file.</source>
        <translation>Ningún programa de este ordenador abre este archivo.</translation>
    </message>
    <message id="openWithDefaultApplication">
        <source>Open with the default app</source>
        <translation>Abrir con la aplicación predeterminada</translation>
    </message>
    <message id="copyFileLocation">
        <source>Copy the file's location</source>
        <translation>Copiar la ubicación del archivo</translation>
    </message>
    <message id="cancelHandOff">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="documentCannotBeShown">
        <source>This file can't be shown here.</source>
        <translation>Este archivo no se puede mostrar aquí.</translation>
    </message>
    <message id="storeSetAsideNotice">
        <source>The learning data saved on this computer could not be read, so Velmora put it aside and started a new store. Answers and learning time saved before may be missing.</source>
        <translation>No se pudieron leer los datos de aprendizaje guardados en este ordenador, así que Velmora los ha apartado y ha empezado un almacén nuevo. Puede que falten respuestas y tiempo de aprendizaje guardados antes.</translation>
    </message>
    <message id="storeNewerNotice">
        <source>The learning data on this computer was saved by a newer version of Velmora, so this version keeps its own beside it. Answers and learning time saved by the newer version are not shown here.</source>
        <translation>Los datos de aprendizaje de este ordenador los guardó una versión más reciente de Velmora, así que esta versión guarda los suyos aparte. Las respuestas y el tiempo de aprendizaje guardados por la versión más reciente no se muestran aquí.</translation>
    </message>
    <message id="copyLinkUnavailable">
        <source>This item has no link to copy.</source>
        <translation>Este elemento no tiene un enlace para copiar.</translation>
    </message>
    <message id="enrolmentRefused">
        <source>You can't enroll in this course right now.</source>
        <translation>No puedes inscribirte en este curso en este momento.</translation>
    </message>
    <message id="authorsLine">
        <source>Authors: %1</source>
        <translation>Autores: %1</translation>
    </message>
    <message id="learnerEnrolledCount">
        <source>%1 learner enrolled</source>
        <translation>%1 alumno inscrito</translation>
    </message>
    <message id="learnersEnrolledCount">
        <source>%1 learners enrolled</source>
        <translation>%1 alumnos inscritos</translation>
    </message>
    <message id="learningCreditCount">
        <source>%1 learning credit</source>
        <translation>%1 crédito de aprendizaje</translation>
    </message>
    <message id="learningCreditsCount">
        <source>%1 learning credits</source>
        <translation>%1 créditos de aprendizaje</translation>
    </message>
    <message id="attemptNumber">
        <source>Attempt %1</source>
        <translation>Intento %1</translation>
    </message>
    <message id="videoDurationHoursMinutesSeconds">
        <source>%1h %2min %3sec</source>
        <translation>%1 h %2 min %3 s</translation>
    </message>
    <message id="videoDurationHoursSeconds">
        <source>%1h %2sec</source>
        <translation>%1 h %2 s</translation>
    </message>
    <message id="videoDurationMinutesSeconds">
        <source>%1min %2sec</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message id="videoDurationSeconds">
        <source>%1sec</source>
        <translation>%1 s</translation>
    </message>
    <message id="itemNoLongerInCourse">
        <source>This item is no longer in its course.</source>
        <translation>Este elemento ya no está en su curso.</translation>
    </message>
    <message id="welcomeBackAlone">
        <source>Welcome back!</source>
        <translation>¡Hola de nuevo!</translation>
    </message>
    <message id="youHaveOneMoreAttemptLeft">
        <source>You have %1 more attempt left</source>
        <translation>Te queda %1 intento más</translation>
    </message>
    <message id="bookCategory">
        <source>Book category</source>
        <translation>Categoría del libro</translation>
    </message>
    <message id="bookLevel">
        <source>Book level</source>
        <translation>Nivel del libro</translation>
    </message>
    <message id="checklistRowName">
        <source>Filter by %1</source>
        <translation>Filtrar por %1</translation>
    </message>
    <message id="courseCategory">
        <source>Course category</source>
        <translation>Categoría del curso</translation>
    </message>
    <message id="courseLevel">
        <source>Course level</source>
        <translation>Nivel del curso</translation>
    </message>
    <message id="learningPathCategory">
        <source>Learning path category</source>
        <translation>Categoría de la ruta de aprendizaje</translation>
    </message>
    <message id="learningPathLevel">
        <source>Learning path level</source>
        <translation>Nivel de la ruta de aprendizaje</translation>
    </message>
    <message id="viewLess">
        <source>View less</source>
        <translation>Ver menos</translation>
    </message>
    <message id="viewMore">
        <source>View more</source>
        <translation>Ver más</translation>
    </message>
    <message id="galleryAdvanced">
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message id="galleryBeginner">
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message id="galleryIntermediate">
        <source>Intermediate</source>
        <translation>Intermedio</translation>
    </message>
    <message id="searchUser">
        <source>Search user</source>
        <translation>Buscar usuario</translation>
    </message>
    <message id="attendanceConfirm">
        <source>Check in to this session?</source>
        <translation>¿Quieres registrar tu asistencia a esta sesión?</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="congratulations">
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message id="attendanceRecorded">
        <source>Your attendance has been recorded.</source>
        <translation>Tu asistencia ha quedado registrada.</translation>
    </message>
    <message id="seesionInInnactive">
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message id="accessDenied">
        <source>Access denied</source>
        <translation>Acceso denegado</translation>
    </message>
    <message id="accessDeniedMsg">
        <source>Your attendance could not be recorded for this session.</source>
        <translation>No se ha podido registrar tu asistencia a esta sesión.</translation>
    </message>
    <message id="createTopic">
        <source>Create a topic</source>
        <translation>Crear un tema</translation>
    </message>
    <message id="topicTitle">
        <source>Topic title</source>
        <translation>Título del tema</translation>
    </message>
    <message id="enterTopicTitle">
        <source>Enter the topic title</source>
        <translation>Escribe el título del tema</translation>
    </message>
    <message id="topicDescription">
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message id="enterTitleDescription">
        <source>Enter a description</source>
        <translation>Escribe una descripción</translation>
    </message>
    <message id="attendanceCheckingIn">
        <source>Checking you in…</source>
        <translation>Registrando tu asistencia…</translation>
    </message>
    <message id="startDiscussion">
        <source>Start discussion</source>
        <translation>Iniciar debate</translation>
    </message>
    <message id="attachmentNotFetchable">
        <source>This file cannot be opened here.</source>
        <translation>Este archivo no se puede abrir aquí.</translation>
    </message>
    <message id="assignmentSubmissions">
        <source>Assignment submissions</source>
        <translation>Entregas de la tarea</translation>
    </message>
    <message id="attachmentOpen">
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message id="attachmentOpenUnnamed">
        <source>Open the attachment</source>
        <translation>Abrir el archivo adjunto</translation>
    </message>
    <message id="instructorsFeedback">
        <source>Instructor's feedback</source>
        <translation>Comentarios del instructor</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message id="resubmissionRequest">
        <source>Resubmit by </source>
        <translation>Vuelve a entregar antes del </translation>
    </message>
    <message id="resubmitMessage">
        <source>Your reviewer asked for changes. Resubmit this assignment from the web portal.</source>
        <translation>Tu revisor pidió cambios. Vuelve a entregar esta tarea desde el portal web.</translation>
    </message>
    <message id="reviewCompleted">
        <source>Review completed</source>
        <translation>Revisión completada</translation>
    </message>
    <message id="reviewPending">
        <source>Review pending</source>
        <translation>Revisión pendiente</translation>
    </message>
    <message id="reviewedBy">
        <source>Reviewed by</source>
        <translation>Revisado por</translation>
    </message>
    <message id="status:">
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message id="submission">
        <source>Submission</source>
        <translation>Entrega</translation>
    </message>
    <message id="submitBefore">
        <source>Submit before:</source>
        <translation>Entregar antes del:</translation>
    </message>
    <message id="submitMessage">
        <source>Submit this assignment from the web portal before the due date.</source>
        <translation>Entrega esta tarea desde el portal web antes de la fecha límite.</translation>
    </message>
    <message id="submittedOn">
        <source>Submitted on</source>
        <translation>Entregado el</translation>
    </message>
    <message id="yetToSubmit">
        <source>Yet to submit</source>
        <translation>Aún sin entregar</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="Search result">
        <source>Search result</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message id="Recent search">
        <source>Recent search</source>
        <translation>Búsquedas recientes</translation>
    </message>
    <message id="searchBack">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="clearSearch">
        <source>Clear the search</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message id="courseOptions">
        <source>Course options</source>
        <translation>Opciones del curso</translation>
    </message>
    <message id="opensTheCourse">
        <source>Opens the course</source>
        <translation>Abre el curso</translation>
    </message>
    <message id="openTheCourse">
        <source>Open the course</source>
        <translation>Abrir el curso</translation>
    </message>
    <message id="new">
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message id="archived">
        <source>Archived</source>
        <translation>Archivado</translation>
    </message>
    <message id="overdue">
        <source>Overdue</source>
        <translation>Vencido</translation>
    </message>
    <message id="selfPaced">
        <source>Self-paced</source>
        <translation>A tu ritmo</translation>
    </message>
    <message id="instructorLed">
        <source>Instructor-led</source>
        <translation>Con instructor</translation>
    </message>
    <message id="yetToStart">
        <source>Yet to start</source>
        <translation>Sin empezar</translation>
    </message>
    <message id="ongoing">
        <source>Ongoing</source>
        <translation>En curso</translation>
    </message>
    <message id="completed">
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message id="youDontHaveAnyTodo">
        <source>You don't have any to-dos yet</source>
        <translation>Todavía no tienes tareas pendientes</translation>
    </message>
    <message id="dontHaveNyActivitty">
        <source>You don't have any activities yet</source>
        <translation>Todavía no tienes actividades</translation>
    </message>
    <message id="dontHaveAnyCouersess">
        <source>You don't have any courses yet</source>
        <translation>Todavía no tienes cursos</translation>
    </message>
    <message id="dontHaveAnySnippetss">
        <source>You don't have any snippets yet</source>
        <translation>Todavía no tienes fragmentos</translation>
    </message>
    <message id="dontHaveAnyEventss">
        <source>You don't have any events yet</source>
        <translation>Todavía no tienes eventos</translation>
    </message>
    <message id="dontHaveAnysessioss">
        <source>You don't have any sessions yet</source>
        <translation>Todavía no tienes sesiones</translation>
    </message>
    <message id="dontHaveAnyassignmentss">
        <source>You don't have any assignments yet</source>
        <translation>Todavía no tienes tareas</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="item">
        <source>item</source>
        <translation>elemento</translation>
    </message>
    <message id="items">
        <source>items</source>
        <translation>elementos</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message id="unitTitle">
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message id="bookSummary">
        <source>Book summary</source>
        <translation>Resumen del libro</translation>
    </message>
    <message id="bookStructure">
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message id="bookIntroo">
        <source>Introduction</source>
        <translation>Introducción</translation>
    </message>
    <message id="noBooksAdded">
        <source>No books have been added yet</source>
        <translation>Todavía no se ha añadido ningún libro</translation>
    </message>
    <message id="No Events added yet!!">
        <source>No events have been added yet</source>
        <translation>Todavía no se han añadido eventos</translation>
    </message>
    <message id="progress">
        <source>% progress</source>
        <translation>% de progreso</translation>
    </message>
    <message id="upcoming">
        <source>Upcoming</source>
        <translation>Próximos</translation>
    </message>
    <message id="viewAllOverdue">
        <source>View all overdue</source>
        <translation>Ver todos los vencidos</translation>
    </message>
    <message id="lessOverDuew">
        <source>Show less</source>
        <translation>Ver menos</translation>
    </message>
    <message id="noTodoFound">
        <source>No to-dos found</source>
        <translation>No se encontraron tareas</translation>
    </message>
    <message id="courseCompleted">
        <source>You have already completed this course</source>
        <translation>Ya has completado este curso</translation>
    </message>
    <message id="editTodoCourseToast">
        <source>Course to-do updated</source>
        <translation>Tarea de curso actualizada</translation>
    </message>
    <message id="addActivityToast">
        <source>Activity to-do added</source>
        <translation>Tarea de actividad añadida</translation>
    </message>
    <message id="editActivityToast">
        <source>Activity to-do updated</source>
        <translation>Tarea de actividad actualizada</translation>
    </message>
    <message id="deleteActivity">
        <source>Activity to-do deleted</source>
        <translation>Tarea de actividad eliminada</translation>
    </message>
    <message id="deleteCourseToast">
        <source>Course to-do deleted</source>
        <translation>Tarea de curso eliminada</translation>
    </message>
    <message id="addTodoCourseToast">
        <source>Course to-do added</source>
        <translation>Tarea de curso añadida</translation>
    </message>
    <message id="todoCourseUnavailable">
        <source>This course can't be opened right now.</source>
        <translation>Este curso no se puede abrir ahora.</translation>
    </message>
    <message id="todoCardAccessibleName">
        <source>%1, %2, due %3</source>
        <translation>%1, %2, vence el %3</translation>
    </message>
    <message id="todoCardAccessibleNameNoDue">
        <source>%1, %2, no due date</source>
        <translation>%1, %2, sin fecha límite</translation>
    </message>
    <message id="todoMoreOptionsFor">
        <source>More options for %1</source>
        <translation>Más opciones para %1</translation>
    </message>
    <message id="todoKinds">
        <source>To-do kinds</source>
        <translation>Tipos de tareas</translation>
    </message>
    <message id="addTodo">
        <source>Add a to-do</source>
        <translation>Añadir una tarea</translation>
    </message>
    <message id="seatsFull">
        <source>Seats are full</source>
        <translation>No quedan plazas</translation>
    </message>
    <message id="registrationClosed">
        <source>Registration is closed</source>
        <translation>Las inscripciones están cerradas</translation>
    </message>
    <message id="iltprerequisitesToast">
        <source>Complete the prerequisites of this course before you enrol.</source>
        <translation>Completa los requisitos previos de este curso antes de inscribirte.</translation>
    </message>
    <message id="units">
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message id="Unit">
        <source>Units</source>
        <translation>unidades</translation>
    </message>
    <message id="Optional">
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message id="Instructor">
        <source>Instructor</source>
        <translation>Formador</translation>
    </message>
    <message id="%lld ">
        <source>%lld </source>
        <translation>%lld </translation>
    </message>
    <message id="sharefeedback">
        <source>Share feedback</source>
        <translation>Compartir opinión</translation>
    </message>
    <message id="shareYourFeedback">
        <source>Share your feedback</source>
        <translation>Comparte tu opinión</translation>
    </message>
    <message id="shareFeedbackLbl">
        <source>Tell us what worked and what could be better in this course.</source>
        <translation>Cuéntanos qué funcionó y qué podría mejorar en este curso.</translation>
    </message>
    <message id="feedbackMandatory">
        <source>Please answer this question to continue</source>
        <translation>Responde a esta pregunta para continuar</translation>
    </message>
    <message id="feedbackNotes">
        <source>Add your notes here</source>
        <translation>Añade tus notas aquí</translation>
    </message>
    <message id="feedbackShare">
        <source>Do you want to submit your feedback?</source>
        <translation>¿Quieres enviar tu opinión?</translation>
    </message>
    <message id="feedbackDiscard">
        <source>Leave the form? Your answers will be discarded.</source>
        <translation>¿Salir del formulario? Se descartarán tus respuestas.</translation>
    </message>
    <message id="prev">
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message id="feedBackSuccess">
        <source>Thank you! Your feedback has been shared.</source>
        <translation>¡Gracias! Tu opinión se ha enviado.</translation>
    </message>
    <message id="similarCourse">
        <source>Recommended: similar to a course you took</source>
        <translation>Recomendado: parecido a un curso que hiciste</translation>
    </message>
    <message id="similarInterest">
        <source>Recommended for your interests</source>
        <translation>Recomendado según tus intereses</translation>
    </message>
    <message id="smilarityType">
        <source>Recommended: similar to what you read</source>
        <translation>Recomendado: parecido a lo que leíste</translation>
    </message>
    <message id="newCourseSubscription">
        <source>New course in a topic you follow</source>
        <translation>Nuevo curso en un tema que sigues</translation>
    </message>
    <message id="newCourseEnrolled">
        <source>You were enrolled in a new course</source>
        <translation>Te inscribieron en un curso nuevo</translation>
    </message>
    <message id="courseToFinish">
        <source>A course to finish soon</source>
        <translation>Un curso que debes terminar pronto</translation>
    </message>
    <message id="newCourse">
        <source>A new course was published</source>
        <translation>Se publicó un curso nuevo</translation>
    </message>
    <message id="completeBefore">
        <source>Complete before</source>
        <translation>Termínalo antes del</translation>
    </message>
    <message id="journalHeading">
        <source>New entry in a learning journal</source>
        <translation>Nueva entrada en un diario de aprendizaje</translation>
    </message>
    <message id="readMore">
        <source>Read more</source>
        <translation>Leer más</translation>
    </message>
    <message id="showless">
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
    <message id="congratulations1">
        <source>Congratulations! You earned a badge</source>
        <translation>¡Enhorabuena! Has ganado una insignia</translation>
    </message>
    <message id="singnUpMsg1">
        <source>Thank you for joining.</source>
        <translation>Gracias por unirte.</translation>
    </message>
    <message id="singnUpMsg2">
        <source>Your learning starts here.</source>
        <translation>Tu aprendizaje empieza aquí.</translation>
    </message>
    <message id="streakMsg">
        <source>You kept learning day after day.</source>
        <translation>Seguiste aprendiendo día tras día.</translation>
    </message>
    <message id="Congratulations!">
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message id="knowledgeAreaLevelMoved">
        <source>You’ve moved from %1 to %2 in %3</source>
        <translation>Has pasado de %1 a %2 en %3</translation>
    </message>
    <message id="helpfull">
        <source>helpful</source>
        <translation>útil</translation>
    </message>
    <message id="enrolled">
        <source> enrolled</source>
        <translation> en el curso</translation>
    </message>
    <message id="noCourseDataFound">
        <source>No course data found</source>
        <translation>No se encontraron datos de cursos</translation>
    </message>
    <message id="noEventDataFound">
        <source>No event data found</source>
        <translation>No se encontraron datos de eventos</translation>
    </message>
    <message id="noSnippetDataFound">
        <source>No snippet data found</source>
        <translation>No se encontraron datos de publicaciones</translation>
    </message>
    <message id="noLearningPathDataFound">
        <source>No learning path data found</source>
        <translation>No se encontraron datos de rutas de aprendizaje</translation>
    </message>
    <message id="noBooksDataFound">
        <source>No books data found</source>
        <translation>No se encontraron datos de libros</translation>
    </message>
    <message id="seatsFilled">
        <source>Seats filled</source>
        <translation>Plazas agotadas</translation>
    </message>
    <message id="iltCourseAssigned">
        <source>An instructor-led course was assigned to you</source>
        <translation>Se te ha asignado un curso con instructor</translation>
    </message>
    <message id="newIltCourse">
        <source>New instructor-led course</source>
        <translation>Nuevo curso con instructor</translation>
    </message>
    <message id="registerNow">
        <source>Register now</source>
        <translation>Inscribirse ahora</translation>
    </message>
    <message id="unregister">
        <source>Unregister</source>
        <translation>Cancelar inscripción</translation>
    </message>
    <message id="eventRegisterd">
        <source>You are registered for the event</source>
        <translation>Te has inscrito en el evento</translation>
    </message>
    <message id="eventUnregisterd">
        <source>You are no longer registered for the event</source>
        <translation>Ya no estás inscrito en el evento</translation>
    </message>
    <message id="registrationDisableMessage">
        <source>Registration is not available for this event</source>
        <translation>La inscripción no está disponible para este evento</translation>
    </message>
    <message id="registrationClosedMessage">
        <source>Registration for this event is closed</source>
        <translation>La inscripción a este evento está cerrada</translation>
    </message>
    <message id="registered">
        <source>Registered</source>
        <translation>Inscrito</translation>
    </message>
    <message id="newEventSubscription">
        <source>New event in a topic you follow</source>
        <translation>Nuevo evento en un tema que sigues</translation>
    </message>
    <message id="modifiedEvent">
        <source>Event updated</source>
        <translation>Evento actualizado</translation>
    </message>
    <message id="newEvent">
        <source>New event</source>
        <translation>Nuevo evento</translation>
    </message>
    <message id="opensTheEvent">
        <source>Opens the event</source>
        <translation>Abre el evento</translation>
    </message>
    <message id="eventOptions">
        <source>Event options</source>
        <translation>Opciones del evento</translation>
    </message>
    <message id="openTheEvent">
        <source>Open the event</source>
        <translation>Abrir el evento</translation>
    </message>
    <message id="noActivitiesFount">
        <source>No activity to-dos found</source>
        <translation>No se encontraron tareas de actividad</translation>
    </message>
    <message id="noCoursessFount">
        <source>No courses found</source>
        <translation>No se encontraron cursos</translation>
    </message>
    <message id="noEventsFountt">
        <source>No events found</source>
        <translation>No se encontraron eventos</translation>
    </message>
    <message id="noSnippetssFount">
        <source>No snippets found</source>
        <translation>No se encontraron fragmentos</translation>
    </message>
    <message id="noSessionssFount">
        <source>No session to-dos found</source>
        <translation>No se encontraron tareas de sesión</translation>
    </message>
    <message id="noAssignmentssFount">
        <source>No assignment to-dos found</source>
        <translation>No se encontraron tareas de entrega</translation>
    </message>
    <message id="todoSnippetUnavailable">
        <source>This snippet can't be opened right now.</source>
        <translation>Este fragmento no se puede abrir ahora.</translation>
    </message>
    <message id="knowledgeArea">
        <source>Knowledge areas</source>
        <translation>Áreas de conocimiento</translation>
    </message>
    <message id="priority">
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message id="completedOn">
        <source>Completed on</source>
        <translation>Completada el</translation>
    </message>
    <message id="dueDate">
        <source>Due date</source>
        <translation>Fecha límite</translation>
    </message>
    <message id="assignedBy">
        <source>Assigned by</source>
        <translation>Asignada por</translation>
    </message>
    <message id="+%lld">
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message id="markAsComplete">
        <source>Mark as complete</source>
        <translation>Marcar como completada</translation>
    </message>
    <message id="reopenBtn">
        <source>Reopen</source>
        <translation>Reabrir</translation>
    </message>
    <message id="activitySubmitMessage">
        <source>Submit your proof of completion to finish this activity.</source>
        <translation>Envía tu prueba de finalización para terminar esta actividad.</translation>
    </message>
    <message id="noActivityMessage">
        <source>This activity isn't available.</source>
        <translation>Esta actividad no está disponible.</translation>
    </message>
    <message id="courses">
        <source>Courses</source>
        <translation>Cursos</translation>
    </message>
    <message id="instructorLedCourses">
        <source>Instructor-led</source>
        <translation>Con instructor</translation>
    </message>
    <message id="events">
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message id="browseCategories">
        <source>Browse categories</source>
        <translation>Categorías del catálogo</translation>
    </message>
    <message id="shareFeedbackHelp">
        <source>You have finished this course. Tell us how it went.</source>
        <translation>Has terminado este curso. Cuéntanos qué tal te fue.</translation>
    </message>
    <message id="feedbackAlreadySubmitted">
        <source>You have already shared feedback on this course.</source>
        <translation>Ya compartiste tu opinión sobre este curso.</translation>
    </message>
    <message id="feedbackNotAvailable">
        <source>This course has no feedback form.</source>
        <translation>Este curso no tiene formulario de opinión.</translation>
    </message>
    <message id="activityOnly">
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message id="todoLpIndication">
        <source>This activity is part of a learning path</source>
        <translation>Esta actividad forma parte de una ruta de aprendizaje</translation>
    </message>
    <message id="thisActivityhasaprerequisiteaspartLp">
        <source>This activity has a prerequisite as part of a learning path. Finish these learning paths first:</source>
        <translation>Esta actividad tiene un requisito previo dentro de una ruta de aprendizaje. Completa antes estas rutas:</translation>
    </message>
    <message id="lpCompleteMessage">
        <source>Well done! You have completed the learning path.</source>
        <translation>¡Bien hecho! Has completado la ruta de aprendizaje.</translation>
    </message>
    <message id="viewMyCertificate">
        <source>View my certificate</source>
        <translation>Ver mi certificado</translation>
    </message>
    <message id="uploadedAttachment">
        <source>Attachments</source>
        <translation>Archivos adjuntos</translation>
    </message>
    <message id="uploadedOn">
        <source>Uploaded on</source>
        <translation>Subido el</translation>
    </message>
    <message id="viewAttachment">
        <source>View attachment</source>
        <translation>Ver archivo adjunto</translation>
    </message>
    <message id="attachmentNotDownloaded">
        <source>This file could not be downloaded. Tap the eye to try again.</source>
        <translation>No se pudo descargar este archivo. Toca el ojo para intentarlo de nuevo.</translation>
    </message>
    <message id="acrivityReopenedToast">
        <source>Activity reopened</source>
        <translation>Actividad reabierta</translation>
    </message>
    <message id="multipleAssignedLPToast">
        <source>You have too many open to-dos to reopen this one. Finish some first.</source>
        <translation>Tienes demasiadas tareas abiertas para reabrir esta. Completa algunas primero.</translation>
    </message>
    <message id="reopenActivityTitle">
        <source>Reopen activity</source>
        <translation>Reabrir actividad</translation>
    </message>
    <message id="reopeningReason">
        <source>Reason for reopening</source>
        <translation>Motivo de la reapertura</translation>
    </message>
    <message id="Reopenedby">
        <source>Reopened by %1 on %2</source>
        <translation>Reabierta por %1 el %2</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="learingPathLockMessage">
        <source>Complete the items before this one to unlock it.</source>
        <translation>Completa los elementos anteriores para desbloquear este.</translation>
    </message>
    <message id="learningpathsummary">
        <source>Learning path summary</source>
        <translation>Resumen de la ruta de aprendizaje</translation>
    </message>
    <message id="selffPaced">
        <source>Self-paced</source>
        <translation>A tu ritmo</translation>
    </message>
    <message id="LearnOwnPace">
        <source>Learn at your own pace</source>
        <translation>Aprende a tu propio ritmo</translation>
    </message>
    <message id="certificateOnCompletion">
        <source>Certificate on completion</source>
        <translation>Certificado al completar</translation>
    </message>
    <message id="sharableeOnLi">
        <source>Shareable on LinkedIn</source>
        <translation>Se puede compartir en LinkedIn</translation>
    </message>
    <message id="selfEenroll">
        <source>Enroll</source>
        <translation>Inscribirme</translation>
    </message>
    <message id="learningPathUnEnrollMessage">
        <source>You have left this learning path.</source>
        <translation>Has abandonado esta ruta de aprendizaje.</translation>
    </message>
    <message id="learningPathEnrollMessage">
        <source>You are now enrolled in this learning path.</source>
        <translation>Ya estás inscrito en esta ruta de aprendizaje.</translation>
    </message>
    <message id="yetToComplete">
        <source>Yet to complete</source>
        <translation>Por completar</translation>
    </message>
    <message id="earnedOnLearningPath">
        <source>Earned on</source>
        <translation>Obtenido el</translation>
    </message>
    <message id="noLpAdded">
        <source>No learning path found</source>
        <translation>No se encontró la ruta de aprendizaje</translation>
    </message>
    <message id="lpLocked">
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message id="lpItemUnavailable">
        <source>This item can't be opened right now.</source>
        <translation>Este elemento no se puede abrir ahora.</translation>
    </message>
    <message id="learningPathTabs">
        <source>Learning path tabs</source>
        <translation>Pestañas de la ruta de aprendizaje</translation>
    </message>
    <message id="lpShareCertificate">
        <source>Share certificate</source>
        <translation>Compartir certificado</translation>
    </message>
    <message id="lpApproxDays">
        <source>Approx. %1 days to complete</source>
        <translation>Aprox. %1 días para completar</translation>
    </message>
    <message id="lpCourseCount">
        <source>%1 course</source>
        <translation>%1 curso</translation>
    </message>
    <message id="lpCoursesCount">
        <source>%1 courses</source>
        <translation>%1 cursos</translation>
    </message>
    <message id="lpActivityCount">
        <source>%1 learning activity</source>
        <translation>%1 actividad de aprendizaje</translation>
    </message>
    <message id="lpActivitiesCount">
        <source>%1 learning activities</source>
        <translation>%1 actividades de aprendizaje</translation>
    </message>
    <message id="lpCountsJoined">
        <source>%1 &amp; %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message id="lpNoAchievements">
        <source>No achievements yet for this learning path</source>
        <translation>Aún no tienes logros en esta ruta de aprendizaje</translation>
    </message>
    <message id="attachmentWithoutFile">
        <source>This attachment has no file to open.</source>
        <translation>Este adjunto no tiene ningún archivo que abrir.</translation>
    </message>
    <message id="youHaveMoreAttemptsLeft" numerus="yes">
        <source>You have %n more attempt(s) left</source>
        <translation>
            <numerusform>Te queda %n intento más</numerusform>
            <numerusform>Te quedan %n intentos más</numerusform>
        </translation>
    </message>
    <message id="screenshotNotPermittedMessage">
        <source>Taking screenshots of this content is not permitted.</source>
        <translation>No está permitido hacer capturas de pantalla de este contenido.</translation>
    </message>
    <message id="screenRecordingHidesContentMessage">
        <source>Screen recording has been detected. The content will be hidden to protect sensitive information.</source>
        <translation>Se ha detectado una grabación de pantalla. El contenido se ocultará para proteger la información confidencial.</translation>
    </message>
    <message id="recordingActiveContentHidden">
        <source>RECORDING ACTIVE
Content Hidden</source>
        <translation>GRABACIÓN ACTIVA
Contenido oculto</translation>
    </message>
    <message id="documentShare">
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message id="openedInBrowser">
        <source>The page opened in your browser.</source>
        <translation>La página se abrió en tu navegador.</translation>
    </message>
    <message id="noBrowserOpened">
        <source>No browser on this device could open the page.</source>
        <translation>Ningún navegador de este dispositivo pudo abrir la página.</translation>
    </message>
    <message id="linkCannotBeOpened">
        <source>This link can't be opened.</source>
        <translation>Este enlace no se puede abrir.</translation>
    </message>
    <message id="tryAgain">
        <source>Try again</source>
        <translation>Intentar de nuevo</translation>
    </message>
    <message id="webPageTimedOut">
        <source>The page took too long to load.</source>
        <translation>La página tardó demasiado en cargarse.</translation>
    </message>
    <message id="webPageLoadFailed">
        <source>The page could not be loaded. Check your connection and try again.</source>
        <translation>No se pudo cargar la página. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message id="pdfLinkToPage">
        <source>Go to page %1</source>
        <translation>Ir a la página %1</translation>
    </message>
    <message id="documentHandOffFailed">
        <source>This document could not be downloaded. Check your connection and try again.</source>
        <translation>No se pudo descargar este documento. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message id="testTimeLimit">
        <source>%1h:%2m</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message id="tourStandIn">
        <source>Another screen stands here</source>
        <translation>Aquí va otra pantalla</translation>
    </message>
    <message id="assignedBySelf">
        <source>Self</source>
        <translation>Ti mismo</translation>
    </message>
    <message id="courseHasNothingToOpen">
        <source>This course has nothing to open yet.</source>
        <translation>Este curso aún no tiene nada que abrir.</translation>
    </message>
    <message id="videoBackTenSeconds">
        <source>Back 10 seconds</source>
        <translation>Retroceder 10 segundos</translation>
    </message>
    <message id="videoForwardTenSeconds">
        <source>Forward 10 seconds</source>
        <translation>Avanzar 10 segundos</translation>
    </message>
    <message id="videoPosition">
        <source>Position in the video</source>
        <translation>Posición en el video</translation>
    </message>
    <message id="videoPlaybackSpeed">
        <source>Playback speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message id="videoFullScreen">
        <source>Play the video full screen</source>
        <translation>Ver el video en pantalla completa</translation>
    </message>
    <message id="videoTryAgain">
        <source>Try the video again</source>
        <translation>Volver a intentar el video</translation>
    </message>
    <message id="videoShowControls">
        <source>Show the video controls</source>
        <translation>Mostrar los controles del video</translation>
    </message>
    <message id="videoHideControls">
        <source>Hide the video controls</source>
        <translation>Ocultar los controles del video</translation>
    </message>
    <message id="textViewSnippetPlaceholder">
        <source>Share your recommendations here....</source>
        <translation>Comparte aquí tus recomendaciones....</translation>
    </message>
    <message id="textViewNotePlaceholder">
        <source>Add note</source>
        <translation>Añadir nota</translation>
    </message>
    <message id="noImageSelected">
        <source>No image selected</source>
        <translation>No hay ninguna imagen seleccionada</translation>
    </message>
    <message id="closePreview">
        <source>Close the preview</source>
        <translation>Cerrar la vista previa</translation>
    </message>
    <message id="video">
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message id="No Data">
        <source>No data</source>
        <translation>Sin datos</translation>
    </message>
    <message id="No snippets found!">
        <source>No snippets found!</source>
        <translation>¡No se encontraron publicaciones!</translation>
    </message>
    <message id="topics">
        <source>Topics</source>
        <translation>Temas</translation>
    </message>
    <message id="learningPath">
        <source>Learning paths</source>
        <translation>Rutas</translation>
    </message>
    <message id="book">
        <source>Books</source>
        <translation>Libros</translation>
    </message>
    <message id="lpInprogres">
        <source>In progress</source>
        <translation>En curso</translation>
    </message>
    <message id="lpCourse">
        <source>Course</source>
        <translation>Curso</translation>
    </message>
    <message id="lpCourseCounts">
        <source>Courses</source>
        <translation>Cursos</translation>
    </message>
    <message id="learningActivity">
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message id="lpActivities">
        <source>Activities</source>
        <translation>Actividades</translation>
    </message>
    <message id="newLpSubscription">
        <source>New learning path in a topic you follow</source>
        <translation>Nueva ruta de aprendizaje en un tema que sigues</translation>
    </message>
    <message id="newLearningPathPublish">
        <source>New learning path published</source>
        <translation>Nueva ruta de aprendizaje publicada</translation>
    </message>
    <message id="learningPathEnrollment">
        <source>You have been enrolled in a learning path</source>
        <translation>Te han inscrito en una ruta de aprendizaje</translation>
    </message>
    <message id="learningPathDueReminder">
        <source>Learning path due soon</source>
        <translation>Ruta de aprendizaje con fecha límite próxima</translation>
    </message>
    <message id="noLearningPathsFound">
        <source>No learning paths found</source>
        <translation>No se encontraron rutas de aprendizaje</translation>
    </message>
    <message id="learningPathss">
        <source>Learning path</source>
        <translation>Ruta de aprendizaje</translation>
    </message>
    <message id="opensTheLearningPath">
        <source>Opens the learning path</source>
        <translation>Abre la ruta de aprendizaje</translation>
    </message>
    <message id="learningPathOptions">
        <source>Learning path options</source>
        <translation>Opciones de la ruta de aprendizaje</translation>
    </message>
    <message id="openTheLearningPath">
        <source>Open the learning path</source>
        <translation>Abrir la ruta de aprendizaje</translation>
    </message>
    <message id="youSuccessfullyCompleted">
        <source>You have successfully completed</source>
        <translation>Has completado con éxito</translation>
    </message>
    <message id="theCourse">
        <source>the course.</source>
        <translation>el curso.</translation>
    </message>
    <message id="linkedInSignInTitle">
        <source>Sign in to LinkedIn</source>
        <translation>Inicia sesión en LinkedIn</translation>
    </message>
    <message id="linkedInSignInRefused">
        <source>LinkedIn's answer could not be verified, so nothing was shared. Please try again.</source>
        <translation>No se ha podido verificar la respuesta de LinkedIn, así que no se ha compartido nada. Inténtalo de nuevo.</translation>
    </message>
    <message id="linkedInSignInFailed">
        <source>The LinkedIn sign-in did not succeed, so nothing was shared. Please try again.</source>
        <translation>No se ha podido iniciar sesión en LinkedIn, así que no se ha compartido nada. Inténtalo de nuevo.</translation>
    </message>
    <message id="linkedInSignInNoConnection">
        <source>LinkedIn could not be reached. Check your connection and try again.</source>
        <translation>No se ha podido conectar con LinkedIn. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message id="iltLockedToast">
        <source>This unit is locked for now.</source>
        <translation>Esta unidad está bloqueada por ahora.</translation>
    </message>
    <message id="iltEnrolled">
        <source>You are enrolled in this course.</source>
        <translation>Te has inscrito en este curso.</translation>
    </message>
    <message id="jourTodo">
        <source>Linked to-dos</source>
        <translation>Tareas vinculadas</translation>
    </message>
    <message id="journalTodoos">
        <source>Linked to-dos</source>
        <translation>Tareas vinculadas</translation>
    </message>
    <message id="journalReadLess">
        <source>Read less</source>
        <translation>Leer menos</translation>
    </message>
    <message id="journalTodoUnavailable">
        <source>This to-do can't be opened right now.</source>
        <translation>Esta tarea no se puede abrir ahora.</translation>
    </message>
    <message id="noJournalAddedd">
        <source>No journal entries added yet</source>
        <translation>Aún no hay entradas en tu diario</translation>
    </message>
    <message id="confJournal">
        <source>This entry is confidential</source>
        <translation>Esta entrada es confidencial</translation>
    </message>
    <message id="journalTodoShow">
        <source>Show the linked to-dos</source>
        <translation>Mostrar las tareas vinculadas</translation>
    </message>
    <message id="No journal entries added yet!!">
        <source>No journal entries added yet!!</source>
        <translation>Aún no se han añadido entradas al diario</translation>
    </message>
    <message id="copiedToClip">
        <source>Link copied to clipboard</source>
        <translation>Enlace copiado al portapapeles</translation>
    </message>
    <message id="topicNothingToShow">
        <source>There is nothing to show for this topic yet.</source>
        <translation>Todavía no hay nada que mostrar sobre este tema.</translation>
    </message>
    <message id="topicTabs">
        <source>Topic tabs</source>
        <translation>Pestañas del tema</translation>
    </message>
    <message id="opensTheBook">
        <source>Opens the book</source>
        <translation>Abre el libro</translation>
    </message>
    <message id="bookOptions">
        <source>Book options</source>
        <translation>Opciones del libro</translation>
    </message>
    <message id="openTheBook">
        <source>Open the book</source>
        <translation>Abrir el libro</translation>
    </message>
    <message id="newBookSubscription">
        <source>New book in a topic you follow</source>
        <translation>Nuevo libro en un tema que sigues</translation>
    </message>
    <message id="weHaveNewBook">
        <source>We have a new book for you</source>
        <translation>Tenemos un libro nuevo para ti</translation>
    </message>
    <message id="markAsDone">
        <source>Mark as done</source>
        <translation>Marcar como hecho</translation>
    </message>
    <message id="registerdBy">
        <source>Assigned by</source>
        <translation>Asignado por</translation>
    </message>
    <message id="helpfulButtonName">
        <source>Mark as helpful</source>
        <translation>Marcar como útil</translation>
    </message>
    <message id="noActivitiesFound">
        <source>No activities found!</source>
        <translation>¡No se encontraron actividades!</translation>
    </message>
    <message id="typeClustering">
        <source>Recommended: popular with colleagues like you</source>
        <translation>Recomendado: popular entre colegas como tú</translation>
    </message>
    <message id="newSnippetSubscription">
        <source>New snippet in a topic you follow</source>
        <translation>Nueva publicación en un tema que sigues</translation>
    </message>
    <message id="snippetOptions">
        <source>Snippet options</source>
        <translation>Opciones de la publicación</translation>
    </message>
    <message id="markHelpful">
        <source>Mark as helpful</source>
        <translation>Marcar como útil</translation>
    </message>
    <message id="unmarkHelpful">
        <source>Remove the helpful mark</source>
        <translation>Quitar la marca de útil</translation>
    </message>
    <message id="snippets">
        <source>Snippets</source>
        <translation>Publicaciones</translation>
    </message>
    <message id="latestEarnedOn">
        <source>Latest earned on </source>
        <translation>Último obtenido el </translation>
    </message>
    <message id="earnedOn">
        <source>Earned on </source>
        <translation>Obtenido el </translation>
    </message>
    <message id="thereAreNoAchievementsForThisCourse">
        <source>There are no achievements for this course yet.</source>
        <translation>Aún no hay logros para este curso.</translation>
    </message>
    <message id="learnToEarnMore">
        <source>Keep learning to earn more.</source>
        <translation>Sigue aprendiendo para conseguir más.</translation>
    </message>
    <message id="certificates">
        <source>Certificates</source>
        <translation>Certificados</translation>
    </message>
    <message id="unit:">
        <source>Unit: </source>
        <translation>Unidad: </translation>
    </message>
    <message id="test">
        <source>Test: </source>
        <translation>Prueba: </translation>
    </message>
    <message id="noAchievementsYet">
        <source>No achievements yet</source>
        <translation>Aún no hay logros</translation>
    </message>
    <message id="shareCertificate">
        <source>Share the certificate</source>
        <translation>Compartir el certificado</translation>
    </message>
    <message id="thisMonth">
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message id="lastMonth">
        <source>Last month</source>
        <translation>El mes pasado</translation>
    </message>
    <message id="thisquarter">
        <source>This quarter</source>
        <translation>Este trimestre</translation>
    </message>
    <message id="thisyear">
        <source>This year</source>
        <translation>Este año</translation>
    </message>
    <message id="lifeTime">
        <source>Lifetime</source>
        <translation>Desde siempre</translation>
    </message>
    <message id="filterBy">
        <source>Filter by</source>
        <translation>Filtrar por</translation>
    </message>
    <message id="reset">
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
    <message id="apply">
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message id="todoClearSearch">
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message id="todoFilterButton">
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message id="register">
        <source>Registered</source>
        <translation>Inscrito</translation>
    </message>
    <message id="profileNotUpdated">
        <source>Your profile could not be updated. Please try again.</source>
        <translation>No se pudo actualizar tu perfil. Inténtalo de nuevo.</translation>
    </message>
    <message id="In">
        <source>In</source>
        <translation>En</translation>
    </message>
    <message id="Last earned on %1">
        <source>Last earned on %1</source>
        <translation>Obtenida por última vez el %1</translation>
    </message>
    <message id="ProfileUpdatedAlert">
        <source>Your profile has been updated.</source>
        <translation>Tu perfil se ha actualizado.</translation>
    </message>
    <message id="LogoutAlert">
        <source>Are you sure you want to log out?</source>
        <translation>¿Seguro que quieres cerrar sesión?</translation>
    </message>
    <message id="Export Log">
        <source>Export Log</source>
        <translation>Exportar registro</translation>
    </message>
    <message id="Are you sure want to export log?">
        <source>Are you sure you want to export the log?</source>
        <translation>¿Seguro que quieres exportar el registro?</translation>
    </message>
    <message id="editProfile">
        <source>Edit profile</source>
        <translation>Editar perfil</translation>
    </message>
    <message id="hideProfileDetails">
        <source>Hide profile details</source>
        <translation>Ocultar detalles del perfil</translation>
    </message>
    <message id="showProfileDetails">
        <source>Show profile details</source>
        <translation>Mostrar detalles del perfil</translation>
    </message>
    <message id="reportingManager">
        <source>Reporting manager</source>
        <translation>Responsable directo</translation>
    </message>
    <message id="BelongsTo">
        <source>Belongs to</source>
        <translation>Pertenece a</translation>
    </message>
    <message id="mentors">
        <source>Mentors</source>
        <translation>Mentores</translation>
    </message>
    <message id="expertiseTags">
        <source>Expertise tags</source>
        <translation>Etiquetas de especialidad</translation>
    </message>
    <message id="profileSummary">
        <source>Profile summary</source>
        <translation>Resumen del perfil</translation>
    </message>
    <message id="yourLearningCredits">
        <source>Your learning credits</source>
        <translation>Tus créditos de aprendizaje</translation>
    </message>
    <message id="leaderboardRank">
        <source>Leaderboard rank</source>
        <translation>Posición en la clasificación</translation>
    </message>
    <message id="recentAchievements">
        <source>Recent achievements</source>
        <translation>Logros recientes</translation>
    </message>
    <message id="viewwAll">
        <source>View all</source>
        <translation>Ver todo</translation>
    </message>
    <message id="N/A">
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message id="noFeedsAdded">
        <source>No posts in your feed yet</source>
        <translation>Todavía no hay publicaciones en tu inicio</translation>
    </message>
    <message id="snippetAdd">
        <source>Your post was added</source>
        <translation>Tu publicación se ha añadido</translation>
    </message>
    <message id="noSharePermission">
        <source>You do not have permission to share posts</source>
        <translation>No tienes permiso para compartir publicaciones</translation>
    </message>
    <message id="addPost">
        <source>Add a post</source>
        <translation>Añadir una publicación</translation>
    </message>
    <message id="helpfulMany">
        <source>helpful</source>
        <translation>útiles</translation>
    </message>
    <message id="editActivity">
        <source>Edit activity</source>
        <translation>Editar actividad</translation>
    </message>
    <message id="addActivity">
        <source>Add activity</source>
        <translation>Añadir actividad</translation>
    </message>
    <message id="addTitle">
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message id="addActivityTitlePlaceholder">
        <source>Enter a title</source>
        <translation>Escribe un título</translation>
    </message>
    <message id="setAsMandatory">
        <source>Set as mandatory</source>
        <translation>Marcar como obligatoria</translation>
    </message>
    <message id="todoActivityDescription">
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message id="addTodorelatedKnowledgeAreas">
        <source>Related knowledge areas</source>
        <translation>Áreas de conocimiento relacionadas</translation>
    </message>
    <message id="noRresultsFound">
        <source>No results found</source>
        <translation>No se encontraron resultados</translation>
    </message>
    <message id="editCourse">
        <source>Edit course</source>
        <translation>Editar curso</translation>
    </message>
    <message id="addCourse">
        <source>Add course</source>
        <translation>Añadir curso</translation>
    </message>
    <message id="assignCourseLabel">
        <source>Course</source>
        <translation>Curso</translation>
    </message>
    <message id="searchACourses">
        <source>Search a course</source>
        <translation>Busca un curso</translation>
    </message>
    <message id="courseIsMandatory">
        <source>Course is mandatory</source>
        <translation>El curso es obligatorio</translation>
    </message>
    <message id="dueDatePlaceholder">
        <source>mm/dd/yyyy</source>
        <translation>mm/dd/aaaa</translation>
    </message>
    <message id="searchLearningPath">
        <source>Search learning paths</source>
        <translation>Buscar rutas de aprendizaje</translation>
    </message>
    <message id="searchBooks">
        <source>Search books</source>
        <translation>Buscar libros</translation>
    </message>
    <message id="unread">
        <source>Unread</source>
        <translation>No leídos</translation>
    </message>
    <message id="browseFilter">
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message id="browseFilterApplied">
        <source>Filter, %1 applied</source>
        <translation>Filtrar, %1 aplicados</translation>
    </message>
    <message id="browseClearSearch">
        <source>Clear the searches</source>
        <translation>Borrar las búsquedas</translation>
    </message>
    <message id="announcementTabs">
        <source>Announcement tabs</source>
        <translation>Pestañas de anuncios</translation>
    </message>
    <message id="globalSearchPlace">
        <source>Search courses, events and more</source>
        <translation>Buscar cursos, eventos y más</translation>
    </message>
    <message id="eventType">
        <source>Event type</source>
        <translation>Tipo de evento</translation>
    </message>
    <message id="postedBy">
        <source>Posted by</source>
        <translation>Publicado por</translation>
    </message>
    <message id="noUserFound">
        <source>No user found</source>
        <translation>No se encontró ningún usuario</translation>
    </message>
    <message id="filterRowChosen">
        <source>%1, chosen</source>
        <translation>%1, elegido</translation>
    </message>
    <message id="filterRowNotChosen">
        <source>%1, not chosen</source>
        <translation>%1, no elegido</translation>
    </message>
    <message id="Rank">
        <source>Rank</source>
        <translation>Rango</translation>
    </message>
    <message id="learning">
        <source>Learning</source>
        <translation>Créditos de</translation>
    </message>
    <message id="credits">
        <source>credits</source>
        <translation>aprendizaje</translation>
    </message>
    <message id="you">
        <source>you</source>
        <translation>tú</translation>
    </message>
    <message id="No Leaderboard Data">
        <source>No leaderboard data yet</source>
        <translation>Aún no hay datos de clasificación</translation>
    </message>
    <message id="No Leaders board added yet!!">
        <source>No leaderboard added yet</source>
        <translation>Aún no se ha añadido ninguna clasificación</translation>
    </message>
    <message id="leaderboardRowName">
        <source>Rank %1, %2, %3 learning credits</source>
        <translation>Puesto %1, %2, %3 créditos de aprendizaje</translation>
    </message>
    <message id="leaderboardPeriodPicker">
        <source>Period: %1</source>
        <translation>Periodo: %1</translation>
    </message>
    <message id="leaderboardPeriodFailed">
        <source>The leaderboard for this period could not be loaded. Please try again.</source>
        <translation>No se pudo cargar la clasificación de este periodo. Inténtalo de nuevo.</translation>
    </message>
    <message id="expertiseTagsField">
        <source>Expertise tags: type to find a tag</source>
        <translation>Etiquetas de especialidad: escribe para buscar una etiqueta</translation>
    </message>
    <message id="addExpertiseTag">
        <source>Add the tag %1</source>
        <translation>Añadir la etiqueta %1</translation>
    </message>
    <message id="UpdateChanges">
        <source>Update changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message id="updateBtn">
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message id="globalSearchTabs">
        <source>Search result kinds</source>
        <translation>Tipos de resultado de búsqueda</translation>
    </message>
    <message id="myCourseTabs">
        <source>Course tabs</source>
        <translation>Pestañas del curso</translation>
    </message>
    <message id="recentSearch">
        <source>Recent searches</source>
        <translation>Búsquedas recientes</translation>
    </message>
    <message id="recentSearchAgain">
        <source>Search again for %1</source>
        <translation>Buscar de nuevo %1</translation>
    </message>
    <message id="SearchFor">
        <source>Search for</source>
        <translation>Buscar</translation>
    </message>
    <message id="noTopics">
        <source>No topics found</source>
        <translation>No se encontraron temas</translation>
    </message>
    <message id="openTopicNamed">
        <source>Open the topic %1</source>
        <translation>Abrir el tema %1</translation>
    </message>
    <message id="announcements">
        <source>Announcements</source>
        <translation>Anuncios</translation>
    </message>
    <message id="noannouncements">
        <source>No announcements yet</source>
        <translation>Aún no hay anuncios</translation>
    </message>
    <message id="noNewannouncements">
        <source>No new announcements</source>
        <translation>No hay anuncios nuevos</translation>
    </message>
    <message id="view">
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message id="viewMore...">
        <source>View more...</source>
        <translation>Ver más...</translation>
    </message>
    <message id="noAnnouncementFound">
        <source>No announcement found</source>
        <translation>No se encontró el anuncio</translation>
    </message>
    <message id="opensTheAnnouncement">
        <source>Opens the announcement</source>
        <translation>Abre el anuncio</translation>
    </message>
    <message id="opensThePicture">
        <source>Opens the picture</source>
        <translation>Abre la imagen</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message id="snippetShare">
        <source>Do you want to share this post with the chosen groups and teams?</source>
        <translation>¿Quieres compartir esta publicación con los grupos y equipos elegidos?</translation>
    </message>
    <message id="snippetSave">
        <source>Do you want to save this post?</source>
        <translation>¿Quieres guardar esta publicación?</translation>
    </message>
    <message id="snippetCharCount">
        <source>/700</source>
        <translation>/700</translation>
    </message>
    <message id="Image">
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message id="Addimages">
        <source>Add images</source>
        <translation>Añadir imágenes</translation>
    </message>
    <message id="validationImageUploadCount">
        <source>You can add up to 8 images</source>
        <translation>Puedes añadir hasta 8 imágenes</translation>
    </message>
    <message id="imageUpload">
        <source>Add images or a video</source>
        <translation>Añade imágenes o un vídeo</translation>
    </message>
    <message id="uploadPhoto">
        <source>Upload photo</source>
        <translation>Subir foto</translation>
    </message>
    <message id="relatedTag">
        <source>Related topics</source>
        <translation>Temas relacionados</translation>
    </message>
    <message id="selectTopics">
        <source>Select topics</source>
        <translation>Selecciona temas</translation>
    </message>
    <message id="tagLimit">
        <source>You can add up to 5 topics</source>
        <translation>Puedes añadir hasta 5 temas</translation>
    </message>
    <message id="outOfFive">
        <source>/5</source>
        <translation>/5</translation>
    </message>
    <message id="newTags">
        <source>Add new topic </source>
        <translation>Añadir tema nuevo </translation>
    </message>
    <message id="whoCanSee">
        <source>Who can see this</source>
        <translation>Quién puede verlo</translation>
    </message>
    <message id="0rganizationalUUnit">
        <source>Organizational units</source>
        <translation>Unidades organizativas</translation>
    </message>
    <message id="learningGrps">
        <source>Learning groups</source>
        <translation>Grupos de aprendizaje</translation>
    </message>
    <message id="snippetAvailable">
        <source>Only the chosen groups and teams will see this post</source>
        <translation>Solo los grupos y equipos elegidos verán esta publicación</translation>
    </message>
    <message id="notManagingGroups">
        <source>You do not manage any groups or teams</source>
        <translation>No gestionas ningún grupo ni equipo</translation>
    </message>
    <message id="composerPictureRefused">
        <source>%1 could not be added: it is not a picture, or it is too big</source>
        <translation>No se pudo añadir %1: no es una imagen o es demasiado grande</translation>
    </message>
    <message id="composerAudienceLimit">
        <source>You can choose up to 5 groups and teams</source>
        <translation>Puedes elegir hasta 5 grupos y equipos</translation>
    </message>
    <message id="composerImageNumber">
        <source>Picture %1 of %2</source>
        <translation>Imagen %1 de %2</translation>
    </message>
    <message id="composerRemoveImage">
        <source>Remove picture %1</source>
        <translation>Quitar la imagen %1</translation>
    </message>
    <message id="composerDeleteVideo">
        <source>Remove the video link</source>
        <translation>Quitar el enlace del vídeo</translation>
    </message>
    <message id="composerPickPictures">
        <source>Add pictures</source>
        <translation>Añadir imágenes</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message id="noBookFounttt">
        <source>No books found</source>
        <translation>No se encontraron libros</translation>
    </message>
    <message id="noTopicLandingg">
        <source>No topic found</source>
        <translation>No se encontró el tema</translation>
    </message>
</context>
</TS>
