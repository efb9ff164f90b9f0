import QtQuick
import QtTest
import Velmora

// The partner sign-in entry screen and the account card, rendered offscreen with the handed-over
// accounts filled in by hand.
TestCase {
    id: testCase
    name: "AccountScreens"
    when: windowShown
    visible: true
    width: 390
    height: 700

    Component { id: keychainComponent; KeychainViewModel {} }
    Component { id: cardComponent; SwitchAccountView { width: 390; height: 700 } }
    Component { id: entryComponent; QuorvexLoginView { width: 390; height: 700; choosesOnAppear: false } }

    // ProfileType values.
    readonly property int loginUser: 0
    readonly property int switchUser: 1
    readonly property int loggedInUser: 2

    function account(email, host) {
        return { userData: { email: email }, baseUrl: "https://" + host + "/", accessToken: "tok-" + email }
    }

    function makeKeychain(emails) {
        const keychain = createTemporaryObject(keychainComponent, testCase)
        keychain.addQuorvexAccountDetails(emails.map(email => account(email, "learn.example")),
                                          "SharedData_learn.example")
        return keychain
    }

    function collect(item, name) {
        let found = []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === name)
                found.push(child)
            found = found.concat(collect(child, name))
        }
        return found
    }

    function shownRows(view) {
        return collect(view, "accountEmail").filter(text => text.parent.visible).map(text => text.text)
    }

    function test_theSignInFormListsEveryAccount() {
        const keychain = makeKeychain(["ana@learn.example", "ravi@learn.example"])
        const view = createTemporaryObject(cardComponent, testCase,
                                           { keychain: keychain, profiletype: loginUser, displayUserPopUp: 0 })
        compare(findChild(view, "title").text, "Sign in with")
        verify(!findChild(view, "close").visible)
        verify(!findChild(view, "userBlock").visible)
        verify(findChild(view, "accounts").visible)
        compare(shownRows(view), ["ana@learn.example", "ravi@learn.example"])
        const image = ItemGrabber.grab(findChild(view, "card"))
        verify(ItemGrabber.width(image) > 0)
    }

    function test_theListFollowsAReload() {
        const keychain = makeKeychain(["ana@learn.example"])
        const view = createTemporaryObject(cardComponent, testCase,
                                           { keychain: keychain, profiletype: loginUser, displayUserPopUp: 0 })
        compare(shownRows(view), ["ana@learn.example"])
        keychain.addQuorvexAccountDetails([account("lena@nordkapp.example", "academy.example")],
                                          "SharedData_academy.example")
        compare(shownRows(view), ["ana@learn.example", "lena@nordkapp.example"])
        keychain.reset()
        compare(shownRows(view), [])
    }

    function test_theSignedInForms_data() {
        return [
            { tag: "switchUser, loaded", form: switchUser, loaded: true, rows: 2, switchTitle: true },
            { tag: "switchUser, loading", form: switchUser, loaded: false, rows: 0, switchTitle: false },
            { tag: "loggedInUser, loaded", form: loggedInUser, loaded: true, rows: 2, switchTitle: false },
            { tag: "loggedInUser, loading", form: loggedInUser, loaded: false, rows: 0, switchTitle: false },
        ]
    }

    function test_theSignedInForms(data) {
        const keychain = makeKeychain(["ana@learn.example", "ravi@learn.example"])
        // A sign-in model of the test's own stands in for the root's.
        const auth = SignInModels.make(keychain)
        auth.loadedForProfile = data.loaded
        const view = createTemporaryObject(cardComponent, testCase,
                                           { keychain: keychain, authViewModel: auth, profiletype: data.form,
                                             displayUserPopUp: 3 })
        compare(findChild(view, "title").text, qsTrId("myAccount"))
        verify(findChild(view, "close").visible)
        verify(findChild(view, "userBlock").visible)
        compare(findChild(view, "viewProfile").visible, data.loaded)
        compare(findChild(view, "profileLoading").visible, !data.loaded)
        compare(findChild(view, "switchTitle").visible, data.switchTitle)
        compare(findChild(view, "accounts").visible, data.rows > 0)
        auth.loadedForProfile = true
    }

    function test_theCloseControlClosesTheCard() {
        const keychain = makeKeychain(["ana@learn.example"])
        const view = createTemporaryObject(cardComponent, testCase,
                                           { keychain: keychain, profiletype: switchUser, displayUserPopUp: 2 })
        const close = findChild(view, "close")
        mouseClick(close, close.width / 2, close.height / 2)
        compare(view.displayUserPopUp, -1)
    }

    // The card has the keys as it shows: Tab walks the cross, the profile button and the account rows,
    // each with its ring; Escape and the cross from the keyboard close it.
    function test_theCardWorksFromTheKeyboard() {
        const keychain = makeKeychain(["ana@learn.example", "ravi@learn.example"])
        const auth = SignInModels.make(keychain)
        auth.loadedForProfile = true
        const view = createTemporaryObject(cardComponent, testCase,
                                           { keychain: keychain, authViewModel: auth, profiletype: switchUser,
                                             displayUserPopUp: 3 })
        waitForRendering(view)
        tryVerify(function() { return view.activeFocus })
        const rows = collect(view, "accountRow").filter(row => row.visible && row.height > 0)
        compare(rows.length, 2)
        const stops = [findChild(view, "close"), findChild(view, "viewProfile")].concat(rows)
        for (const stop of stops) {
            keyClick(Qt.Key_Tab)
            tryVerify(function() { return stop.activeFocus })
            verify(findChild(stop, "focusRing").visible)
        }
        keyClick(Qt.Key_Escape)
        compare(view.displayUserPopUp, -1)

        const again = createTemporaryObject(cardComponent, testCase,
                                            { keychain: keychain, authViewModel: auth, profiletype: switchUser,
                                              displayUserPopUp: 3 })
        waitForRendering(again)
        keyClick(Qt.Key_Tab)
        tryVerify(function() { return findChild(again, "close").activeFocus })
        keyClick(Qt.Key_Return)
        compare(again.displayUserPopUp, -1)
    }

    function test_theEntryScreen_data() {
        return [
            { tag: "no account", emails: [], card: false },
            { tag: "several accounts", emails: ["ana@learn.example", "ravi@learn.example"], card: true },
        ]
    }

    function test_theEntryScreen(data) {
        const keychain = makeKeychain(data.emails)
        const entry = createTemporaryObject(entryComponent, testCase,
                                            { keychain: keychain, viewModel: SignInModels.make(keychain) })
        entry.rules.chooseAccount()
        compare(entry.rules.displayItem, data.card ? 0 : -1)
        const card = findChild(entry, "accountCard")
        compare(card.active, data.card)
        if (data.card) {
            tryVerify(() => card.item !== null)
            compare(card.item.displayUserPopUp, 0)
            compare(shownRows(card.item), data.emails)
            compare(findChild(card.item, "title").text, "Sign in with")
        }
    }
}
