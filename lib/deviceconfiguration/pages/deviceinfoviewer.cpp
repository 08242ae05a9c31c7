#include "deviceinfoviewer.h"

#include "debugframes.h"
#include "debugmanager.h"
#include "devicefunctionbase.h"
#include "devicelistmanager.h"
#include "hardwareconfiguration.h"
#include "log/log.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ZELStudio {

namespace {

using DB = TarselMonitor::DeviceBase;

constexpr quint8 kSystemGroup = 0x40;
constexpr quint8 kDriveInfo = 0x02;
constexpr quint8 kTextGroup = 0x30;

// A text field of the binary reply: up to its first zero byte, in the
// system's 8-bit code page.
QString field(const QByteArray& payload, int from, int width)
{
    QByteArray bytes = payload.mid(from, width);
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromLocal8Bit(bytes);
}

QString withoutAts(QString text)
{
    static const QRegularExpression ats(QStringLiteral("@+"));
    return text.remove(ats);
}

QLabel* label(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

DeviceInfoViewer::DeviceInfoViewer(const QString& key, QWidget* parent) : BaseDeviceViewer(key, parent)
{
    buildForm();
    labelMotorResolution->hide();
    labelMotorResolutionValue->hide();
    if (ZELDebugger::StateMachine::sm_pInstance)
        connect(ZELDebugger::StateMachine::sm_pInstance, &ZELDebugger::StateMachine::machineEventChanged, this,
                &DeviceInfoViewer::machineEventChangedSlot);
}

DeviceInfoViewer::~DeviceInfoViewer()
{
    waitCommandQuit();
}

void DeviceInfoViewer::buildForm()
{
    setObjectName(QStringLiteral("DeviceInfoViewer"));
    auto* outer = new QVBoxLayout(this);
    stackedWidgetMain = new QStackedWidget(this);
    stackedWidgetMain->setObjectName(QStringLiteral("stackedWidgetMain"));
    outer->addWidget(stackedWidgetMain);

    auto* page1 = new QWidget(stackedWidgetMain);
    page1->setObjectName(QStringLiteral("stackedWidgetMainPage1"));
    auto* page1Layout = new QVBoxLayout(page1);
    groupBox = new QGroupBox(page1);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* identification = new QGridLayout(groupBox);
    const struct {
        QLabel** caption;
        const char* captionName;
        QLabel** value;
        const char* valueName;
    } rows[] = {
        {&labelName, "labelName", &labelName1, "labelName1"},
        {&labelSupplier, "labelSupplier", &labelSupplier1, "labelSupplier1"},
        {&labelType, "labelType", &labelType1, "labelType1"},
        {&labelID, "labelID", &labelID1, "labelID1"},
        {&labelVersion, "labelVersion", &labelVersion1, "labelVersion1"},
        {&labelDescribe, "labelDescribe", &labelDescribe1, "labelDescribe1"},
    };
    int row = 0;
    for (const auto& r : rows) {
        *r.caption = label(groupBox, r.captionName);
        *r.value = label(groupBox, r.valueName);
        identification->addWidget(*r.caption, row, 0);
        identification->addWidget(*r.value, row, 1);
        ++row;
    }
    labelDescribe->setAlignment(Qt::AlignJustify);
    labelDescribe1->setAlignment(Qt::AlignJustify);
    labelDescribe1->setWordWrap(true);
    identification->setColumnStretch(1, 1);
    page1Layout->addWidget(groupBox);
    page1Layout->addStretch();
    stackedWidgetMain->addWidget(page1);

    auto* page2 = new QWidget(stackedWidgetMain);
    page2->setObjectName(QStringLiteral("stackedWidgetMainPage2"));
    auto* page2Layout = new QVBoxLayout(page2);
    auto makeSheet = [page2](QGroupBox*& box, const char* name,
                             std::initializer_list<std::pair<std::pair<QLabel**, const char*>,
                                                             std::pair<QLabel**, const char*>>> entries) {
        box = new QGroupBox(page2);
        box->setObjectName(QLatin1String(name));
        auto* grid = new QGridLayout(box);
        int r = 0;
        for (const auto& entry : entries) {
            *entry.first.first = label(box, entry.first.second);
            *entry.second.first = label(box, entry.second.second);
            grid->addWidget(*entry.first.first, r, 0);
            grid->addWidget(*entry.second.first, r, 1);
            ++r;
        }
        grid->setColumnStretch(1, 1);
    };
    makeSheet(groupBoxDriver, "groupBoxDriver",
              {{{&labelDriverModel, "labelDriverModel"}, {&labelDriverModelValue, "labelDriverModelValue"}},
               {{&labelDriverSN, "labelDriverSN"}, {&labelDriverSNValue, "labelDriverSNValue"}},
               {{&labelDriverVersion, "labelDriverVersion"}, {&labelDriverVersionValue, "labelDriverVersionValue"}}});
    makeSheet(groupBoxMotor, "groupBoxMotor",
              {{{&labelMotorModel, "labelMotorModel"}, {&labelMotorModelValue, "labelMotorModelValue"}},
               {{&labelMotorSN, "labelMotorSN"}, {&labelMotorSNValue, "labelMotorSNValue"}},
               {{&labelMotorEncoderType, "labelMotorEncoderType"},
                {&labelMotorEncoderTypeValue, "labelMotorEncoderTypeValue"}},
               {{&labelMotorResolution, "labelMotorResolution"},
                {&labelMotorResolutionValue, "labelMotorResolutionValue"}}});
    page2Layout->addWidget(groupBoxDriver);
    page2Layout->addWidget(groupBoxMotor);
    page2Layout->addStretch();
    stackedWidgetMain->addWidget(page2);
}

void DeviceInfoViewer::initText()
{
    const QString colon = QStringLiteral("：");
    groupBox->setTitle(tr("Generalize"));
    labelName->setText(tr("Name") + colon);
    labelSupplier->setText(tr("Supplier") + colon);
    labelType->setText(tr("Type") + colon);
    labelID->setText(tr("ID") + colon);
    labelVersion->setText(tr("Version") + colon);
    labelDescribe->setText(tr("Describe") + colon);
    groupBoxDriver->setTitle(tr("Drive information"));
    labelDriverModel->setText(tr("Drive model") + colon);
    labelDriverSN->setText(tr("SN code") + colon);
    labelDriverVersion->setText(tr("Firmware version") + colon);
    groupBoxMotor->setTitle(tr("Motor information"));
    labelMotorModel->setText(tr("Motor model") + colon);
    labelMotorSN->setText(tr("SN code") + colon);
    labelMotorEncoderType->setText(tr("Encode type") + colon);
    labelMotorResolution->setText(tr("Encoder resolution per revolution") + colon);
}

bool DeviceInfoViewer::isTextDrive() const
{
    return QSingleton<ZELParserManager>::getInstance()->isRX7TLCDeviceCategory(deviceName());
}

bool DeviceInfoViewer::servoFaceShown() const
{
    return stackedWidgetMain->currentIndex() == 1;
}

bool DeviceInfoViewer::loadData()
{
    const auto description = getHardwareConfiguration();
    if (!description)
        return false;
    const DeviceInfo& info = description->device.info;
    const DeviceIdentification& id = description->device.identification;
    labelName1->setText(getLanguageString(QStringLiteral("ModelName"), info.name));
    labelSupplier1->setText(getLanguageString(QStringLiteral("VendorName"), info.vendor));
    labelType1->setText(id.type);
    labelID1->setText(id.id);
    labelVersion1->setText(id.version);
    labelDescribe1->setText(getLanguageString(QStringLiteral("DeviceDescription"), info.description));
    if (isTextDrive()) {
        labelMotorSN->hide();
        labelMotorSNValue->hide();
    }
    stackedWidgetMain->setCurrentIndex(DeviceListManager::getMainDeviceType(description) == 2 ? 1 : 0);
    if (isOnline())
        onlineState();
    return true;
}

bool DeviceInfoViewer::isOnline() const
{
    const QString name = deviceName();
    const QString current = QString::fromStdString(QSingleton<DebugManager>::getInstance()->getCurDeviceName());
    return !name.isEmpty() && name.compare(current, Qt::CaseInsensitive) == 0
           && !DeviceFunctionBase::getDeviceBootMode() && ZELDebugger::StateMachine::sm_pInstance
           && ZELDebugger::StateMachine::sm_pInstance->getCurrentState() == ZELDebugger::StateMachine::Online;
}

void DeviceInfoViewer::sendText(const QByteArray& line)
{
    groupAndSend(deviceName(), ZELDebugger::DebugFrames::textRequest(line), ZELDebugger::AppendPrece, false, true);
}

void DeviceInfoViewer::onlineState()
{
    if (!servoFaceShown())
        return;
    if (isTextDrive()) {
        sendText(QByteArrayLiteral("INFO\r\n"));
        sendText(QByteArrayLiteral("Motorname\r\n"));
        return;
    }
    groupAndSend(deviceName(), ZELDebugger::DebugFrames::commandRequest(kSystemGroup, kDriveInfo),
                 ZELDebugger::AppendPrece, false, true);
}

void DeviceInfoViewer::machineEventChangedSlot(ZELDebugger::StateMachine::MachineState state)
{
    if (state != ZELDebugger::StateMachine::Online)
        return;
    const QString current = QString::fromStdString(QSingleton<DebugManager>::getInstance()->getCurDeviceName());
    if (!deviceName().isEmpty() && deviceName().compare(current, Qt::CaseInsensitive) == 0
        && !DeviceFunctionBase::getDeviceBootMode())
        onlineState();
}

void DeviceInfoViewer::showEvent(QShowEvent* event)
{
    if (isTextDrive() && isOnline() && servoFaceShown())
        sendText(QByteArrayLiteral("Motorname\r\n"));
    BaseDeviceViewer::showEvent(event);
}

void DeviceInfoViewer::handleData(DB::ErrorType error, qint64, const DB::CommandBaseFrame& reply)
{
    if (error != DB::ERR_OK) {
        ZELLogger::writeLogInfo(2, tr("获取设备和电机信息失败，错误码[%1]").arg(int(error)), false);
        return;
    }
    const int code = (int(reply.udapCommand) << 8) | (reply.data.isEmpty() ? 0 : quint8(reply.data.at(0)));
    if (code == ((kSystemGroup << 8) | kDriveInfo))
        showBinaryInfo(reply.data);
    else if (reply.udapCommand == kTextGroup)
        showTextInfo(reply.data);
}

void DeviceInfoViewer::showBinaryInfo(const QByteArray& payload)
{
    const int n = payload.size();
    labelMotorEncoderTypeValue->setText(getEncoderType(-1, 0));
    if (n < 5)
        return;
    labelDriverVersionValue->setText(getServoVersion(payload.constData() + 1, 4));
    if (n < 25)
        return;
    labelDriverModelValue->setText(field(payload, 5, 20));
    if (n < 57)
        return;
    labelDriverSNValue->setText(field(payload, 25, 32));
    if (n < 77)
        return;
    labelMotorModelValue->setText(withoutAts(field(payload, 57, 20)));
    if (n < 109)
        return;
    labelMotorSNValue->setText(withoutAts(field(payload, 77, 32)));
    if (n < 110)
        return;
    const int turnType = qint8(payload.at(109));
    qint64 resolution = 0;
    if (n >= 114) {
        for (int i = 3; i >= 0; --i)
            resolution = (resolution << 8) | quint8(payload.at(110 + i));
    }
    labelMotorEncoderTypeValue->setText(getEncoderType(turnType, resolution));
}

void DeviceInfoViewer::showTextInfo(const QByteArray& payload)
{
    QByteArray bytes = payload;
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    const QStringList lines = QString::fromLocal8Bit(bytes).split(QStringLiteral("\r\n"));
    const QString first = lines.value(0);
    if (first.compare(QLatin1String("Motorname"), Qt::CaseInsensitive) == 0) {
        QString name;
        for (int i = 1; i < lines.size() - 1; ++i) {
            if (!name.isEmpty())
                name += QLatin1Char(' ');
            name += lines.at(i);
        }
        labelMotorModelValue->setText(name.remove(QLatin1Char('"')));
        return;
    }
    const struct {
        const char* key;
        QLabel* target;
    } keys[] = {{"Drive model number", labelDriverModelValue},
                {"Product S/N", labelDriverSNValue},
                {"Firmware Version", labelDriverVersionValue},
                {"Feedback type", labelMotorEncoderTypeValue}};
    for (const QString& line : lines) {
        const QStringList parts = line.split(QLatin1Char(':'));
        if (parts.size() < 2)
            continue;
        const QString key = parts.at(0).trimmed();
        for (const auto& k : keys)
            if (key.compare(QLatin1String(k.key), Qt::CaseInsensitive) == 0)
                k.target->setText(parts.at(1).trimmed());
    }
}

QString DeviceInfoViewer::getServoVersion(const char* bytes, int count)
{
    QByteArray copy(bytes, count);
    std::reverse(copy.begin(), copy.end());
    QString text = QString::fromLatin1(copy.toHex());
    if (text.isEmpty())
        return text;
    for (const auto& insert : {std::make_pair(1, '.'), std::make_pair(3, '.'), std::make_pair(6, '/'),
                               std::make_pair(9, '.')}) {
        if (insert.first <= text.size())
            text.insert(insert.first, QLatin1Char(insert.second));
    }
    return text;
}

QString DeviceInfoViewer::getEncoderType(int turnType, qint64 resolution)
{
    if (turnType != 0 && turnType != 1)
        return QString();
    const bool multi = turnType == 1;
    switch (resolution) {
    case 8388608:
        return multi ? tr("23 bit Multi turn") : tr("23 bit single turn");
    case 1048576:
        return multi ? tr("20 bit Multi turn") : tr("20 bit single turn");
    case 131072:
        return multi ? tr("17 bit Multi turn") : tr("17 bit single turn");
    default:
        return QString();
    }
}

bool DeviceInfoViewer::isOutwardExpansion() const
{
    return getValueByBaseExtendType(QStringLiteral("ModuleBaseInfoStruct"), QStringLiteral("OutwardExpansionType"))
           == QLatin1String("1");
}

QString DeviceInfoViewer::slotNumber() const
{
    return getParameterValue(QStringLiteral("BasicConfig"), QStringLiteral("BasicConfigParameter"),
                             QStringLiteral("SlotNum"));
}

bool DeviceInfoViewer::fxCommProtocolConfigDownload()
{
    if (!isOutwardExpansion())
        return true;
    const auto options = getEnumOption(QStringLiteral("CommunicationAddressOption"));
    if (options.empty())
        return true;
    const QString slot = slotNumber();
    QString address;
    for (const auto& option : options) {
        if (option.second == slot) {
            address = QString::number(option.first);
            break;
        }
    }
    for (const auto& parameter : getParametersBySection(QStringLiteral("BusConfigInfo"))) {
        if (!parameter)
            continue;
        parameter->addressOffset = address;
        if (!downloadCommProtocolData(parameter))
            return false;
    }
    return true;
}

bool DeviceInfoViewer::fxInterfaceConfigDownload()
{
    if (!isOutwardExpansion())
        return true;
    const auto sets = getParametersByType(QStringLiteral("DeviceInfo"), QStringLiteral("AddressConfigStruct"));
    if (sets.empty())
        return true;
    const int index = slotNumber().toInt() - 1;
    if (index < 0 || index >= int(sets.size()))
        return true;
    const auto set = sets.at(size_t(index));
    insertCommParameterItems(set, true);
    return downloadData(set);
}

bool DeviceInfoViewer::download()
{
    const bool protocol = fxCommProtocolConfigDownload();
    if (!protocol)
        return false;
    return fxInterfaceConfigDownload();
}

} // namespace ZELStudio
