import QtQuick
import QtQuick.Layouts
import Velmora

// The achievements tab of a path without an earned certificate.
ColumnLayout {
    objectName: "myAchievementWithPlaceHolder"
    spacing: 35

    Item { Layout.fillHeight: true }
    AssetImage {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 80
        Layout.preferredHeight: 80
        name: "rewardedAdds"
        template: true
        tint: Theme.named("neutrals700")
    }
    Text {
        objectName: "placeholderText"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        // One sentence, so that every language words it in its own order.
        text: qsTrId("lpNoAchievements")
        font: TextStyle.contentRegular16
        color: Theme.named("neutrals700")
        wrapMode: Text.Wrap
    }
    Item { Layout.fillHeight: true }
}
