// The hardware catalogue: installed modules by category and name, the tree
// of modules that fit a controller, and what a double-click or a drag of a
// tree node hands on.

#include "devicehardwarecatalogviewer.h"

#include "devicelibraryroots.h"
#include "devicelibrarywriter.h"
#include "devicelistmanager.h"
#include "hardwareconfiguration.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QApplication>
#include <QDir>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;
using DeviceLibraryWriter::tree;

namespace {

void addProjectDevice(const QString& name, const QString& model, const QString& type)
{
    auto description = QSingleton<DeviceListManager>::getInstance()->getLastVersionDevice(type.toInt(), model);
    QVERIFY(description);
    auto copy = std::make_shared<HardwareConfiguration>(*description);
    copy->name = name;
    QSingleton<ZELParserManager>::getInstance()->addMainConfiguration(copy);
}

QStringList tree(QTreeWidget& widget)
{
    QStringList lines;
    for (int i = 0; i < widget.topLevelItemCount(); ++i)
        lines += DeviceLibraryWriter::tree(widget.topLevelItem(i));
    return lines;
}

QTreeWidgetItem* find(QTreeWidget& widget, const QString& text)
{
    return DeviceLibraryWriter::find(&widget, text);
}

// Keeps what a drag would carry instead of running it.
class RecordingCatalogue : public DeviceHardwareCatalogViewer
{
public:
    QStringList formats;
    QByteArray payload;
    int drags = 0;

protected:
    void runDrag(QMimeData* data) override
    {
        ++drags;
        formats = data->formats();
        payload = data->data(QStringLiteral("Data/deviceInfo"));
        delete data;
    }
};

void send(QWidget* viewport, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, viewport->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

} // namespace

class TestDeviceHardwareCatalogViewer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_library;

private slots:
    void initTestCase()
    {
        QVERIFY(m_library.isValid());
        const QString root = m_library.path();
        const QString bus = QStringLiteral("Common.LocalBus");
        DeviceLibraryWriter::writeDevice(root, "VT-PLC", 50001, bus, "parent", {}, "Model VT-PLC");
        DeviceLibraryWriter::writeDevice(root, "VT-LONE", 50001, "Common.Nothing", "parent", {}, "Model VT-LONE");
        DeviceLibraryWriter::writeDevice(root, "DO1", 50701, bus, "child", {"output"}, "Model DO1");
        DeviceLibraryWriter::writeDevice(root, "DIDO2", 50702, bus, "child", {"input", "output"}, "Model DIDO2");
        DeviceLibraryWriter::writeDevice(root, "AIAO1", 50601, bus, "child", {"input", "Output"}, "Model AIAO1");
        DeviceLibraryWriter::writeDevice(root, "CB1", 50501, bus, "child", {}, "Model CB1");
        DeviceLibraryWriter::writeDevice(root, "AB1", 50901, bus, "child", {"output"}, "Model AB1");
        DeviceLibraryRoots::setRoots({root});
        addProjectDevice("PLC1", "VT-PLC", "50001");
        addProjectDevice("LONE1", "VT-LONE", "50001");
        addProjectDevice("IO1", "DO1", "50701");
    }

    void lookup()
    {
        DeviceHardwareCatalogViewer catalogue;
        QVERIFY(!catalogue.getHardwareConfiguration("aiao", "AIAO1"));
        catalogue.loadOutwardExpansionConfiguration();
        DescriptionGroups groups;
        catalogue.getOutwardExpansionConfiguration(groups);
        QCOMPARE(groups.keys(), (QStringList{"aiao", "analogboard", "communicationboard", "dido"}));
        QCOMPARE(groups.value("dido").keys(), (QStringList{"DIDO2", "DO1"}));
        const auto module = catalogue.getHardwareConfiguration("AIAO", "AIAO1");
        QVERIFY(module);
        QCOMPARE(module->device.identification.type, QStringLiteral("50601"));
        QVERIFY(!catalogue.getHardwareConfiguration("aiao", "aiao1"));
        QVERIFY(!catalogue.getHardwareConfiguration("io", "AIAO1"));

        QVERIFY(!catalogue.getHardwareConfiguration());
        auto* noColon = new QTreeWidgetItem(&catalogue);
        noColon->setData(0, Qt::UserRole, QStringLiteral("AIAO1"));
        catalogue.setCurrentItem(noColon);
        QVERIFY(!catalogue.getHardwareConfiguration());
        noColon->setData(0, Qt::UserRole, QStringLiteral("communicationboard:CB1"));
        QCOMPARE(catalogue.getHardwareConfiguration(), catalogue.getHardwareConfiguration("communicationboard", "CB1"));
        QCOMPARE(catalogue.getSelectedDeviceInfo(), QStringLiteral("communicationboard:CB1"));
    }

    void treeForAController()
    {
        DeviceHardwareCatalogViewer catalogue;
        catalogue.initOutwardExpansionConfigurationTree("PLC1");
        QCOMPARE(tree(catalogue), (QStringList{"Expansion module", "  Digital module", "    DIDO", "      Model DIDO2",
                                               "    DO", "      Model DO1", "  Analogue module", "    AIAO",
                                               "      Model AIAO1", "Extended board", "  Communication board",
                                               "    Model CB1", "  Analog board", "    AO", "      Model AB1"}));
        QCOMPARE(find(catalogue, "Model DO1")->data(0, Qt::UserRole).toString(), QStringLiteral("dido:DO1"));
        QCOMPARE(find(catalogue, "DO")->data(0, Qt::UserRole).toString(), QString());

        catalogue.initOutwardExpansionConfigurationTree("");
        QCOMPARE(catalogue.topLevelItemCount(), 2);
        catalogue.initOutwardExpansionConfigurationTree("LONE1");
        QCOMPARE(tree(catalogue), (QStringList{"Expansion module", "Extended board"}));
        catalogue.initOutwardExpansionConfigurationTree("IO1");
        QCOMPARE(catalogue.topLevelItemCount(), 0);
        catalogue.initOutwardExpansionConfigurationTree("PLC1");
        catalogue.clearTreeNode();
        QCOMPARE(catalogue.topLevelItemCount(), 0);
    }

    void interfaceFilteredCategory()
    {
        DeviceHardwareCatalogViewer catalogue;
        catalogue.loadOutwardExpansionConfiguration();
        auto* top = new QTreeWidgetItem(&catalogue);
        catalogue.createDeviceNode(top, "dido", "Digital module", QStringLiteral("common.localbus"));
        catalogue.createDeviceNode(top, "DIDO", "Skipped", QStringLiteral("common.localbus"));
        catalogue.createDeviceNode(top, "aiao", "Nothing fits", QStringLiteral("Common.Other"));
        QCOMPARE(tree(top), (QStringList{"", "  Digital module", "    DIDO", "      Model DIDO2", "    DO",
                                         "      Model DO1", "  Nothing fits"}));
    }

    void descriptionFromAFolder()
    {
        QTemporaryDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/catalogueXXXXXX"));
        QVERIFY(folder.isValid());
        const QString name = QFileInfo(folder.path()).fileName();
        // Written outside the installed library, which the other cases read.
        QTemporaryDir sources;
        DeviceLibraryWriter::writeDevice(sources.path(), "PARSED", 50702, "Common.LocalBus", "child", {"input"}, "Model PARSED");
        const QString source = sources.path() + QStringLiteral("/PARSED/1.0/device.xml");
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("device.xml")));
        QVERIFY(QFile::copy(source, folder.path() + QStringLiteral("/other.xml")));
        QVERIFY(QFile::copy(source, folder.path() + QStringLiteral("/Device.v1.XML")));

        DeviceHardwareCatalogViewer catalogue;
        DescriptionMap modules;
        QVERIFY(catalogue.parseValidDevices(name, modules, QString()));
        QCOMPARE(modules.keys(), (QStringList{"PARSED"}));
        QCOMPARE(modules.value("PARSED")->devicePath, name);
        QVERIFY(catalogue.parseValidDevices(name, modules, QStringLiteral("given")));
        QCOMPARE(modules.keys(), (QStringList{"PARSED", "given"}));

        QFile broken(folder.path() + QStringLiteral("/Device.v1.XML"));
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("<not a description");
        broken.close();
        DescriptionMap none;
        QVERIFY(catalogue.parseValidDevices(name, none, QString()));
        QVERIFY(none.isEmpty());
        QVERIFY(catalogue.parseValidDevices(QStringLiteral("no-such-folder"), none, QString()));
        QVERIFY(none.isEmpty());
    }

    void doubleClick()
    {
        DeviceHardwareCatalogViewer catalogue;
        catalogue.initOutwardExpansionConfigurationTree("PLC1");
        QSignalSpy spy(&catalogue, &DeviceHardwareCatalogViewer::addDeviceViewSignals);
        for (const char* silent : {"Expansion module", "Analogue module", "AIAO"})
            emit catalogue.itemDoubleClicked(find(catalogue, silent), 0);
        QCOMPARE(spy.count(), 0);
        emit catalogue.itemDoubleClicked(find(catalogue, "Model AIAO1"), 0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first(), (QList<QVariant>{"aiao", "AIAO1"}));
    }

    void drag()
    {
        RecordingCatalogue catalogue;
        catalogue.resize(300, 400);
        catalogue.show();
        catalogue.initOutwardExpansionConfigurationTree("PLC1");
        QWidget* viewport = catalogue.viewport();
        const QPoint module = catalogue.visualItemRect(find(catalogue, "Model DO1")).center();
        const QPoint group = catalogue.visualItemRect(find(catalogue, "DO")).center();
        const int distance = QApplication::startDragDistance();

        send(viewport, QEvent::MouseButtonPress, module, Qt::LeftButton);
        send(viewport, QEvent::MouseMove, module + QPoint(distance - 1, 0), Qt::LeftButton);
        QCOMPARE(catalogue.drags, 0);
        send(viewport, QEvent::MouseMove, module + QPoint(distance, 1), Qt::LeftButton);
        QCOMPARE(catalogue.drags, 1);
        QCOMPARE(catalogue.formats, (QStringList{"Data/deviceInfo"}));
        QCOMPARE(catalogue.payload, QByteArray("dido:DO1"));
        send(viewport, QEvent::MouseMove, module + QPoint(3 * distance, 1), Qt::LeftButton);
        QCOMPARE(catalogue.drags, 1);
        send(viewport, QEvent::MouseButtonRelease, module, Qt::NoButton);

        send(viewport, QEvent::MouseButtonPress, group, Qt::LeftButton);
        send(viewport, QEvent::MouseMove, group + QPoint(3 * distance, 0), Qt::LeftButton);
        QCOMPARE(catalogue.drags, 1);
    }
};

QTEST_MAIN(TestDeviceHardwareCatalogViewer)
#include "tst_devicehardwarecatalogviewer.moc"
