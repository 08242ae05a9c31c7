#include "servoparametermainviewer.h"

#include "servoparameterviewer.h"
#include "hardwareconfiguration.h"

#include <QApplication>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "quietperiod.h"

using ZELStudio::ServoParameterMainViewer;
using ZELStudio::ServoParameterViewer;

// Lets the test mark a reconnection as the link-state handling does.
class PageUnderTest : public ServoParameterMainViewer
{
public:
    explicit PageUnderTest(const QString& name) : ServoParameterMainViewer(name, nullptr) {}
    using ServoParameterMainViewer::setReconnectionPending;
};

class TestServoParameterMainViewer : public QObject
{
    Q_OBJECT

private slots:
    void groupsBecomeFolders();
    void clickingItemsOpensTabs();
    void reconnectionWhileHiddenAsksOnceAtNextShow();
    void answeringTheReconnectionQuestion();
};

void TestServoParameterMainViewer::groupsBecomeFolders()
{
    ServoParameterMainViewer page(QStringLiteral("Servo1"), nullptr);
    page.onGroupAdd(1, QStringLiteral("A - x"));
    page.onGroupAdd(2, QStringLiteral("A - y"));
    page.onGroupAdd(3, QStringLiteral("B"));
    page.onGroupAdd(4, QStringLiteral("A-"));
    page.onGroupAdd(5, QStringLiteral("-A"));
    QTreeWidgetItem* root = page.groupRootItem();
    QCOMPARE(root->childCount(), 3);
    QTreeWidgetItem* folder = root->child(0);
    QCOMPARE(folder->text(0), QStringLiteral("A"));
    QCOMPARE(folder->data(0, Qt::UserRole).toInt(), -1);
    QVERIFY(folder->toolTip(0).isEmpty());
    QCOMPARE(folder->childCount(), 2);
    QCOMPARE(folder->child(0)->text(0), QStringLiteral("x"));
    QCOMPARE(folder->child(1)->data(0, Qt::UserRole).toInt(), 2);
    QCOMPARE(folder->child(1)->toolTip(0), QStringLiteral("y"));
    QCOMPARE(root->child(1)->text(0), QStringLiteral("B"));
    QCOMPARE(root->child(2)->text(0), QStringLiteral("-A"));
    QVERIFY(page.frequentlyUsedItem()->isHidden());

    QList<QTreeWidgetItem*> all;
    ServoParameterMainViewer::getAllChildItems(root, all);
    QCOMPARE(all.size(), 5);
    QCOMPARE(all.at(1)->text(0), QStringLiteral("x"));

    page.onGroupClear();
    QCOMPARE(root->childCount(), 0);
}

void TestServoParameterMainViewer::clickingItemsOpensTabs()
{
    ServoParameterMainViewer page(QStringLiteral("Servo2"), nullptr);
    ServoParameterViewer* viewer = page.viewer();
    viewer->workbook().addNames({"DisplayName", "Value", "ErrorFlag", "DataType", "axisNumber"});
    viewer->addCommonPage();
    viewer->initTabWidget(viewer->stackedWidget->widget(0), {"Basic", "Gain"},
                          {{"A\t1\t0\tUINT16\t0"}, {"B\t1\t0\tUINT16\t0"}}, {});
    QTreeWidgetItem* root = page.groupRootItem();
    QCOMPARE(root->childCount(), 2);
    QCOMPARE(page.treeWidget()->currentItem(), root->child(0));
    page.treeItemClicked(root->child(1), 0);
    QCOMPARE(viewer->currentTabWidget()->currentIndex(), 2);
    QCOMPARE(page.treeWidget()->currentItem(), root->child(1));
    page.treeItemClicked(page.nonDefaultItem(), 0);
    QCOMPARE(viewer->currentTabWidget()->currentIndex(), 0);
    QCOMPARE(page.treeWidget()->currentItem(), page.nonDefaultItem());
    page.treeItemClicked(root, 0);
    QCOMPARE(viewer->currentTabWidget()->currentIndex(), 0);
}

void TestServoParameterMainViewer::reconnectionWhileHiddenAsksOnceAtNextShow()
{
    PageUnderTest page(QStringLiteral("Servo3"));
    page.viewer()->onlineState();
    // What the link-state handling does on a reconnection: mark it, go online.
    page.setReconnectionPending(true);
    page.onlineState();
    quietPeriod(50);
    QVERIFY(!page.reconnectionBox()->isVisible());
    QVERIFY(page.isReconnectionPending());

    page.show();
    QTRY_VERIFY_WITH_TIMEOUT(page.reconnectionBox()->isVisible(), 5000);
    QCOMPARE(page.reconnectionBox()->text(), QStringLiteral("Detected device reconnection，update parameter table?"));
    page.reconnectionBox()->done(QMessageBox::No);
    QVERIFY(!page.isReconnectionPending());

    page.hide();
    page.show();
    quietPeriod(50);
    QVERIFY(!page.reconnectionBox()->isVisible());
}

void TestServoParameterMainViewer::answeringTheReconnectionQuestion()
{
    ServoParameterMainViewer page(QStringLiteral("Servo4"), nullptr);
    // The viewer is offline: the read it starts says so.
    QSignalSpy reads(page.viewer(), &ServoParameterViewer::showMessageTipsSignals);
    page.onMessageBoxFinished(QMessageBox::No);
    quietPeriod(50);
    QCOMPARE(reads.count(), 0);
    page.onMessageBoxFinished(QMessageBox::Yes);
    QCOMPARE(reads.count(), 0); // not at once: after the box has gone
    QTRY_COMPARE_WITH_TIMEOUT(reads.count(), 1, 5000);
    QCOMPARE(reads.at(0).at(1).toString(), QStringLiteral("Device not connected"));
}

QTEST_MAIN(TestServoParameterMainViewer)
#include "tst_servoparametermainviewer.moc"
