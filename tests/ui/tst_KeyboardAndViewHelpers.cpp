#include "TestMain.h"
#include "ui/KeyboardHandling.h"
#include "ui/ViewHelpers.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using OptionalReal = std::optional<qreal>;

class TestKeyboardAndViewHelpers : public QObject {
    Q_OBJECT

private slots:
    void bottomPadding_data()
    {
        QTest::addColumn<qreal>("readerHeight");
        QTest::addColumn<qreal>("keyboard");
        QTest::addColumn<OptionalReal>("focusedBottom");
        QTest::addColumn<qreal>("inset");
        QTest::addColumn<qreal>("padding");
        QTest::newRow("field under the keyboard")
            << qreal(800) << qreal(300) << OptionalReal(700) << qreal(34) << qreal(166);
        QTest::newRow("no focused field")
            << qreal(800) << qreal(300) << OptionalReal() << qreal(34) << qreal(0);
        QTest::newRow("field above the keyboard")
            << qreal(800) << qreal(300) << OptionalReal(400) << qreal(0) << qreal(0);
        QTest::newRow("keyboard hidden")
            << qreal(800) << qreal(0) << OptionalReal(790) << qreal(0) << qreal(0);
    }
    void bottomPadding()
    {
        QFETCH(qreal, readerHeight);
        QFETCH(qreal, keyboard);
        QFETCH(OptionalReal, focusedBottom);
        QFETCH(qreal, inset);
        QFETCH(qreal, padding);
        QCOMPARE(KeyboardAdaptive::bottomPadding(readerHeight, keyboard, focusedBottom, inset), padding);
    }

    void scrollToReveal_data()
    {
        QTest::addColumn<qreal>("contentY");
        QTest::addColumn<qreal>("itemTop");
        QTest::addColumn<qreal>("itemBottom");
        QTest::addColumn<qreal>("bottomInset");
        QTest::addColumn<qreal>("revealedY");
        // A 600-high viewport over 2000 of content, 8 of margin.
        QTest::newRow("already visible") << qreal(0) << qreal(100) << qreal(140) << qreal(0) << qreal(0);
        QTest::newRow("below the fold") << qreal(0) << qreal(700) << qreal(740) << qreal(0) << qreal(148);
        QTest::newRow("above the top") << qreal(500) << qreal(300) << qreal(340) << qreal(0) << qreal(292);
        QTest::newRow("hidden by the keyboard")
            << qreal(0) << qreal(400) << qreal(440) << qreal(300) << qreal(148);
        QTest::newRow("clamped at the end")
            << qreal(0) << qreal(1980) << qreal(2000) << qreal(0) << qreal(1400);
        QTest::newRow("clamped at the start") << qreal(100) << qreal(2) << qreal(40) << qreal(0) << qreal(0);
    }
    void scrollToReveal()
    {
        QFETCH(qreal, contentY);
        QFETCH(qreal, itemTop);
        QFETCH(qreal, itemBottom);
        QFETCH(qreal, bottomInset);
        QFETCH(qreal, revealedY);
        QCOMPARE(::scrollToReveal(contentY, 600, 2000, itemTop, itemBottom, 8, bottomInset), revealedY);
    }

    void keyboardObserver()
    {
        KeyboardObserver observer;
        QCOMPARE(observer.keyboardHeight(), 16.0);
        observer.keyboardWillShow(QRectF(0, 500, 400, 300));
        QCOMPARE(observer.keyboardHeight(), 300.0);
        // A show without a frame keeps the height; the height stream says 0 for it.
        observer.keyboardWillShow(std::nullopt);
        QCOMPARE(observer.keyboardHeight(), 300.0);
        QCOMPARE(keyboardHeight(std::nullopt), 0.0);
        observer.keyboardWillHide();
        QCOMPARE(observer.keyboardHeight(), 16.0);
    }

    void keyboardHeightStream()
    {
        KeyboardHeightPublisher publisher;
        QSignalSpy heights(&publisher, &KeyboardHeightPublisher::keyboardHeight);
        publisher.keyboardWillShow(QRectF(0, 0, 10, 280));
        publisher.keyboardWillShow(std::nullopt);
        publisher.keyboardWillHide();
        QCOMPARE(heights.size(), 3);
        QCOMPARE(heights.at(0).at(0).toReal(), 280.0);
        QCOMPARE(heights.at(1).at(0).toReal(), 0.0);
        QCOMPARE(heights.at(2).at(0).toReal(), 0.0);
    }

    void firstResponderIsTheFocusObject()
    {
        QCOMPARE(currentFirstResponder(), QGuiApplication::focusObject());
    }

    void hidingTheKeyboardEndsEditing()
    {
        QQuickWindow window;
        window.resize(200, 100);
        QQuickItem field(window.contentItem());
        field.setFlag(QQuickItem::ItemAcceptsInputMethod);
        window.show();
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        field.forceActiveFocus();
        QTRY_VERIFY(field.hasActiveFocus());
        hideKeyboard();
        QVERIFY(!field.hasActiveFocus());
        QVERIFY(!QGuiApplication::inputMethod()->isVisible());
        // With nothing focused it does nothing.
        hideKeyboard();
    }

    void fullModal_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("presented");
        QTest::addColumn<qreal>("offset");
        QTest::addColumn<qreal>("opacity");
        QTest::newRow("slide away") << int(ModalAnimationStyle::slide) << false << qreal(800 + 47 + 34)
                                    << qreal(1);
        QTest::newRow("slide shown") << int(ModalAnimationStyle::slide) << true << qreal(0) << qreal(1);
        QTest::newRow("fade away") << int(ModalAnimationStyle::fade) << false << qreal(0) << qreal(0);
        QTest::newRow("fade shown") << int(ModalAnimationStyle::fade) << true << qreal(0) << qreal(1);
        QTest::newRow("none away") << int(ModalAnimationStyle::none) << false << qreal(0) << qreal(1);
        QTest::newRow("none shown") << int(ModalAnimationStyle::none) << true << qreal(0) << qreal(1);
    }
    void fullModal()
    {
        QFETCH(int, style);
        QFETCH(bool, presented);
        QFETCH(qreal, offset);
        QFETCH(qreal, opacity);
        QCOMPARE(FullModal::offset(ModalAnimationStyle(style), presented, 800, 47, 34), offset);
        QCOMPARE(FullModal::opacity(ModalAnimationStyle(style), presented), opacity);
        QCOMPARE(FullModal::animates(ModalAnimationStyle(style)),
                 ModalAnimationStyle(style) != ModalAnimationStyle::none);
    }

    void hiding()
    {
        QCOMPARE(FullModal::defaultStyle, ModalAnimationStyle::slide);
        QCOMPARE(isHidden(true), (HiddenLayout{false, true}));
        QCOMPARE(isHidden(true, true), (HiddenLayout{false, false}));
        QCOMPARE(isHidden(false, true), (HiddenLayout{true, true}));
    }

    void gridRows_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("filledInLastRow");
        QTest::newRow("five") << QStringList{"a", "b", "c", "d", "e"} << 2 << 1;
        QTest::newRow("four") << QStringList{"a", "b", "c", "d"} << 1 << 4;
        QTest::newRow("none") << QStringList{} << 0 << 0;
    }
    void gridRows()
    {
        QFETCH(QStringList, tags);
        QFETCH(int, rows);
        QFETCH(int, filledInLastRow);
        const auto grid = ::gridRows(tags);
        QCOMPARE(grid.size(), rows);
        if (rows == 0)
            return;
        for (const auto &row : grid)
            QCOMPARE(row.size(), 4);
        QCOMPARE(std::count_if(grid.last().begin(), grid.last().end(),
                               [](const auto &cell) { return cell.has_value(); }),
                 filledInLastRow);
        QCOMPARE(grid.first().first(), std::optional<QString>(tags.first()));
    }
};

VELMORA_TEST_MAIN(TestKeyboardAndViewHelpers)
#include "tst_KeyboardAndViewHelpers.moc"
