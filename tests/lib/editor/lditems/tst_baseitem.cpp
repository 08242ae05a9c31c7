// The element item base: geometry cache, ordered neighbour lists, names,
// the online double click and the static icons.

#include "lditemsfixture.h"

#include "baseitem.h"
#include "contactitem.h"

#include <QtTest>

using namespace ZELEditor;
using namespace LdItemsFixture;

namespace {

class PlainItem : public BaseItem
{
public:
    explicit PlainItem(BaseItem* parent = nullptr)
        : BaseItem(parent)
    {
    }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override { ++paints; }
    int paints = 0;
};

} // namespace

class TestBaseItem : public QObject
{
    Q_OBJECT

private slots:
    void boundingRectGrowsByHalfThePen()
    {
        PlainItem item;
        item.setRect(QRectF(10, -20, 90, 40));
        QCOMPARE(item.boundingRect(), QRectF(9.5, -20.5, 91, 41));
        item.setPenWidth(3);
        QCOMPARE(item.boundingRect(), QRectF(8.5, -21.5, 93, 43));
    }

    void setRectIgnoresRoundingNoise()
    {
        QGraphicsScene scene;
        auto* item = new PlainItem;
        scene.addItem(item);
        item->setRect(QRectF(10, -20, 90, 40));
        const QRectF before = item->boundingRect();
        item->setRect(QRectF(10 + 1e-15, -20, 90, 40));
        QCOMPARE(item->rect(), QRectF(10, -20, 90, 40));
        QCOMPARE(item->boundingRect(), before);
        item->setRect(QRectF(11, -20, 90, 40));
        QCOMPARE(item->boundingRect(), QRectF(10.5, -20.5, 91, 41));
    }

    void insertKeepsTopToBottomOrder()
    {
        PlainItem owner, top, lower, b, first;
        top.setPos(0, 0);
        lower.setPos(0, 60);
        owner.insertItemOut(&top);
        owner.insertItemOut(&lower);
        b.setPos(0, 60.7);
        owner.insertItemOut(&b);
        QCOMPARE(owner.getItemOut(), (QList<BaseItem*>{&top, &lower, &b}));
        first.setPos(0, -5);
        owner.insertItemOut(&first);
        QCOMPARE(owner.getItemOut(), (QList<BaseItem*>{&first, &top, &lower, &b}));
        owner.insertItemOut(&top);
        QCOMPARE(owner.getItemOut().size(), 4);
        owner.removeItemOut(&lower);
        owner.removeItemOut(&lower);
        QCOMPARE(owner.getItemOut(), (QList<BaseItem*>{&first, &top, &b}));
    }

    void linksAreKeptOnce()
    {
        PlainItem owner;
        auto* link = reinterpret_cast<LinkItem*>(&owner); // identity only, never used
        owner.insertLeftLink(link);
        owner.insertLeftLink(link);
        QCOMPARE(owner.getLeftLink().size(), 1);
    }

    void explicitNameWithoutUnderline_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("list variable") << "GVL__a" << "GVL.a";
        QTest::newRow("three underscores") << "a___b" << "a._b";
        QTest::newRow("plain") << "a_b" << "a_b";
    }
    void explicitNameWithoutUnderline()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        PlainItem item;
        item.setVarExtra(stored, QString(), QStringLiteral("BOOL"), true);
        QCOMPARE(item.getVarNameExplicitWithoutUnderline(), shown);
    }

    // Three double clicks prepare the opposite value, the current one, then
    // nothing; comparisons are exact.
    void debugDoubleClickCycles_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QList<int>>("prepared");
        QTest::newRow("TRUE") << "TRUE" << QStringList{"FALSE", "TRUE", ""} << QList<int>{2, 1, 0};
        QTest::newRow("FALSE") << "FALSE" << QStringList{"TRUE", "FALSE", ""} << QList<int>{1, 2, 0};
        QTest::newRow("lower case") << "true" << QStringList{"", "", ""} << QList<int>{0, 0, 0};
    }
    void debugDoubleClickCycles()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, results);
        QFETCH(QList<int>, prepared);
        SceneFixture fixture(BaseGraphicsScene::LD, QStringLiteral("Main"));
        auto* contact = new ContactItem(BaseItem::Normal, QFont(), QRectF(0, -30, 90, 60), fixture.section());
        fixture.scene->addItem(contact);
        contact->setVarName(QStringLiteral("x"), QString());
        contact->setVarExtra(QStringLiteral("x"), QString(), QStringLiteral("BOOL"), false);
        fixture.variables.setCurrentVarValue(QStringLiteral("MAIN"), QStringLiteral("X"), value);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(contact->debugDoubleClick(), results.at(i));
            QCOMPARE(contact->getPreparedValue(), prepared.at(i));
            QCOMPARE(contact->getBoolItemDoubleClickNum(), (i + 1) % 3);
        }
    }

    void undoCommandSet()
    {
        PlainItem item;
        QUndoCommand a, b;
        QVERIFY(item.comSetEmpty());
        item.addToComSet(&a);
        item.addToComSet(&b);
        item.delFromComSet(&a);
        QVERIFY(!item.comSetEmpty());
        item.delFromComSet(&b);
        QVERIFY(item.comSetEmpty());
    }

    // The icons are built once and freed by the routine that runs before
    // the application object goes.
    void iconsAreBuiltOnceAndReleased()
    {
        BaseItem::initPixmapForce(QFont());
        BaseItem::initPixmapConstant(QFont());
        const qint64 key = BaseItem::iconForce().cacheKey();
        BaseItem::initPixmapForce(QFont());
        QCOMPARE(BaseItem::iconForce().cacheKey(), key);
        QCOMPARE(BaseItem::iconForce().size(), QSize(12, 12));
        const QImage force = BaseItem::iconForce().toImage();
        QCOMPARE(force.pixelColor(0, 0).alpha(), 0);
        QVERIFY(force.pixelColor(2, 6).red() > 200);
        BaseItem::releaseStaticPixmaps();
        QVERIFY(BaseItem::iconForce().isNull());
        QVERIFY(BaseItem::iconConstant().isNull());
    }

    void crossReferenceGoesToTheScene()
    {
        SceneFixture fixture;
        auto* contact = new ContactItem(BaseItem::Normal, QFont(), QRectF(0, -30, 90, 60), fixture.section());
        contact->setVarName(QStringLiteral("Start"), QString());
        contact->handleCrossReference();
        QVERIFY(fixture.scene->getCrossReferenceRequests().isEmpty());
        fixture.scene->addItem(contact);
        contact->handleCrossReference();
        QCOMPARE(fixture.scene->getCrossReferenceRequests(), QStringList{"Start"});
        delete contact;
    }
};

QTEST_MAIN(TestBaseItem)
#include "tst_baseitem.moc"
