// The context menus of the items in each scene mode: which entries they
// offer and when none opens.

#include "lditemsfixture.h"

#include "coilitem.h"
#include "contactitem.h"
#include "functionblockitem.h"
#include "outputitem.h"
#include "powerrailitem.h"
#include "textitem.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QtTest>

using namespace ZELEditor;
using namespace LdItemsFixture;

namespace {

// The visible entries of the menu the item opens, or nothing when it
// opens none.
QStringList menuEntries(BaseGraphicsScene* scene, QGraphicsItem* item, bool& opened)
{
    QStringList entries;
    opened = false;
    QTimer::singleShot(0, [&]() {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            opened = true;
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator() && action->isVisible())
                    entries << action->text();
            }
            menu->close();
        }
    });
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    event.setScreenPos(QPoint(10, 10));
    scene->sendEvent(item, &event);
    QCoreApplication::processEvents();
    return entries;
}

BaseItem* makeItem(const QString& kind, SceneFixture& fixture)
{
    BaseItem* item = nullptr;
    if (kind == QLatin1String("contact") || kind == QLatin1String("line"))
        item = new ContactItem(BaseItem::Normal, QFont(), QRectF(0, -30, 90, 60), fixture.section());
    else if (kind == QLatin1String("coil"))
        item = new CoilItem(BaseItem::Normal, QFont(), QRectF(0, -30, 90, 60), fixture.section());
    else if (kind == QLatin1String("rail"))
        item = new PowerRailItem(BaseItem::Left, QRectF(0, 0, 4, 60), fixture.section());
    else if (kind == QLatin1String("output") || kind == QLatin1String("output label"))
        item = new OutputItem(BaseItem::Normal, QFont(), fixture.section());
    else
        item = new FunctionBlockItem(QFont(), fixture.section());
    fixture.scene->addItem(item);
    if (kind.startsWith(QLatin1String("block")))
        static_cast<FunctionBlockItem*>(item)->setFunctionByLibrary(fixture.library.getFunctionDataByName(
            kind == QLatin1String("block") ? QStringLiteral("TON") : QStringLiteral("ADD")));
    if (kind == QLatin1String("line"))
        return item->getLeftLine();
    if (kind == QLatin1String("output label"))
        return item->getVarTextItem();
    return item;
}

} // namespace

class TestItemMenus : public QObject
{
    Q_OBJECT

private slots:
    void entries_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("lanType");
        QTest::addColumn<QString>("instName");
        QTest::addColumn<bool>("refactor");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        const int ld = BaseGraphicsScene::LD, fbd = BaseGraphicsScene::FBD;
        const QString cross = QStringLiteral("Browse for cross references");
        QTest::newRow("LD contact") << "contact" << ld << "" << false << true
                                    << QStringList{"Delete", "Insert Conntact", "Reverse", "Edge Dectect", cross}
                                    << QStringList{"Set/Reset"};
        QTest::newRow("FBD contact") << "contact" << fbd << "" << false << true << QStringList{"Delete", cross}
                                     << QStringList{"Insert Conntact", "Insert Coil"};
        QTest::newRow("contact in a rename preview") << "contact" << ld << "" << true << false << QStringList()
                                                     << QStringList();
        QTest::newRow("LD coil") << "coil" << ld << "" << false << true << QStringList{"Set/Reset", cross}
                                 << QStringList{"Edge Dectect"};
        QTest::newRow("online coil") << "coil" << ld << "Main" << false << true << QStringList{cross}
                                     << QStringList{"Delete", "Insert Conntact"};
        QTest::newRow("LD line") << "line" << ld << "" << false << true << QStringList{"Delete", "Insert Coil"}
                                 << QStringList{cross};
        QTest::newRow("online line") << "line" << ld << "Main" << false << false << QStringList() << QStringList();
        QTest::newRow("LD rail") << "rail" << ld << "" << false << true << QStringList{"Insert Conntact"}
                                 << QStringList{"Delete", cross};
        QTest::newRow("online rail") << "rail" << ld << "Main" << false << false << QStringList() << QStringList();
        QTest::newRow("LD block") << "block" << ld << "" << false << true << QStringList{"Show EN/ENO", cross}
                                  << QStringList{"Hide EN/ENO", "Go to the next level"};
        // ADD's first real input is not Boolean: hiding is not offered.
        QTest::newRow("LD block with EN") << "block with EN" << ld << "" << false << true << QStringList{cross}
                                          << QStringList{"Show EN/ENO", "Hide EN/ENO"};
        QTest::newRow("online block") << "block" << ld << "Main" << false << true << QStringList{cross}
                                      << QStringList{"Show EN/ENO", "Delete"};
        QTest::newRow("output") << "output" << fbd << "" << false << true << QStringList{"Delete", cross}
                                << QStringList{"Insert Conntact"};
        QTest::newRow("label of an output") << "output label" << fbd << "" << false << false << QStringList()
                                            << QStringList();
    }
    void entries()
    {
        QFETCH(QString, kind);
        QFETCH(int, lanType);
        QFETCH(QString, instName);
        QFETCH(bool, refactor);
        QFETCH(bool, opens);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        SceneFixture fixture(lanType, instName, refactor);
        BaseItem* item = makeItem(kind, fixture);
        bool opened = false;
        const QStringList entries = menuEntries(fixture.scene.get(), item, opened);
        QVERIFY(item->isSelected() || !(item->flags() & QGraphicsItem::ItemIsSelectable));
        QCOMPARE(opened, opens);
        for (const QString& entry : present)
            QVERIFY2(entries.contains(entry), qPrintable(entries.join(", ")));
        for (const QString& entry : absent)
            QVERIFY2(!entries.contains(entry), qPrintable(entries.join(", ")));
    }
};

QTEST_MAIN(TestItemMenus)
#include "tst_itemmenus.moc"
