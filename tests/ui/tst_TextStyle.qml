import QtQuick
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "TextStyle"
    when: windowShown
    visible: true
    width: 400
    height: 200

    Component {
        id: labelComponent
        Text { text: "Velmora" }
    }

    function test_scale_data() {
        return [
            { tag: "display1", size: 56, weight: Font.Bold, italic: false },
            { tag: "display2", size: 48, weight: Font.Bold, italic: false },
            { tag: "display3", size: 40, weight: Font.Bold, italic: false },
            { tag: "heading1", size: 32, weight: Font.Bold, italic: false },
            { tag: "heading2", size: 25, weight: Font.Bold, italic: false },
            { tag: "heading3", size: 20, weight: Font.Bold, italic: false },
            { tag: "heading4", size: 18, weight: Font.Bold, italic: false },
            { tag: "heading5", size: 16, weight: Font.Bold, italic: false },
            { tag: "contentBold20", size: 20, weight: Font.Bold, italic: false },
            { tag: "contentSemiBold20", size: 20, weight: Font.DemiBold, italic: false },
            { tag: "contentItalic20", size: 20, weight: Font.Normal, italic: true },
            { tag: "contentRegular20", size: 20, weight: Font.Normal, italic: false },
            { tag: "contentBold18", size: 18, weight: Font.Bold, italic: false },
            { tag: "contentSemiBold18", size: 18, weight: Font.DemiBold, italic: false },
            { tag: "contentItalic18", size: 18, weight: Font.Normal, italic: true },
            { tag: "contentRegular18", size: 18, weight: Font.Normal, italic: false },
            { tag: "contentBold16", size: 16, weight: Font.Bold, italic: false },
            { tag: "contentSemiBold16", size: 16, weight: Font.DemiBold, italic: false },
            { tag: "contentItalic16", size: 16, weight: Font.Normal, italic: true },
            { tag: "contentRegular16", size: 16, weight: Font.Normal, italic: false },
            { tag: "captionBold", size: 14, weight: Font.Bold, italic: false },
            { tag: "captionSemiBold", size: 14, weight: Font.DemiBold, italic: false },
            { tag: "captionItalic", size: 14, weight: Font.Normal, italic: true },
            { tag: "captionRegular", size: 14, weight: Font.Normal, italic: false },
            { tag: "captionBold12", size: 12, weight: Font.Bold, italic: false },
            { tag: "captionSemiBold12", size: 12, weight: Font.DemiBold, italic: false },
            { tag: "captionItalic12", size: 12, weight: Font.Normal, italic: true },
            { tag: "captionRegular12", size: 12, weight: Font.Normal, italic: false },
            { tag: "buttonSmall", size: 14, weight: Font.Medium, italic: false },
            { tag: "buttonSemiBold16", size: 16, weight: Font.DemiBold, italic: false },
            { tag: "buttonMedium", size: 16, weight: Font.Medium, italic: false },
        ]
    }

    function test_scale(data) {
        const font = TextStyle[data.tag]
        verify(font !== undefined)
        compare(font.pixelSize, data.size)
        compare(font.weight, data.weight)
        compare(font.italic, data.italic)
        compare(font.family, "Lato")
    }

    function test_aLabelDrawsInLato() {
        const label = createTemporaryObject(labelComponent, testCase, { font: TextStyle.heading3 })
        compare(label.font.family, "Lato")
        compare(label.font.bold, true)
        // A 20-point bold line is taller than a 12-point caption.
        const caption = createTemporaryObject(labelComponent, testCase, { font: TextStyle.captionRegular12 })
        verify(label.contentHeight > caption.contentHeight)
        verify(label.contentWidth > caption.contentWidth)
    }

    function test_fontNames() {
        compare(FontBook.latoName("light"), "Lato")
        compare(FontBook.latoName("semibold"), "Lato-Semibold")
        compare(FontBook.poppinsName("bold"), "Poppins")
        compare(FontBook.poppinsName("semiBold"), "Poppins-Semibold")
        compare(FontBook.latoName("Bold"), "")
    }
}
