#include "devicebusconfigviewer.h"

#include "busprotocolgroupviewer.h"
#include "haldenuimanager.h"
#include "hardwareconfiguration.h"
#include "parameterset.h"
#include "protocolkeys.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

} // namespace

ProtocolOverlayDialog::ProtocolOverlayDialog(QWidget* parent)
    : QDialog(parent)
{
    groupLayout = new QVBoxLayout(this);
    setWindowModality(Qt::NonModal);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint);
    setStyleSheet(QStringLiteral("background: %1;")
                      .arg(HaldenUIManager::instance()->getColorValue(QStringLiteral("QSTATUSBAR_BKGROUND"))));
}

QList<BusProtocolGroupViewer*> ProtocolOverlayDialog::groups() const
{
    QList<BusProtocolGroupViewer*> result;
    for (int i = 0; i < groupLayout->count(); ++i) {
        if (auto* group = qobject_cast<BusProtocolGroupViewer*>(groupLayout->itemAt(i)->widget()))
            result << group;
    }
    return result;
}

void ProtocolOverlayDialog::setEnableCtrl(bool enable)
{
    for (int i = 0; i < groupLayout->count(); ++i) {
        QWidget* widget = groupLayout->itemAt(i)->widget();
        if (qobject_cast<BusProtocolGroupViewer*>(widget) || qobject_cast<QFrame*>(widget))
            widget->setEnabled(enable);
    }
}

void ProtocolOverlayDialog::focusOutEvent(QFocusEvent* event)
{
    // Focus passing to one of the page's own boxes must not count as
    // leaving the overlay.
    if (ProtocolKeys::isOwnBox(QApplication::focusWidget(), protocolOptions)) {
        setFocus(Qt::OtherFocusReason);
        return;
    }
    QDialog::focusOutEvent(event);
}

BusProtocolGroupViewer* ProtocolOverlayDialog::addGroup(std::shared_ptr<HardwareConfiguration> description,
                                                        std::shared_ptr<Parameter> parameter)
{
    auto* group = new BusProtocolGroupViewer(description, parameter, protocolOptions, this);
    groupLayout->addWidget(group);
    return group;
}

DeviceBusConfigViewer::DeviceBusConfigViewer(const QString& name, QWidget* parent)
    : ProtocolOverlayDialog(parent)
    , deviceName(name)
{
    initView();
}

void DeviceBusConfigViewer::initView()
{
    const auto section = getParameterSection(QStringLiteral("BusConfigInfo"));
    if (!section || section->parameters.empty())
        return;
    analyzeEnumProtocalOption();
    for (const auto& parameter : section->parameters) {
        BusProtocolGroupViewer* group = addGroup(store()->getMainConfiguration(deviceName), parameter);
        connect(group, &BusProtocolGroupViewer::busProtocolConfigChangeSignals, this,
                &DeviceBusConfigViewer::busProtocolConfigChangeSignals);
        connect(this, &DeviceBusConfigViewer::busMainProtocolConfigChangeSignals, group,
                &BusProtocolGroupViewer::busProtocolConfigChangeSlots);
    }
}

void DeviceBusConfigViewer::analyzeEnumProtocalOption()
{
    const auto description = store()->getMainConfiguration(deviceName);
    if (!description)
        return;
    protocolOptions = store()->analyzeEnumProtocolOption(description);
}

bool DeviceBusConfigViewer::isExistBusConfigInfo() const
{
    return getParameterSection(QStringLiteral("BusConfigInfo")) != nullptr;
}

std::shared_ptr<ParameterSection> DeviceBusConfigViewer::getParameterSection(const QString& name) const
{
    const auto description = store()->getMainConfiguration(deviceName);
    return description ? store()->getParameterSection(description, name) : nullptr;
}

std::shared_ptr<ParameterSection> DeviceBusConfigViewer::getParameterSection(std::shared_ptr<ParameterSection> section,
                                                                             const QString& name) const
{
    return store()->getParameterSection(section, name);
}

std::vector<std::shared_ptr<Parameter>> DeviceBusConfigViewer::getDownloadParameter() const
{
    std::vector<std::shared_ptr<Parameter>> parameters;
    for (BusProtocolGroupViewer* group : groups())
        parameters.push_back(group->getParameter());
    return parameters;
}

void DeviceBusConfigViewer::clickDownload()
{
    emit downloadDeviceParameterSignals(deviceName);
}

} // namespace ZELStudio
