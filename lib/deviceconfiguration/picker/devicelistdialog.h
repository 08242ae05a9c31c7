#pragma once

// The modal "Device list" dialog from which the rack editor picks the
// expansion module or extension board to insert into a controller's rack:
// the latest version of every suitable catalogue device below the
// controller, as a tree of categories, direction sub-groups and devices.
// Accepted, it gives the chosen category key and device name.

#include "hardwareconfiguration.h"

#include <QDialog>
#include <QMap>
#include <QString>

#include <memory>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace ZELStudio {

class DeviceListDialog : public QDialog
{
    Q_OBJECT
public:
    using DeviceMap = QMap<QString, QMap<QString, std::shared_ptr<HardwareConfiguration>>>;
    using NameMap = QMap<QString, std::shared_ptr<HardwareConfiguration>>;

    DeviceListDialog(bool boards, const QString& controllerName, const DeviceMap& devices, QWidget* parent = nullptr);
    ~DeviceListDialog() override;

    QString getDeviceType() const { return m_strDeviceType; }
    QString getDeviceName() const { return m_strDeviceName; }

    QTreeWidget* treeWidget() const { return m_treeWidget; }
    QPushButton* okButton() const { return m_pushButtonOK; }

    // The look of the module trees: no header or frame, the "windows"
    // style, columns sized to their contents, double-click not expanding.
    static void setUpModuleTree(QTreeWidget* tree);
    static void createDeviceNode(QTreeWidgetItem* parent, const QString& key, const QString& text,
                                 const NameMap& devices);

private slots:
    void on_treeWidget_itemClicked(QTreeWidgetItem* item, int column);
    void on_treeWidget_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void on_pushButtonOK_clicked();
    void on_pushButtonCancel_clicked();

private:
    void initTree(bool boards, const QString& controllerName, const DeviceMap& devices);

    QTreeWidget* m_treeWidget = nullptr;
    QPushButton* m_pushButtonOK = nullptr;
    QPushButton* m_pushButtonCancel = nullptr;
    QString m_strDeviceType;
    QString m_strDeviceName;
};

} // namespace ZELStudio
