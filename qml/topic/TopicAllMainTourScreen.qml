import QtQuick
import Velmora

// The summary tab on a topic page in the tour: the real tab over the summary the step set up, which it
// does not ask the server for again as it appears.
TopicLandingAllMainView {
    objectName: "topicLandingAllMainView"
    loadsOnAppear: false
}
