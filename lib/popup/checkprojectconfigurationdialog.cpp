#include "checkprojectconfigurationdialog.h"

#include "devicelistmanager.h"
#include "hardwareconfiguration.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ZELStudio {

CheckProjectConfigurationDialog::CheckProjectConfigurationDialog(DescriptionChanges& changes, QWidget* parent)
    : QDialog(parent)
    , m_changes(changes)
{
    setObjectName(QStringLiteral("CheckProjectConfigurationDialog"));
    setWindowTitle(tr("Device description update"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("The installed descriptions of these devices have another version. "
                                    "Upgrade the project?"),
                                 this));
    m_list = new QTreeWidget(this);
    m_list->setHeaderLabels({tr("Device"), tr("Project version"), tr("Installed version")});
    for (auto it = m_changes.cbegin(); it != m_changes.cend(); ++it) {
        for (const auto& device : it.value()) {
            if (!device)
                continue;
            new QTreeWidgetItem(m_list, {device->name.isEmpty() ? device->device.info.name : device->name,
                                         device->device.identification.version,
                                         it.key()->device.identification.version});
        }
    }
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* upgrade = buttons->addButton(tr("Upgrade"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    upgrade->setObjectName(QStringLiteral("upgradeButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        clickUpgradeButton();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

int CheckProjectConfigurationDialog::deviceCount() const
{
    return m_list->topLevelItemCount();
}

void CheckProjectConfigurationDialog::upgradeDevice(const std::shared_ptr<HardwareConfiguration>& installed,
                                                    const std::shared_ptr<HardwareConfiguration>& device)
{
    if (!installed || !device)
        return;
    device->typeNode = installed->typeNode;
    device->languageStrings = installed->languageStrings;
    device->devicePath = installed->devicePath;
    device->deviceCategory = installed->deviceCategory;
    auto refreshed = std::make_shared<HardwareConfiguration>();
    refreshed->device = Device(installed->device);
    DeviceListManager::syncHardwareConfigurationInfo(device, refreshed);
    const DeviceInfo keptInfo = device->device.info;
    device->device = Device(refreshed->device);
    // The instance's own texts (serial number, picture) stay the project's.
    device->device.info.serialNumber = keptInfo.serialNumber;
}

void CheckProjectConfigurationDialog::clickUpgradeButton()
{
    for (auto it = m_changes.cbegin(); it != m_changes.cend(); ++it) {
        for (const auto& device : it.value())
            upgradeDevice(it.key(), device);
    }
}

} // namespace ZELStudio
