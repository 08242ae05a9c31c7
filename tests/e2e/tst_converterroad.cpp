// The converter road in the real window: a project of the installed VF300
// frequency converter. Its parameter table starts from the model's default
// workbook installed beside the program, showing the workbook's parameter
// groups, and "Import compare" compares the page with a workbook the user
// chooses in the file dialog.
#include "e2eprogram.h"
#include "e2esteps.h"

#include "commcontroller.h"
#include "dbgtestsupport.h"
#include "driverparametermainviewer.h"
#include "driverparameterviewer.h"
#include "extendtypes.h"
#include "parametercomparedialog.h"
#include "treemodel.h"
#include "xlsxdocument.h"
#include "zelprojecttreeviewer.h"
#include "zelstudiodockviewer.h"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace ZELStudio;

class TestConverterRoad : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QString m_device;
    DriverParameterMainViewer* m_page = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        QTRY_VERIFY_WITH_TIMEOUT(E2E::window() && E2E::window()->isVisible(), 20000);
        QString why;
        m_device = E2E::openModelProject(m_work.filePath(QStringLiteral("converter")), QStringLiteral("converter"),
                                         QStringLiteral("VF300"), &why);
        QVERIFY2(!m_device.isEmpty(), qPrintable(why));
    }

    void cleanupTestCase()
    {
        if (ZELDebugger::CommController::sm_pInstance)
            ZELDebugger::CommController::sm_pInstance->clearAllThread();
    }

    void parameterTableShowsTheWorkbooksGroups()
    {
        const QList<QTreeWidgetItem*> items = E2E::itemsOfKind(m_device, ParameterTableNode);
        QCOMPARE(items.size(), 1);
        m_page = qobject_cast<DriverParameterMainViewer*>(ZELProjectTreeViewer::nodeInfo(items.first()).bindWidget);
        QVERIFY(m_page);
        E2E::open(E2E::projectTree(), items.first());
        QTRY_VERIFY_WITH_TIMEOUT(m_page->isVisible(), 10000);
        QStringList groups;
        for (int i = 0; i < m_page->groupRootItem()->childCount(); ++i)
            groups << m_page->groupRootItem()->child(i)->text(0);
        QCOMPARE(groups, (QStringList{"Basic function", "Start stop", "Motor"}));
        DriverParameterViewer* viewer = m_page->viewer();
        QCOMPARE(viewer->listTitles(), (QStringList{"Basic function", "Start stop", "Motor", "Frequently used"}));
        QCOMPARE(viewer->labelTabName->text(), QStringLiteral("Frequently used"));
        TreeModel* motor = viewer->listModel(QStringLiteral("Motor"));
        QVERIFY(motor);
        QCOMPARE(motor->rowCount(), 5);
        // Choosing a group in the tree shows its list.
        m_page->treeItemClicked(m_page->groupRootItem()->child(2), 0);
        QCOMPARE(viewer->currentModel(), motor);
    }

    void importCompareMarksTheDifferingGroup()
    {
        QVERIFY(m_page);
        DriverParameterViewer* viewer = m_page->viewer();
        // The user's workbook: the motor's rated voltage set to 400 V.
        const QString file = m_work.filePath(QStringLiteral("motor.xlsx"));
        {
            QXlsx::Document book;
            QVERIFY(book.addSheet(QStringLiteral("Motor")));
            book.write(1, 1, QStringLiteral("Motor"));
            const QStringList header{"RunSet", "Pr-No", "Address", "Description", "Unit", "Sign", "DecimalPoint",
                                     "MaxValue", "MinValue", "DefaultValue", "Value", "ReadOnly", "DataType"};
            for (int c = 0; c < header.size(); ++c)
                book.write(3, c + 1, header.at(c));
            const QVariantList row{0, "H0-01", "0x0301", "Rated voltage", "V", 0, 0, "2000", "1", "380", "400", 0, "UINT16"};
            for (int c = 0; c < row.size(); ++c)
                book.write(4, c + 1, row.at(c));
            QVERIFY(book.saveAs(file));
        }
        auto chosen = E2E::whenShown("QFileDialog", [file](QWidget* widget) {
            auto* dialog = static_cast<QFileDialog*>(widget);
            dialog->selectFile(file);
            static_cast<QDialog*>(dialog)->accept();
        });
        QStringList tabs;
        bool marked = false;
        auto compared = E2E::whenShown("ZELStudio::ParameterCompareDialog", [&](QWidget* widget) {
            auto* dialog = static_cast<ParameterCompareDialog*>(widget);
            dialog->fillTabs();
            for (int i = 0; i < dialog->rightTabs()->count(); ++i)
                tabs << dialog->rightTabs()->tabText(i);
            const QList<ParameterCompareInfo> infos = viewer->compareInfos();
            for (const ParameterCompareInfo& info : infos) {
                if (info.tabName != QLatin1String("Motor") || !info.rightModel)
                    continue;
                const int value = info.rightModel->findIndexByName(QStringLiteral("Value"));
                marked = info.rightModel->data(info.rightModel->index(0, value), TreeModel::DiffFlagRole).value<QColor>()
                         == QColor(255, 255, 0);
            }
            dialog->reject();
        });
        QTest::mouseClick(viewer->btnImportContrast, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(*chosen && *compared, 20000);
        QCOMPARE(tabs, (QStringList{"Basic function", "Start stop", "Motor*", "Frequently used"}));
        QVERIFY(marked);
        QTRY_COMPARE_WITH_TIMEOUT(E2E::modalText(), QString(), 10000);
    }
};

VELMORA_E2E_MAIN(TestConverterRoad)
#include "tst_converterroad.moc"
