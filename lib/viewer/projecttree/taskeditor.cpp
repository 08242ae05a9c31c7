#include "taskeditor.h"

#include "projecttreeshared.h"

#include "base/zelconfig.h"
#include "hardwareconfiguration.h"
#include "log/log.h"
#include "pou.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "tasktabledelegation.h"
#include "timercfgdialog.h"
#include "zelprojecttreeviewer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace ZELStudio {

using ProjectTreeShared::store;
using ProjectTreeShared::enableSave;
using ProjectTreeShared::log;

namespace {

QString inputEvent(int n)
{
    return QStringLiteral("I0.%1InterruptEvent").arg(n);
}

QString counterEvent(int n)
{
    return QStringLiteral("Counter%1CmpEvent").arg(n);
}

QWidget* row(QWidget* parent, const QString& name, QHBoxLayout*& layout)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    return widget;
}

template <typename T>
T* named(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

std::function<bool(QWidget*, const QString&, QString&)> TaskEditor::chooseInterval =
    [](QWidget* parent, const QString& interval, QString& chosen) {
        TimerCfgDialog dialog(parent);
        dialog.setInterval(interval);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        chosen = dialog.getInterval();
        return true;
    };
std::function<bool(QWidget*, const QStringList&, int, QString&)> TaskEditor::chooseEntry =
    [](QWidget* parent, const QStringList& names, int category, QString& chosen) {
        bool accepted = false;
        chosen = QInputDialog::getItem(parent, category == 5 ? TaskEditor::tr("Program") : TaskEditor::tr("Variable"),
                                       QString(), names, 0, false, &accepted);
        return accepted;
    };
std::function<void(QWidget*, const QString&, const QString&)> TaskEditor::showError =
    [](QWidget* parent, const QString& title, const QString& text) {
        QMessageBox::critical(parent, title, text, QMessageBox::Ok);
    };

const QMap<QString, int>& TaskEditor::getSystemVar()
{
    static const QMap<QString, int> events = [] {
        QMap<QString, int> table;
        for (int i = 0; i < 8; ++i) {
            table.insert(inputEvent(i), i);
            table.insert(counterEvent(i), 8 + i);
        }
        return table;
    }();
    return events;
}

TaskEditor::TaskEditor(std::shared_ptr<Task> task, QTreeWidgetItem* item, const QString& deviceName,
                       ZELProjectTreeViewer* viewer)
    : QWidget(viewer)
    , m_task(std::move(task))
    , m_item(item)
    , m_viewer(viewer)
    , m_deviceName(deviceName)
{
    // A project opens with one page per task and most of them are never
    // looked at: the form waits until the page is first shown or asked for
    // its call table.
    setObjectName(QStringLiteral("TaskEditor"));
    resize(915, 510);
    m_taskType = m_task->kind;
}

void TaskEditor::setVisible(bool visible)
{
    if (visible)
        ensureForm();
    QWidget::setVisible(visible);
}

QStandardItemModel* TaskEditor::callModel()
{
    ensureForm();
    return m_model;
}

QTableView* TaskEditor::callTable()
{
    ensureForm();
    return m_table;
}

void TaskEditor::ensureForm()
{
    if (m_model || m_building)
        return;   // built, or being built (a slot run by the filling asks again)
    // Filling the form only reads the task: the defaults it shows for an
    // empty field (interval, offset, trigger edge) and a trigger signal it
    // leaves out because another task holds it reach the task only through
    // the user's own edits, so a page that is merely shown changes no file.
    m_building = true;
    m_interval = m_task->interval;
    m_priorityText = m_task->priority;
    m_edgeText = m_task->triggerMode;
    m_signalText = m_task->event;
    m_offsetText = m_task->offset.isEmpty() ? QStringLiteral("0") : m_task->offset;

    buildForm();
    QMetaObject::connectSlotsByName(this);
    m_type->addItems({tr("Cyclic"), tr("Timed"), tr("Interrupt")});
    m_type->setCurrentIndex(-1);
    m_edge->addItems({tr("Rising edge"), tr("Falling edge"), tr("Rising/Falling edge"), tr("Counter")});

    m_watchTime->setRange(1, 60000);
    m_watchFactor->setRange(1, 10);
    m_watchTime->setValue(m_task->watchDog.time.toInt());
    m_watchFactor->setValue(m_task->watchDog.sensitivity.toInt());
    m_watchDog->setChecked(m_task->watchDog.enabled == QLatin1String("true"));

    connect(m_type, qOverload<int>(&QComboBox::currentIndexChanged), this, &TaskEditor::taskTypeIndexChanged);
    connect(m_edge, &QComboBox::currentTextChanged, this, &TaskEditor::EdgeTextChanged);

    m_captureLabel->setText(tr("Capture Input") + QStringLiteral(":"));
    initInputCaptureOptions();

    m_type->setCurrentIndex(m_task->kind);
    m_cycle->setText(m_interval);
    {
        const QSignalBlocker blockPriority(m_priority);
        m_priority->setValue(m_priorityText.toInt());
    }
    m_edge->setCurrentText(m_edgeText);
    m_edgeIndex = m_edge->currentIndex();
    m_signal->setText(m_signalText.trimmed());
    {
        const QSignalBlocker blockOffset(m_offset);
        m_offset->setValue(m_offsetText.toInt());
    }

    m_model = new QStandardItemModel(0, 2, this);
    m_model->setHorizontalHeaderLabels({tr("POU"), tr("Notes")});
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_delegate = new TaskTableDelegation(this);
    m_table->setItemDelegate(m_delegate);
    connect(m_delegate, &TaskTableDelegation::modifyDocument, this, &TaskEditor::modifyInstanceDoc);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TaskEditor::changeBtnState);
    setPouTable();
    changeBtnState();

    if (const auto description = store()->getMainConfiguration(m_deviceName)) {
        const QString category = description->deviceCategory;
        if (category.compare(QLatin1String("vfd"), Qt::CaseInsensitive) == 0)
            m_category = Vfd;
        else if (category.compare(QLatin1String("servo"), Qt::CaseInsensitive) == 0)
            m_category = Servo;
        else if (category.compare(QLatin1String("plc"), Qt::CaseInsensitive) == 0)
            m_category = Plc;
        else if (category == QLatin1String("Motion Control"))
            m_category = MotionControl;
    }
    auto* machine = ZELDebugger::StateMachine::sm_pInstance;
    if ((m_category == Plc || m_category == MotionControl) && machine) {
        connect(machine, &ZELDebugger::StateMachine::machineEventChanged, this, &TaskEditor::checkLoginState);
        m_machineState = machine->getCurrentState();
        changedOnLineState(m_machineState == ZELDebugger::StateMachine::Online);
    }
    m_edgeLabel->hide();
    m_edge->hide();
    m_building = false;
}

void TaskEditor::buildForm()
{
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto* column = new QVBoxLayout(frame);

    QHBoxLayout* layout = nullptr;
    QWidget* header = row(frame, QStringLiteral("widget_4"), layout);
    auto* typeLabel = named<QLabel>(header, "label_type");
    typeLabel->setText(tr("Task type") + QStringLiteral(":"));
    m_type = named<QComboBox>(header, "comboBox_type");
    m_type->setMinimumWidth(90);
    auto* priorityLabel = named<QLabel>(header, "label_priority");
    priorityLabel->setText(tr("Priority") + QStringLiteral("(0..31):"));
    m_priority = named<QSpinBox>(header, "spinBox_priority");
    m_priority->setRange(0, 31);
    m_priority->setValue(1);
    m_priority->setMinimumWidth(80);
    m_offsetLabel = named<QLabel>(header, "label_offset");
    m_offsetLabel->setText(tr("Offset") + QStringLiteral(":"));
    m_offset = named<QSpinBox>(header, "spinBoxOffset");
    m_offset->setMaximum(65535);
    m_offset->setMinimumWidth(80);
    m_msLabel = named<QLabel>(header, "label_ms");
    m_msLabel->setText(QStringLiteral("ms"));
    m_captureFrame = named<QFrame>(header, "frameCapture");
    auto* capture = new QHBoxLayout(m_captureFrame);
    capture->setSpacing(5);
    capture->setContentsMargins(0, 0, 0, 0);
    m_captureLabel = named<QLabel>(m_captureFrame, "labelCapture");
    capture->addWidget(m_captureLabel);
    m_captureLayout = new QHBoxLayout();
    m_captureLayout->setObjectName(QStringLiteral("horizontalLayoutCapture"));
    capture->addLayout(m_captureLayout);
    for (QWidget* widget : {static_cast<QWidget*>(typeLabel), static_cast<QWidget*>(m_type),
                            static_cast<QWidget*>(priorityLabel), static_cast<QWidget*>(m_priority),
                            static_cast<QWidget*>(m_offsetLabel), static_cast<QWidget*>(m_offset),
                            static_cast<QWidget*>(m_msLabel), static_cast<QWidget*>(m_captureFrame)})
        layout->addWidget(widget);
    layout->addStretch();
    column->addWidget(header);

    m_group = named<QGroupBox>(frame, "groupBox");
    auto* groupLayout = new QVBoxLayout(m_group);
    m_cycleRow = row(m_group, QStringLiteral("widget"), layout);
    m_cycleRow->setMaximumWidth(600);
    auto* cycleLabel = named<QLabel>(m_cycleRow, "label_cycle");
    cycleLabel->setText(tr("Interval") + QStringLiteral("(e.g.t#200ms):"));
    m_cycle = named<QLineEdit>(m_cycleRow, "lineEdit_cycle");
    m_cycle->setReadOnly(true);
    m_cycleButton = named<QToolButton>(m_cycleRow, "toolButton_cycle");
    m_cycleButton->setText(QStringLiteral("..."));
    layout->addWidget(cycleLabel);
    layout->addWidget(m_cycle);
    layout->addWidget(m_cycleButton);
    layout->addStretch();
    groupLayout->addWidget(m_cycleRow);
    m_triggerRow = row(m_group, QStringLiteral("widget_2"), layout);
    m_triggerRow->setMaximumWidth(600);
    m_edgeLabel = named<QLabel>(m_triggerRow, "label_intrtype");
    m_edgeLabel->setText(tr("Trigger edge") + QStringLiteral(":"));
    m_edge = named<QComboBox>(m_triggerRow, "comboBox_intrtype");
    auto* signalLabel = named<QLabel>(m_triggerRow, "label_intrsignal");
    signalLabel->setText(tr("Trigger signal") + QStringLiteral(":"));
    m_signal = named<QLineEdit>(m_triggerRow, "lineEdit_intrsignal");
    m_signal->setReadOnly(true);
    m_signal->setMinimumWidth(160);
    m_signalButton = named<QToolButton>(m_triggerRow, "toolButton_intrsignal");
    m_signalButton->setText(QStringLiteral("..."));
    for (QWidget* widget : {static_cast<QWidget*>(m_edgeLabel), static_cast<QWidget*>(m_edge),
                            static_cast<QWidget*>(signalLabel), static_cast<QWidget*>(m_signal),
                            static_cast<QWidget*>(m_signalButton)})
        layout->addWidget(widget);
    layout->addStretch();
    groupLayout->addWidget(m_triggerRow);
    column->addWidget(m_group);

    m_watchDog = named<QGroupBox>(frame, "groupBoxWatchDog");
    m_watchDog->setTitle(tr("Watch dog"));
    m_watchDog->setCheckable(true);
    m_watchDog->setChecked(false);
    auto* watchLayout = new QHBoxLayout(m_watchDog);
    watchLayout->setContentsMargins(18, 0, 0, 0);
    m_watchTime = named<QSpinBox>(m_watchDog, "spinBoxWatchTime");
    m_watchTime->setMinimumWidth(80);
    m_watchFactor = named<QSpinBox>(m_watchDog, "spinBoxWatchFactor");
    m_watchFactor->setMinimumWidth(80);
    auto* timeLabel = named<QLabel>(m_watchDog, "labelWatchTime");
    timeLabel->setText(tr("Time base") + QStringLiteral("(%1..%2)").arg(1).arg(60000) + QStringLiteral("："));
    auto* unit = named<QLabel>(m_watchDog, "labelUnit");
    unit->setText(QStringLiteral("ms"));
    auto* factorLabel = named<QLabel>(m_watchDog, "labelWatchFactor");
    factorLabel->setText(tr("Factor") + QStringLiteral("(%1..%2)").arg(1).arg(10) + QStringLiteral("："));
    auto* hint = named<QLabel>(m_watchDog, "labelOvertimeHint");
    hint->setText(tr("Overtime = Time base * Factor"));
    for (QWidget* widget : {static_cast<QWidget*>(timeLabel), static_cast<QWidget*>(m_watchTime),
                            static_cast<QWidget*>(unit), static_cast<QWidget*>(factorLabel),
                            static_cast<QWidget*>(m_watchFactor), static_cast<QWidget*>(hint)})
        watchLayout->addWidget(widget);
    watchLayout->addStretch();
    column->addWidget(m_watchDog);

    QWidget* buttons = row(frame, QStringLiteral("widget_3"), layout);
    buttons->setMaximumWidth(600);
    const std::pair<QPushButton**, std::pair<const char*, QString>> buttonRows[] = {
        {&m_add, {"pushButton_add", tr("Add call")}},
        {&m_del, {"pushButton_del", tr("Remove call")}},
        {&m_change, {"pushButton_change", tr("Change call")}},
        {&m_up, {"pushButton_up", tr("Move up")}},
        {&m_down, {"pushButton_down", tr("Move down")}},
    };
    for (const auto& row : buttonRows) {
        *row.first = named<QPushButton>(buttons, row.second.first);
        (*row.first)->setText(row.second.second);
        (*row.first)->setMinimumSize(80, 30);
        (*row.first)->setMaximumWidth(80);
        layout->addWidget(*row.first);
    }
    layout->addStretch();
    column->addWidget(buttons);

    m_table = named<QTableView>(frame, "tableView_pou");
    m_table->verticalHeader()->hide();
    column->addWidget(m_table);
}

QString TaskEditor::taskName() const
{
    return m_task->name;
}

bool TaskEditor::isPlc50001() const
{
    const auto description = store()->getMainConfiguration(m_deviceName);
    return description && description->device.identification.type == QLatin1String("50001");
}

QStringList TaskEditor::getPouNames()
{
    m_pouNames = m_viewer ? m_viewer->getPouNames(m_item) : QStringList();
    return m_pouNames;
}

// ---- the write path -------------------------------------------------------------

bool TaskEditor::updateTaskNode(const QString& interval, const QString& priority, const QString& edge,
                                const QString& signal, const QString& offset)
{
    if (m_building)
        return false;
    const Task before = *m_task;
    if (!interval.isEmpty())
        m_task->interval = interval;
    if (!priority.isEmpty())
        m_task->priority = priority;
    if (!edge.isEmpty())
        m_task->triggerMode = edge;
    if (signal == QLatin1String(" ")) {
        if (!m_task->event.isEmpty())
            log(QStringLiteral("task %1 gives up the trigger signal %2: another interrupt task uses it")
                    .arg(m_task->name, m_task->event));
        m_task->event.clear();
    } else if (!signal.isEmpty()) {
        m_task->event = signal;
    }
    if (!offset.isEmpty())
        m_task->offset = offset;
    const bool changed = before.kind != m_taskType || before.interval != m_task->interval
                         || before.priority != m_task->priority || before.triggerMode != m_task->triggerMode
                         || before.event != m_task->event || before.offset != m_task->offset;
    if (!changed)
        return false;
    if (m_viewer)
        m_viewer->updateTaskInfo(m_item, m_taskType, m_task->interval, m_task->priority, m_task->triggerMode,
                                 m_task->event, m_task->offset);
    emit taskUpdateSignal();
    enableSave();
    return true;
}

// ---- type, priority, interval, offset, trigger -------------------------------------------

void TaskEditor::taskTypeIndexChanged(int index)
{
    if (index < 0)
        return;
    m_taskType = index;
    if (m_item)
        m_item->setIcon(0, ZELConfig::getIcon(QStringLiteral(":/resource/images/ProjectTree/task_config_child.png")));
    m_group->setVisible(index != FreeRunningTask);
    m_cycleRow->setVisible(index == IntervalTask);
    m_triggerRow->setVisible(index == EventTask);
    const bool offsetShown = index == IntervalTask && !isPlc50001();
    m_offsetLabel->setVisible(offsetShown);
    m_offset->setVisible(offsetShown);
    m_msLabel->setVisible(offsetShown);
    m_captureFrame->setVisible(index != EventTask);
    if (index == IntervalTask) {
        if (m_interval.isEmpty())
            m_interval = QStringLiteral("T#200ms");
        m_cycle->setText(m_interval);
    } else if (index == EventTask) {
        const QStringList used = getHasSignals();
        if (m_edgeText.isEmpty())
            m_edgeText = tr("Rising edge");
        m_edge->setCurrentText(m_edgeText);
        if (!m_signalText.trimmed().isEmpty() && used.contains(m_signalText))
            m_signalText = QStringLiteral(" ");
        m_signal->setText(m_signalText.trimmed());
    }
    // Filling the form only shows the defaults and the signal left out; a
    // signal copy of " " stays until the user's next change of the type
    // writes it, which releases the signal the other task holds.
    if (m_building)
        return;
    const bool typeChanged = m_task->kind != index;
    updateTaskNode(m_interval, m_priorityText, m_edgeText, m_signalText, m_offsetText);
    if (m_signalText == QLatin1String(" "))
        m_signalText.clear();
    emit homeChangeSignal(m_deviceName);
    if (typeChanged)
        log(tr("Task type changed, %1").arg(m_type->itemText(index)));
}

QString TaskEditor::checkPriorityRepeat(int priority) const
{
    if (m_task->kind != IntervalTask || !isPlc50001())
        return QString();
    QStringList names = store()->getTaskConflictByPriority(m_deviceName).value(QString::number(priority));
    names.removeOne(m_task->name);
    return names.join(QStringLiteral(", "));
}

void TaskEditor::on_spinBox_priority_textChanged(const QString& text)
{
    if (m_building)
        return;
    const QString value = checkPriorityRepeat(text.toInt()).isEmpty() ? text : m_priorityText;
    if (value != m_task->priority) {
        updateTaskNode(QString(), value, QString(), QString(), QString());
        log(QStringLiteral("Task priority changed, %1").arg(m_task->priority));
    }
}

void TaskEditor::on_spinBox_priority_editingFinished()
{
    const QString conflict = checkPriorityRepeat(m_priority->value());
    if (!conflict.isEmpty()) {
        if (showError)
            showError(this, tr("Error"), tr("Conflict with priority of task '%1'").arg(conflict));
        const QSignalBlocker block(m_priority);
        m_priority->setValue(m_priorityText.toInt());
    } else {
        m_priorityText = QString::number(m_priority->value());
    }
    if (m_priorityText != m_task->priority) {
        updateTaskNode(QString(), m_priorityText, QString(), QString(), QString());
        log(QStringLiteral("Task priority changed, %1").arg(m_task->priority));
    }
}

void TaskEditor::on_comboBox_type_activated(int index)
{
    if (index != IntervalTask)
        return;
    const QString conflict = checkPriorityRepeat(m_priority->value());
    if (!conflict.isEmpty() && showError)
        showError(this, tr("Error"), tr("Conflict with priority of task '%1'").arg(conflict));
}

void TaskEditor::on_toolButton_cycle_clicked()
{
    QString chosen;
    if (chooseInterval && chooseInterval(this, m_interval.toUpper(), chosen)) {
        m_interval = chosen;
        m_cycle->setText(m_interval);
        updateTaskNode(m_interval, QString(), QString(), QString(), QString());
    }
    log(QStringLiteral("Task interval changed, %1").arg(m_interval));
}

void TaskEditor::on_spinBoxOffset_valueChanged(int value)
{
    if (m_building || value == m_offsetText.toInt())
        return;
    m_offsetText = QString::number(value);
    updateTaskNode(QString(), QString(), QString(), QString(), m_offsetText);
    log(QStringLiteral("Cyclic task offset changed, %1").arg(m_offsetText));
}

void TaskEditor::EdgeTextChanged(const QString& text)
{
    const int index = m_edge->currentIndex();
    if (m_building) {
        m_edgeText = text;
        m_edgeIndex = index;
        return;
    }
    const QString shown = m_signal->text();
    if ((index >= 0 && index <= 2 && shown.startsWith(QLatin1String("Counter")))
        || (index == 3 && shown.startsWith(QLatin1String("I0.")))) {
        m_signal->clear();
        m_signalText = QStringLiteral(" ");
        m_edgeText = text;
        m_edgeIndex = index;
        updateTaskNode(QString(), QString(), m_edgeText, m_signalText, QString());
        m_signalText.clear();
        emit homeChangeSignal(m_deviceName);
    } else {
        m_edgeText = text;
        m_edgeIndex = index;
        updateTaskNode(QString(), QString(), m_edgeText, QString(), QString());
    }
    log(QStringLiteral("Task trigger edge changed, %1").arg(m_interval));
}

QStringList TaskEditor::getHasSignals() const
{
    QStringList signalNames;
    for (const auto& task : store()->getTasks(m_deviceName)) {
        if (task && task->kind == EventTask && task->name != m_task->name)
            signalNames.append(task->event);
    }
    return signalNames;
}

void TaskEditor::on_toolButton_intrsignal_clicked()
{
    const std::set<int> counters = store()->getHSUseInputPort(m_deviceName);
    const std::set<int> homes = store()->getHomeReturnUseInputPort(m_deviceName);
    const auto description = store()->getMainConfiguration(m_deviceName);
    const int inputs = description ? store()->getParameterCountByType(description, QStringLiteral("HSINPUT")) : 0;
    const QStringList used = getHasSignals();
    QStringList offered;
    for (int n = 0; n < inputs; ++n) {
        if (!counters.count(n) && !homes.count(n) && !used.contains(inputEvent(n)))
            offered.append(inputEvent(n));
    }
    for (int n = 0; n < inputs; ++n) {
        if (counters.count(n) && !used.contains(counterEvent(n)))
            offered.append(counterEvent(n));
    }
    QString chosen;
    if (chooseEntry && chooseEntry(this, offered, 0, chosen) && !chosen.isEmpty()) {
        m_signal->setText(chosen);
        m_signalText = chosen;
        updateTaskNode(QString(), QString(), QString(), m_signalText, QString());
        emit homeChangeSignal(m_deviceName);
    }
    log(QStringLiteral("Task trigger signal changed, %1").arg(m_signalText));
}

// ---- watchdog ---------------------------------------------------------------------------

void TaskEditor::on_spinBoxWatchTime_editingFinished()
{
    const QString value = QString::number(m_watchTime->value());
    if (value == m_task->watchDog.time)
        return;
    m_task->watchDog.time = value;
    emit taskUpdateSignal();
    enableSave();
    log(QStringLiteral("Watchdog time base changed, %1").arg(value));
}

void TaskEditor::on_spinBoxWatchFactor_editingFinished()
{
    const QString value = QString::number(m_watchFactor->value());
    if (value == m_task->watchDog.sensitivity)
        return;
    m_task->watchDog.sensitivity = value;
    emit taskUpdateSignal();
    enableSave();
    log(QStringLiteral("Watchdog factor changed, %1").arg(value));
}

void TaskEditor::on_groupBoxWatchDog_clicked()
{
    m_task->watchDog.enabled = m_watchDog->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
    emit taskUpdateSignal();
    enableSave();
    log(QStringLiteral("Watchdog enabled"));
}

// ---- input capture -------------------------------------------------------------------------

void TaskEditor::initInputCaptureOptions()
{
    m_captureLabel->hide();
    const qulonglong mask = m_task->inputCapture.toULongLong();
    m_captureGroup = new QButtonGroup(this);
    m_captureGroup->setExclusive(false);
    connect(m_captureGroup, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
            &TaskEditor::checkClicked);
    const QMap<int, bool> ports = store()->getInputCapturePort(m_deviceName);
    for (auto it = ports.cbegin(); it != ports.cend(); ++it) {
        const int n = it.key();
        auto* box = new QCheckBox(QStringLiteral("I%1.%2").arg(n / 8).arg(n % 8), m_captureFrame);
        box->setObjectName(QStringLiteral("I%1").arg(n));
        box->setChecked(n < 64 && (mask >> n) & 1u);
        m_captureGroup->addButton(box);
        m_captureLayout->addWidget(box);
    }
    inputCaptureOptionsMutualExclusionSlots();
}

void TaskEditor::resetInputCaptureOptions()
{
    // The device's inputs changed their functions: an input that no longer
    // captures is released, whether or not the page was ever shown.
    if (!m_captureGroup) {
        const QMap<int, bool> ports = store()->getInputCapturePort(m_deviceName);
        const qulonglong mask = m_task->inputCapture.toULongLong();
        qulonglong kept = 0;
        for (auto it = ports.cbegin(); it != ports.cend(); ++it) {
            const int n = it.key();
            if (it.value() && n < 64 && (mask >> n) & 1u)
                kept |= qulonglong(1) << n;
        }
        storeInputCapture(kept);
        return;
    }
    showInputCaptureOptions();
    updateInputCaptureValue();
    inputCaptureOptionsMutualExclusionSlots();
}

void TaskEditor::showInputCaptureOptions()
{
    if (!m_captureGroup->buttons().isEmpty())
        m_captureLabel->hide();
    const QMap<int, bool> ports = store()->getInputCapturePort(m_deviceName);
    for (auto it = ports.cbegin(); it != ports.cend(); ++it) {
        auto* box = m_captureFrame->findChild<QCheckBox*>(QStringLiteral("I%1").arg(it.key()));
        if (!box)
            continue;
        if (it.value()) {
            box->show();
            m_captureLabel->show();
        } else {
            box->setChecked(false);
            box->hide();
        }
    }
}

void TaskEditor::updateInputCaptureValue()
{
    qulonglong mask = 0;
    for (QAbstractButton* button : m_captureGroup->buttons()) {
        const int n = button->objectName().mid(1).toInt();
        if (button->isChecked() && n < 64)
            mask |= qulonglong(1) << n;
    }
    storeInputCapture(mask);
}

void TaskEditor::storeInputCapture(qulonglong mask)
{
    const QString text = QString::number(mask);
    if (text != m_task->inputCapture) {
        m_task->inputCapture = text;
        enableSave();
    }
}

void TaskEditor::checkClicked(QAbstractButton*)
{
    updateInputCaptureValue();
    if (m_viewer)
        emit m_viewer->inputCaptureOptionsMutualExclusionSignals();
    else
        inputCaptureOptionsMutualExclusionSlots();
}

void TaskEditor::inputCaptureOptionsMutualExclusionSlots()
{
    if (!m_captureGroup)
        return;   // the form reads every task's inputs when it is built
    qulonglong used = 0;
    for (const auto& task : store()->getTasks(m_deviceName)) {
        if (task)
            used |= task->inputCapture.toULongLong();
    }
    for (QAbstractButton* button : m_captureGroup->buttons()) {
        const int n = button->objectName().mid(1).toInt();
        const bool taken = n < 64 && (used >> n) & 1u;
        button->setEnabled(!taken || button->isChecked());
    }
}

// ---- program calls ----------------------------------------------------------------------

void TaskEditor::setPouTable()
{
    if (!m_model)
        return;   // the form fills its table from the task when it is built
    m_model->removeRows(0, m_model->rowCount());
    for (const auto& call : m_task->pouInstances) {
        QList<QStandardItem*> cells{new QStandardItem(call->name.section(QLatin1Char('('), 0, 0)),
                                    new QStandardItem(call->documentation)};
        m_model->appendRow(cells);
    }
}

void TaskEditor::changeBtnState()
{
    if (!m_model || m_machineState == ZELDebugger::StateMachine::Online)
        return;
    const int current = m_table->currentIndex().isValid() ? m_table->currentIndex().row() : -1;
    const bool any = current >= 0;
    m_del->setEnabled(any);
    m_change->setEnabled(any);
    m_up->setEnabled(any && current > 0);
    m_down->setEnabled(any && current + 1 < m_model->rowCount());
}

void TaskEditor::on_pushButton_add_clicked()
{
    const QModelIndex current = m_table->currentIndex();
    const int at = current.isValid() ? current.row() + 1 : m_model->rowCount();
    QString chosen;
    if (chooseEntry && chooseEntry(this, getPouNames(), 5, chosen)) {
        if (chosen.isEmpty())
            return;
        if (m_viewer)
            m_viewer->addTaskInstance(chosen, at, m_item);
        m_model->insertRow(at, {new QStandardItem(chosen), new QStandardItem()});
        m_table->setCurrentIndex(m_model->index(at, 0));
    }
    changeBtnState();
    log(QStringLiteral("add pou call, taskname:%1").arg(taskName()));
}

void TaskEditor::on_pushButton_change_clicked()
{
    if (!m_table->currentIndex().isValid())
        return;
    QString chosen;
    if (chooseEntry && chooseEntry(this, getPouNames(), 5, chosen) && !chosen.isEmpty())
        renamePouInstance(chosen);
    changeBtnState();
    log(QStringLiteral("change pou call, taskname:%1").arg(taskName()));
}

void TaskEditor::renamePouInstance(const QString& name)
{
    log(QStringLiteral("Task instance changed, taskname:%1, instname:%2").arg(taskName(), name));
    const int current = m_table->currentIndex().row();
    if (current < 0)
        return;
    if (m_viewer)
        m_viewer->renamePouInstance(taskName(), current, name);
    m_model->setData(m_model->index(current, 0), name);
}

void TaskEditor::on_pushButton_del_clicked()
{
    if (!m_table->currentIndex().isValid())
        return;
    const int current = m_table->currentIndex().row();
    if (m_viewer)
        m_viewer->deleteTaskInstance(m_item, current);
    m_model->removeRow(current);
    if (m_model->rowCount() > 0)
        m_table->setCurrentIndex(m_model->index(qMin(current, m_model->rowCount() - 1), 0));
    else
        m_table->setCurrentIndex(QModelIndex());
    changeBtnState();
    log(QStringLiteral("delete pou call, taskname:%1").arg(taskName()));
}

void TaskEditor::moveRow(int from, int to, const char* logText)
{
    if (m_viewer)
        m_viewer->moveTaskInstance(m_item, from, to);
    SwapTwoRow(from, to);
    m_table->setCurrentIndex(m_model->index(to, 0));
    changeBtnState();
    applyColumnWidths();
    log(QString::fromUtf8(logText).arg(taskName()));
}

void TaskEditor::on_pushButton_up_clicked()
{
    const int current = m_table->currentIndex().isValid() ? m_table->currentIndex().row() : -1;
    if (current > 0)
        moveRow(current, current - 1, "move up pouInstance, taskname:%1");
}

void TaskEditor::on_pushButton_down_clicked()
{
    const int current = m_table->currentIndex().isValid() ? m_table->currentIndex().row() : -1;
    if (current >= 0 && current + 1 < m_model->rowCount())
        moveRow(current, current + 1, "move down pouInstance, taskname:%1");
}

void TaskEditor::SwapTwoRow(int a, int b)
{
    ensureForm();
    for (int column = 0; column < 2; ++column) {
        const QString textA = m_model->index(a, column).data().toString();
        const QString textB = m_model->index(b, column).data().toString();
        m_model->setItem(a, column, new QStandardItem(textB));
        m_model->setItem(b, column, new QStandardItem(textA));
    }
}

void TaskEditor::modifyInstanceDoc(const QModelIndex& index, const QString& text)
{
    if (!index.isValid())
        return;
    if (m_viewer)
        m_viewer->updateTaskInstance(m_item, index.row(), text);
    enableSave();
}

// ---- online lock and events -----------------------------------------------------------------

void TaskEditor::checkLoginState(ZELDebugger::StateMachine::MachineState state)
{
    if (!m_model || (m_category != Plc && m_category != MotionControl))
        return;
    m_machineState = state;
    if (state == ZELDebugger::StateMachine::Online)
        changedOnLineState(true);
    else if (state == ZELDebugger::StateMachine::ProjectOpen)
        changedOnLineState(false);
}

void TaskEditor::changedOnLineState(bool online)
{
    for (QWidget* widget : {static_cast<QWidget*>(m_add), static_cast<QWidget*>(m_del),
                            static_cast<QWidget*>(m_change), static_cast<QWidget*>(m_up),
                            static_cast<QWidget*>(m_down), static_cast<QWidget*>(m_type),
                            static_cast<QWidget*>(m_priority), static_cast<QWidget*>(m_cycleButton),
                            static_cast<QWidget*>(m_edge), static_cast<QWidget*>(m_signalButton),
                            static_cast<QWidget*>(m_offset), static_cast<QWidget*>(m_watchDog)})
        widget->setEnabled(!online);
}

void TaskEditor::keyPressEvent(QKeyEvent* event)
{
    // The Delete key is the Remove button: locked while online like it.
    if (event->key() == Qt::Key_Delete) {
        if (m_del->isEnabled())
            on_pushButton_del_clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TaskEditor::applyColumnWidths()
{
    if (!m_table)
        return;
    const int width = m_table->width();
    m_table->setColumnWidth(0, int(0.3 * width - 1));
    m_table->setColumnWidth(1, int(0.7 * width - 1));
}

void TaskEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    applyColumnWidths();
}

void TaskEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Showing the page changes nothing stored: an input that lost its
    // capture function is only unticked here; the task releases it when
    // the device's inputs change or the user ticks the boxes.
    showInputCaptureOptions();
    inputCaptureOptionsMutualExclusionSlots();
    applyColumnWidths();
}

} // namespace ZELStudio
