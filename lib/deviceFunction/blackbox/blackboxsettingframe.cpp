#include "blackboxsettingframe.h"

#include "blackboxblocks.h"
#include "blackboxsettingframeform.h"

#include "base/globalsignalmanager.h"
#include "base/zelconfig.h"
#include "comboBoxHideItemDelegate.h"
#include "dataTypeConversion.h"
#include "devicefunctionbase.h"
#include "parametertableuserpermissionsmanager.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QAbstractItemView>
#include <QEvent>

namespace ZELStudio {

namespace {

// Unit texts of the family unit files that the catalogue translates in
// this panel's context.
[[maybe_unused]] const char* const kUnitTexts[] = {
    QT_TRANSLATE_NOOP("ZELStudio::BlackboxSettingFrame", "User command unit"),
    QT_TRANSLATE_NOOP("ZELStudio::BlackboxSettingFrame", "Encoder unit")};

bool isSmallType(const QString& type)
{
    return type == QLatin1String("BIT") || type == QLatin1String("INT8") || type == QLatin1String("UINT8");
}

ChannalItemStruct channalOf(const QVariant& data)
{
    return data.value<ChannalItemStruct>();
}

bool holdsChannal(const QVariant& data)
{
    return data.userType() == qMetaTypeId<ChannalItemStruct>();
}

bool canWrite(const QString& deviceName, const ChannalItemStruct& channal)
{
    return QSingleton<ParameterTableUserPermissionsManager>::getInstance()->isCanWriteByUserRole(deviceName,
                                                                                                   channal.accessLevel);
}

} // namespace

BlackboxSettingFrame::BlackboxSettingFrame(QWidget* parent, DeviceFunctionBase* function)
    : QFrame(parent)
    , ui(new Ui_BlackboxSettingFrame)
    , m_function(function)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("TarselBlackboxSettingFrame"));
    initView();
    ui->cbbDataRefresh->setEnabled(false);
    ui->cbbPowerOnParamMode->setEnabled(false);
    ui->cbbResetMode->setEnabled(false);
    ui->cbbEnableMode->setEnabled(false);
    ui->spinBoxTriggerPos->setRange(0, 100);
    ui->cbbTriggerObject->setItemDelegate(new ComboBoxHideItemDelegate(this));
    connect(QSingleton<GlobalSignalManager>::getInstance(), &GlobalSignalManager::updateSampleMinCycleTimeSignal, this,
            &BlackboxSettingFrame::updateSampleMinCycleTimeSlot);
    for (QComboBox* box : findChildren<QComboBox*>())
        box->installEventFilter(this);
    for (QTreeWidget* tree : {ui->treeWidgetChannelList, ui->treeWidgetChosenChannel}) {
        if (ZELConfig::getLanguageType() == 0)
            tree->setMaximumWidth(320);
        tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        tree->header()->setStretchLastSection(false);
    }
}

BlackboxSettingFrame::~BlackboxSettingFrame()
{
    delete ui;
}

void BlackboxSettingFrame::initView()
{
    const auto rowText = [](const QString& text) { return text + QStringLiteral(":"); };
    ui->groupBoxChannal->setTitle(tr("Channal setting"));
    ui->labelChannalList->setText(tr("Channal information"));
    ui->btnAddChannel->setText(QStringLiteral(">>>"));
    ui->btnAddChannel->setToolTip(tr("Add"));
    ui->btnDeleteChannel->setText(QStringLiteral("<<<"));
    ui->btnDeleteChannel->setToolTip(tr("Delete"));
    ui->labelChannalSelect->setText(tr("Selected channals"));
    ui->groupBoxTriggerSetting->setTitle(tr("Trigger setting"));
    ui->labelTriggerSetting->setText(rowText(tr("Trigger setting")));
    ui->labelTriggerAxis->setText(rowText(tr("Trigger axis")));
    ui->labelTriggerObject->setText(rowText(tr("Trigger object")));
    ui->labelTriggerMode->setText(rowText(tr("Trigger mode")));
    ui->labelTriggerLevel->setText(rowText(tr("Trigger level")));
    ui->groupBoxState->setTitle(tr("Black box state"));
    ui->labelSimpleState->setText(rowText(tr("Black box state")));
    ui->labelFaultCodeState->setText(rowText(tr("Current power on fault")));
    ui->labelFaultCodeTime->setText(rowText(tr("Trigger time")));
    ui->groupBoxBlackBoxConfig->setTitle(tr("Black box setting"));
    ui->labelSimpleMode->setText(rowText(tr("Sampling frequency")));
    ui->labelTriggerPosition->setText(rowText(tr("Trigger position")));
    ui->labelBlackboxMode->setText(rowText(tr("Black box mode")));
    ui->labelFaultCode->setText(rowText(tr("Appoint fault code")));
    ui->labelPowerOnParamMode->setText(rowText(tr("Power on parameter mode")));
    ui->labelDataFreshMode->setText(rowText(tr("Data fresh mode")));
    ui->labelResetMode->setText(rowText(tr("Reset setting")));
    ui->labelEnableMode->setText(rowText(tr("Simple enable")));

    ui->treeWidgetChannelList->setHeaderHidden(true);
    ui->treeWidgetChosenChannel->setHeaderHidden(true);
    ui->cbbSamplingState->addItems({tr("No record"), tr("Record")});
    ui->cbbFaultCodeState->addItems({tr("No"), tr("Yes")});
    ui->cbbSamplingState->setEnabled(false);
    ui->cbbFaultCodeState->setEnabled(false);
    ui->lineEditFaultCodeTime->setEnabled(false);
    ui->labelTriggerSetting->hide();
    ui->cbbTriggerSetting->hide();
    ui->labelTriggerPositionRanger->setText(QStringLiteral("0%~100%"));
    m_configWidgets = {ui->spinBoxSimplingFreq, ui->cbbBlackBoxMode,     ui->cbbFaultCode,     ui->cbbAxisSetting,
                       ui->cbbTriggerObject,    ui->cbbTriggerMode,      ui->lineEditTriggerLevel,
                       ui->spinBoxTriggerPos,   ui->cbbTriggerSetting,   ui->cbbPowerOnParamMode,
                       ui->cbbDataRefresh,      ui->cbbResetMode,        ui->cbbEnableMode};
}

void BlackboxSettingFrame::setDeviceName(const QString& name)
{
    m_deviceName = name;
    ui->labelTriggerAxis->hide();
    ui->cbbAxisSetting->hide();
}

void BlackboxSettingFrame::initDeviceFromDescribe()
{
    ui->groupBoxTriggerSetting->setEnabled(false);
    ui->cbbFaultCode->setEnabled(false);
    connect(ui->cbbBlackBoxMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BlackboxSettingFrame::on_blackBoxModeChange, Qt::UniqueConnection);
    auto* parser = QSingleton<ZELParserManager>::getInstance();
    applyMinCycleTime(parser->getValueByBaseExtendType(parser->getMainConfiguration(m_deviceName),
                                                       QStringLiteral("ScopeSamplingMinCycleTime"),
                                                       QStringLiteral("ScopeSamplingMinCycleTimeDef")));
    ui->spinBoxSimplingFreq->setValue(1);
    updateFrequency();
    if (m_function) {
        const QString section = QStringLiteral("BlackBoxParameter");
        const std::pair<QComboBox*, const char*> boxes[] = {
            {ui->cbbEnableMode, "BlackboxSimpleEnable"},
            {ui->cbbBlackBoxMode, "BlackBoxMode"},
            {ui->cbbFaultCode, "BlackBoxDesignatedFaultCode"},
            {ui->cbbTriggerMode, "ConditionATriggerEdge"},
            {ui->cbbTriggerSetting, "ConditionTriggerSetting"},
            {ui->cbbPowerOnParamMode, "BlackboxPowerOnParamSettingMode"},
            {ui->cbbDataRefresh, "BlackboxDataAutoFreshMode"},
            {ui->cbbResetMode, "BlackboxDataResetMode"}};
        for (const auto& box : boxes)
            m_function->fillComboBox(box.first, section, QString::fromLatin1(box.second));
    }
    initChannalInfo();
    initTriggerObject();
    on_blackBoxModeChange();
}

void BlackboxSettingFrame::initChannalInfo()
{
    m_catalogue.initChannalInfo(QSingleton<ZELParserManager>::getInstance()->getMainConfiguration(m_deviceName));
    insertAllChannalToListWidget();
}

void BlackboxSettingFrame::insertAllChannalToListWidget()
{
    ui->treeWidgetChannelList->clear();
    m_clickedItem = nullptr;
    if (m_catalogue.catalogue().empty())
        return;
    for (const ChannalItemStruct& channal : m_catalogue.catalogue().front().second) {
        auto* item = new QTreeWidgetItem(ui->treeWidgetChannelList);
        item->setText(0, channal.description);
        item->setToolTip(0, channal.description);
        item->setData(0, Qt::UserRole, QVariant::fromValue(channal));
    }
    updateChannelListItem();
}

void BlackboxSettingFrame::updateChannelListItem()
{
    for (int i = 0; i < ui->treeWidgetChannelList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = ui->treeWidgetChannelList->topLevelItem(i);
        const QVariant data = item->data(0, Qt::UserRole);
        if (holdsChannal(data))
            item->setHidden(!canWrite(m_deviceName, channalOf(data)));
    }
    if (m_clickedItem && m_clickedItem->isHidden())
        m_clickedItem = nullptr;
}

void BlackboxSettingFrame::updateTriggerParamItem()
{
    for (int i = ui->cbbTriggerObject->count() - 1; i >= 0; --i) {
        const QVariant data = ui->cbbTriggerObject->itemData(i, Qt::UserRole);
        if (holdsChannal(data))
            ui->cbbTriggerObject->setItemData(i, canWrite(m_deviceName, channalOf(data)),
                                              ComboBoxHideItemDelegate::VisibleRole);
    }
    ui->cbbTriggerObject->view()->viewport()->update();
}

void BlackboxSettingFrame::initTriggerObject()
{
    const QSignalBlocker blocker(ui->cbbTriggerObject);
    m_triggerObjects.clear();
    ui->cbbTriggerObject->clear();
    if (!m_catalogue.catalogue().empty()) {
        ChannalItemStruct none;
        none.description = QStringLiteral("(") + tr("None") + QStringLiteral(")");
        m_triggerObjects << none << m_catalogue.catalogue().front().second;
        for (const ChannalItemStruct& object : m_triggerObjects)
            ui->cbbTriggerObject->addItem(object.description, QVariant::fromValue(object));
    }
    updateTriggerParamItem();
    if (ui->cbbTriggerObject->currentIndex() >= 0)
        on_cbbTriggerObject_currentIndexChanged(ui->cbbTriggerObject->currentIndex());
}

// ---- choosing channels ----

void BlackboxSettingFrame::on_treeWidgetChannelList_itemClicked(QTreeWidgetItem* item, int)
{
    if (item && holdsChannal(item->data(0, Qt::UserRole)))
        m_clickedItem = item;
}

bool BlackboxSettingFrame::traverseAllTreeWidgetItems(QTreeWidget* tree, const ChannalItemStruct& channal) const
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (channalOf(tree->topLevelItem(i)->data(0, Qt::UserRole)) == channal)
            return true;
    return false;
}

void BlackboxSettingFrame::on_btnAddChannel_clicked()
{
    if (!m_clickedItem)
        return;
    const ChannalItemStruct channal = channalOf(m_clickedItem->data(0, Qt::UserRole));
    if (traverseAllTreeWidgetItems(ui->treeWidgetChosenChannel, channal))
        return;
    if (getConfigChannalCount() >= m_channalNumLimit) {
        emit sendToastMsg(false, tr("Channal number exceeds") + QStringLiteral("!"));
        return;
    }
    if (getChannalDataWidth() + channal.byteSize > kChannalWidthLimit) {
        emit sendToastMsg(false, tr("Channal width exceeds") + QStringLiteral("!"));
        return;
    }
    appendChosen(channal);
}

void BlackboxSettingFrame::appendChosen(const ChannalItemStruct& channal)
{
    auto* item = new QTreeWidgetItem(ui->treeWidgetChosenChannel);
    item->setText(0, channal.description);
    item->setToolTip(0, channal.description);
    item->setData(0, Qt::UserRole, QVariant::fromValue(channal));
}

void BlackboxSettingFrame::on_btnDeleteChannel_clicked()
{
    delete ui->treeWidgetChosenChannel->currentItem();
}

QList<ChannalItemStruct> BlackboxSettingFrame::getConfChannalList() const
{
    QList<ChannalItemStruct> list;
    for (int i = 0; i < ui->treeWidgetChosenChannel->topLevelItemCount(); ++i)
        list << channalOf(ui->treeWidgetChosenChannel->topLevelItem(i)->data(0, Qt::UserRole));
    return list;
}

int BlackboxSettingFrame::getConfigChannalCount() const
{
    return ui->treeWidgetChosenChannel->topLevelItemCount();
}

int BlackboxSettingFrame::getChannalDataWidth() const
{
    int width = 0;
    for (const ChannalItemStruct& channal : getConfChannalList())
        width += channal.byteSize;
    return width;
}

QByteArray BlackboxSettingFrame::getConfigChannalValue() const
{
    QByteArray list;
    for (const ChannalItemStruct& channal : getConfChannalList())
        list += BlackboxBlocks::getByteArrayFromInt(channal.axis) + BlackboxBlocks::getByteArrayFromInt(channal.paramNo);
    return list;
}

QList<ChannalItemStruct> BlackboxSettingFrame::getChannalFromByteArray(const QByteArray& list) const
{
    QList<ChannalItemStruct> channals;
    const QList<quint16> words = BlackboxBlocks::getInt16ListFromByteArray(list.left(list.size() / 4 * 4));
    for (int i = 0; i + 1 < words.size(); i += 2)
        if (const ChannalItemStruct* channal = m_catalogue.findChannal(words.at(i), words.at(i + 1)))
            channals << *channal;
    return channals;
}

void BlackboxSettingFrame::setChannalValue(const QByteArray& list)
{
    ui->treeWidgetChosenChannel->clear();
    for (const ChannalItemStruct& channal : getChannalFromByteArray(list))
        appendChosen(channal);
}

// ---- trigger ----

const ChannalItemStruct* BlackboxSettingFrame::currentTriggerObject() const
{
    const int index = ui->cbbTriggerObject->currentIndex();
    return index >= 0 && index < m_triggerObjects.size() ? &m_triggerObjects.at(index) : nullptr;
}

void BlackboxSettingFrame::setTriggerLevelRowVisible(bool visible)
{
    ui->labelTriggerLevel->setVisible(visible);
    ui->TriggerLevelFrame->setVisible(visible);
    ui->lineEditTriggerLevel->setVisible(visible);
    ui->labelTriggerLevelRanger->setVisible(visible);
}

bool BlackboxSettingFrame::isLevelAcceptable(const QString& text) const
{
    const ChannalItemStruct* object = currentTriggerObject();
    if (!object)
        return true;
    bool ok = false;
    const QVariant value = strValueToIntValue(text, object->dataType, ok);
    if (!ok)
        return false;
    const auto range = DeviceFunctionBase::getMinMaxValueStrFromDataType(object->dataType);
    if (range.first.isEmpty() || range.second.isEmpty())
        return true;
    bool minOk = false;
    bool maxOk = false;
    const QVariant minimum = strValueToIntValue(range.first, object->dataType, minOk);
    const QVariant maximum = strValueToIntValue(range.second, object->dataType, maxOk);
    return !minOk || !maxOk || isValueInRange(value, minimum, maximum);
}

void BlackboxSettingFrame::on_cbbTriggerObject_currentIndexChanged(int index)
{
    if (index < 0 || index >= m_triggerObjects.size())
        return;
    if (index == 0) {
        ui->labelTriggerLevelRanger->clear();
        setTriggerLevelRowVisible(false);
        return;
    }
    const ChannalItemStruct& object = m_triggerObjects.at(index);
    setTriggerLevelRowVisible(!(isSmallType(object.dataType) && ui->cbbTriggerMode->currentIndex() != 1));
    const auto range = DeviceFunctionBase::getMinMaxValueStrFromDataType(object.dataType);
    if (range.first.isEmpty() || range.second.isEmpty()) {
        ui->labelTriggerLevelRanger->clear();
        return;
    }
    ui->labelTriggerLevelRanger->setText(QStringLiteral("(") + range.first + QStringLiteral("~") + range.second
                                         + QStringLiteral(")"));
    if (!isLevelAcceptable(ui->lineEditTriggerLevel->text())) {
        m_lastValidLevel = range.first;
        ui->lineEditTriggerLevel->setText(m_lastValidLevel);
    }
}

void BlackboxSettingFrame::on_cbbTriggerMode_currentIndexChanged(int index)
{
    if (index == 1) {
        setTriggerLevelRowVisible(true);
        return;
    }
    const int position = ui->cbbTriggerObject->currentIndex();
    const ChannalItemStruct* object = currentTriggerObject();
    setTriggerLevelRowVisible(!(position < 1 || (object && isSmallType(object->dataType))));
}

void BlackboxSettingFrame::on_lineEditTriggerLevel_editingFinished()
{
    const QString text = ui->lineEditTriggerLevel->text();
    if (isLevelAcceptable(text))
        m_lastValidLevel = text;
    else
        ui->lineEditTriggerLevel->setText(m_lastValidLevel);
}

bool BlackboxSettingFrame::isValidTriggerParam() const
{
    if (getBlackboxMode() != 3)
        return true;
    const ChannalItemStruct* object = currentTriggerObject();
    return object && object->paramNo != 0;
}

int BlackboxSettingFrame::getTriggerParam() const
{
    return ui->cbbTriggerObject->currentIndex();
}

// ---- modes and frequency ----

int BlackboxSettingFrame::getBlackboxMode() const
{
    return getComboxBindData(ui->cbbBlackBoxMode).toInt();
}

void BlackboxSettingFrame::on_cbbBlackBoxMode_currentIndexChanged(int index)
{
    if (index == 1)
        ui->cbbTriggerSetting->setCurrentIndex(1);
    else if (index == 2)
        ui->cbbTriggerSetting->setCurrentIndex(2);
    else if (index == 3)
        ui->cbbTriggerSetting->setCurrentIndex(0);
}

void BlackboxSettingFrame::on_blackBoxModeChange()
{
    const QVariant data = ui->cbbBlackBoxMode->currentData(Qt::UserRole);
    if (!data.isValid())
        return;
    const int mode = data.toInt();
    const int enable = DeviceFunctionBase::getComboBoxIndex(ui->cbbEnableMode, mode != 0 ? QStringLiteral("1")
                                                                                           : QStringLiteral("0"));
    if (enable >= 0)
        ui->cbbEnableMode->setCurrentIndex(enable);
    ui->groupBoxTriggerSetting->setEnabled(mode == 3);
    ui->cbbFaultCode->setEnabled(mode == 2);
}

void BlackboxSettingFrame::applyMinCycleTime(const QString& text)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    if (ok && value > 0.0f)
        m_minCycleTime = text;
    ui->labelCycleTime->setText(QStringLiteral("*") + m_minCycleTime + QStringLiteral("us") + QStringLiteral("(1~1024)"));
}

void BlackboxSettingFrame::updateFrequency()
{
    m_frequency = BlackboxBlocks::frequency(m_minCycleTime.toFloat(), ui->spinBoxSimplingFreq->value());
}

void BlackboxSettingFrame::on_spinBoxSimplingFreq_valueChanged(int)
{
    updateFrequency();
}

void BlackboxSettingFrame::updateSampleMinCycleTimeSlot(const QString& deviceName, const QString& sampleMinCycleTime)
{
    if (deviceName != m_deviceName)
        return;
    applyMinCycleTime(sampleMinCycleTime);
    updateFrequency();
}

bool BlackboxSettingFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && qobject_cast<QComboBox*>(watched))
        return true;
    return QFrame::eventFilter(watched, event);
}

// ---- blocks ----

QString BlackboxSettingFrame::getComboxBindData(QComboBox* box)
{
    if (!box || box->currentIndex() < 0)
        return QString();
    return box->currentData(Qt::UserRole).toString();
}

QByteArray BlackboxSettingFrame::getConfigValue() const
{
    QByteArray block;
    for (int field = 0; field < m_configWidgets.size(); ++field) {
        QWidget* widget = m_configWidgets.at(field);
        if (field == 0) {
            block += BlackboxBlocks::getByteArrayFromInt(quint16(ui->spinBoxSimplingFreq->value()));
        } else if (field == 3 || field == 4) {
            const ChannalItemStruct* object = currentTriggerObject();
            const quint16 value = object ? (field == 3 ? object->axis : object->paramNo) : 0;
            block += BlackboxBlocks::getByteArrayFromInt(value);
        } else if (field == BlackboxBlocks::kLevelField) {
            // The level is checked with the object's type, hexadecimal
            // included; it is written by the same conversion.
            const ChannalItemStruct* object = currentTriggerObject();
            bool ok = false;
            const QVariant level = strValueToIntValue(ui->lineEditTriggerLevel->text(),
                                                      object ? object->dataType : QString(), ok);
            block += BlackboxBlocks::levelBytes(ok ? level.toLongLong() : 0);
        } else if (field == 7) {
            block += BlackboxBlocks::getByteArrayFromInt(BlackboxBlocks::positionToDrive(ui->spinBoxTriggerPos->value()));
        } else {
            block += BlackboxBlocks::getByteArrayFromInt(
                quint16(getComboxBindData(qobject_cast<QComboBox*>(widget)).toInt()));
        }
    }
    return block;
}

void BlackboxSettingFrame::setConfigValue(const QByteArray& block)
{
    const QList<QByteArray> fields = BlackboxBlocks::getIntListFromByteArray(block);
    if (fields.size() != BlackboxBlocks::kConfigFieldCount)
        return;
    for (int field = 0; field < fields.size(); ++field) {
        const bool level = field == BlackboxBlocks::kLevelField;
        const QVariant value = DeviceFunctionBase::getValueFromBytes(level ? QStringLiteral("INT64")
                                                                           : QStringLiteral("UINT16"),
                                                                     fields.at(field), false);
        if (!value.isValid())
            continue;
        if (field == 0) {
            ui->spinBoxSimplingFreq->setValue(value.toInt());
        } else if (field == 4) {
            for (int i = 0; i < m_triggerObjects.size(); ++i) {
                if (m_triggerObjects.at(i).paramNo == value.toUInt()) {
                    ui->cbbTriggerObject->setCurrentIndex(i);
                    break;
                }
            }
        } else if (level) {
            m_lastValidLevel = QString::number(value.toLongLong());
            ui->lineEditTriggerLevel->setText(m_lastValidLevel);
        } else if (field == 7) {
            ui->spinBoxTriggerPos->setValue(BlackboxBlocks::positionFromDrive(quint16(value.toUInt())));
        } else if (auto* box = qobject_cast<QComboBox*>(m_configWidgets.at(field))) {
            const int index = DeviceFunctionBase::getComboBoxIndex(box, QString::number(value.toUInt()));
            if (index >= 0)
                box->setCurrentIndex(index);
        }
    }
}

void BlackboxSettingFrame::setStateValue(const QByteArray& block)
{
    const QList<quint16> words = BlackboxBlocks::getInt16ListFromByteArray(block);
    if (words.size() >= 1)
        ui->cbbSamplingState->setCurrentIndex(words.at(0));
    if (words.size() >= 3) {
        const quint32 count = quint32(words.at(1)) | (quint32(words.at(2)) << 16);
        ui->lineEditFaultCodeTime->setText(DeviceFunctionBase::formatMilliSecondsTime(quint32(count * 100u)));
    }
    if (words.size() >= 4)
        ui->cbbFaultCodeState->setCurrentIndex(words.at(3));
}

void BlackboxSettingFrame::cleanRecord()
{
    ui->cbbSamplingState->setCurrentIndex(0);
}

} // namespace ZELStudio
