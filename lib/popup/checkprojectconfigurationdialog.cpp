#include "checkprojectconfigurationdialog.h"

#include "checkprojectconfigurationdialogui.h"

#include "base/qsingleton.h"
#include "hardwareconfiguration.h"
#include "log/log.h"
#include "store/zelparsermanager.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>

namespace ZELStudio {

namespace {

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isProcessData(const std::shared_ptr<Parameter>& parameter)
{
    return sameName(parameter->attributes.channel, QStringLiteral("input"))
        || sameName(parameter->attributes.channel, QStringLiteral("output"));
}

template <class Element>
const Element* findByName(const std::vector<Element>& elements, const QString& name)
{
    for (const Element& element : elements) {
        if (sameName(element.identifier, name))
            return &element;
    }
    return nullptr;
}

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QStringList parameterNames(const std::shared_ptr<HardwareConfiguration>& configuration)
{
    QStringList names;
    for (const auto& parameter : store()->getParameters(configuration)) {
        if (parameter)
            names << parameter->name;
    }
    return names;
}

} // namespace

CheckProjectConfigurationDialog::CheckProjectConfigurationDialog(DescriptionChanges& changes, QWidget* parent)
    : QDialog(parent)
    , m_changes(changes)
    , ui(new Ui_CheckProjectConfigurationDialog)
{
    ui->setupUi(this);
    setWindowTitle(tr("Open project"));
    ui->labelTips->setText(tr("To use this project, you need to upgrade the version"));
    ui->pushButtonUpgrade->setText(tr("Upgrade"));
    ui->pushButtonCancel->setText(tr("Cancel"));

    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(4);
    table->setHorizontalHeaderLabels({tr("Device"), tr("Version used"), tr("Upgrade version"), tr("Describe")});
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);

    for (const char* set : {"RXPDOSET", "TXPDOSET", "RXPDOMAPPINGSET", "TXPDOMAPPINGSET", "SDOSET", "MODBUSCHANNELSET",
                            "CANOPENRECEIVEPDOSET", "CANOPENSENDPDOSET", "CANOPENRECEIVEPDOMAPPINGSET",
                            "CANOPENSENDPDOMAPPINGSET", "CANOPENDATADICTIONARYSET"})
        m_userTypes.insert(QStringLiteral("LOCAL:%1").arg(QLatin1String(set)));
    initView();
}

CheckProjectConfigurationDialog::~CheckProjectConfigurationDialog()
{
    delete ui;
}

void CheckProjectConfigurationDialog::initView()
{
    QTableWidget* table = ui->tableWidget;
    table->setRowCount(0);
    for (auto it = m_changes.cbegin(); it != m_changes.cend(); ++it) {
        const std::shared_ptr<HardwareConfiguration>& installed = it.key();
        if (!installed || it.value().isEmpty() || !it.value().first())
            continue;
        const std::shared_ptr<HardwareConfiguration>& used = it.value().first();
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, cell(store()->getLanguageString(used, QStringLiteral("ModelName"), used->device.info.name)));
        table->setItem(row, 1, cell(used->device.identification.version));
        table->setItem(row, 2, cell(installed->device.identification.version));
        table->setItem(row, 3, cell(store()->getLanguageString(installed, QStringLiteral("DeviceDescription"),
                                                               installed->device.info.description)));
    }
}

int CheckProjectConfigurationDialog::deviceCount() const
{
    int count = 0;
    for (const auto& list : m_changes)
        count += list.size();
    return count;
}

void CheckProjectConfigurationDialog::on_pushButtonUpgrade_clicked()
{
    upgrade();
    accept();
}

void CheckProjectConfigurationDialog::on_pushButtonCancel_clicked()
{
    reject();
}

void CheckProjectConfigurationDialog::clickUpgradeButton()
{
    on_pushButtonUpgrade_clicked();
}

void CheckProjectConfigurationDialog::upgrade()
{
    for (auto it = m_changes.cbegin(); it != m_changes.cend(); ++it) {
        const std::shared_ptr<HardwareConfiguration>& installed = it.key();
        if (!installed)
            continue;
        for (const auto& project : it.value()) {
            if (!project)
                continue;
            const QString usedVersion = project->device.identification.version;
            const QStringList before = parameterNames(project);

            auto fresh = std::make_shared<HardwareConfiguration>();
            fresh->device = Device(installed->device);
            mergeHardwareConfigurationInfo(project, fresh);
            project->device = Device(fresh->device);
            project->devicePath = installed->devicePath;

            // What the new description no longer has is gone from the
            // project once it is saved; the log keeps the names.
            QStringList dropped;
            const QStringList after = parameterNames(project);
            for (const QString& name : before) {
                if (!after.contains(name, Qt::CaseInsensitive) && !dropped.contains(name, Qt::CaseInsensitive))
                    dropped << name;
            }
            ZELLogger::writeLogInfo(dropped.isEmpty() ? 0 : 1,
                                    QStringLiteral("Device description of %1 upgraded from %2 to %3%4")
                                        .arg(project->name, usedVersion, installed->device.identification.version,
                                             dropped.isEmpty()
                                                 ? QString()
                                                 : QStringLiteral("; parameters dropped: %1").arg(dropped.join(", "))),
                                    false);
        }
    }
}

bool CheckProjectConfigurationDialog::isUserType(const QString& type) const
{
    return m_userTypes.count(type.toUpper()) > 0;
}

void CheckProjectConfigurationDialog::refreshStructure(const std::shared_ptr<HardwareConfiguration>& project,
                                                       const std::shared_ptr<Parameter>& parameter) const
{
    const QString typeName = parameter->type.section(QLatin1Char(':'), 1, 1);
    const auto structure = extendTypeCast<StructExtendType>(store()->getBaseExtendType(project, typeName));
    if (!structure)
        return;
    for (const auto& member : structure->structValues) {
        if (!member)
            continue;
        bool found = false;
        for (ParameterValueElement& element : parameter->valueElements) {
            if (sameName(element.identifier, member->identifier)) {
                element.dataType = member->type;
                found = true;
                break;
            }
        }
        if (!found) {
            ParameterValueElement element(member->identifier, member->visibleName, member->defaultValue);
            element.dataType = member->type;
            parameter->valueElements.push_back(element);
        }
    }
}

void CheckProjectConfigurationDialog::mergeHardwareConfigurationInfo(
    const std::shared_ptr<HardwareConfiguration>& project, const std::shared_ptr<HardwareConfiguration>& fresh) const
{
    if (!project || !fresh)
        return;
    const std::shared_ptr<Connector> own = store()->getConnectorByModuleType(fresh, fresh->device.identification.type);
    const bool userSettings = store()->isExistParametersByType(project, m_userTypes);
    const auto projectParameters = store()->getParameters(project);
    std::vector<std::shared_ptr<Parameter>> freshParameters;
    for (const auto& parameter : store()->getParameters(fresh)) {
        if (!parameter)
            continue;
        if (userSettings && (isProcessData(parameter) || isUserType(parameter->type))) {
            // The project's own tables take the place of the description's.
            if (own) {
                auto& list = own->hostParameterSet.parameters;
                const auto found = std::find(list.begin(), list.end(), parameter);
                if (found != list.end())
                    list.erase(found);
            }
            continue;
        }
        freshParameters.push_back(parameter);
    }

    for (const auto& parameter : projectParameters) {
        if (!parameter)
            continue;
        if (userSettings && (isProcessData(parameter) || isUserType(parameter->type))) {
            if (!isProcessData(parameter))
                refreshStructure(project, parameter);
            if (own)
                own->hostParameterSet.parameters.push_back(parameter);
            continue;
        }
        for (const auto& target : freshParameters) {
            if (sameName(target->name, parameter->name))
                syncParameter(parameter, target);
        }
    }
}

void CheckProjectConfigurationDialog::syncParameter(const std::shared_ptr<Parameter>& source,
                                                    const std::shared_ptr<Parameter>& target)
{
    if (!source || !target)
        return;
    target->mapping = source->mapping;
    target->description = source->description;
    target->defaultValue = source->defaultValue;
    if (isProcessData(target))
        syncParameterIoElement(source->ioValueElements, target->ioValueElements);
    else
        syncParameterElement(source->valueElements, target->valueElements, target->name);
}

void CheckProjectConfigurationDialog::syncParameterElement(const std::vector<ParameterValueElement>& source,
                                                           std::vector<ParameterValueElement>& target,
                                                           const QString& parameterName)
{
    const bool basicConfig = sameName(parameterName, QStringLiteral("BasicConfigParameter"));
    for (ParameterValueElement& element : target) {
        if (basicConfig && !sameName(element.identifier, QStringLiteral("SlotNum")))
            continue;
        if (const ParameterValueElement* match = findByName(source, element.identifier))
            element.value = match->value;
    }
}

void CheckProjectConfigurationDialog::syncParameterIoElement(const std::vector<ParameterIoValueElement>& source,
                                                             std::vector<ParameterIoValueElement>& target)
{
    for (ParameterIoValueElement& element : target) {
        const ParameterIoValueElement* match = findByName(source, element.identifier);
        if (!match)
            continue;
        element.value = match->value;
        element.description = match->description;
        // The mapping of a process-data element is its fifth text.
        element.extraText = match->extraText;
        syncParameterIoElement(match->elements, element.elements);
    }
}

bool CheckProjectConfigurationDialog::backupProjectFile(const QString& projectPath, QString* backupPath)
{
    if (backupPath)
        backupPath->clear();
    if (projectPath.isEmpty() || !QFileInfo(projectPath).isFile())
        return true;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString copy = QStringLiteral("%1.%2.bak").arg(projectPath, stamp);
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = QStringLiteral("%1.%2-%3.bak").arg(projectPath, stamp).arg(n);
    if (!QFile::copy(projectPath, copy)) {
        ZELLogger::writeLogInfo(2, QStringLiteral("Project file %1 could not be copied to %2").arg(projectPath, copy),
                                false);
        return false;
    }
    ZELLogger::writeLogInfo(0, QStringLiteral("Project file %1 kept as %2 before the upgrade").arg(projectPath, copy),
                            false);
    if (backupPath)
        *backupPath = copy;
    return true;
}

} // namespace ZELStudio
