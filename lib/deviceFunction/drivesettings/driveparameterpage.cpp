#include "driveparameterpage.h"

#include "devicebase.h"
#include "funccommmanage.h"
#include "log.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

#include <algorithm>

namespace ZELStudio {

using TarselMonitor::DeviceBase;

namespace {

qint64 leadingInteger(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    int i = 0;
    while (i < bytes.size() && (bytes.at(i) == ' ' || bytes.at(i) == '\t' || bytes.at(i) == '\n'
                                || bytes.at(i) == '\r' || bytes.at(i) == '\v' || bytes.at(i) == '\f'))
        ++i;
    bool negative = false;
    if (i < bytes.size() && (bytes.at(i) == '+' || bytes.at(i) == '-'))
        negative = bytes.at(i++) == '-';
    qint64 value = 0;
    while (i < bytes.size() && bytes.at(i) >= '0' && bytes.at(i) <= '9') {
        value = value * 10 + (bytes.at(i++) - '0');
        if (value > 0xFFFFFFFFLL)
            break; // already out of every range the pages accept
    }
    return negative ? -value : value;
}

// Errors after which the drive cannot be reached at all, as opposed to a
// register the drive refused.
bool linkIsGone(int error)
{
    return error == DeviceBase::ERR_NOT_CONNECTED || error == DeviceBase::ERR_SEND_FAILED
           || error == DeviceBase::ERR_TIMEOUT || error == DeviceBase::ERR_LINK;
}

} // namespace

DriveParameterPage::DriveParameterPage(const QString& deviceName, std::shared_ptr<HardwareConfiguration> function,
                                       const QString& section, QWidget* parent)
    : DriveSettingsView(std::move(function), parent)
    , m_section(section)
{
    setDeviceName(deviceName);
    setWhiteBackground(this);
}

bool DriveParameterPage::isRegisterValue(const QString& text)
{
    const qint64 value = leadingInteger(text);
    return value >= 0 && value <= 65535;
}

const char* DriveParameterPage::rangeMessage()
{
    return QT_TRANSLATE_NOOP("ZELStudio::DriveParameterPage", "请输入合法参数(0-65535)");
}

void DriveParameterPage::setWhiteBackground(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QHBoxLayout* DriveParameterPage::centredRow(const char* formName, const QSize& size)
{
    setObjectName(QLatin1String(formName));
    resize(size);
    auto* outer = new QVBoxLayout(this);
    outer->addStretch();
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    outer->addStretch();
    row->addStretch();
    return row;
}

QLabel* DriveParameterPage::addLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& picture)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    if (geometry.isValid())
        label->setGeometry(geometry);
    if (!picture.isEmpty())
        label->setPixmap(QPixmap(picture));
    return label;
}

void DriveParameterPage::showEvent(QShowEvent* event)
{
    DriveSettingsView::showEvent(event);
    loadData();
}

QList<DriveParameterPage::ReadResult> DriveParameterPage::readFromDevice(const QStringList& identifiers)
{
    QList<ReadResult> results;
    if (!isOnline())
        return results;
    const auto parameter = getParameter(m_section);
    if (!parameter) {
        ZELLogger::writeLogInfo(0, QStringLiteral("%1: section [%2] missing, nothing read")
                                       .arg(QLatin1String(metaObject()->className()), m_section), false);
        return results;
    }
    QStringList ordered = identifiers;
    std::sort(ordered.begin(), ordered.end());
    for (const QString& identifier : ordered) {
        ReadResult result;
        result.identifier = identifier;
        result.address = getParamterItemCustomData(parameter, identifier).modbusAddress;
        QString hex = result.address.trimmed();
        if (hex.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            hex = hex.mid(2);
        bool ok = false;
        const uint address = hex.toUInt(&ok, 16);
        if (hex.isEmpty() || !ok || address > 0xFFFF) {
            // Register 0 or a cut address would read another parameter.
            ZELLogger::writeLogInfo(0, QStringLiteral("%1 [%2] no register address [%3], not read")
                                           .arg(QLatin1String(metaObject()->className()), identifier,
                                                result.address), false);
            continue;
        }
        const QByteArray addressBytes = FuncCommManage::registerBytes(address);
        QByteArray data;
        const int error = getFuncCommManage()->readHoldRegisters(DeviceName(), addressBytes,
                                                                 QByteArray("\x00\x01", 2), data, 0);
        if (error == 0 && data.size() == 2) {
            result.ok = true;
            result.bytes = data;
            const uint value = (uint(uchar(data.at(0))) << 8) | uchar(data.at(1));
            modifyParameterValue(m_section, identifier, QString::number(value));
        }
        results.append(result);
        if (error != 0 && linkIsGone(error))
            break;
    }
    return results;
}

bool DriveParameterPage::downloadSection()
{
    if (!isOnline())
        return true;
    if (downloadData(getParameter(m_section)))
        return true;
    showTip(false, tr("Operator failed"));
    return false;
}

void DriveParameterPage::showRangeMessage()
{
    QMessageBox box(QMessageBox::Information, QString(), tr(rangeMessage()), QMessageBox::Ok);
    box.exec();
}

void DriveParameterPage::bindLineEdit(QLineEdit* edit, const QString& identifier,
                                      std::function<void(const QString&)> accepted)
{
    auto commit = [this, edit, identifier, accepted] {
        // Return is followed by editingFinished, and a rejection's message
        // box takes the focus: only a text the user changed is committed.
        if (!edit->isModified())
            return;
        edit->setModified(false);
        commitLineEdit(edit, identifier, accepted);
    };
    connect(edit, &QLineEdit::returnPressed, this, commit);
    connect(edit, &QLineEdit::editingFinished, this, commit);
}

bool DriveParameterPage::commitLineEdit(QLineEdit* edit, const QString& identifier,
                                        const std::function<void(const QString&)>& accepted)
{
    const QString text = edit->text();
    commitAttempted(identifier, text);
    if (!isRegisterValue(text)) {
        showRangeMessage();
        edit->setText(getParameterValue(m_section, identifier));
        edit->setModified(false);
        return false;
    }
    if (accepted)
        accepted(text);
    modifyParameterValue(m_section, identifier, text);
    downloadSection();
    return true;
}

} // namespace ZELStudio
