// The device picker: the catalogue's modules and boards below a controller
// as categories and direction sub-groups, and what a choice gives.

#include "devicelistdialog.h"

#include "devicelibraryroots.h"
#include "devicelistmanager.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace ZELStudio;

namespace {

// A description file of the catalogue: one connector with the parameters
// ("input" or "output" channels).
void writeDevice(const QString& root, const QString& name, int type, const QString& interface, const QString& role,
                 const QStringList& channels)
{
    const QString folder = root + QLatin1Char('/') + name + QStringLiteral("/1.0");
    QVERIFY(QDir().mkpath(folder));
    QString parameters;
    int id = 1;
    for (const QString& channel : channels)
        parameters += QStringLiteral("<Parameter ParameterId=\"%1\" type=\"std:BYTE\"><Attributes channel=\"%2\"/>"
                                     "<Name>P%1</Name></Parameter>")
                          .arg(id++)
                          .arg(channel);
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><DeviceDescription><Types namespace=\"local\"/>"
                       "<Device><DeviceIdentification><Type>%1</Type><Id>1</Id><Version>1.0</Version>"
                       "</DeviceIdentification><DeviceInfo><Name>%2</Name><Vendor>V</Vendor></DeviceInfo>"
                       "<Connector moduleType=\"%1\" interface=\"%3\" role=\"%4\"><HostParameterSet>%5"
                       "</HostParameterSet></Connector></Device></DeviceDescription>")
            .arg(type)
            .arg(name, interface, role, parameters);
    QFile file(folder + QStringLiteral("/device.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(xml.toUtf8());
}

QStringList tree(QTreeWidgetItem* item, int depth = 0)
{
    QStringList lines{QString(depth * 2, QLatin1Char(' ')) + item->text(0)};
    for (int i = 0; i < item->childCount(); ++i)
        lines += tree(item->child(i), depth + 1);
    return lines;
}

QTreeWidgetItem* find(QTreeWidget* widget, const QString& text)
{
    const auto found = widget->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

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
