#include "TestMain.h"
#include "ui/ZvLayoutKit.h"

#include <QtTest>

namespace {

using Attr = ZvLayoutAttribute;
using Rel = ZvLayoutRelation;

// A constraint as the tables write it.
struct Expected {
    const ZvLayoutItem *firstItem;
    Attr first;
    Rel relation;
    const ZvLayoutItem *secondItem;
    Attr second;
    qreal multiplier;
    qreal constant;
};

bool matches(const ZvConstraint &c, const Expected &e)
{
    const bool second = e.secondItem
                            ? (c.second && c.second->item == e.secondItem && c.second->attribute == e.second)
                            : !c.second.has_value();
    return c.first.item == e.firstItem && c.first.attribute == e.first && c.relation == e.relation &&
           second && qFuzzyCompare(1 + c.multiplier, 1 + e.multiplier) &&
           qFuzzyCompare(1 + c.constant, 1 + e.constant) && c.priority == 1000;
}

QString describeConstraint(const ZvConstraint &c)
{
    return QStringLiteral("%1.%2 %3 %4.%5 x %6 + %7")
        .arg(c.first.item->name())
        .arg(int(c.first.attribute))
        .arg(int(c.relation))
        .arg(c.second ? c.second->item->name() : QStringLiteral("-"))
        .arg(c.second ? int(c.second->attribute) : -1)
        .arg(c.multiplier)
        .arg(c.constant);
}

// The active set holds exactly these, in this order.
bool holdsExactly(const ZvLayout &layout, const QList<Expected> &expected)
{
    const QList<ZvConstraint> &active = layout.constraints();
    if (active.size() != expected.size()) {
        for (const ZvConstraint &c : active)
            qWarning().noquote() << describeConstraint(c);
        return false;
    }
    for (qsizetype i = 0; i < active.size(); ++i) {
        if (!active.at(i).isActive || !matches(active.at(i), expected.at(i))) {
            qWarning().noquote() << "at" << i << describeConstraint(active.at(i));
            return false;
        }
    }
    return true;
}

} // namespace

class TestZvLayoutKit : public QObject {
    Q_OBJECT

private slots:
    void addSubviewOnAllSides()
    {
        ZvLayout layout;
        ZvLayoutItem parent(layout, QStringLiteral("parent"));
        ZvLayoutItem child(layout, QStringLiteral("child"));
        ZvAnchoring anchoring;
        anchoring.anchors = ZvAttributes::allSides();
        anchoring.inset = 8;
        parent.addSubview(child, anchoring);

        QVERIFY(!child.tamic());
        QCOMPARE(child.superview(), &parent);
        QVERIFY(holdsExactly(layout, {{&child, Attr::top, Rel::equal, &parent, Attr::top, 1, 8},
                                      {&child, Attr::leading, Rel::equal, &parent, Attr::leading, 1, 8},
                                      {&child, Attr::bottom, Rel::equal, &parent, Attr::bottom, 1, -8},
                                      {&child, Attr::trailing, Rel::equal, &parent, Attr::trailing, 1, -8}}));

        const ZvFrames frames = ::solveLayout(layout.constraints(), {{&parent, QRectF(0, 0, 400, 300)}});
        QCOMPARE(frames.value(&child), QRectF(8, 8, 384, 284));
    }

    void sizesWithoutTheAttribute_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("constraints");
        QTest::newRow("zero size makes nothing") << qreal(0) << 0;
        QTest::newRow("a size makes a constant width") << qreal(120) << 1;
    }
    void sizesWithoutTheAttribute()
    {
        QFETCH(qreal, width);
        QFETCH(int, constraints);
        ZvLayout layout;
        ZvLayoutItem reference(layout, QStringLiteral("reference"));
        ZvLayoutItem placed(layout, QStringLiteral("placed"));
        ZvAnchoring anchoring;
        anchoring.size = ZvSize(width, 0);
        reference.anchorSides(placed, anchoring);
        QCOMPARE(layout.constraints().size(), constraints);
        if (constraints)
            QVERIFY(holdsExactly(layout, {{&placed, Attr::width, Rel::equal, nullptr, Attr::width, 1, 120}}));
    }

    void sizeAgainstTheReference()
    {
        ZvLayout layout;
        ZvLayoutItem reference(layout, QStringLiteral("reference"));
        ZvLayoutItem placed(layout, QStringLiteral("placed"));
        ZvAnchoring anchoring;
        anchoring.anchors = {Attr::width};
        anchoring.multiplier = 0.5;
        anchoring.size = ZvSize(10, 0);
        reference.anchorSides(placed, anchoring);
        QVERIFY(holdsExactly(layout, {{&placed, Attr::width, Rel::equal, &reference, Attr::width, 0.5, 10}}));
        const ZvFrames frames = ::solveLayout(layout.constraints(), {{&reference, QRectF(0, 0, 400, 100)}});
        QCOMPARE(frames.value(&placed).width(), 210.0);
    }

    void singleConstraints_data()
    {
        QTest::addColumn<int>("lhs");
        QTest::addColumn<bool>("withAnchor");
        QTest::addColumn<int>("rhsAttribute");
        QTest::addColumn<qreal>("multiplier");
        QTest::addColumn<qreal>("constant");
        QTest::addColumn<int>("made");
        QTest::addColumn<qreal>("madeMultiplier");
        QTest::addColumn<bool>("madeSecond");
        QTest::newRow("position ignores the multiplier")
            << int(Attr::top) << true << int(Attr::bottom) << qreal(3) << qreal(4) << 1 << qreal(1) << true;
        QTest::newRow("position without anchor")
            << int(Attr::left) << false << 0 << qreal(1) << qreal(4) << 0 << qreal(1) << false;
        QTest::newRow("dimension against dimension")
            << int(Attr::height) << true << int(Attr::width) << qreal(2) << qreal(0) << 1 << qreal(2) << true;
        QTest::newRow("dimension against a position, no constant")
            << int(Attr::width) << true << int(Attr::left) << qreal(1) << qreal(0) << 0 << qreal(1) << false;
        QTest::newRow("dimension against a position, a constant")
            << int(Attr::width) << true << int(Attr::left) << qreal(1) << qreal(5) << 1 << qreal(1) << false;
        QTest::newRow("attribute without anchor") << int(Attr::lastBaseline) << true << int(Attr::top)
                                                  << qreal(1) << qreal(5) << 0 << qreal(1) << false;
    }
    void singleConstraints()
    {
        QFETCH(int, lhs);
        QFETCH(bool, withAnchor);
        QFETCH(int, rhsAttribute);
        QFETCH(qreal, multiplier);
        QFETCH(qreal, constant);
        QFETCH(int, made);
        QFETCH(qreal, madeMultiplier);
        QFETCH(bool, madeSecond);
        ZvLayout layout;
        ZvLayoutItem view(layout, QStringLiteral("view"));
        ZvLayoutItem other(layout, QStringLiteral("other"));
        const std::optional<ZvAnchor> rhs =
            withAnchor ? std::optional<ZvAnchor>(ZvAnchor{&other, Attr(rhsAttribute)}) : std::nullopt;
        view.anchor(Attr(lhs), Rel::equal, rhs, multiplier, constant);
        QCOMPARE(layout.constraints().size(), made);
        if (made) {
            const ZvConstraint &c = layout.constraints().first();
            QCOMPARE(c.multiplier, madeMultiplier);
            QCOMPARE(c.second.has_value(), madeSecond);
            QCOMPARE(c.constant, constant);
        }
    }

    void constantSizes()
    {
        ZvLayout layout;
        ZvLayoutItem view(layout, QStringLiteral("view"));
        view.anchor(Attr::top, Rel::equal, 30);
        QVERIFY(layout.constraints().isEmpty());
        view.anchor(Attr::width, Rel::equal, 0);
        QVERIFY(holdsExactly(layout, {{&view, Attr::width, Rel::equal, nullptr, Attr::width, 1, 0}}));
    }

    void unknownRelationsActAsEqual_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("relation");
        QTest::newRow("less") << -1 << int(Rel::lessThanOrEqual);
        QTest::newRow("equal") << 0 << int(Rel::equal);
        QTest::newRow("greater") << 1 << int(Rel::greaterThanOrEqual);
        QTest::newRow("outside") << 7 << int(Rel::equal);
        QTest::newRow("negative outside") << -3 << int(Rel::equal);
    }
    void unknownRelationsActAsEqual()
    {
        QFETCH(int, raw);
        QFETCH(int, relation);
        ZvLayout layout;
        ZvLayoutItem parent(layout, QStringLiteral("parent"));
        ZvLayoutItem child(layout, QStringLiteral("child"));
        ZvAnchoring anchoring;
        anchoring.anchors = {Attr::top};
        anchoring.topRelation = Rel(raw);
        parent.anchorEdges(child, anchoring);
        QCOMPARE(int(layout.constraints().first().relation), relation);
    }

    void explicitAnchorsReplaceTheReference()
    {
        ZvLayout layout;
        ZvLayoutItem parent(layout, QStringLiteral("parent"));
        ZvLayoutItem header(layout, QStringLiteral("header"));
        ZvLayoutItem body(layout, QStringLiteral("body"));
        ZvAnchoring anchoring;
        anchoring.anchors = ZvAttributes::horizontal();
        anchoring.top = header.bottom();
        anchoring.topRelation = Rel::greaterThanOrEqual;
        anchoring.inset = ZvEdgeInsets::hv(16, 4);
        anchoring.centerY = header.centerY();
        anchoring.offset = ZvOffset(0, 12);
        parent.anchorView(body, anchoring);
        QVERIFY(
            holdsExactly(layout, {{&body, Attr::top, Rel::greaterThanOrEqual, &header, Attr::bottom, 1, 4},
                                  {&body, Attr::leading, Rel::equal, &parent, Attr::leading, 1, 16},
                                  {&body, Attr::trailing, Rel::equal, &parent, Attr::trailing, 1, -16},
                                  {&body, Attr::centerY, Rel::equal, &header, Attr::centerY, 1, 12}}));
    }

    void superviewFormNeedsASuperview()
    {
        ZvLayout layout;
        ZvLayoutItem orphan(layout, QStringLiteral("orphan"));
        ZvAnchoring anchoring;
        anchoring.anchors = ZvAttributes::allSides();
        orphan.anchor(anchoring);
        QVERIFY(orphan.tamic());
        QVERIFY(layout.constraints().isEmpty());

        ZvLayoutItem parent(layout, QStringLiteral("parent"));
        parent.addSubview(orphan);
        QVERIFY(orphan.tamic());
        orphan.anchor(anchoring);
        QVERIFY(!orphan.tamic());
        QCOMPARE(layout.constraints().size(), 4);
    }

    void addSubviewWithLayout()
    {
        ZvLayout layout;
        ZvLayoutItem parent(layout, QStringLiteral("parent"));
        ZvLayoutItem child(layout, QStringLiteral("child"));
        parent.addSubview(child, std::function<void(ZvLayoutItem &, ZvLayoutItem &)>(
                                     [](ZvLayoutItem &view, ZvLayoutItem &container) {
                                         view.centers() == container.centers();
                                     }));
        QVERIFY(!child.tamic());
        QCOMPARE(layout.constraints().size(), 2);
    }

    void negatedFormsAreInactive()
    {
        ZvLayout layout;
        ZvLayoutItem a(layout, QStringLiteral("a"));
        ZvLayoutItem b(layout, QStringLiteral("b"));
        const ZvConstraint kept = a.top() != b.top();
        QVERIFY(!kept.isActive);
        QVERIFY(layout.constraints().isEmpty());
        const ZvConstraint equal = a.top() == b.top();
        QVERIFY(equal.isActive);
        QVERIFY(kept.sameDefinition(equal));

        const ZvConstraint notLess = inactive(a.width() <= b.width() * 2 + 1);
        QVERIFY(!notLess.isActive);
        QCOMPARE(layout.constraints().size(), 1);
        QCOMPARE(notLess.relation, Rel::lessThanOrEqual);
        ZvConstraint later = a.height() != 40;
        QVERIFY(!later.isActive);
        layout.activate(later);
        QCOMPARE(layout.constraints().size(), 2);
    }

    void modifiedAnchors()
    {
        ZvLayout layout;
        ZvLayoutItem a(layout, QStringLiteral("a"));
        ZvLayoutItem b(layout, QStringLiteral("b"));
        const ZvModifiedAnchor scaled = b.width() * 2 + 10;
        QCOMPARE(scaled.multiplier, 2.0);
        QCOMPARE(scaled.constant, 10.0);
        QCOMPARE((b.width() * 2 + 10 + 5).constant, 5.0);
        QCOMPARE((b.width() * 2 - 3).constant, -3.0);
        QCOMPARE((b.width() / 4).multiplier, 0.25);
        QCOMPARE((b.leading() - 6).constant, -6.0);

        // Against a position the multiplier is dropped.
        const ZvConstraint position = a.top() == b.bottom() * 3 + 2;
        QCOMPARE(position.multiplier, 1.0);
        QCOMPARE(position.constant, 2.0);
        const ZvConstraint dimension = a.height() >= b.width() * 0.5 + 2;
        QCOMPARE(dimension.multiplier, 0.5);
        QCOMPARE(dimension.relation, Rel::greaterThanOrEqual);
    }

    void pairsQuadsAndItems()
    {
        ZvLayout layout;
        ZvLayoutItem view(layout, QStringLiteral("view"));
        ZvLayoutItem spinner(layout, QStringLiteral("spinner"));
        ZvLayoutItem card(layout, QStringLiteral("card"));

        // How the document viewer centres its spinner.
        spinner.centers() == view.centers();
        QVERIFY(holdsExactly(layout, {{&spinner, Attr::centerX, Rel::equal, &view, Attr::centerX, 1, 0},
                                      {&spinner, Attr::centerY, Rel::equal, &view, Attr::centerY, 1, 0}}));

        ZvLayout sizes;
        ZvLayoutItem box(sizes, QStringLiteral("box"));
        ZvLayoutItem other(sizes, QStringLiteral("other"));
        box.size() <= ZvSize(200, 100);
        box.horizontal() == other.horizontal() + ZvEdgeInsets(1, 2, 3, 4);
        box.vertical() == other.vertical() + 6;
        box.centers() == other.centers() + ZvOffset(5, -5);
        QVERIFY(
            holdsExactly(sizes, {{&box, Attr::width, Rel::lessThanOrEqual, nullptr, Attr::width, 1, 200},
                                 {&box, Attr::height, Rel::lessThanOrEqual, nullptr, Attr::height, 1, 100},
                                 {&box, Attr::leading, Rel::equal, &other, Attr::leading, 1, 2},
                                 {&box, Attr::trailing, Rel::equal, &other, Attr::trailing, 1, -4},
                                 {&box, Attr::top, Rel::equal, &other, Attr::top, 1, 6},
                                 {&box, Attr::bottom, Rel::equal, &other, Attr::bottom, 1, -6},
                                 {&box, Attr::centerX, Rel::equal, &other, Attr::centerX, 1, 5},
                                 {&box, Attr::centerY, Rel::equal, &other, Attr::centerY, 1, -5}}));

        ZvLayout quads;
        ZvLayoutItem inner(quads, QStringLiteral("inner"));
        ZvLayoutItem outer(quads, QStringLiteral("outer"));
        const QList<ZvConstraint> plus = inner == outer + ZvEdgeInsets(1, 2, 3, 4);
        const QList<ZvConstraint> minus = inner == outer - ZvEdgeInsets(1, 2, 3, 4);
        QCOMPARE(plus.size(), 4);
        for (int i = 0; i < 4; ++i)
            QVERIFY(plus.at(i).sameDefinition(minus.at(i)));
        QVERIFY(matches(plus.at(0), {&inner, Attr::top, Rel::equal, &outer, Attr::top, 1, 1}));
        QVERIFY(matches(plus.at(1), {&inner, Attr::leading, Rel::equal, &outer, Attr::leading, 1, 2}));
        QVERIFY(matches(plus.at(2), {&inner, Attr::bottom, Rel::equal, &outer, Attr::bottom, 1, -3}));
        QVERIFY(matches(plus.at(3), {&inner, Attr::trailing, Rel::equal, &outer, Attr::trailing, 1, -4}));

        const QList<ZvConstraint> same = inner >= outer;
        QVERIFY(
            matches(same.at(2), {&inner, Attr::bottom, Rel::greaterThanOrEqual, &outer, Attr::bottom, 1, 0}));
        const QList<ZvConstraint> quad = inner.sides() == outer.sides() - 8;
        QVERIFY(matches(quad.at(3), {&inner, Attr::trailing, Rel::equal, &outer, Attr::trailing, 1, -8}));
        Q_UNUSED(card);
    }

    // Geometry of a small screen: a header, a body under it and a centred spinner.
    void solveLayout_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QRectF>("header");
        QTest::addColumn<QRectF>("body");
        QTest::addColumn<QRectF>("badge");
        QTest::newRow("left to right")
            << false << QRectF(16, 0, 368, 60) << QRectF(16, 68, 368, 532) << QRectF(16, 20, 20, 20);
        QTest::newRow("right to left")
            << true << QRectF(16, 0, 368, 60) << QRectF(16, 68, 368, 532) << QRectF(364, 20, 20, 20);
    }
    void solveLayout()
    {
        QFETCH(bool, rightToLeft);
        QFETCH(QRectF, header);
        QFETCH(QRectF, body);
        QFETCH(QRectF, badge);
        ZvLayout layout;
        ZvLayoutItem screen(layout, QStringLiteral("screen"));
        ZvLayoutItem headerItem(layout, QStringLiteral("header"));
        ZvLayoutItem bodyItem(layout, QStringLiteral("body"));
        ZvLayoutItem badgeItem(layout, QStringLiteral("badge"));
        // Declared out of order on purpose: the body depends on the header.
        bodyItem.top() == headerItem.bottom() + 8;
        bodyItem.horizontal() == headerItem.horizontal();
        bodyItem.bottom() == screen.bottom();
        headerItem.top() == screen.top();
        headerItem.horizontal() == screen.horizontal() + 16;
        headerItem.height() == 60;
        badgeItem.size() == ZvSize(20);
        badgeItem.leading() == headerItem.leading();
        badgeItem.centerY() == headerItem.centerY();
        // What anchors cannot say clamps: the body is at most 600 high.
        bodyItem.height() <= 600;

        const ZvFrames frames =
            ::solveLayout(layout.constraints(), {{&screen, QRectF(0, 0, 400, 600)}}, {}, rightToLeft);
        QCOMPARE(frames.value(&headerItem), header);
        QCOMPARE(frames.value(&bodyItem), body);
        QCOMPARE(frames.value(&badgeItem), badge);
        QVERIFY(!frames.contains(&screen));
    }

    void openAxesKeepTheFallback()
    {
        ZvLayout layout;
        ZvLayoutItem screen(layout, QStringLiteral("screen"));
        ZvLayoutItem label(layout, QStringLiteral("label"));
        label.centerX() == screen.centerX();
        label.width() >= 50;
        const ZvFrames frames = ::solveLayout(layout.constraints(), {{&screen, QRectF(0, 0, 400, 600)}},
                                              {{&label, QRectF(0, 30, 10, 18)}});
        QCOMPARE(frames.value(&label), QRectF(175, 30, 50, 18));
    }

    void quickAnchors()
    {
        ZvLayout layout;
        ZvLayoutItem parent(layout, QStringLiteral("parent"));
        ZvLayoutItem child(layout, QStringLiteral("child"));
        ZvAnchoring anchoring;
        anchoring.anchors = ZvAttributes::allSides();
        anchoring.inset = 8;
        parent.addSubview(child, anchoring);
        child.width() == parent.width() * 0.5 + 10;
        child.height() <= 300;
        child.centerX() == parent.centerX() + 4;

        const QuickAnchoring quick = quickAnchoring(child, layout.constraints());
        QCOMPARE(quick.anchors.size(), 5);
        const auto anchorFor = [&](const QString &line) {
            for (const QuickAnchor &anchor : quick.anchors)
                if (anchor.line == line)
                    return anchor;
            return QuickAnchor();
        };
        for (const QString &line : {QStringLiteral("top"), QStringLiteral("left"), QStringLiteral("bottom"),
                                    QStringLiteral("right")}) {
            const QuickAnchor anchor = anchorFor(line);
            QCOMPARE(anchor.target, &parent);
            QCOMPARE(anchor.targetLine, line);
            QCOMPARE(anchor.marginProperty, line + QStringLiteral("Margin"));
            QCOMPARE(anchor.margin, 8.0);
        }
        QCOMPARE(anchorFor(QStringLiteral("horizontalCenter")).marginProperty,
                 QStringLiteral("horizontalCenterOffset"));
        QCOMPARE(anchorFor(QStringLiteral("horizontalCenter")).margin, 4.0);
        QCOMPARE(quick.sizes.size(), 1);
        QCOMPARE(quick.sizes.first().target, &parent);
        QCOMPARE(quick.sizes.first().multiplier, 0.5);
        QCOMPARE(quick.sizes.first().constant, 10.0);
        QCOMPARE(quick.unsupported.size(), 1);
        QCOMPARE(quick.unsupported.first().relation, Rel::lessThanOrEqual);
    }

    void geometryShorthands()
    {
        QCOMPARE(ZvEdgeInsets::hv(16, 8), ZvEdgeInsets(8, 16, 8, 16));
        QCOMPARE(ZvEdgeInsets(5), ZvEdgeInsets(5, 5, 5, 5));
        QCOMPARE(ZvSize(3), ZvSize(3, 3));
        QCOMPARE(ZvOffset(2), ZvOffset(2, 2));
        QCOMPARE(ZvMultiplier(), ZvMultiplier::one());
        QCOMPARE(ZvMultiplier(0.5), ZvMultiplier(0.5, 0.5));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestZvLayoutKit)
#include "tst_ZvLayoutKit.moc"
