#pragma once

// The catalogue of expansion modules and extension boards: the installed
// descriptions by category ("dido", "aiao", "communicationboard",
// "analogboard") and device name, and a tree of the modules that fit one
// controller of the project, from which a module is dragged onto the rack
// (format "Data/deviceInfo", "<category>:<name>") or double-clicked to ask
// the project tree for it.

#include <QMap>
#include <QString>
#include <QTreeWidget>

#include <memory>

class QMimeData;

namespace ZELStudio {

class HardwareConfiguration;

using DescriptionMap = QMap<QString, std::shared_ptr<HardwareConfiguration>>;
using DescriptionGroups = QMap<QString, DescriptionMap>;

class DeviceHardwareCatalogViewer : public QTreeWidget
{
    Q_OBJECT
public:
    explicit DeviceHardwareCatalogViewer(QWidget* parent = nullptr);

    void loadOutwardExpansionConfiguration();
    // A copy of the category map; the descriptions themselves are shared.
    void getOutwardExpansionConfiguration(DescriptionGroups& modules) const { modules = m_modules; }
    // The category key ignores letter case, the device name does not.
    std::shared_ptr<HardwareConfiguration> getHardwareConfiguration(const QString& category,
                                                                    const QString& deviceName) const;
    std::shared_ptr<HardwareConfiguration> getHardwareConfiguration() const;
    QString getSelectedDeviceInfo() const;

    // Rebuilds the tree for a controller of the project; "" keeps it.
    void initOutwardExpansionConfigurationTree(const QString& deviceName);
    void createDeviceNode(QTreeWidgetItem* parent, const QString& category, const QString& text,
                          const DescriptionMap& modules);
    // Only the category's modules with a "child" connector of `interfaceName`.
    void createDeviceNode(QTreeWidgetItem* parent, const QString& category, const QString& text,
                          const QString& interfaceName);
    // Reads the first "device*.xml" of <program folder>/<folder> into
    // `modules` under `key` (or the description's device name); always true.
    bool parseValidDevices(const QString& folder, DescriptionMap& modules, const QString& key);
    void clearTreeNode();
    void deleteNode(QTreeWidgetItem* item);
    void initNetworkConfigurationTree(DescriptionGroups&) {}

signals:
    void addDeviceViewSignals(QString deviceType, QString deviceName);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Runs the drag with the module's data (the catalogue owns the drag).
    virtual void runDrag(QMimeData* data);

private slots:
    void treeItemDoubleClicked(QTreeWidgetItem* item, int column);

private:
    QTreeWidgetItem* addTopNode(const QString& text);

    DescriptionGroups m_modules;
    bool m_dragArmed = false;
    int m_pressX = 0;
    int m_pressY = 0;
    QString m_dragText;
};

} // namespace ZELStudio
