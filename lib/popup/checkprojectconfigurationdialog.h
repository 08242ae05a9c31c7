#pragma once

#include <QDialog>
#include <QMap>
#include <QVector>

#include <memory>

class QTreeWidget;

namespace ZELStudio {

class HardwareConfiguration;

using DescriptionChanges =
    QMap<std::shared_ptr<HardwareConfiguration>, QVector<std::shared_ptr<HardwareConfiguration>>>;

// Lists the project devices whose description has another version than the
// installed one and offers to upgrade them. Accepting upgrades.
class CheckProjectConfigurationDialog : public QDialog
{
    Q_OBJECT
public:
    CheckProjectConfigurationDialog(DescriptionChanges& changes, QWidget* parent = nullptr);

    // Upgrades every listed device to its installed description without
    // showing the dialog.
    void clickUpgradeButton();
    // The number of listed project devices.
    int deviceCount() const;

    // One device: takes the installed version, data types, texts and
    // folder, and the installed parameter structure with the project's
    // values kept.
    static void upgradeDevice(const std::shared_ptr<HardwareConfiguration>& installed,
                              const std::shared_ptr<HardwareConfiguration>& device);

private:
    DescriptionChanges& m_changes;
    QTreeWidget* m_list = nullptr;
};

} // namespace ZELStudio
