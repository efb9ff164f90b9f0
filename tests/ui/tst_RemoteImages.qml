import QtQuick
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "RemoteImages"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Component { id: networkImage; NetworkImage {} }
    Component { id: remoteImage; RemoteImage { width: 320 } }
    Component { id: imageWithUrl; ImageWithURL { width: 120; height: 80 } }

    function test_theUserPictureWithNoStoredUser() {
        // Whatever `url` says, no stored user means the avatar.
        const view = createTemporaryObject(networkImage, testCase, { url: "https://example.com/me.png" })
        compare(view.width, 44)
        compare(view.height, 44)
        compare(view.picture.address.toString(), "")
        verify(findChild(view, "placeholder").visible)
        verify(!findChild(view, "picture").visible)
        compare(findChild(view, "picture").cornerRadius, 22)
        compare(findChild(view, "placeholder").parent.scale, 0.8)
        // Drawn 35.2 points across in the middle of its 44-point slot.
        const image = ItemGrabber.grab(view)
        verify(ItemGrabber.pixel(image, 22, 22).a > 0.9)
        verify(ItemGrabber.pixel(image, 2, 22).a < 0.1)
    }

    function test_theBanner() {
        const view = createTemporaryObject(remoteImage, testCase, { url: "file:///etc/hostname" })
        compare(view.height, 150)
        compare(view.width, 320)
        // Only web addresses are fetched: the placeholder stays.
        compare(view.picture.address.toString(), "")
        const placeholder = findChild(view, "placeholder")
        verify(placeholder.visible)
        compare(placeholder.name, "courseItem")
        compare(placeholder.fillMode, Image.PreserveAspectCrop)
        const veil = findChild(view, "veil")
        verify(Qt.colorEqual(veil.color, "black"))
        compare(veil.opacity, 0.5)
        compare(veil.width, 320)
        // The veil darkens the placeholder.
        const pixel = ItemGrabber.pixel(ItemGrabber.grab(view), 5, 5)
        verify(pixel.r < Theme.primary100.r)
    }

    function test_imageWithUrlIsEmptyUntilItsBytesArrive() {
        const view = createTemporaryObject(imageWithUrl, testCase, { address: "not a picture address" })
        const picture = findChild(view, "picture")
        compare(picture.width, 120)
        compare(picture.height, 80)
        verify(!picture.hasImage)
        compare(view.loader.address, "not a picture address")
    }

    // No address is no picture and no failure; an address that is no web address fails, and the
    // retry placeholder shows instead of the picture.
    function test_imageWithUrlShowsTheRetryPlaceholderOnFailure_data() {
        return [
            { tag: "no address", address: "", failed: false },
            { tag: "not a web address", address: "file:///etc/hostname", failed: true },
        ]
    }
    function test_imageWithUrlShowsTheRetryPlaceholderOnFailure(data) {
        const view = createTemporaryObject(imageWithUrl, testCase, { address: data.address })
        tryCompare(view.picture, "failed", data.failed)
        const placeholder = findChild(view, "picturePlaceholder")
        compare(placeholder !== null && placeholder.visible, data.failed)
        if (data.failed) {
            compare(placeholder.width, 120)
            compare(placeholder.height, 80)
        }
        verify(!findChild(view, "picture").visible)
        compare(view.loader.address, data.address)
    }
}
