#include "exdeviceprotocolconfigviewer.h"

#include "busprotocolgroupviewer.h"
#include "hardwareconfiguration.h"
#include "log.h"
#include "parameterset.h"
#include "protocolkeys.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QKeyEvent>
#include <QLayoutItem>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

const QString kSection = QStringLiteral("BusConfigInfo");

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

} // namespace

ExDeviceProtocolConfigViewer::ExDeviceProtocolConfigViewer(const QString& deviceName, QWidget* parent)
    : ProtocolOverlayDialog(parent)
{
    if (const auto description = store()->getMainConfiguration(deviceName))
        protocolOptions = store()->analyzeEnumProtocolOption(description);
}

void ExDeviceProtocolConfigViewer::initView(const QString& mainName, const QString& childName)
{
    const auto description = store()->getChildConfiguration(mainName, childName);
    if (!description)
        return;
    const auto section = store()->getParameterSection(description, kSection);
    if (!section || section->parameters.empty())
        return;
    while (groupLayout->count() > 0) {
        QLayoutItem* item = groupLayout->takeAt(0);
        delete item->widget();
        delete item;
    }
    mainDeviceName = mainName;
    childDeviceName = childName;
    for (const auto& parameter : section->parameters) {
        BusProtocolGroupViewer* group = addGroup(description, parameter);
        connect(group, &BusProtocolGroupViewer::busProtocolConfigChangeSignals, this,
                QOverload<const QString&, const QString&, bool>::of(
                    &ExDeviceProtocolConfigViewer::communicationBoardProtocolConfigChangeSlots));
    }
}

bool ExDeviceProtocolConfigViewer::isExistProtocolConfigInfo(const QString& mainName, const QString& childName) const
{
    const auto description = store()->getChildConfiguration(mainName, childName);
    return description && store()->getParameterSection(description, kSection) != nullptr;
}

void ExDeviceProtocolConfigViewer::communicationBoardProtocolConfigChangeSlots(const QString& name,
                                                                               const QString& type, bool select)
{
    emit communicationBoardProtocolConfigChangeSignals(mainDeviceName, childDeviceName, name, type, select);
}

void ExDeviceProtocolConfigViewer::communicationBoardProtocolConfigChangeSlots(const QString& mainName,
                                                                               const QString& childName,
                                                                               const QString& protocolName,
                                                                               const QString& protocolType,
                                                                               bool select)
{
    const auto description = store()->getChildConfiguration(mainName, childName);
    if (!description)
        return;
    const QString kind = store()->getParameterType(description, kSection, protocolName);
    int option = 0;
    if (!ProtocolKeys::findOption(protocolOptions, ProtocolKeys::key(kind, protocolName, protocolType), &option)) {
        // An empty value would later read as protocol 0 and be downloaded
        // as such; keep what the board has.
        ZELLogger::writeLogInfo(0,
                                QStringLiteral("ExDeviceProtocolConfigViewer: no protocol option for %1 %2 of %3, "
                                               "value left unchanged")
                                    .arg(protocolName, protocolType, childName),
                                false);
        return;
    }
    store()->modifyIdentifierValue(description, kSection, protocolName, protocolType,
                                   select ? QString::number(option) : QStringLiteral("-1"));
    // The board shown keeps its boxes in step with the model.
    if (mainName.compare(mainDeviceName, Qt::CaseInsensitive) == 0
        && childName.compare(childDeviceName, Qt::CaseInsensitive) == 0) {
        for (BusProtocolGroupViewer* group : groups()) {
            const QSignalBlocker blocker(group);
            group->busProtocolConfigChangeSlots(protocolName, protocolType, select);
        }
    }
}

void ExDeviceProtocolConfigViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        hide();
        emit keyPressDeleteSignals();
    }
    ProtocolOverlayDialog::keyPressEvent(event);
}

} // namespace ZELStudio
