// The device picker: the catalogue's modules and boards below a controller
// as categories and direction sub-groups, and what a choice gives.

#include "devicelistdialog.h"

#include "devicelibraryroots.h"
#include "devicelibrarywriter.h"
#include "devicelistmanager.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace ZELStudio;

using DeviceLibraryWriter::find;
using DeviceLibraryWriter::tree;
using DeviceLibraryWriter::writeDevice;

class TestDeviceListDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_library;

private slots:
    void initTestCase()
    {
        QVERIFY(m_library.isValid());
        const QString root = m_library.path();
        writeDevice(root, QStringLiteral("VT-PLC"), 50001, QStringLiteral("Common.LocalBus"), QStringLiteral("parent"), {});
        writeDevice(root, QStringLiteral("AB"), 50701, QStringLiteral("Common.LocalBus"), QStringLiteral("child"),
                    {"input", "output"});
        writeDevice(root, QStringLiteral("AA"), 50702, QStringLiteral("Common.LocalBus"), QStringLiteral("child"),
                    {"input"});
        writeDevice(root, QStringLiteral("CB"), 50501, QStringLiteral("Common.LocalBus"), QStringLiteral("child"), {});
        writeDevice(root, QStringLiteral("Elsewhere"), 50702, QStringLiteral("Common.Other"), QStringLiteral("child"),
                    {"input"});
        DeviceLibraryRoots::setRoots({root});
        QVERIFY(QSingleton<DeviceListManager>::getInstance()->getLastVersionDevice(50001, QStringLiteral("VT-PLC")));
        auto plc = std::make_shared<HardwareConfiguration>();
        plc->name = QStringLiteral("PLC1");
        plc->device.identification.type = QStringLiteral("50001");
        plc->device.info.name = QStringLiteral("VT-PLC");
        QSingleton<ZELParserManager>::getInstance()->addMainConfiguration(plc);
    }

    void modules()
    {
        DeviceListDialog dialog(false, QStringLiteral("PLC1"), {});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Device list"));
        QCOMPARE(dialog.treeWidget()->topLevelItemCount(), 1);
        QCOMPARE(tree(dialog.treeWidget()->topLevelItem(0)),
                 (QStringList{"Expansion module", "  Digital module", "    DI", "      AA", "    DIDO", "      AB"}));
        QVERIFY(!dialog.okButton()->isEnabled());
        QTreeWidgetItem* ab = find(dialog.treeWidget(), QStringLiteral("AB"));
        QCOMPARE(ab->data(0, Qt::UserRole).toString(), QStringLiteral("dido:AB"));

        emit dialog.treeWidget()->itemClicked(ab, 0);
        QVERIFY(dialog.okButton()->isEnabled());
        emit dialog.treeWidget()->itemClicked(find(dialog.treeWidget(), QStringLiteral("Digital module")), 0);
        QVERIFY(!dialog.okButton()->isEnabled());

        emit dialog.treeWidget()->itemDoubleClicked(find(dialog.treeWidget(), QStringLiteral("DIDO")), 0);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.getDeviceType().isEmpty());

        dialog.treeWidget()->setCurrentItem(ab);
        dialog.okButton()->setEnabled(true);
        dialog.okButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.getDeviceType(), QStringLiteral("dido"));
        QCOMPARE(dialog.getDeviceName(), QStringLiteral("AB"));
    }

    void boardsAndUnknownControllers()
    {
        DeviceListDialog boards(true, QStringLiteral("PLC1"), {});
        QCOMPARE(tree(boards.treeWidget()->topLevelItem(0)),
                 (QStringList{"Extended board", "  Communication board", "    CB"}));
        DeviceListDialog unknown(false, QStringLiteral("nobody"), {});
        QCOMPARE(unknown.treeWidget()->topLevelItemCount(), 0);
        QVERIFY(!unknown.okButton()->isEnabled());
    }

    void moreThanOneColon()
    {
        DeviceListDialog dialog(false, QStringLiteral("PLC1"), {});
        auto* item = new QTreeWidgetItem(dialog.treeWidget());
        item->setData(0, Qt::UserRole, QStringLiteral("dido:A:B"));
        emit dialog.treeWidget()->itemDoubleClicked(item, 0);
        QCOMPARE(dialog.getDeviceName(), QStringLiteral("A"));
    }
};

QTEST_MAIN(TestDeviceListDialog)
#include "tst_devicelistdialog.moc"
