#include "ethercatslavestationconfigviewer.h"

#include "pagehelpers.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

const QString kSection = QStringLiteral("SlaveStationConfigParameter");
const QString kColon = fullWidthColon();

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QSpinBox* spinBox(QWidget* parent, const char* name)
{
    auto* box = namedChild<QSpinBox>(parent, name);
    box->setMinimumSize(110, 25);
    return box;
}

} // namespace

EtherCatSlaveStationConfigViewer::EtherCatSlaveStationConfigViewer(const QString& key, QWidget* parent)
    : BaseDeviceViewer(key, parent)
{
    setObjectName(QStringLiteral("EtherCatSlaveStationConfigViewer"));
    resize(934, 626);
    auto* outer = new QVBoxLayout(this);
    auto* frame = namedChild<QFrame>(this, "frameMain");
    frame->setFrameShape(QFrame::StyledPanel);
    outer->addWidget(frame);
    auto* main = new QGridLayout(frame);

    m_addressGroup = namedChild<QGroupBox>(frame, "groupBoxAddress");
    auto* addressRow = new QHBoxLayout(m_addressGroup);
    m_addressLabel = namedChild<QLabel>(m_addressGroup, "labelConfigurationAddress");
    m_confAddress = spinBox(m_addressGroup, "spinBoxConfAddress");
    addressRow->addWidget(m_addressLabel);
    addressRow->addWidget(m_confAddress);
    addressRow->addStretch();
    main->addWidget(m_addressGroup, 0, 0);

    m_extraGroup = namedChild<QGroupBox>(frame, "groupBoxExtra");
    auto* extraRow = new QHBoxLayout(m_extraGroup);
    m_expert = namedChild<QCheckBox>(m_extraGroup, "checkBoxEnableExpert");
    extraRow->addWidget(m_expert);
    main->addWidget(m_extraGroup, 0, 1);

    m_dcGroup = namedChild<QGroupBox>(frame, "groupBoxDistributedClock");
    auto* dc = new QGridLayout(m_dcGroup);
    m_modeLabel = namedChild<QLabel>(m_dcGroup, "labelSynModeOption");
    m_syncMode = namedChild<QComboBox>(m_dcGroup, "comboBoxSyncMode");
    m_syncMode->setMinimumSize(110, 25);
    m_dcSync = namedChild<QCheckBox>(m_dcGroup, "checkBoxEnableDCSync");
    m_dcCycle = spinBox(m_dcGroup, "spinBoxSynOffset");
    auto* dcUnit = namedChild<QLabel>(m_dcGroup, "labelEnableSynDCUnit");
    dcUnit->setText(QStringLiteral("us"));
    dc->addWidget(m_modeLabel, 0, 0);
    dc->addWidget(m_syncMode, 0, 1);
    dc->addWidget(m_dcSync, 1, 0);
    dc->addWidget(m_dcCycle, 1, 1);
    dc->addWidget(dcUnit, 1, 2);
    static const char* const kNames[2][9] = {
        {"groupBoxSync0", "checkBoxSync0Enable", "radioButtonSync0Cycle", "comboBoxSync0Cycle",
         "radioButtonSync0UserDefine", "spinBoxSync0Cycle", "labelSync0CycleUnit", "spinBoxSync0Ofsset",
         "labelSync0OfssetUnit"},
        {"groupBoxSync1", "checkBoxSync1Enable", "radioButtonSync1Cycle", "comboBoxSync1Cycle",
         "radioButtonSync1UserDefine", "spinBoxSync1Cycle", "labelSync1CycleUnit", "spinBoxSync1Ofsset",
         "labelSync1OfssetUnit"}};
    for (int which = 0; which < 2; ++which) {
        const auto& names = kNames[which];
        SyncWidgets& sync = m_sync[which];
        sync.group = namedChild<QGroupBox>(m_dcGroup, names[0]);
        sync.group->setTitle(which ? QStringLiteral("Sync1") : QStringLiteral("Sync0"));
        auto* grid = new QGridLayout(sync.group);
        sync.enable = namedChild<QCheckBox>(sync.group, names[1]);
        sync.cycle = namedChild<QRadioButton>(sync.group, names[2]);
        sync.factor = namedChild<QComboBox>(sync.group, names[3]);
        sync.factor->setMinimumSize(110, 25);
        sync.factor->setMaximumWidth(110);
        sync.userDefine = namedChild<QRadioButton>(sync.group, names[4]);
        sync.cycleTime = spinBox(sync.group, names[5]);
        sync.cycleUnit = namedChild<QLabel>(sync.group, names[6]);
        sync.shift = spinBox(sync.group, names[7]);
        sync.shiftUnit = namedChild<QLabel>(sync.group, names[8]);
        grid->addWidget(sync.enable, 0, 0);
        grid->addWidget(sync.cycle, 1, 0);
        grid->addWidget(sync.factor, 1, 1);
        grid->addWidget(sync.userDefine, 2, 0);
        grid->addWidget(sync.cycleTime, 2, 1);
        grid->addWidget(sync.cycleUnit, 2, 2);
        grid->addWidget(sync.shift, 3, 1);
        grid->addWidget(sync.shiftUnit, 3, 2);
        dc->addWidget(sync.group, 2, which, 1, which ? 2 : 1);
    }
    main->addWidget(m_dcGroup, 1, 0, 1, 2);

    m_aliasGroup = namedChild<QGroupBox>(frame, "groupBoxSlaveAlias");
    auto* aliasRow = new QHBoxLayout(m_aliasGroup);
    m_aliasLabel = namedChild<QLabel>(m_aliasGroup, "labelAliasAddress");
    m_alias = spinBox(m_aliasGroup, "spinBoxAliasAddress");
    m_aliasEnable = namedChild<QCheckBox>(m_aliasGroup, "checkBoxEnableAlias");
    aliasRow->addWidget(m_aliasLabel);
    aliasRow->addWidget(m_alias);
    aliasRow->addWidget(m_aliasEnable);
    aliasRow->addStretch();
    main->addWidget(m_aliasGroup, 2, 0, 1, 2);
    main->setRowStretch(3, 1);

    m_dcCycle->setEnabled(false);

    // valueChanged(QString) is deprecated: the spin boxes report their text.
    using Self = EtherCatSlaveStationConfigViewer;
    connect(m_confAddress, &QSpinBox::textChanged, this, &Self::on_spinBoxConfAddress_valueChanged);
    connect(m_expert, &QCheckBox::clicked, this, &Self::on_checkBoxEnableExpert_clicked);
    connect(m_dcSync, &QCheckBox::clicked, this, &Self::on_checkBoxEnableDCSync_clicked);
    connect(m_dcCycle, &QSpinBox::textChanged, this, &Self::on_spinBoxSynOffset_valueChanged);
    connect(m_syncMode, QOverload<int>::of(&QComboBox::activated), this, &Self::on_comboBoxSyncMode_activated);
    connect(m_alias, &QSpinBox::textChanged, this, &Self::on_spinBoxAliasAddress_valueChanged);
    connect(m_aliasEnable, &QCheckBox::clicked, this, &Self::on_checkBoxEnableAlias_clicked);
    connect(m_sync[0].enable, &QCheckBox::clicked, this, &Self::on_checkBoxSync0Enable_clicked);
    connect(m_sync[1].enable, &QCheckBox::clicked, this, &Self::on_checkBoxSync1Enable_clicked);
    connect(m_sync[0].cycleTime, &QSpinBox::textChanged, this, &Self::on_spinBoxSync0Cycle_valueChanged);
    connect(m_sync[1].cycleTime, &QSpinBox::textChanged, this, &Self::on_spinBoxSync1Cycle_valueChanged);
    connect(m_sync[0].shift, &QSpinBox::textChanged, this, &Self::on_spinBoxSync0Ofsset_valueChanged);
    connect(m_sync[1].shift, &QSpinBox::textChanged, this, &Self::on_spinBoxSync1Ofsset_valueChanged);
    connect(m_sync[0].cycle, &QRadioButton::clicked, this, &Self::on_radioButtonSync0Cycle_clicked);
    connect(m_sync[0].userDefine, &QRadioButton::clicked, this, &Self::on_radioButtonSync0UserDefine_clicked);
    connect(m_sync[1].cycle, &QRadioButton::clicked, this, &Self::on_radioButtonSync1Cycle_clicked);
    connect(m_sync[1].userDefine, &QRadioButton::clicked, this, &Self::on_radioButtonSync1UserDefine_clicked);
    connect(m_sync[0].factor, QOverload<int>::of(&QComboBox::activated), this, &Self::on_comboBoxSync0Cycle_activated);
    connect(m_sync[1].factor, QOverload<int>::of(&QComboBox::activated), this, &Self::on_comboBoxSync1Cycle_activated);
    initText();
}

void EtherCatSlaveStationConfigViewer::initText()
{
    setWindowTitle(tr("Basic parameter settings"));
    m_addressGroup->setTitle(tr("Address"));
    m_addressLabel->setText(tr("Configuration address") + kColon);
    m_extraGroup->setTitle(tr("Extra"));
    m_expert->setText(tr("Enable expert settings"));
    m_dcGroup->setTitle(tr("Distributed clock"));
    m_modeLabel->setText(tr("Sync. mode selection") + kColon);
    m_dcSync->setText(tr("Enable DC to sync. events") + kColon);
    for (int which = 0; which < 2; ++which) {
        SyncWidgets& sync = m_sync[which];
        sync.enable->setText(which ? tr("SYNC1 enable") : tr("SYNC0 enable"));
        sync.cycle->setText(tr("Sync. unit cycle"));
        sync.userDefine->setText(tr("User defined"));
        sync.cycleUnit->setText(tr("Cycle time(us)"));
        sync.shiftUnit->setText(tr("Offset time(us)"));
    }
    m_aliasGroup->setTitle(tr("Slave station alias"));
    m_aliasLabel->setText(tr("Alias address") + kColon);
    m_aliasEnable->setText(tr("Alias enable"));
}

// ---- values ----

QString EtherCatSlaveStationConfigViewer::value(const QString& identifier) const
{
    return getParameterValue(kSection, identifier);
}

void EtherCatSlaveStationConfigViewer::store(const QString& identifier, const QString& text)
{
    modifyParameterValue(kSection, identifier, text);
}

void EtherCatSlaveStationConfigViewer::storeText(const QString& identifier, const QString& text)
{
    if (value(identifier) == text)
        return;
    store(identifier, text);
    emit modifyCacheSignals();
}

bool EtherCatSlaveStationConfigViewer::storeFlag(const QString& identifier, bool on)
{
    if (value(identifier) == flag(on))
        return false;
    store(identifier, flag(on));
    return true;
}

QString EtherCatSlaveStationConfigViewer::syncKey(int which, const char* pattern)
{
    return QString::fromLatin1(pattern).arg(which ? 1 : 0);
}

void EtherCatSlaveStationConfigViewer::setSpinValue(QSpinBox* box, const QString& rangeType, const QString& text)
{
    {
        // A new range may clamp the old shown value; that is no edit.
        const QSignalBlocker blocker(box);
        setSpinBoxRange(box, rangeType);
    }
    box->setValue(text.trimmed().toInt());
}

// ---- loading ----

bool EtherCatSlaveStationConfigViewer::loadData()
{
    insertCommParameterItems(kSection, true);
    setSpinValue(m_confAddress, QStringLiteral("StationNumberRange"), value(QStringLiteral("StationNumber")));
    m_expert->setChecked(value(QStringLiteral("ExpertEnable")) == QLatin1String("1"));

    const auto station = getParameterByName(kSection);
    {
        const QSignalBlocker blocker(m_syncMode);
        fillComboBox(m_syncMode, station, QStringLiteral("SynchronousMode"));
        const QString storedName = value(QStringLiteral("SynchronousModeName"));
        if (!storedName.isEmpty()) {
            const int byName = m_syncMode->findText(storedName, Qt::MatchExactly | Qt::MatchCaseSensitive);
            m_syncMode->setCurrentIndex(byName >= 0 ? byName : (m_syncMode->count() > 0 ? 0 : -1));
        }
    }
    if (m_syncMode->currentIndex() >= 0)
        applyMode(m_syncMode->currentData().toString(), m_syncMode->currentText());

    loadSync(0);
    loadSync(1);
    {
        const QSignalBlocker blocker(m_dcCycle);
        setSpinBoxRange(m_dcCycle, QStringLiteral("SyncShiftTimeRange"));
    }
    synUpdateECSlaveCycleTime();
    setSpinValue(m_alias, QStringLiteral("AliasAddressRange"), value(QStringLiteral("AliasAddress")));
    m_aliasEnable->setChecked(value(QStringLiteral("AliasEnable")) == QLatin1String("1"));
    groupBoxEnableState();
    return true;
}

void EtherCatSlaveStationConfigViewer::loadSync(int which)
{
    SyncWidgets& sync = m_sync[which];
    m_dcSync->setChecked(value(QStringLiteral("DCSynEnable")) == QLatin1String("1"));
    sync.enable->setChecked(value(syncKey(which, "Sync%1Enable")) == QLatin1String("1"));
    const QString mode = value(syncKey(which, "Syn%1Mode"));
    if (mode == QLatin1String("0"))
        sync.cycle->setChecked(true);
    else if (mode == QLatin1String("1"))
        sync.userDefine->setChecked(true);
    {
        const QSignalBlocker blocker(sync.factor);
        fillComboBox(sync.factor, getParameterByName(kSection), syncKey(which, "Syn%1CycleOption"));
    }
    setSpinValue(sync.cycleTime, QStringLiteral("SyncShiftTimeRange"), value(syncKey(which, "Sync%1CycleTime")));
    setSpinValue(sync.shift, QStringLiteral("SyncShiftTimeRange"), value(syncKey(which, "Sync%1ShiftTime")));
}

void EtherCatSlaveStationConfigViewer::applyMode(const QString& modeValue, const QString& modeName)
{
    store(QStringLiteral("SynchronousMode"), modeValue);
    store(QStringLiteral("SynchronousModeName"), modeName);
    store(QStringLiteral("AssignActivate"), getValueByBaseExtendType(QStringLiteral("BasicConfigStruct"), modeName));
    store(QStringLiteral("Sync0Enable"), flag(false));
    store(QStringLiteral("Sync1Enable"), flag(false));
    if (modeValue.trimmed().toInt() != 0) {
        // Synchronous to a sync manager or free running: no DC events.
        store(QStringLiteral("DCSynEnable"), flag(false));
        return;
    }
    // A DC mode enables exactly one SYNC event.
    if (modeName.contains(QLatin1String("Sync1"), Qt::CaseInsensitive))
        store(QStringLiteral("Sync1Enable"), flag(true));
    else
        store(QStringLiteral("Sync0Enable"), flag(true));
    store(QStringLiteral("DCSynEnable"), flag(true));
}

void EtherCatSlaveStationConfigViewer::groupBoxEnableState()
{
    const bool expert = value(QStringLiteral("ExpertEnable")) == QLatin1String("1");
    const bool dc = value(QStringLiteral("DCSynEnable")) == QLatin1String("1");
    m_dcSync->setEnabled(expert && value(QStringLiteral("SynchronousMode")).trimmed().toInt() == 0);
    m_aliasGroup->setEnabled(expert);
    m_alias->setEnabled(expert && value(QStringLiteral("AliasEnable")) == QLatin1String("1"));
    for (int which = 0; which < 2; ++which) {
        SyncWidgets& sync = m_sync[which];
        const bool on = expert && dc && value(syncKey(which, "Sync%1Enable")) == QLatin1String("1");
        const bool byFactor = value(syncKey(which, "Syn%1Mode")) == QLatin1String("0");
        sync.enable->setEnabled(expert && dc);
        sync.cycle->setEnabled(on);
        sync.userDefine->setEnabled(on);
        sync.shift->setEnabled(on);
        sync.factor->setEnabled(on && byFactor);
        sync.cycleTime->setEnabled(on && !byFactor);
    }
    m_confAddress->setEnabled(true);
    m_expert->setEnabled(true);
    m_syncMode->setEnabled(true);
    m_dcCycle->setEnabled(false);
}

// ---- cycles ----

void EtherCatSlaveStationConfigViewer::updateSynCycle(int which)
{
    const SyncWidgets& sync = m_sync[which ? 1 : 0];
    qint64 t = value(QStringLiteral("DcCycleTime")).trimmed().toLongLong();
    if (!sync.cycle->isChecked())
        return;
    switch (sync.factor->currentData().toString().toInt()) {
    case 1: t *= 2; break;
    case 2: t *= 3; break;
    case 3: t *= 4; break;
    case 4: t /= 2; break;
    case 5: t /= 3; break;
    case 6: t /= 4; break;
    default: break;
    }
    // The item is a 16-bit word: store what the spin box can show, never a wrapped number.
    t = qBound<qint64>(sync.cycleTime->minimum(), t, sync.cycleTime->maximum());
    store(syncKey(which, "Sync%1CycleTime"), QString::number(t));
    sync.cycleTime->setValue(int(t));
}

void EtherCatSlaveStationConfigViewer::synUpdateECSlaveCycleTime()
{
    const auto master = QSingleton<ZELParserManager>::getInstance()->getBusProtocol(
        m_strDeviceName, QStringLiteral("EtherCAT"), QStringLiteral("Master"), QString());
    if (master && master->hardwareConfiguration) {
        const QString cycle = QSingleton<ZELParserManager>::getInstance()->getIdentifierValue(
            master->hardwareConfiguration, QString(), QStringLiteral("MasterStationConfigParameter"),
            QStringLiteral("DcCycleTime"));
        store(QStringLiteral("DcCycleTime"), cycle);
    }
    m_dcCycle->setValue(value(QStringLiteral("DcCycleTime")).trimmed().toInt());
    updateSynCycle(0);
    updateSynCycle(1);
}

// ---- slots ----

void EtherCatSlaveStationConfigViewer::on_spinBoxConfAddress_valueChanged(const QString& text)
{
    storeText(QStringLiteral("StationNumber"), text);
}

void EtherCatSlaveStationConfigViewer::on_checkBoxEnableExpert_clicked(bool checked)
{
    if (!storeFlag(QStringLiteral("ExpertEnable"), checked))
        return;
    groupBoxEnableState();
    emit modifyCacheSignals();
}

void EtherCatSlaveStationConfigViewer::on_checkBoxEnableDCSync_clicked(bool checked)
{
    if (!storeFlag(QStringLiteral("DCSynEnable"), checked))
        return;
    if (!checked) {
        store(QStringLiteral("Sync0Enable"), flag(false));
        store(QStringLiteral("Sync1Enable"), flag(false));
        m_sync[0].enable->setChecked(false);
        m_sync[1].enable->setChecked(false);
    }
    groupBoxEnableState();
    emit modifyCacheSignals();
}

void EtherCatSlaveStationConfigViewer::syncEnableClicked(int which, bool checked)
{
    if (!storeFlag(syncKey(which, "Sync%1Enable"), checked))
        return;
    groupBoxEnableState();
    emit modifyCacheSignals();
}

void EtherCatSlaveStationConfigViewer::on_checkBoxEnableAlias_clicked(bool checked)
{
    if (!storeFlag(QStringLiteral("AliasEnable"), checked))
        return;
    groupBoxEnableState();
    emit modifyCacheSignals();
}

void EtherCatSlaveStationConfigViewer::on_comboBoxSyncMode_activated(int index)
{
    if (value(QStringLiteral("SynchronousModeName")).compare(m_syncMode->currentText(), Qt::CaseInsensitive) == 0)
        return;
    const QString modeValue = m_syncMode->itemData(index).toString();
    applyMode(modeValue, m_syncMode->currentText());
    const bool dc = modeValue.trimmed().toInt() == 0;
    m_dcSync->setChecked(dc);
    m_sync[0].enable->setChecked(value(QStringLiteral("Sync0Enable")) == QLatin1String("1"));
    m_sync[1].enable->setChecked(value(QStringLiteral("Sync1Enable")) == QLatin1String("1"));
    groupBoxEnableState();
    emit modifyCacheSignals();
}

void EtherCatSlaveStationConfigViewer::cycleModeClicked(int which, const QString& clickedMode)
{
    const SyncWidgets& sync = m_sync[which];
    const QRadioButton* clicked = clickedMode == QLatin1String("0") ? sync.cycle : sync.userDefine;
    if (value(syncKey(which, "Syn%1Mode")) == clickedMode && clicked->isChecked())
        return;
    store(syncKey(which, "Syn%1Mode"), sync.cycle->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    updateSynCycle(which);
    groupBoxEnableState();
    emit modifyCacheSignals();
}

void EtherCatSlaveStationConfigViewer::factorActivated(int which, int index)
{
    const QString option = m_sync[which].factor->itemData(index).toString();
    if (option.compare(value(syncKey(which, "Syn%1CycleOption")), Qt::CaseInsensitive) == 0)
        return;
    store(syncKey(which, "Syn%1CycleOption"), option);
    updateSynCycle(which);
    // The new cycle must reach the project file: enable Save.
    emit modifyCacheSignals();
}

// ---- offsets and download ----

void EtherCatSlaveStationConfigViewer::calByteOffset()
{
    const QString mapping = QStringLiteral("DeviceIOMapping");
    store(QStringLiteral("ISectionOffsetAddr"), QString::number(getSectionOffsetAddress(mapping, QStringLiteral("input"))));
    store(QStringLiteral("ISectionDataLength"), QString::number(getSectionMappingLength(mapping, QStringLiteral("input"))));
    store(QStringLiteral("QSectionOffsetAddr"), QString::number(getSectionOffsetAddress(mapping, QStringLiteral("output"))));
    store(QStringLiteral("QSectionDataLength"), QString::number(getSectionMappingLength(mapping, QStringLiteral("output"))));
}

bool EtherCatSlaveStationConfigViewer::download()
{
    if (!deviceParseManage())
        return false;
    return downloadData(getParameterByName(kSection));
}

} // namespace ZELStudio
