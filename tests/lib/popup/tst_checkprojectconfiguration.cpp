// The description upgrade: the dialog's table, the carrying over of the
// project's settings into the new description, Cancel, and the copy of the
// project file kept before the upgraded project replaces it.

#include "checkprojectconfigurationdialog.h"

#include "hardwareconfiguration.h"

#include <QDataStream>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace ZELStudio;

namespace {

using Values = QList<QPair<QString, QString>>;

std::shared_ptr<Parameter> parameter(const QString& name, const Values& values, const QString& type = QString())
{
    auto p = std::make_shared<Parameter>();
    p->name = name;
    p->type = type;
    for (const auto& value : values)
        p->addParameterValueElement(ParameterValueElement(value.first, value.first, value.second));
    return p;
}

ParameterIoValueElement io(const QString& name, const QString& value, const QString& mapping = QString(),
                           const std::vector<ParameterIoValueElement>& children = {})
{
    ParameterIoValueElement element(name, name, value);
    element.extraText = mapping;
    element.description = QStringLiteral("d-") + value;
    element.elements = children;
    return element;
}

std::shared_ptr<Parameter> ioParameter(const QString& name, const QString& channel,
                                       const std::vector<ParameterIoValueElement>& elements)
{
    auto p = std::make_shared<Parameter>();
    p->name = name;
    p->attributes.channel = channel;
    p->ioValueElements = elements;
    return p;
}

std::shared_ptr<Connector> connector(const QString& moduleType, const std::vector<std::shared_ptr<Parameter>>& direct,
                                     const std::vector<std::shared_ptr<Parameter>>& inSection = {})
{
    auto c = std::make_shared<Connector>();
    c->moduleType = moduleType;
    for (const auto& p : direct)
        c->hostParameterSet.addParameter(p);
    if (!inSection.empty()) {
        auto section = std::make_shared<ParameterSection>();
        section->name = QStringLiteral("Section");
        for (const auto& p : inSection)
            section->addParameter(p);
        c->hostParameterSet.addParameterSection(section);
    }
    return c;
}

std::shared_ptr<HardwareConfiguration> describedAs(const QString& name, const QString& version)
{
    auto d = std::make_shared<HardwareConfiguration>();
    d->name = name;
    d->device.info.name = QStringLiteral("IO-16");
    d->device.info.description = QStringLiteral("Remote IO ") + version;
    d->device.info.serialNumber = QStringLiteral("SN-") + version;
    d->device.identification.type = QStringLiteral("50302");
    d->device.identification.version = version;
    d->devicePath = QStringLiteral("/lib/io/") + version;
    return d;
}

std::shared_ptr<Parameter> find(const std::vector<std::shared_ptr<Parameter>>& list, const QString& name, int nth = 0)
{
    for (const auto& p : list) {
        if (p && p->name == name && nth-- == 0)
            return p;
    }
    return nullptr;
}

QString value(const std::shared_ptr<Parameter>& p, const QString& identifier)
{
    if (!p)
        return QStringLiteral("<no parameter>");
    for (const auto& element : p->valueElements) {
        if (element.identifier == identifier)
            return element.value;
    }
    return QStringLiteral("<none>");
}

const ParameterIoValueElement* ioElement(const std::vector<ParameterIoValueElement>& list, const QString& name)
{
    for (const auto& element : list) {
        if (element.identifier == name)
            return &element;
    }
    return nullptr;
}

std::vector<std::shared_ptr<Parameter>> allParameters(const std::shared_ptr<HardwareConfiguration>& d)
{
    std::vector<std::shared_ptr<Parameter>> list;
    for (const auto& c : d->device.connectors) {
        for (const auto& p : c->hostParameterSet.parameters)
            list.push_back(p);
        for (const auto& s : c->hostParameterSet.sections)
            for (const auto& p : s->parameters)
                list.push_back(p);
    }
    return list;
}

QByteArray streamed(const std::shared_ptr<HardwareConfiguration>& d)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << *d;
    for (const auto& p : allParameters(d))
        stream << *p;
    return bytes;
}

// The project's old description: slot and mode, a speed, inputs with
// process-data elements, and a parameter the new description dropped.
std::shared_ptr<HardwareConfiguration> oldProjectDevice(const QString& extraType = QString())
{
    auto d = describedAs(QStringLiteral("Station1"), QStringLiteral("1.0"));
    auto speed = parameter(QStringLiteral("Speed"), {{QStringLiteral("V"), QStringLiteral("10")}});
    speed->mapping = QStringLiteral("%MW10");
    speed->description = QStringLiteral("user speed");
    speed->defaultValue.value = QStringLiteral("7");
    std::vector<std::shared_ptr<Parameter>> direct{
        parameter(QStringLiteral("basicconfigparameter"),
                  {{QStringLiteral("SlotNum"), QStringLiteral("5")}, {QStringLiteral("Mode"), QStringLiteral("1")}}),
        speed,
        ioParameter(QStringLiteral("Inputs"), QStringLiteral("INPUT"),
                    {io(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("%IX0.0")),
                     io(QStringLiteral("b"), QStringLiteral("2"), QStringLiteral("%IX0.1"),
                        {io(QStringLiteral("b0"), QStringLiteral("1"), QStringLiteral("%IX0.2"))}),
                     io(QStringLiteral("Gone"), QStringLiteral("7"))}),
        parameter(QStringLiteral("Obsolete"), {{QStringLiteral("x"), QStringLiteral("1")}})};
    if (!extraType.isEmpty()) {
        auto rx = parameter(QStringLiteral("RxPDO"), {{QStringLiteral("index"), QStringLiteral("0x1600")}}, extraType);
        direct.push_back(rx);
    }
    d->device.addConnector(connector(QStringLiteral("50302"), direct));
    return d;
}

// The installed new description: the same names with new defaults, the
// speed twice, inputs with a new element, its own PDO table and outputs,
// and an input parameter inside a section.
std::shared_ptr<HardwareConfiguration> newDescription()
{
    auto d = describedAs(QStringLiteral("IO-16"), QStringLiteral("2.0"));
    d->device.addConnector(connector(
        QStringLiteral("50302"),
        {parameter(QStringLiteral("BasicConfigParameter"),
                   {{QStringLiteral("SlotNum"), QStringLiteral("0")}, {QStringLiteral("Mode"), QStringLiteral("9")}}),
         parameter(QStringLiteral("Speed"), {{QStringLiteral("V"), QStringLiteral("0")}}),
         ioParameter(QStringLiteral("Inputs"), QStringLiteral("input"),
                     {io(QStringLiteral("A"), QStringLiteral("0")),
                      io(QStringLiteral("B"), QStringLiteral("0"), QString(),
                         {io(QStringLiteral("B0"), QStringLiteral("0")), io(QStringLiteral("B1"), QStringLiteral("0"))}),
                      io(QStringLiteral("New"), QStringLiteral("3"))}),
         parameter(QStringLiteral("RxPDO"), {{QStringLiteral("index"), QStringLiteral("0x1700")}},
                   QStringLiteral("LOCAL:RXPDOSET")),
         ioParameter(QStringLiteral("Outputs"), QStringLiteral("output"), {io(QStringLiteral("Q"), QStringLiteral("0"))}),
         parameter(QStringLiteral("Added"), {{QStringLiteral("y"), QStringLiteral("4")}})},
        {parameter(QStringLiteral("Speed"), {{QStringLiteral("V"), QStringLiteral("0")}}),
         ioParameter(QStringLiteral("Inputs"), QStringLiteral("input"), {io(QStringLiteral("A"), QStringLiteral("0"))})}));
    return d;
}

} // namespace

class TestCheckProjectConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void dialogListsOneRowPerInstalledDescription()
    {
        auto installed = newDescription();
        auto first = oldProjectDevice();
        auto second = oldProjectDevice();
        second->device.identification.version = QStringLiteral("1.5");
        DescriptionChanges changes{{installed, {first, second}}};
        CheckProjectConfigurationDialog dialog(changes);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Open project"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("labelTips"))->text(),
                 QStringLiteral("To use this project, you need to upgrade the version"));
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("pushButtonUpgrade"))->text(), QStringLiteral("Upgrade"));
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("pushButtonCancel"))->text(), QStringLiteral("Cancel"));
        auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        QVERIFY(table);
        QStringList headers;
        for (int column = 0; column < table->columnCount(); ++column)
            headers << table->horizontalHeaderItem(column)->text();
        QCOMPARE(headers, (QStringList{QStringLiteral("Device"), QStringLiteral("Version used"),
                                       QStringLiteral("Upgrade version"), QStringLiteral("Describe")}));
        QVERIFY(!table->verticalHeader()->isVisible());
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(table->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("IO-16"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("1.0"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("2.0"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("Remote IO 2.0"));
    }

    void withoutUserSettingsEveryNamedParameterIsCarried()
    {
        auto installed = newDescription();
        auto project = oldProjectDevice();
        project->deviceModel = QStringLiteral("IO-16-R2");
        DescriptionChanges changes{{installed, {project}}};
        CheckProjectConfigurationDialog dialog(changes);
        dialog.clickUpgradeButton();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        // The model read from the device is the same device's after the upgrade.
        QCOMPARE(project->deviceModel, QStringLiteral("IO-16-R2"));

        QCOMPARE(project->device.identification.version, QStringLiteral("2.0"));
        QCOMPARE(project->devicePath, QStringLiteral("/lib/io/2.0"));
        QCOMPARE(project->name, QStringLiteral("Station1"));
        // Identity comes from the new description until the device is read again.
        QCOMPARE(project->device.info.serialNumber, QStringLiteral("SN-2.0"));
        // The installed description itself is not touched.
        QCOMPARE(value(find(allParameters(installed), QStringLiteral("Speed")), QStringLiteral("V")), QStringLiteral("0"));

        const auto parameters = allParameters(project);
        const auto basic = find(parameters, QStringLiteral("BasicConfigParameter"));
        QCOMPARE(value(basic, QStringLiteral("SlotNum")), QStringLiteral("5"));
        QCOMPARE(value(basic, QStringLiteral("Mode")), QStringLiteral("9"));
        for (int nth : {0, 1}) {
            const auto speed = find(parameters, QStringLiteral("Speed"), nth);
            QCOMPARE(value(speed, QStringLiteral("V")), QStringLiteral("10"));
            QCOMPARE(speed->mapping, QStringLiteral("%MW10"));
            QCOMPARE(speed->description, QStringLiteral("user speed"));
            QCOMPARE(speed->defaultValue.value, QStringLiteral("7"));
        }
        QVERIFY(!find(parameters, QStringLiteral("Obsolete")));
        QCOMPARE(value(find(parameters, QStringLiteral("Added")), QStringLiteral("y")), QStringLiteral("4"));

        const auto inputs = find(parameters, QStringLiteral("Inputs"));
        QVERIFY(inputs);
        QCOMPARE(int(inputs->ioValueElements.size()), 3);
        const auto* a = ioElement(inputs->ioValueElements, QStringLiteral("A"));
        QVERIFY(a);
        QCOMPARE(a->value, QStringLiteral("1"));
        QCOMPARE(a->description, QStringLiteral("d-1"));
        QCOMPARE(a->extraText, QStringLiteral("%IX0.0"));
        const auto* b = ioElement(inputs->ioValueElements, QStringLiteral("B"));
        QVERIFY(b);
        QCOMPARE(b->value, QStringLiteral("2"));
        QCOMPARE(b->extraText, QStringLiteral("%IX0.1"));
        QCOMPARE(ioElement(b->elements, QStringLiteral("B0"))->value, QStringLiteral("1"));
        QCOMPARE(ioElement(b->elements, QStringLiteral("B1"))->value, QStringLiteral("0"));
        QCOMPARE(ioElement(inputs->ioValueElements, QStringLiteral("New"))->value, QStringLiteral("3"));
        QVERIFY(!ioElement(inputs->ioValueElements, QStringLiteral("Gone")));
        // The input inside a section is matched too.
        const auto sectionInputs = find(parameters, QStringLiteral("Inputs"), 1);
        QCOMPARE(ioElement(sectionInputs->ioValueElements, QStringLiteral("A"))->value, QStringLiteral("1"));
    }

    void userTypedParametersReplaceTheDescriptions_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("userSettings");
        QTest::newRow("upper case") << "LOCAL:RXPDOSET" << true;
        QTest::newRow("lower case counts as well") << "local:rxpdoset" << true;
        QTest::newRow("another local type") << "LOCAL:SPEEDSET" << false;
    }

    void userTypedParametersReplaceTheDescriptions()
    {
        QFETCH(QString, type);
        QFETCH(bool, userSettings);
        auto installed = newDescription();
        auto project = oldProjectDevice(type);
        DescriptionChanges changes{{installed, {project}}};
        CheckProjectConfigurationDialog dialog(changes);
        dialog.clickUpgradeButton();

        const auto own = project->device.connectors.front();
        QStringList names;
        for (const auto& p : own->hostParameterSet.parameters)
            names << p->name;
        if (userSettings) {
            // The description's PDO table and process data leave its own
            // connector; the project's take their place at the end.
            QCOMPARE(names, (QStringList{QStringLiteral("BasicConfigParameter"), QStringLiteral("Speed"),
                                         QStringLiteral("Added"), QStringLiteral("Inputs"), QStringLiteral("RxPDO")}));
            QCOMPARE(value(own->hostParameterSet.parameters.at(4), QStringLiteral("index")), QStringLiteral("0x1600"));
            const auto inputs = own->hostParameterSet.parameters.at(3);
            QVERIFY(ioElement(inputs->ioValueElements, QStringLiteral("Gone")));
            QVERIFY(!ioElement(inputs->ioValueElements, QStringLiteral("New")));
            // The input inside a section is not matched and keeps its new values.
            const auto sectionInputs = own->hostParameterSet.sections.front()->parameters.at(1);
            QCOMPARE(ioElement(sectionInputs->ioValueElements, QStringLiteral("A"))->value, QStringLiteral("0"));
        } else {
            QCOMPARE(names, (QStringList{QStringLiteral("BasicConfigParameter"), QStringLiteral("Speed"),
                                         QStringLiteral("Inputs"), QStringLiteral("RxPDO"), QStringLiteral("Outputs"),
                                         QStringLiteral("Added")}));
            // Matched by name like any other: the value is the project's.
            QCOMPARE(value(own->hostParameterSet.parameters.at(3), QStringLiteral("index")), QStringLiteral("0x1600"));
            QCOMPARE(own->hostParameterSet.parameters.at(3)->type, QStringLiteral("LOCAL:RXPDOSET"));
        }
        // Other parameters are matched either way.
        QCOMPARE(value(own->hostParameterSet.parameters.at(1), QStringLiteral("V")), QStringLiteral("10"));
        QCOMPARE(value(own->hostParameterSet.parameters.at(0), QStringLiteral("SlotNum")), QStringLiteral("5"));
    }

    void userTypedStructureIsRefreshed()
    {
        auto installed = newDescription();
        auto project = oldProjectDevice(QStringLiteral("LOCAL:RXPDOSET"));
        auto structure = std::make_shared<StructExtendType>();
        structure->name = QStringLiteral("RXPDOSET");
        structure->kind = StructKind;
        for (const auto& member : QList<QStringList>{{"Index", "0", "Index", "UINT"}, {"Name", "rx", "Name", "STRING"}}) {
            auto desc = std::make_shared<StructValueDesc>();
            desc->identifier = member.at(0);
            desc->defaultValue = member.at(1);
            desc->visibleName = member.at(2);
            desc->type = member.at(3);
            structure->addStructValue(desc);
        }
        project->typeNode.addBaseExtendType(structure);
        DescriptionChanges changes{{installed, {project}}};
        CheckProjectConfigurationDialog(changes).clickUpgradeButton();
        const auto rx = find(allParameters(project), QStringLiteral("RxPDO"));
        QVERIFY(rx);
        QCOMPARE(int(rx->valueElements.size()), 2);
        QCOMPARE(rx->valueElements.at(0).identifier, QStringLiteral("index"));
        QCOMPARE(rx->valueElements.at(0).value, QStringLiteral("0x1600"));
        QCOMPARE(rx->valueElements.at(0).dataType, QStringLiteral("UINT"));
        QCOMPARE(rx->valueElements.at(1).identifier, QStringLiteral("Name"));
        QCOMPARE(rx->valueElements.at(1).value, QStringLiteral("rx"));
        QCOMPARE(rx->valueElements.at(1).visibleName, QStringLiteral("Name"));
        QCOMPARE(rx->valueElements.at(1).dataType, QStringLiteral("STRING"));
    }

    void elementSyncRules_data()
    {
        QTest::addColumn<QString>("parameterName");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("mode");
        QTest::newRow("basic config keeps only the slot") << "BASICCONFIGPARAMETER" << "5" << "9";
        QTest::newRow("other parameters take every value") << "Basic" << "5" << "1";
    }

    void elementSyncRules()
    {
        QFETCH(QString, parameterName);
        QFETCH(QString, slot);
        QFETCH(QString, mode);
        const std::vector<ParameterValueElement> source{{QStringLiteral("slotnum"), QString(), QStringLiteral("5")},
                                                        {QStringLiteral("MODE"), QString(), QStringLiteral("1")}};
        std::vector<ParameterValueElement> target{{QStringLiteral("SlotNum"), QString(), QStringLiteral("0")},
                                                  {QStringLiteral("Mode"), QString(), QStringLiteral("9")},
                                                  {QStringLiteral("Extra"), QString(), QStringLiteral("e")}};
        CheckProjectConfigurationDialog::syncParameterElement(source, target, parameterName);
        QCOMPARE(target.at(0).value, slot);
        QCOMPARE(target.at(1).value, mode);
        QCOMPARE(target.at(2).value, QStringLiteral("e"));
    }

    void cancelChangesNothing()
    {
        auto installed = newDescription();
        auto project = oldProjectDevice(QStringLiteral("LOCAL:RXPDOSET"));
        const QByteArray before = streamed(project);
        const QByteArray installedBefore = streamed(installed);
        DescriptionChanges changes{{installed, {project}}};
        CheckProjectConfigurationDialog dialog(changes);
        QTimer::singleShot(0, &dialog, [&dialog] {
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pushButtonCancel")), Qt::LeftButton);
        });
        QTimer::singleShot(5000, &dialog, [&dialog] { dialog.done(42); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(streamed(project), before);
        QCOMPARE(streamed(installed), installedBefore);
        QCOMPARE(project->devicePath, QStringLiteral("/lib/io/1.0"));
    }

    void upgradeButtonUpgradesAndAccepts()
    {
        auto installed = newDescription();
        auto project = oldProjectDevice();
        DescriptionChanges changes{{installed, {project}}};
        CheckProjectConfigurationDialog dialog(changes);
        QTimer::singleShot(0, &dialog, [&dialog] {
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pushButtonUpgrade")), Qt::LeftButton);
        });
        QTimer::singleShot(5000, &dialog, [&dialog] { dialog.done(42); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(project->device.identification.version, QStringLiteral("2.0"));
    }

    void projectFileIsKeptBeforeTheUpgradedOneReplacesIt()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plant.prj"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("version 1 project");
        file.close();
        QString first;
        QString second;
        QVERIFY(CheckProjectConfigurationDialog::backupProjectFile(path, &first));
        QVERIFY(CheckProjectConfigurationDialog::backupProjectFile(path, &second));
        QVERIFY(first != second);
        for (const QString& copy : {first, second}) {
            QVERIFY2(copy.startsWith(path + QLatin1Char('.')) && copy.endsWith(QStringLiteral(".bak")), qPrintable(copy));
            QFile kept(copy);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("version 1 project"));
        }
        // No file yet (a project being imported): nothing to keep.
        QString none = QStringLiteral("stale");
        QVERIFY(CheckProjectConfigurationDialog::backupProjectFile(dir.filePath(QStringLiteral("new.prj")), &none));
        QCOMPARE(none, QString());
    }
};

QTEST_MAIN(TestCheckProjectConfiguration)
#include "tst_checkprojectconfiguration.moc"
