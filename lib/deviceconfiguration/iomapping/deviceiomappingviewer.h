#pragma once

// The I/O mapping page ("DeviceIOMapping") of controllers and I/O modules:
// every input and output channel parameter of the description as a tree
// (array row, channel rows, bit rows) with its %I/%Q address, type, default
// value, Modbus register and description. Variables bound here are
// variables of the PLC program: names are checked against the device's
// bound names, renamed through the rename dialog and searched as cross
// references. Every accepted edit goes into the description at once.

#include "basedeviceviewer.h"
#include "iochanneldatainfo.h"

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace ZELStudio {

class DeviceIoMappingDelegation;

class DeviceIoMappingViewer : public BaseDeviceViewer
{
    Q_OBJECT
public:
    explicit DeviceIoMappingViewer(const QString& sectionName = QStringLiteral("DeviceIOMapping"),
                                   QWidget* parent = nullptr);
    ~DeviceIoMappingViewer() override;

    bool loadData() override;
    bool saveData() override { return true; }
    void initText() override {}
    bool download() override { return true; }
    bool upload() override { return true; }
    void calcuIoAddress(QWidget* changed) override;
    void jumpToIoMapping(const QString& name, const QString& address) override;
    bool searchForCrossReference(const QString& name, QList<CrossReferenceInfo>& references,
                                 const QString& newName) override;
    void setEnableModify(bool enable) override;

    QTreeWidget* treeWidget() const { return m_tree; }
    DeviceIoMappingDelegation* delegation() const { return m_delegation; }
    int deviceType() const { return m_iDeviceType; }

    // Where the cross-reference search of the project runs (name, file,
    // device). Set by whoever owns the cross-reference view; without it the
    // page only logs the request.
    using CrossReferenceSearch =
        std::function<void(const QString& name, const QString& fileName, const QString& deviceName)>;
    static void setCrossReferenceSearch(CrossReferenceSearch search);

    // The row's record.
    static IoChannelDataInfo record(const QTreeWidgetItem* item);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void updateIoTableValue(int row, int col, const QString& value);
    void on_treeWidget_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void handleCrossReference(const QString& text);
    void showTreeRightMenu(const QPoint& point);

private:
    // The parameter's channel base type, such as "WORD"; empty: skipped.
    QString channelBaseType(const Parameter& parameter) const;
    bool isArrayParameter(const Parameter& parameter) const;
    // The channel parameters that have a base type, with it, in order.
    std::vector<std::pair<std::shared_ptr<Parameter>, QString>> shownChannels() const;
    void calcAddress();
    void initTreeNode();
    void refreshAddresses();
    QString registerKind(const QString& channel) const;
    int registerAddress(const QString& channel, const QString& address) const;
    void setModbusColumns(QTreeWidgetItem* item, const QString& channel, const QString& address, bool bitRow) const;
    QTreeWidgetItem* addRow(QTreeWidgetItem* parent, const QStringList& texts, const IoChannelDataInfo& info);
    static void setRecord(QTreeWidgetItem* item, const IoChannelDataInfo& info);
    void saveData(QTreeWidgetItem* item, int column);
    void showValue(QTreeWidgetItem* item);
    QString categoryText() const;
    std::shared_ptr<Parameter> parameterOf(const IoChannelDataInfo& info) const;

    QTreeWidget* m_tree = nullptr;
    DeviceIoMappingDelegation* m_delegation = nullptr;
    int m_iDeviceType = -1;
};

} // namespace ZELStudio
