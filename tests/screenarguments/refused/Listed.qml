import QtQuick

ScreenLoader {
    kind: ScreenKinds.ScreenKind.topic
    arguments: { tagTitle: "x" }
}
