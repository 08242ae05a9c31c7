#include "resourceeditor.h"

#include "configuration.h"
#include "helpers/directAddress.h"
#include "iectables.h"
#include "pou.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "taskeditor.h"
#include "zelprojecttreeviewer.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

using namespace ZELStudio;

std::function<QString(const QString&, unsigned int, QStringList&)> ResourceEditor::globalDeclarations =
    [](const QString&, unsigned int, QStringList&) { return QString(); };

namespace {

enum Column { NameColumn, TypeColumn, EventColumn, IntervalColumn, PriorityColumn, OffsetColumn, WatchdogBaseColumn,
              WatchdogFactorColumn, SpareColumn, ColumnCount };

constexpr int kPlcTypeCode = 50001;

// A debug variable of the configuration level, of no elementary type.
VariableInfo configurationObject(const QString& name)
{
    VariableInfo variable;
    variable.name = name.toUpper().toStdString();
    variable.typeCode = 0;
    variable.byteLen = quint32(DATATYPELEN[0]);
    variable.valueBytes.resize(variable.byteLen);
    variable.isFunctionBlock = true;
    return variable;
}

} // namespace

ResourceEditor::ResourceEditor(std::shared_ptr<Configuration> configuration, ZELProjectTreeViewer* viewer)
    : QWidget(viewer)
    , m_configuration(std::move(configuration))
    , m_viewer(viewer)
{
    setObjectName(QStringLiteral("ResourceEditor"));
    resize(676, 366);
    setWindowTitle(tr("Form"));
}

void ResourceEditor::setVisible(bool visible)
{
    if (visible)
        ensureTable();
    QWidget::setVisible(visible);
}

QSize ResourceEditor::sizeHint() const
{
    const_cast<ResourceEditor*>(this)->ensureTable();
    return QWidget::sizeHint();
}

QSize ResourceEditor::minimumSizeHint() const
{
    const_cast<ResourceEditor*>(this)->ensureTable();
    return QWidget::minimumSizeHint();
}

QTableView* ResourceEditor::tableView()
{
    ensureTable();
    return m_table;
}

QStandardItemModel* ResourceEditor::model()
{
    ensureTable();
    return m_model;
}

void ResourceEditor::ensureTable()
{
    if (m_model)
        return;
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableView"));
    layout->addWidget(m_table);

    m_model = new QStandardItemModel(0, ColumnCount, this);
    m_model->setHorizontalHeaderLabels({tr("Name"), tr("Type"), tr("Event Variables"), tr("Interval"), tr("Priority"),
                                        tr("Offset"), tr("Watchdog Time Base"), tr("Watchdog Factor"), QString()});
    m_table->setModel(m_model);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->verticalHeader()->hide();
    m_table->setShowGrid(false);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTaskTable();
}

void ResourceEditor::setTaskTable()
{
    if (!m_model)
        return;
    // The table is filled from the tasks when it is made.
    m_model->removeRows(0, m_model->rowCount());
    if (!m_configuration)
        return;
    const bool plc = m_configuration->hardwareConfiguration
                     && m_configuration->hardwareConfiguration->device.identification.type.toInt() == kPlcTypeCode;
    for (const auto& task : m_configuration->taskConfig.tasks) {
        if (!task)
            continue;
        QList<QStandardItem*> row;
        for (int c = 0; c < ColumnCount; ++c)
            row.append(nullptr);
        row[NameColumn] = new QStandardItem(task->name);
        const QString type = task->kind == IntervalTask ? tr("Scheduled task")
                             : task->kind == EventTask  ? tr("Interrupt task")
                                                        : tr("Circular task");
        row[TypeColumn] = new QStandardItem(type);
        row[EventColumn] = new QStandardItem(task->kind == EventTask ? task->event : QString());
        if (task->kind == IntervalTask) {
            row[IntervalColumn] = new QStandardItem(task->interval);
            // An empty offset reads as 0; the table shows it so and
            // leaves the task as it was stored.
            const QString offset = task->offset.isEmpty() ? QStringLiteral("0") : task->offset;
            row[OffsetColumn] = new QStandardItem(plc ? QString() : offset);
        }
        row[PriorityColumn] = new QStandardItem(task->priority);
        row[PriorityColumn]->setTextAlignment(Qt::AlignCenter);
        const bool watched = task->watchDog.enabled == QLatin1String("true");
        row[WatchdogBaseColumn] = new QStandardItem(watched ? task->watchDog.time : QString());
        row[WatchdogFactorColumn] = new QStandardItem(watched ? task->watchDog.sensitivity : QString());
        m_model->appendRow(row);
    }
}

void ResourceEditor::addDebugVariables(const QString& deviceName, std::vector<VariableInfo>& config)
{
    ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
    const auto io = store->getAllIoMappingVariable(deviceName);
    for (auto it = io.cbegin(); it != io.cend(); ++it) {
        VariableInfo variable;
        variable.name = QStringLiteral("CONFIG___DEFAULT__%1").arg(it.key()).toUpper().toStdString();
        const auto type = STRINGTODATATYPE.find(it.value().dataType.toUpper().toStdString());
        if (type != STRINGTODATATYPE.end())
            variable.typeCode = type->second;
        if (variable.typeCode >= 0 && variable.typeCode < kDataTypeLenCount)
            variable.byteLen = quint32(DATATYPELEN[variable.typeCode]);
        variable.valueBytes.resize(variable.byteLen);
        // The element's address is its direct-address text.
        const QString address = it.value().value.startsWith(QLatin1Char('%')) ? it.value().value
                                                                              : it.value().description;
        if (!address.isEmpty())
            explainAddressIQM(address.toUpper(), it.value().dataType, variable);
        config.push_back(variable);
    }
    const QMap<QString, QString> tasks = store->getTaskObjectInfo(deviceName, false);
    for (auto it = tasks.cbegin(); it != tasks.cend(); ++it)
        config.push_back(configurationObject(QStringLiteral("CONFIG___TASKOBJ__") + it.key()));
    const QMap<QString, QString> axes = store->getAxisObjectInfo(deviceName, false);
    for (auto it = axes.cbegin(); it != axes.cend(); ++it)
        config.push_back(configurationObject(QStringLiteral("CONFIG__%1__%2").arg(QStringLiteral("_AXISOBJECT"), it.key())));
}

QString ResourceEditor::getStatement(const QString& deviceName, unsigned int lineCount,
                                     std::map<unsigned int, ZELEditor::PouVarInfo>&,
                                     std::map<unsigned int, ZELEditor::PouVarInfo>&,
                                     std::map<std::string, std::vector<VariableInfo>>& variables,
                                     std::map<unsigned int, BreakPointInfo>& lineInfo)
{
    m_errors.clear();
    if (!m_configuration)
        return QString();
    QString text = QStringLiteral("CONFIGURATION config\n");
    QString globals = globalDeclarations ? globalDeclarations(deviceName, lineCount + 1, m_errors) : QString();
    // The RESOURCE line must start a line of its own.
    if (!globals.isEmpty() && !globals.endsWith(QLatin1Char('\n')))
        globals += QLatin1Char('\n');
    text += globals;
    addDebugVariables(deviceName, variables["CONFIG"]);

    const unsigned int parts = unsigned(globals.split(QLatin1Char('\n')).size());
    const unsigned int resourceLine = lineCount + 1 + parts;
    auto origin = [](const QString& name, unsigned long long instance) {
        BreakPointInfo info;
        info.pouName = name.toStdString();
        info.position = instance;
        return info;
    };
    lineInfo[resourceLine] = origin(QStringLiteral("resource1"), 0);
    text += QStringLiteral("\tRESOURCE resource1 ON PLC\n");

    QString taskBlock;
    QString programBlock;
    QList<QPair<QString, int>> programs;
    unsigned int taskLine = resourceLine;
    for (const auto& task : m_configuration->taskConfig.tasks) {
        if (!task)
            continue;
        switch (task->kind) {
        case IntervalTask:
            taskBlock += QStringLiteral("\tTASK %1(INTERVAL := %2,PRIORITY := %3);\n")
                             .arg(task->name, task->interval, task->priority);
            break;
        case EventTask: {
            const auto& events = TaskEditor::getSystemVar();
            const QString number = events.contains(task->event) ? QString::number(events.value(task->event)) : QString();
            if (number.isEmpty())
                m_errors.append(tr("Task %1: the interrupt event \"%2\" is not known.").arg(task->name, task->event));
            taskBlock += QStringLiteral("\tTASK %1(SINGLE := %2,PRIORITY := %3);\n")
                             .arg(task->name, number, task->priority);
            break;
        }
        default:
            taskBlock += QStringLiteral("\tTASK %1(PRIORITY := %2);\n").arg(task->name, task->priority);
            break;
        }
        lineInfo[++taskLine] = origin(task->name, 0);
        int k = 0;
        for (const auto& call : task->pouInstances) {
            if (!call)
                continue;
            programBlock += QStringLiteral("\tPROGRAM %1_inst%2 WITH %1 : %3;\n")
                                .arg(task->name)
                                .arg(k + 1)
                                .arg(call->name.section(QLatin1Char('('), 0, 0));
            programs.append(qMakePair(task->name, k));
            ++k;
        }
    }
    unsigned int programLine = taskLine;
    for (const auto& program : programs)
        lineInfo[++programLine] = origin(program.first, (unsigned long long)program.second);
    text += taskBlock + programBlock + QStringLiteral("\tEND_RESOURCE\n") + QStringLiteral("END_CONFIGURATION");
    return text;
}
