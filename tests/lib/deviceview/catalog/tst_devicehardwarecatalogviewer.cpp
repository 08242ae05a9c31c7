// The hardware catalogue: installed modules by category and name, the tree
// of modules that fit a controller, and what a double-click or a drag of a
// tree node hands on.

#include "devicehardwarecatalogviewer.h"

#include "devicelibraryroots.h"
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

namespace {

// One description file of the library: a connector of the given interface
// and role with "input"/"output" channel parameters, and a model name.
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
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><DeviceDescription><Strings namespace=\"local\">"
                       "<Language lang=\"en\"><String identifier=\"ModelName\">Model %2</String></Language>"
                       "<Language lang=\"zh-chs\"><String identifier=\"ModelName\">Model %2</String></Language>"
                       "</Strings><Types namespace=\"local\"/>"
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

void addProjectDevice(const QString& name, const QString& model, const QString& type)
{
    auto description = QSingleton<DeviceListManager>::getInstance()->getLastVersionDevice(type.toInt(), model);
    QVERIFY(description);
    auto copy = std::make_shared<HardwareConfiguration>(*description);
    copy->name = name;
    QSingleton<ZELParserManager>::getInstance()->addMainConfiguration(copy);
}

QStringList tree(QTreeWidgetItem* item, int depth = 0)
{
    QStringList lines{QString(depth * 2, QLatin1Char(' ')) + item->text(0)};
    for (int i = 0; i < item->childCount(); ++i)
        lines += tree(item->child(i), depth + 1);
    return lines;
}

QStringList tree(QTreeWidget& widget)
{
    QStringList lines;
    for (int i = 0; i < widget.topLevelItemCount(); ++i)
        lines += tree(widget.topLevelItem(i));
    return lines;
}

QTreeWidgetItem* find(QTreeWidget& widget, const QString& text)
{
    const auto found = widget.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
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
        writeDevice(root, "VT-PLC", 50001, bus, "parent", {});
        writeDevice(root, "VT-LONE", 50001, "Common.Nothing", "parent", {});
        writeDevice(root, "DO1", 50701, bus, "child", {"output"});
        writeDevice(root, "DIDO2", 50702, bus, "child", {"input", "output"});
        writeDevice(root, "AIAO1", 50601, bus, "child", {"input", "Output"});
        writeDevice(root, "CB1", 50501, bus, "child", {});
        writeDevice(root, "AB1", 50901, bus, "child", {"output"});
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
        writeDevice(sources.path(), "PARSED", 50702, "Common.LocalBus", "child", {"input"});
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
