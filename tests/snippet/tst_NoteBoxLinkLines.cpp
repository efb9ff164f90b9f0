// The note box's links as the learner sees them: each link is underlined once, in the link colour,
// along its own text on each line it spans; no other line in the link colour crosses the text (a wrapped
// address's later, unhighlighted copy had one drawn through it at strike-out height). The underlines
// follow a new width.

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"
#include "kit/Console.h"

#include <QImage>
#include <QQuickItem>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const QString linkedText =
    QStringLiteral("Read https://vimeo.com/76979871 before Monday, and vimeo.com/1 too. "
                   "https://vimeo.com/76979871 again; questions to mailto:ana@fjordline.example");

// The rows of the picture that hold a line of the link colour (blue): more than `least` pixels of it
// side by side (a letter's stroke is far shorter).
QList<int> linkColouredRows(const QImage &picture, int least)
{
    QList<int> rows;
    for (int y = 0; y < picture.height(); ++y) {
        int run = 0;
        int longest = 0;
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            run = pixel.blue() > 200 && pixel.red() < 90 && pixel.green() < 90 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest > least)
            rows.append(y);
    }
    return rows;
}

// Every item named `name` under `under`, by the items' own tree.
QList<QQuickItem *> allNamed(QQuickItem *under, const QString &name)
{
    QList<QQuickItem *> found;
    if (under->objectName() == name)
        found.append(under);
    for (QQuickItem *child : under->childItems())
        found += allNamed(child, name);
    return found;
}

} // namespace

class tst_NoteBoxLinkLines : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
    }
    void cleanup() { m_scene.reset(); }

    void eachLinkIsUnderlinedAlongItsTextAlone()
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *preview =
            m_scene->show(QStringLiteral("TextViewWrapperPreview"),
                          {{QStringLiteral("isFromSnippet"), true}, {QStringLiteral("text"), linkedText}});
        QVERIFY(preview);
        preview->setHeight(844);
        QObject *highlighter =
            ShellScene::find(preview, QStringLiteral("wrapper"))->property("highlighter").value<QObject *>();
        QVERIFY(highlighter);

        for (const qreal width : {390.0, 300.0}) {
            preview->setWidth(width);
            // The first address and the mail address; the later copy of the first has none.
            QTRY_VERIFY(highlighter->property("underlines").toList().size() >= 2);
            QList<QQuickItem *> underlines;
            QTRY_VERIFY((underlines = allNamed(preview, QStringLiteral("linkUnderline"))).size() ==
                        highlighter->property("underlines").toList().size());
            QTest::qWait(0);
            const QImage picture = m_scene->window().grabWindow();
            QCOMPARE(picture.width(), int(m_scene->window().width()));
            // Every row with a line of the link colour is one of the underlines' rows, and each
            // underline shows.
            QList<int> expected;
            for (QQuickItem *line : underlines) {
                QVERIFY(line->isVisible() && line->width() > 20);
                const QRectF at = line->mapRectToScene(QRectF(0, 0, line->width(), line->height()));
                for (int y = int(at.top()); y < int(std::ceil(at.bottom())); ++y)
                    if (!expected.contains(y))
                        expected.append(y);
            }
            const QList<int> rows = linkColouredRows(picture, 40);
            for (int row : rows)
                QVERIFY2(expected.contains(row), qPrintable(QStringLiteral("a line of the link colour at %1, "
                                                                           "underlines at %2 (width %3)")
                                                                .arg(row)
                                                                .arg(QString::number(expected.value(0)))
                                                                .arg(width)));
            QVERIFY(!rows.isEmpty());
        }
    }
};

VELMORA_TEST_MAIN(tst_NoteBoxLinkLines)
#include "tst_NoteBoxLinkLines.moc"
