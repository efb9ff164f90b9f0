import QtQuick
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "Theme"

    function cleanup() { Theme.dark = false }

    // A colour read from a property follows later changes of that property: keep a copy.
    function copy(c) { return Qt.rgba(c.r, c.g, c.b, c.a) }

    function test_everyMemberIsAColourInBothStyles() {
        const names = ColorCatalogue.memberNames()
        verify(names.length > 100)
        for (const scheme of [false, true]) {
            Theme.dark = scheme
            for (const name of names) {
                verify(Theme[name] !== undefined, "Theme lacks " + name)
                compare(Qt.colorEqual(Theme[name], ColorCatalogue.color(name, scheme)), true,
                        name + (scheme ? " (dark)" : " (light)"))
                verify(Theme[name].a > 0, name + " is invisible")
            }
        }
    }

    function test_switchingTheStyleChangesOnlyTheStyledMembers() {
        Theme.dark = false
        const viewBackground = copy(Theme.viewBackground)
        const base0 = copy(Theme.base0)
        const loginStart = copy(Theme.loginStart)
        const blue = copy(Theme.color0076BF)
        verify(Qt.colorEqual(viewBackground, "#F3F5F8"))
        Theme.dark = true
        verify(Qt.colorEqual(Theme.viewBackground, "#323232"))
        verify(!Qt.colorEqual(Theme.base0, base0))
        verify(Qt.colorEqual(Theme.loginStart, loginStart))
        verify(Qt.colorEqual(Theme.color0076BF, blue))
    }

    function test_editBackgroundChangesOnlyItsOpacity() {
        Theme.dark = false
        const light = copy(Theme.editBgColor)
        Theme.dark = true
        const dark = copy(Theme.editBgColor)
        compare(light.r, dark.r)
        compare(light.g, dark.g)
        compare(light.b, dark.b)
        compare(light.a, 1)
        fuzzyCompare(dark.a, 0.15, 0.01)
    }

    function test_oddlyNamedMembersShowTheirRealValues() {
        verify(Qt.colorEqual(Theme.color373737, "#999999"))
        verify(Qt.colorEqual(Theme.color007B65, "#007B64"))
    }

    function test_assetNamesMatchExactly() {
        verify(Theme.named("prioritymedium100").valid)
        verify(!Theme.named("priorityMedium100").valid)
        verify(Theme.named("Shadow").valid)
        verify(!Theme.named("shadow").valid)
        verify(Qt.colorEqual(Theme.named("Shadow"), Theme.shadow))
    }

    function test_linkColourFallsBackToBlue() {
        verify(Qt.colorEqual(Theme.link("linkColor"), Theme.linkColor))
        verify(Qt.colorEqual(Theme.link("noSuchColour"), "#007AFF"))
    }
}
