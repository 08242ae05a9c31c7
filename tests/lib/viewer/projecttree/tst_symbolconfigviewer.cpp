// The symbol configuration page: rows built from the device's lists and
// program instances, checking and access cycling recorded in the device's
// symbol configuration, and the node set written into the build directory.

#include "../../../project/plcopen_fixtures.h"
#include "../../../project/storefixture.h"

#include "code/ieccodemanager.h"
#include "pou.h"
#include "symbolconfig.h"
#include "symbolconfigviewer.h"
#include "zelundomanager.h"
#include "variablelists.h"

#include <QAction>
#include <QDir>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

using namespace ZELStudio;
using PlcopenFixtures::variable;

namespace {

void buildDevice(const QString& name)
{
    StoreFixture::freshProject({name});
    auto device = StoreFixture::store()->getDevice(name);
    auto main = std::make_shared<GlobalVars>();
    main->name = QStringLiteral("Main");
    for (const char* v : {"c", "a", "b"})
        main->addVariable(variable(QString::fromLatin1(v), QStringLiteral("INT"), QStringLiteral("VAR_GLOBAL")), -1);
    device->addGlobalVar(main);
    auto empty = std::make_shared<GlobalVars>();
    empty->name = QStringLiteral("Empty");
    device->addGlobalVar(empty);

    auto motion = PlcopenFixtures::pou(QStringLiteral("Motion"), 0, 0);
    motion->variables.addVariable(variable(QStringLiteral("x"), QStringLiteral("BOOL"), QStringLiteral("VAR")), -1);
    device->addPou(motion);
    device->addPou(PlcopenFixtures::pou(QStringLiteral("Idle"), 0, 0));
    auto task = std::make_shared<Task>();
    task->name = QStringLiteral("MainTask");
    for (const char* p : {"Idle", "Motion", "Motion"}) {
        auto call = std::make_shared<PouInstance>();
        call->name = QString::fromLatin1(p);
        task->addPouInstance(call);
    }
    device->addTask(task);
}

QStringList rowTexts(QStandardItemModel* model)
{
    QStringList rows;
    for (int g = 0; g < model->rowCount(); ++g) {
        QStandardItem* group = model->item(g);
        rows << group->text();
        for (int r = 0; r < group->rowCount(); ++r)
            rows << QStringLiteral("  ") + group->child(r)->data(Qt::UserRole).toString();
    }
    return rows;
}

} // namespace

class TestSymbolConfigViewer : public QObject
{
    Q_OBJECT

    QAction m_save;
    std::shared_ptr<SymbolConfigStructure> m_symbols;
    std::unique_ptr<symbolConfigViewer> m_page;

    QStandardItem* group(int row) { return m_page->model()->item(row); }
    QStandardItem* cell(int groupRow, int row, int column) { return group(groupRow)->child(row, column); }
    void click(int groupRow, int row)
    {
        QMetaObject::invokeMethod(m_page.get(), "treeItemClicked",
                                  Q_ARG(QModelIndex, cell(groupRow, row, symbolConfigViewer::AccessColumn)->index()));
    }

private slots:
    void init()
    {
        buildDevice(QStringLiteral("PLC"));
        QSingleton<ZELUndoManager>::getInstance()->setSaveAction(&m_save);
        m_save.setEnabled(false);
        m_symbols = std::make_shared<SymbolConfigStructure>();
        m_page = std::make_unique<symbolConfigViewer>(QStringLiteral("PLC"), m_symbols);
    }

    void cleanup()
    {
        m_page.reset();
        QSingleton<ZELUndoManager>::getInstance()->setSaveAction(nullptr);
    }

    void newConfigurationShowsEverythingUnchecked()
    {
        QCOMPARE(rowTexts(m_page->model()),
                 (QStringList{QStringLiteral("Main"), QStringLiteral("  CONFIG.CONFIG__Main__a"),
                              QStringLiteral("  CONFIG.CONFIG__Main__b"), QStringLiteral("  CONFIG.CONFIG__Main__c"),
                              QStringLiteral("Motion(MainTask_inst2)"), QStringLiteral("  MainTask_inst2.x"),
                              QStringLiteral("Motion(MainTask_inst3)"), QStringLiteral("  MainTask_inst3.x")}));
        QCOMPARE(m_page->model()->columnCount(), 6);
        for (int g = 0; g < m_page->model()->rowCount(); ++g) {
            QCOMPARE(group(g)->checkState(), Qt::Unchecked);
            for (int r = 0; r < group(g)->rowCount(); ++r) {
                QCOMPARE(cell(g, r, 0)->checkState(), Qt::Unchecked);
                QCOMPARE(cell(g, r, symbolConfigViewer::AccessColumn)->text(), QString());
                QCOMPARE(cell(g, r, symbolConfigViewer::MaximumColumn)->text(), QStringLiteral("rw"));
            }
        }
    }

    void checkingAndCyclingAccess()
    {
        cell(0, 0, 0)->setCheckState(Qt::Checked);
        QCOMPARE(cell(0, 0, symbolConfigViewer::AccessColumn)->text(), QStringLiteral("rw"));
        QCOMPARE(m_symbols->symbols.size(), 1);
        const auto entry = m_symbols->symbols.value(QStringLiteral("CONFIG.CONFIG__MAIN__A"));
        QVERIFY(entry);
        QCOMPARE(entry->accessPermission, QStringLiteral("3"));
        QCOMPARE(entry->selected, QStringLiteral("1"));
        QCOMPARE(group(0)->checkState(), Qt::PartiallyChecked);
        QVERIFY(m_save.isEnabled());

        QStringList shown;
        for (int i = 0; i < 3; ++i) {
            click(0, 0);
            shown << cell(0, 0, symbolConfigViewer::AccessColumn)->text();
        }
        QCOMPARE(shown, (QStringList{QStringLiteral("r"), QStringLiteral("w"), QStringLiteral("rw")}));

        click(0, 1); // unchecked: nothing happens
        QCOMPARE(cell(0, 1, symbolConfigViewer::AccessColumn)->text(), QString());
        QVERIFY(!m_symbols->symbols.contains(QStringLiteral("CONFIG.CONFIG__MAIN__B")));

        click(0, 0);
        click(0, 0); // now "w"
        cell(0, 0, 0)->setCheckState(Qt::Unchecked);
        QVERIFY(m_symbols->symbols.isEmpty());
        QCOMPARE(cell(0, 0, symbolConfigViewer::AccessColumn)->text(), QString());
        QCOMPARE(group(0)->checkState(), Qt::Unchecked);
        cell(0, 0, 0)->setCheckState(Qt::Checked);
        QCOMPARE(cell(0, 0, symbolConfigViewer::AccessColumn)->text(), QStringLiteral("rw"));
    }

    void groupCheckKeepsAChildsPermission()
    {
        cell(0, 1, 0)->setCheckState(Qt::Checked);
        click(0, 1);
        click(0, 1); // "w"
        group(0)->setCheckState(Qt::Checked);
        QCOMPARE(m_symbols->symbols.size(), 3);
        QCOMPARE(m_symbols->symbols.value(QStringLiteral("CONFIG.CONFIG__MAIN__B"))->accessPermission,
                 QStringLiteral("2"));
        QCOMPARE(cell(0, 0, symbolConfigViewer::AccessColumn)->text(), QStringLiteral("rw"));
        QCOMPARE(cell(0, 1, symbolConfigViewer::AccessColumn)->text(), QStringLiteral("w"));
        QCOMPARE(cell(0, 2, 0)->checkState(), Qt::Checked);

        // Rebuilt from the structure, the rows show what was stored.
        m_page->initSymbolConfig();
        QCOMPARE(group(0)->checkState(), Qt::Checked);
        QCOMPARE(cell(0, 1, symbolConfigViewer::AccessColumn)->text(), QStringLiteral("w"));

        group(0)->setCheckState(Qt::Unchecked);
        QVERIFY(m_symbols->symbols.isEmpty());
    }

    void withoutStructureNothingIsRecorded()
    {
        symbolConfigViewer page(QStringLiteral("PLC"), nullptr);
        page.model()->item(0)->child(0)->setCheckState(Qt::Checked);
        QVERIFY(!m_save.isEnabled());
        QCOMPARE(page.getChecked(QStringLiteral("CONFIG.CONFIG__Main__a")), QStringLiteral("0"));
        QCOMPARE(page.getAccessPermission(QStringLiteral("x")), QStringLiteral("3"));
    }

    void accessPermissionTexts_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QString() << QStringLiteral("3") << QString();
        QTest::newRow("read") << QStringLiteral("1") << QStringLiteral("2") << QStringLiteral("r");
        QTest::newRow("write") << QStringLiteral("2") << QStringLiteral("3") << QStringLiteral("w");
        QTest::newRow("both") << QStringLiteral("3") << QStringLiteral("1") << QStringLiteral("rw");
        QTest::newRow("damaged") << QStringLiteral("7") << QStringLiteral("1") << QString();
        QTest::newRow("text") << QStringLiteral("x") << QStringLiteral("1") << QString();
    }

    void accessPermissionTexts()
    {
        QFETCH(QString, value);
        QFETCH(QString, next);
        QFETCH(QString, shown);
        QCOMPARE(symbolConfigViewer::calcAccessPermission(value), next);
        QCOMPARE(symbolConfigViewer::getAccessPermissionsShowText(value), shown);
    }

    void nodeSetGoesToTheBuildDirectoryOfTheCurrentName()
    {
        auto* code = QSingleton<IECCodeManager>::getInstance();
        auto device = StoreFixture::store()->getDevice(QStringLiteral("PLC"));
        device->name = QStringLiteral("PLC2");
        m_page->setDeviceName(QStringLiteral("PLC2"));
        const QString file = code->getBuildPath(QStringLiteral("PLC2")) + QStringLiteral("/PLCopen-Nodes.xml");
        QDir(code->getBuildPath(QStringLiteral("PLC2"))).removeRecursively();
        QVERIFY(m_page->generateOPCUAXmlFile());
        QVERIFY(QFileInfo::exists(file));
        QDir(code->getBuildPath(QStringLiteral("PLC2"))).removeRecursively();

        symbolConfigViewer unknown(QStringLiteral("Nowhere"), m_symbols);
        QVERIFY(!unknown.generateOPCUAXmlFile());
    }
};

QTEST_MAIN(TestSymbolConfigViewer)
#include "tst_symbolconfigviewer.moc"
