// The window tears down safely whatever the user left behind: a project of
// the installed RX7T-MQ servo drive with pages opened and closed again, the
// current loop page and the parameter table built with the project but never
// opened (they stay hidden with the project tree, the loop's diagram in its
// view), and the drive brought online while the parameter table was closed
// (its reconnection question waits unshown). The test functions set that
// state up; the check is the program's own exit, which destroys the window
// after the event loop as the program does (a crash there fails the test).
#include "e2eprogram.h"
#include "e2eservodrive.h"
#include "e2esteps.h"

#include "dbgtestsupport.h"
#include "extendtypes.h"
#include "servoparametermainviewer.h"
#include "servoparameterviewer.h"
#include "zelprojecttreeviewer.h"
#include "zelstudiodockviewer.h"

#include <qtadvanceddocking/DockWidget.h>

#include <QGraphicsView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>

#include <memory>

using namespace ZELStudio;

class TestWindowTeardown : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    std::unique_ptr<E2E::SimServoDrive> m_drive;
    QString m_device;

    QTreeWidgetItem* node(int kind, const QString& text) const
    {
        for (QTreeWidgetItem* item : E2E::itemsOfKind(m_device, kind))
            if (item->text(0) == text)
                return item;
        return nullptr;
    }

    ServoParameterMainViewer* parameterTable() const
    {
        QTreeWidgetItem* item = node(ParameterTableNode, QStringLiteral("Parameter table"));
        return item ? qobject_cast<ServoParameterMainViewer*>(ZELProjectTreeViewer::nodeInfo(item).bindWidget)
                    : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_drive = std::make_unique<E2E::SimServoDrive>();
        QString why;
        m_device = E2E::openServoProject(m_work.filePath(QStringLiteral("servo")), &why);
        QVERIFY2(!m_device.isEmpty(), qPrintable(why));
        m_drive->bind(m_device);
    }

    void cleanupTestCase() { E2E::leaveOnline(); }

    void pageOpensAndClosesAgain_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("homing") << int(DeviceFunctionNode) << QStringLiteral("Homing");
        QTest::newRow("limit values") << int(DeviceFunctionNode) << QStringLiteral("Limit values");
        QTest::newRow("jog") << int(JogNode) << QStringLiteral("JOG");
    }

    void pageOpensAndClosesAgain()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QTreeWidgetItem* item = node(kind, text);
        QVERIFY2(item, qPrintable(text));
        QWidget* page = ZELProjectTreeViewer::nodeInfo(item).bindWidget;
        QVERIFY(page);
        E2E::window()->projectTree()->treeItemDoubleClicked(item, 0);
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), 10000);
        // The tab's close button.
        ads::CDockWidget* dock = nullptr;
        for (QWidget* up = page->parentWidget(); up && !dock; up = up->parentWidget())
            dock = qobject_cast<ads::CDockWidget*>(up);
        QVERIFY(dock);
        dock->closeDockWidget();
        QTRY_VERIFY_WITH_TIMEOUT(!page->isVisible(), 10000);
    }

    void unopenedPagesStayWithTheTree()
    {
        ZELProjectTreeViewer* tree = E2E::window()->projectTree();
        QTreeWidgetItem* loop = node(DeviceFunctionNode, QStringLiteral("Current loop"));
        QVERIFY(loop);
        QWidget* module = ZELProjectTreeViewer::nodeInfo(loop).bindWidget;
        QVERIFY(module && !module->isVisible() && tree->isAncestorOf(module));
        // The loop's diagram: its scene still attached to its hidden view.
        bool hiddenDiagram = false;
        for (QGraphicsView* view : module->findChildren<QGraphicsView*>())
            hiddenDiagram = hiddenDiagram || (view->scene() && !view->isVisible());
        QVERIFY(hiddenDiagram);
        ServoParameterMainViewer* table = parameterTable();
        QVERIFY(table && !table->isVisible() && tree->isAncestorOf(table));
    }

    void driveComesOnlineWhileTheTableIsClosed()
    {
        ServoParameterMainViewer* table = parameterTable();
        QVERIFY(table);
        DbgTest::goOnline();
        QTRY_VERIFY_WITH_TIMEOUT(table->viewer()->isViewerOnline(), 10000);
        // The question waits for the page to show again.
        QVERIFY(table->isReconnectionPending());
        QVERIFY(table->reconnectionBox() && !table->reconnectionBox()->isVisible());
    }
};

VELMORA_E2E_MAIN(TestWindowTeardown)
#include "tst_windowteardown.moc"
