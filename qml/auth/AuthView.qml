import QtQuick
import Velmora

// The signed-out root: the partner's sign-in while the app state asks for it, the password sign-in
// otherwise, and the waiting animation over either while the view model waits for the server.
Item {
    id: root

    property AuthViewModel viewModel
    // A clock for the code countdown of the partner's sign-in; none: the system clock.
    property Clock clock: null
    // The partner form's state when made elsewhere (a tour step); none: the form's own.
    property LoginSubViewState formState: null
    readonly property Item screen: screenLoader.item as Item

    Loader {
        id: screenLoader
        objectName: "screen"
        anchors.fill: parent
        sourceComponent: SignInRules.isQuorvexLoginView ? partnerSignIn : passwordSignIn
    }

    Component {
        id: passwordSignIn
        LoginView {
            objectName: "loginView"
            viewModel: root.viewModel
        }
    }
    Component {
        id: partnerSignIn
        QuorvexStandaloneLoginView {
            objectName: "partnerLoginView"
            viewModel: root.viewModel
            clock: root.clock
            formState: root.formState
        }
    }

    Loader {
        objectName: "loadingOverlay"
        anchors.fill: parent
        z: 20
        active: root.viewModel ? root.viewModel.isLoadingAnimationPresented : false
        sourceComponent: Rectangle {
            color: Theme.base0
            // By address: the animation and the Lottie player it imports load when it first shows,
            // not with the sign-in screens.
            Loader {
                objectName: "loadingAnimation"
                anchors.centerIn: parent
                source: "qrc:/Velmora/QuorvexLoginAnimationView.qml"
            }
            MouseArea {
                anchors.fill: parent
            }
        }
    }
}
