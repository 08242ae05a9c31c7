// Contacts, coils, power rails, links and separators: geometry, width
// following the label, generated code and drops.

#include "lditemsfixture.h"

#include "coilitem.h"
#include "contactitem.h"
#include "divisionline.h"
#include "expressionitem.h"
#include "inputitem.h"
#include "outputitem.h"
#include "lineitem.h"
#include "linkitem.h"
#include "powerrailitem.h"
#include "textitem.h"

#include <QFontMetrics>
#include <QtTest>

using namespace ZELEditor;
using namespace LdItemsFixture;

namespace {

// A name whose label (advance + 2 margins) is exactly `labelWidth` wide in
// `font`, or an empty text when the font cannot make one.
QString nameOfLabelWidth(const QFont& font, int labelWidth)
{
    const QFontMetrics metrics(font);
    const int wanted = labelWidth - 2;
    const QString letters = QStringLiteral("iljtf1ranexoWMm");
    for (const QChar first : letters) {
        for (const QChar second : letters) {
            for (int n = 0; n * metrics.horizontalAdvance(first) <= wanted; ++n) {
                QString name(n, first);
                while (metrics.horizontalAdvance(name) < wanted)
                    name += second;
                if (metrics.horizontalAdvance(name) == wanted)
                    return name;
            }
        }
    }
    return QString();
}

} // namespace

class TestLadderItems : public QObject
{
    Q_OBJECT

private slots:
    void contactGeometry()
    {
        ContactItem contact(BaseItem::Normal, QFont(), QRectF(0, -30, 90, 60), nullptr);
        QCOMPARE(contact.getOriginWidth(), 90);
        QCOMPARE(contact.getAboveHeight(), 30);
        QCOMPARE(contact.getBelowHeight(), 30);
        QCOMPARE(contact.getLeftLine()->rect().width(), 33.0);
        QCOMPARE(contact.getLeftLine()->pos(), QPointF(0, 0));
        QCOMPARE(contact.getRightLine()->rect().width(), 33.0);
        QCOMPARE(contact.getRightLine()->pos(), QPointF(90, 0));
        QCOMPARE(contact.getVarTextItem()->pos(), QPointF(45, -10));
        QCOMPARE(contact.getVarTextItem()->getVarName(), QStringLiteral("???"));
        QCOMPARE(contact.boundingRect(), QRectF(32, -10, 25, 21));
    }

    // The element widens with a long label and shrinks back, never below
    // its width at construction.
    void contactWidthFollowsLabel()
    {
        const QFont font = QFont();
        const QString wide = nameOfLabelWidth(font, 101);
        if (wide.isEmpty())
            QSKIP("the font in use makes no label exactly 101 wide");
        ContactItem contact(BaseItem::Normal, font, QRectF(0, -30, 90, 60), nullptr);
        QVERIFY(contact.setVarName(wide, QString()));
        QCOMPARE(contact.rect().width(), 114.0);
        QCOMPARE(contact.getRightLine()->pos(), QPointF(114, 0));
        QCOMPARE(contact.getLeftLine()->rect().width(), 45.0);
        QVERIFY(contact.setVarName(QStringLiteral("a"), QString()));
        QCOMPARE(contact.rect().width(), 90.0);
        QVERIFY(!contact.setVarName(QStringLiteral("b"), QString()));
        QCOMPARE(contact.rect().width(), 90.0);
    }

    void contactCode_data()
    {
        QTest::addColumn<int>("attr");
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("code");
        QTest::newRow("open") << int(BaseItem::Normal) << "" << "Start";
        QTest::newRow("closed, pending rename") << int(BaseItem::Negated) << "Old" << "Old";
        QTest::newRow("closed") << int(BaseItem::Negated) << "" << "Start";
        QTest::newRow("rising") << int(BaseItem::RisingEdge) << "" << "R_TRIG_1.Q";
        QTest::newRow("falling") << int(BaseItem::FallingEdge) << "Old" << "R_TRIG_1.Q";
        QTest::newRow("set") << int(BaseItem::Set) << "" << "";
    }
    void contactCode()
    {
        QFETCH(int, attr);
        QFETCH(QString, oldName);
        QFETCH(QString, code);
        ContactItem contact(BaseItem::ItemAttr(attr), QFont(), QRectF(0, -30, 90, 60), nullptr);
        contact.setVarName(QStringLiteral("Start"), QString());
        contact.setEdgeName(QStringLiteral("R_TRIG_1"));
        contact.setOldName(oldName);
        QCOMPARE(contact.getItemCode(), code);
    }

    void coilHasOnlyALeftLine()
    {
        CoilItem coil(BaseItem::Set, QFont(), QRectF(0, -30, 90, 60), nullptr);
        coil.setVarName(QStringLiteral("Motor"), QString());
        QCOMPARE(coil.getItemCode(), QStringLiteral("Motor"));
        QVERIFY(coil.getLeftLine());
        QVERIFY(!coil.getRightLine());
    }

    void hiddenContactIsAJunction()
    {
        ContactItem contact(BaseItem::Normal, QFont(), QRectF(0, -30, 90, 60), nullptr);
        contact.setHide();
        QVERIFY(contact.getHide());
        QVERIFY(!(contact.flags() & QGraphicsItem::ItemIsSelectable));
        QVERIFY(contact.getLeftLine()->isVisible());
        QVERIFY(!contact.getRightLine()->isVisible());
        QVERIFY(!contact.getVarTextItem()->isVisible());
    }

    void railGeometry()
    {
        PowerRailItem rail(BaseItem::Left, QRectF(0, 0, 10, 62.9), nullptr);
        QCOMPARE(rail.getWidth(), 4);
        QCOMPARE(rail.rect(), QRectF(0, 0, 4, 62.9));
        QCOMPARE(rail.getOriginHeight(), 62);
        QCOMPARE(rail.boundingRect(), QRectF(-2.5, -0.5, 9, 63.9));
        rail.setHide();
        QVERIFY(!(rail.flags() & QGraphicsItem::ItemIsSelectable));
        rail.setShow();
        QVERIFY(rail.flags() & QGraphicsItem::ItemIsSelectable);
    }

    // The link sits at the upper end whichever side that is.
    void linkBetweenRungs_data()
    {
        QTest::addColumn<qreal>("leftY");
        QTest::addColumn<qreal>("rightY");
        QTest::newRow("left above") << 30.0 << 90.0;
        QTest::newRow("left below") << 90.0 << 30.0;
    }
    void linkBetweenRungs()
    {
        QFETCH(qreal, leftY);
        QFETCH(qreal, rightY);
        QGraphicsScene scene;
        auto* from = new ContactItem(BaseItem::Normal, QFont(), QRectF(0, -30, 90, 60), nullptr);
        auto* to = new CoilItem(BaseItem::Normal, QFont(), QRectF(0, -30, 90, 60), nullptr);
        scene.addItem(from);
        scene.addItem(to);
        from->setPos(0, leftY);
        to->setPos(200, rightY);
        auto* link = new LinkItem(from, to, nullptr);
        scene.addItem(link);
        QCOMPARE(link->rect(), QRectF(-2, 0, 4, 60));
        QCOMPARE(link->pos().y(), 30.0);
    }

    // A new box shows "???" and is the wire plus the label wide; a name of
    // the same width changes nothing.
    void operandBoxSize()
    {
        const QFont font;
        const QFontMetrics metrics(font);
        InputItem input(BaseItem::Normal, font, nullptr);
        OutputItem output(BaseItem::Normal, font, nullptr);
        const qreal label = metrics.horizontalAdvance(QStringLiteral("???")) + 2;
        for (BaseItem* box : {static_cast<BaseItem*>(&input), static_cast<BaseItem*>(&output)}) {
            QCOMPARE(box->getVarTextItem()->getVarName(), QStringLiteral("???"));
            QCOMPARE(box->rect().width(), 10 + label);
            const QRectF before = box->rect();
            const QPointF wire = (box == &input ? box->getRightLine() : box->getLeftLine())->pos();
            QVERIFY(!box->setVarName(QStringLiteral("???"), QString()));
            QCOMPARE(box->rect(), before);
            QCOMPARE((box == &input ? box->getRightLine() : box->getLeftLine())->pos(), wire);
        }
        QCOMPARE(output.rect().y(), -output.rect().height() / 2);
        QCOMPARE(output.getBelowHeight(), int(output.getVarTextItem()->rect().height() * 0.5 + 20));
        input.setEdgeName(QStringLiteral("R_TRIG_3"));
        input.setVarName(QStringLiteral("x"), QString());
        QCOMPARE(input.getItemCode(), QStringLiteral("x"));
        input.setAttr(BaseItem::RisingEdge);
        QCOMPARE(input.getItemCode(), QStringLiteral("R_TRIG_3.Q"));
    }

    void hiddenOutputIsABranchPoint()
    {
        OutputItem output(BaseItem::Normal, QFont(), nullptr);
        output.setHide();
        QVERIFY(output.getHide());
        QVERIFY(!(output.flags() & QGraphicsItem::ItemIsSelectable));
        QVERIFY(!(output.flags() & QGraphicsItem::ItemIsFocusable));
        QVERIFY(!output.getVarTextItem()->isVisible());
    }

    // An empty label or expression box is as wide as two blanks plus its
    // margins; a comment widens it and adds a line above, inside the bounds.
    void labelAndExpressionGeometry()
    {
        const QFont font;
        const QFontMetrics metrics(font);
        const int blanks = metrics.horizontalAdvance(QStringLiteral("  "));
        TextItem label(font, nullptr);
        label.setVarName(QString(), QString());
        QCOMPARE(label.rect().width(), qreal(blanks + 2));
        QCOMPARE(label.getVarName(), QString());
        QCOMPARE(label.rect().bottom(), 0.0);
        const QRectF plain = label.boundingRect();
        const QString comment = QStringLiteral("a comment much longer than the name");
        label.setVarName(QStringLiteral("x"), comment);
        const int commentWidth = metrics.horizontalAdvance(QStringLiteral("(*") + comment + QStringLiteral("*)"));
        QCOMPARE(label.rect().width(), qreal(commentWidth + 2));
        QCOMPARE(label.rect().height(), plain.height() - 1);
        QCOMPARE(label.boundingRect().height(), label.rect().height() + metrics.height() + 1);
        QCOMPARE(label.getNameWidth(), metrics.horizontalAdvance(QStringLiteral("x")) + 2);

        ExpressionItem box(QStringLiteral("IN"), BaseItem::InputExpression, font, nullptr);
        QCOMPARE(box.getWidth(), blanks + 2);
        QCOMPARE(box.rect().right(), 0.0);
        box.setVarName(QStringLiteral("Speed"), QStringLiteral("set point"));
        QVERIFY(box.boundingRect().top() < box.rect().top() - metrics.height() + 1);
    }

    void separatorBoundsAreItsRect()
    {
        DivisionLine line;
        line.setRect(QRectF(0, -1, 5000, 1));
        QCOMPARE(line.boundingRect(), QRectF(0, -1, 5000, 1));
    }

    // One table of drops on a rail and on a line; the kind reaches the
    // scene together with the dropped text.
    void dropKinds_data()
    {
        QTest::addColumn<bool>("onLine");
        QTest::addColumn<qreal>("lineY");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("rail BOOL") << false << 0.0 << "BOOL" << 1;
        QTest::newRow("rail contact") << false << 0.0 << "contact" << 1;
        QTest::newRow("rail Contact") << false << 0.0 << "Contact" << 0;
        QTest::newRow("rail setcoil") << false << 0.0 << "setcoil" << 12;
        QTest::newRow("rail ton") << false << 0.0 << "ton" << 5;
        QTest::newRow("rail parallelcontact") << false << 0.0 << "parallelcontact" << 0;
        QTest::newRow("line foo") << true << 0.0 << "foo" << 6;
        QTest::newRow("line parallelcontact at rung") << true << 0.0 << "parallelcontact" << 14;
        QTest::newRow("line parallelcontact off rung") << true << 34.0 << "parallelcontact" << 6;
        QTest::newRow("line INT variable") << true << 0.0 << "INT" << 6;
        QTest::newRow("line TON") << true << 0.0 << "TON" << 5;
    }
    void dropKinds()
    {
        QFETCH(bool, onLine);
        QFETCH(qreal, lineY);
        QFETCH(QString, name);
        QFETCH(int, kind);
        SceneFixture fixture;
        BaseItem* target;
        if (onLine) {
            auto* owner = new ContactItem(BaseItem::Normal, QFont(), QRectF(0, -30, 90, 60), fixture.section());
            fixture.scene->addItem(owner);
            target = owner->getLeftLine();
            target->setPos(target->pos().x(), lineY);
        } else {
            target = new PowerRailItem(BaseItem::Left, QRectF(0, 0, 4, 60), fixture.section());
            fixture.scene->addItem(target);
        }
        Drop drop(name, QStringLiteral(" Start "));
        fixture.scene->sendEvent(target, &drop.event);
        const auto& requests = fixture.scene->getDropRequests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().kind, kind);
        QCOMPARE(requests.first().text, QStringLiteral("Start"));
        QCOMPARE(requests.first().target.data(), target);
        QCOMPARE(requests.first().onLine, onLine);
        QCOMPARE(requests.first().entry.funcName.isEmpty(), kind != 5);
    }
};

QTEST_MAIN(TestLadderItems)
#include "tst_ladderitems.moc"
