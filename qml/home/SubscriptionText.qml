import QtQuick
import Velmora

// The caption line of a subscribed feed item; empty without a text.
Text {
    objectName: "subscriptionText"
    textFormat: Text.PlainText
    property var subscription: null
    text: subscription === null || subscription === undefined ? "" : subscription
    font: TextStyle.captionRegular
    color: Theme.neutrals700
    wrapMode: Text.Wrap
}
