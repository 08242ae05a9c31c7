#include "ethercatmasterstationconfigviewer.h"

#include "axisvalues.h"

#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

const QString kDcCycleTime = QStringLiteral("DcCycleTime");
const QString kDcShiftTimeRatio = QStringLiteral("DcShiftTimeRatio");
const QString kDcShiftTime = QStringLiteral("DcShiftTime");
const QString kOptionSet = QStringLiteral("OptionSet");
const QString kTaskId = QStringLiteral("TaskId");
const int kCycleStep = 250;

QString section()
{
    return AxisValues::masterStationConfigParameter();
}

QLabel* fixedLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = namedChild<QLabel>(parent, name);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    label->setMinimumHeight(25);
    label->setText(text);
    return label;
}

bool onStep(int value)
{
    return value % kCycleStep == 0;
}

} // namespace

struct EtherCatMasterStationConfigViewer::Form
{
    QFrame* frameMain = nullptr;
    QGroupBox* groupBoxDistributedClock = nullptr;
    QGroupBox* groupBoxOption = nullptr;
    QLabel* labelCycleTime = nullptr;
    QSpinBox* spinBoxCycleTime = nullptr;
    QLabel* labelCycleTimeUnit = nullptr;
    QLabel* labelSynOffset = nullptr;
    QSpinBox* spinBoxSynOffset = nullptr;
    QLabel* labelSynOffsetUnit = nullptr;
    QCheckBox* checkBoxAutoRestartSlave = nullptr;

    void setupUi(QWidget* page)
    {
        if (page->objectName().isEmpty() || page->objectName() == QLatin1String("BaseDeviceViewer"))
            page->setObjectName(QStringLiteral("EtherCatMasterStationConfigViewer"));
        page->resize(610, 492);
        page->setWindowTitle(QStringLiteral("Form"));
        auto* verticalLayout = new QVBoxLayout(page);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        frameMain = namedChild<QFrame>(page, "frameMain");
        frameMain->setFrameShape(QFrame::StyledPanel);
        frameMain->setFrameShadow(QFrame::Raised);
        verticalLayout->addWidget(frameMain);

        auto* verticalLayout2 = new QVBoxLayout(frameMain);
        verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
        auto* horizontalLayout = new QHBoxLayout;
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(10);
        verticalLayout2->addLayout(horizontalLayout);
        verticalLayout2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

        groupBoxDistributedClock = namedChild<QGroupBox>(frameMain, "groupBoxDistributedClock");
        groupBoxDistributedClock->setTitle(QStringLiteral("Distributed clock"));
        auto* verticalLayout3 = new QVBoxLayout(groupBoxDistributedClock);
        verticalLayout3->setObjectName(QStringLiteral("verticalLayout_3"));
        auto* grid = new QGridLayout;
        grid->setObjectName(QStringLiteral("gridLayout"));
        verticalLayout3->addLayout(grid);
        labelCycleTime = fixedLabel(groupBoxDistributedClock, "labelCycleTime", AxisConfigPage::fieldLabel(QStringLiteral("Cycle time")));
        spinBoxCycleTime = namedChild<QSpinBox>(groupBoxDistributedClock, "spinBoxCycleTime");
        spinBoxCycleTime->setMinimumSize(100, 25);
        spinBoxCycleTime->setSingleStep(kCycleStep);
        labelCycleTimeUnit = fixedLabel(groupBoxDistributedClock, "labelCycleTimeUnit", QStringLiteral("us"));
        labelSynOffset = fixedLabel(groupBoxDistributedClock, "labelSynOffset", AxisConfigPage::fieldLabel(QStringLiteral("Syn offset")));
        spinBoxSynOffset = namedChild<QSpinBox>(groupBoxDistributedClock, "spinBoxSynOffset");
        spinBoxSynOffset->setMinimumHeight(25);
        spinBoxSynOffset->setSingleStep(1);
        labelSynOffsetUnit = fixedLabel(groupBoxDistributedClock, "labelSynOffsetUnit", QStringLiteral("%"));
        addGridRows(grid, {{labelCycleTime, spinBoxCycleTime, labelCycleTimeUnit},
                           {labelSynOffset, spinBoxSynOffset, labelSynOffsetUnit}});

        groupBoxOption = namedChild<QGroupBox>(frameMain, "groupBoxOption");
        groupBoxOption->setTitle(QStringLiteral("Option"));
        auto* verticalLayout4 = new QVBoxLayout(groupBoxOption);
        verticalLayout4->setObjectName(QStringLiteral("verticalLayout_4"));
        auto* grid2 = new QGridLayout;
        grid2->setObjectName(QStringLiteral("gridLayout_2"));
        verticalLayout4->addLayout(grid2);
        checkBoxAutoRestartSlave = namedChild<QCheckBox>(groupBoxOption, "checkBoxAutoRestartSlave");
        checkBoxAutoRestartSlave->setText(QStringLiteral("Auto restart slave"));
        checkBoxAutoRestartSlave->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        checkBoxAutoRestartSlave->setMinimumHeight(25);
        grid2->addWidget(checkBoxAutoRestartSlave, 0, 0);
        grid2->addItem(new QSpacerItem(20, 25, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0);

        horizontalLayout->addWidget(groupBoxDistributedClock);
        horizontalLayout->addWidget(groupBoxOption);
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    }
};

EtherCatMasterStationConfigViewer::EtherCatMasterStationConfigViewer(const QString& key, QWidget* parent)
    : AxisConfigPage(key, parent), m_form(new Form)
{
    m_form->setupUi(this);
    // Range-bound boxes of the configuration wrap around at their ends.
    setSpinBoxWrapping({m_form->spinBoxCycleTime, m_form->spinBoxSynOffset}, true);
    using Page = EtherCatMasterStationConfigViewer;
    // textChanged carries what valueChanged(QString) carries (no prefix or
    // suffix here) without the obsolete overload.
    connect(m_form->checkBoxAutoRestartSlave, &QCheckBox::clicked, this, &Page::on_checkBoxAutoRestartSlave_clicked);
    connect(m_form->spinBoxCycleTime, &QSpinBox::textChanged, this, &Page::on_spinBoxCycleTime_valueChanged);
    connect(m_form->spinBoxSynOffset, &QSpinBox::textChanged, this, &Page::on_spinBoxSynOffset_valueChanged);
    connect(m_form->spinBoxCycleTime, &QSpinBox::editingFinished, this, &Page::on_spinBoxCycleTime_editingFinished);
}

EtherCatMasterStationConfigViewer::~EtherCatMasterStationConfigViewer()
{
    delete m_form;
}

QSpinBox* EtherCatMasterStationConfigViewer::cycleTimeBox() const
{
    return m_form->spinBoxCycleTime;
}

QSpinBox* EtherCatMasterStationConfigViewer::synOffsetBox() const
{
    return m_form->spinBoxSynOffset;
}

QCheckBox* EtherCatMasterStationConfigViewer::autoRestartBox() const
{
    return m_form->checkBoxAutoRestartSlave;
}

QLabel* EtherCatMasterStationConfigViewer::cycleTimeLabel() const
{
    return m_form->labelCycleTime;
}

QLabel* EtherCatMasterStationConfigViewer::synOffsetLabel() const
{
    return m_form->labelSynOffset;
}

int EtherCatMasterStationConfigViewer::shiftTime(int cycleTime, int ratio)
{
    return int(double(ratio) / 100.0 * double(cycleTime));
}

void EtherCatMasterStationConfigViewer::initText()
{
    m_form->groupBoxDistributedClock->setTitle(tr("Distributed clock"));
    m_form->groupBoxOption->setTitle(tr("Option"));
    m_form->checkBoxAutoRestartSlave->setText(tr("Auto restart slave"));
}

void EtherCatMasterStationConfigViewer::storeShiftTime()
{
    modifyParameterValue(section(), kDcShiftTime,
                         QString::number(shiftTime(m_form->spinBoxCycleTime->value(), m_form->spinBoxSynOffset->value())));
}

int EtherCatMasterStationConfigViewer::optionSetWithAutoRestart(bool on) const
{
    const int value = AxisValues::readInteger(getParameterValue(section(), kOptionSet));
    return on ? (value | 1) : (value & ~1);
}

bool EtherCatMasterStationConfigViewer::loadData()
{
    insertCommParameterItems(section(), true);

    QSpinBox* cycle = m_form->spinBoxCycleTime;
    QSpinBox* offset = m_form->spinBoxSynOffset;
    {
        const QSignalBlocker cycleBlocker(cycle);
        const QSignalBlocker offsetBlocker(offset);
        const QSignalBlocker optionBlocker(m_form->checkBoxAutoRestartSlave);

        const int storedCycle = AxisValues::readInteger(getParameterValue(section(), kDcCycleTime));
        setSpinBoxRange(cycle, QStringLiteral("DcCycleTimeRange"));
        // A cycle off the 250 µs grid is shown as the range's minimum; the
        // stored text stays until the user or Save changes it.
        cycle->setValue(onStep(storedCycle) ? storedCycle : cycle->minimum());

        setSpinBoxRange(offset, QStringLiteral("DcShiftTimeRange"));
        offset->setValue(AxisValues::readInteger(getParameterValue(section(), kDcShiftTimeRatio)));
        storeShiftTime();

        m_form->checkBoxAutoRestartSlave->setChecked(
            (AxisValues::readInteger(getParameterValue(section(), kOptionSet)) & 1) != 0);
    }

    m_form->labelCycleTime->setText(
        AxisConfigPage::fieldLabel(tr("Cycle time") + QStringLiteral("[%1..%2]").arg(cycle->minimum()).arg(cycle->maximum())));
    m_form->labelSynOffset->setText(
        AxisConfigPage::fieldLabel(tr("Syn offset") + QStringLiteral("[%1..%2]").arg(offset->minimum()).arg(offset->maximum())));
    return true;
}

bool EtherCatMasterStationConfigViewer::saveData()
{
    modifyParameterValue(section(), kDcCycleTime, QString::number(m_form->spinBoxCycleTime->value()));
    modifyParameterValue(section(), kDcShiftTimeRatio, QString::number(m_form->spinBoxSynOffset->value()));
    storeShiftTime();
    modifyParameterValue(section(), kOptionSet,
                         QString::number(optionSetWithAutoRestart(m_form->checkBoxAutoRestartSlave->isChecked())));
    return true;
}

bool EtherCatMasterStationConfigViewer::download()
{
    const auto parameter = getParameter(section());
    const QString task = getParameterValue(AxisValues::busCycleTaskConfigParameter(), QStringLiteral("BusCycleTask"));
    int id = -1;
    qint64 period = 0;
    QSingleton<ZELParserManager>::getInstance()->getTimerTaskIDAndPeriodForMC(m_strDeviceName, task, id, period);
    modifyParameterValue(parameter, kTaskId, QString::number(id));
    return downloadData(parameter);
}

void EtherCatMasterStationConfigViewer::on_checkBoxAutoRestartSlave_clicked(bool checked)
{
    const int stored = AxisValues::readInteger(getParameterValue(section(), kOptionSet));
    const int wanted = optionSetWithAutoRestart(checked);
    if (wanted != stored)
        commitValue(section(), kOptionSet, QString::number(wanted));
}

void EtherCatMasterStationConfigViewer::on_spinBoxCycleTime_valueChanged(const QString& text)
{
    // Values between the 250 µs steps are typed on the way to a step: they
    // are not stored, and editing finished puts the stored one back.
    if (!onStep(m_form->spinBoxCycleTime->value()))
        return;
    CommitOptions options;
    options.announce = [this] { emit ecMasterChangeCycleTimeSignal(m_strDeviceName); };
    // The shift time follows at the next save, load or ratio change.
    commitValue(section(), kDcCycleTime, text, options);
}

void EtherCatMasterStationConfigViewer::on_spinBoxCycleTime_editingFinished()
{
    const int stored = AxisValues::readInteger(getParameterValue(section(), kDcCycleTime));
    if (stored != m_form->spinBoxCycleTime->value())
        m_form->spinBoxCycleTime->setValue(stored);
}

void EtherCatMasterStationConfigViewer::on_spinBoxSynOffset_valueChanged(const QString& text)
{
    CommitOptions options;
    options.announce = [this] { storeShiftTime(); };
    commitValue(section(), kDcShiftTimeRatio, text, options);
}

} // namespace ZELStudio
