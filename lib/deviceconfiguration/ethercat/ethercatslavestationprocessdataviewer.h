#pragma once

// The "Process data" page of an EtherCAT slave: the receive (sync manager 2)
// and send (sync manager 3) PDOs as two trees, one row per PDO with one
// child row per mapping entry. A PDO's check box assigns it; every mapping
// entry of an assigned PDO has exactly one I/O parameter, kept in step here.
// The download writes one PDO configuration block per direction.
//
// All process data lives in the device model; the page keeps no copy beyond
// what its trees show, so saving does nothing.

#include "addobjectdictionarydialog.h"
#include "basedeviceviewer.h"

#include <QMap>
#include <QVector>

#include <utility>
#include <vector>

class QGroupBox;
class QModelIndex;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

namespace ZELStudio {

class EtherCatSlaveStationProcessDataViewer : public BaseDeviceViewer
{
    Q_OBJECT
public:
    explicit EtherCatSlaveStationProcessDataViewer(const QString& key, QWidget* parent = nullptr);

    bool loadData() override;
    bool saveData() override { return true; }
    void initText() override;
    bool download() override;
    bool upload() override { return true; }
    void setEnableModify(bool enable) override;
    void updateCouplerPDOData() override;

    bool downloadPDOData(int direction);
    int packPDOItem(int direction, std::shared_ptr<Parameter> block);
    int packPDOItem(int direction, std::shared_ptr<Parameter> block,
                    const QMap<int, QVector<std::shared_ptr<Parameter>>>& entriesByPdoIndex);
    // The object whose list the PDO with that index is written into.
    int assignmentObject(int direction, int pdoIndex) const;

    // Direction constants: 0 receive, 1 send.
    static QString getPDOStructTypeNameByType(int direction);
    static QString getPDOMappingStructTypeNameByType(int direction);
    static QString getPDOConfigStructTypeNameByType(int direction);
    static QString getSM(int direction);
    static int getPDOMasterIndexMapping(int direction);
    static QString getIOMappingType(int direction);
    QStandardItemModel* getModelByType(int direction) const;
    QTreeView* getTreeViewByType(int direction) const;

    std::shared_ptr<Parameter> getPDOParameterByChannelName(int direction, const QString& name) const;
    std::shared_ptr<Parameter> getPDOMappingParameterByChannelName(int direction, const QString& name) const;
    std::shared_ptr<Parameter> getPDOParameterByMasterIndex(int direction, int index) const;
    QString getShowDataTypeByDataTypeOption(const QString& code) const;
    int isCouplerModulePDO(const QString& channelName) const;
    bool isCouplerModuleIOMapping(int direction, int pdoIndex) const;

    bool addIoParameter(int direction, std::shared_ptr<Parameter> mapping);
    bool modifyIoParameter(int direction, std::shared_ptr<Parameter> mapping, std::shared_ptr<Parameter> io,
                           int oldBitLength);
    bool deleteIoParameter(const QString& name);
    void sortIoParameter(int direction);

    void itemChanged(int direction, QStandardItem* item);
    void itemClick(int direction, const QModelIndex& index);
    bool pdoMappingIsCanOperator(int direction, const QModelIndex& index) const;
    void setEnableBtn(int direction, bool enable);
    void addPdoMapping(int direction, const QModelIndex& index);
    void editPdoMapping(int direction, const QModelIndex& index);
    void deletePdoMapping(int direction, const QModelIndex& index);
    ParameterList getAllChannelParameter() const;

    // ---- slot modules of a coupler ----
    void initCouplerModulePDO();
    ParameterList couplerModuleInfoCompareDifferent(int direction);
    void takeCouplerModuleInfo(int direction, ParameterList& pdos, ParameterList& mappings, ParameterList& ios);
    ParameterList getCompareSamePDO(int direction, int pdoOffset, int slot,
                                    std::shared_ptr<HardwareConfiguration> module, const ParameterList& takenPdos) const;
    ParameterList getCouplerModulePDOInfo(std::shared_ptr<HardwareConfiguration> module, int direction, int pdoOffset,
                                          int indexOffset, int slot) const;
    ParameterList getCouplerModulePDOInfo(const ParameterList& pdos, const ParameterList& mappings,
                                          const ParameterList& ios) const;

private slots:
    void RXtreeItemChanged(QStandardItem* item) { itemChanged(0, item); }
    void TXtreeItemChanged(QStandardItem* item) { itemChanged(1, item); }
    void RXtreeItemClicked(const QModelIndex& index) { itemClick(0, index); }
    void TXtreeItemClicked(const QModelIndex& index) { itemClick(1, index); }
    void RXtreeItemDoubleClicked(const QModelIndex& index) { editPdoMapping(0, index); }
    void TXtreeItemDoubleClicked(const QModelIndex& index) { editPdoMapping(1, index); }

private:
    void initPDOData(int direction);
    // Makes and adds the I/O parameter of a mapping, unordered.
    bool appendIoParameter(int direction, std::shared_ptr<Parameter> mapping);
    // Runs the entry dialog; false when it was not accepted.
    bool runEntryDialog(int direction, PDOObjectDictionary& entry, const QString& ownName);
    void fillMappingRow(QStandardItem* name, std::shared_ptr<Parameter> mapping);
    QStandardItem* addOnePDOItem(QStandardItemModel* model, std::shared_ptr<Parameter> pdo);
    QStandardItem* addOnePDOMappingItem(QStandardItem* pdoRowNameCell, std::shared_ptr<Parameter> mapping);
    void connectTreeSignalSlot(bool connect);
    bool hasIoParameters() const;
    std::shared_ptr<Parameter> findByChannelName(const QString& type, const QString& name) const;
    ParameterList mappingsOfPdo(int direction, int pdoIndex) const;
    int intValue(const std::shared_ptr<Parameter>& parameter, const QString& identifier) const;
    void appendField(const std::shared_ptr<Parameter>& block, const QString& identifier, const QString& type,
                     qint64 value);

    QStandardItemModel* m_models[2] = {nullptr, nullptr};
    QTreeView* m_trees[2] = {nullptr, nullptr};
    QPushButton* m_buttons[2][3] = {{nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr}};
    QWidget* m_buttonRows[2] = {nullptr, nullptr};
    QGroupBox* m_groups[2] = {nullptr, nullptr};
    std::vector<std::pair<int, QString>> m_dataTypeOptions;
    QString m_configAddress[2];
};

} // namespace ZELStudio
