#pragma once

// The abstract base of every configuration page of a project device. The
// configuration window hands each page the device's parameter access
// object and its configuration-memory transfer object (both owned by the
// window) and drives the page through the virtual hooks below; every hook
// has a harmless default so the window may call any hook on any page.
//
// The base gives each page: reads and writes of the description's parameter
// values (never the device); the download item queue and the transfers
// that use it; the I/O address cursors shared by all pages of all devices,
// address parsing and area checks; and the widget, conversion and device
// helpers the pages share. GUI thread only.
//
// A transfer waits in a nested event loop: the window may be closed
// meanwhile. The window therefore deletes itself with deleteLater, and the
// base holds the transfer object by QPointer, so a page never touches a
// transfer object that is gone.

#include "crossreferenceinfo.h"
#include "parameteriteminfo.h"

#include "extendtypes.h"
#include "hardwareconfiguration.h"
#include "parameterset.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QAbstractSpinBox;
class QComboBox;
class QSpinBox;
class QStandardItemModel;

namespace ESIParser {
class EtherCATInfo;
}

namespace ZELLibManage {
class LibManagerViewer;
}

namespace ZELStudio {

class DeviceParseManage;
class DeviceCommManage;

using ParameterList = std::vector<std::shared_ptr<Parameter>>;
using ParameterCopyList = QList<QPair<std::shared_ptr<Parameter>, std::shared_ptr<Parameter>>>;
// Area -> byte offset -> (address, variable name).
using AddressExceedInfo = QMap<QString, QMap<int, QPair<QString, QString>>>;

class BaseDeviceViewer : public QWidget
{
    Q_OBJECT
public:
    explicit BaseDeviceViewer(const QString& sectionName, QWidget* parent = nullptr);
    ~BaseDeviceViewer() override;

    // ---- set-up (by the configuration window) ----
    void setDeviceParseManage(DeviceParseManage* manage) { m_pDeviceParseManage = manage; }
    void setDeviceCommManage(DeviceCommManage* manage);
    DeviceParseManage* deviceParseManage() const { return m_pDeviceParseManage; }
    DeviceCommManage* deviceCommManage() const;
    // Also refreshes the baud rates.
    void setDeviceName(const QString& deviceName);
    QString deviceName() const { return m_strDeviceName; }
    QString getSectionName() const { return m_strSectionName; }
    bool refactorState() const { return m_bRefactorState; }
    bool enableModify() const { return m_bEnableModify; }
    int lowBaudrate() const { return m_iLowBaudrate; }
    int highBaudrate() const { return m_iHighBaudrate; }

    // ---- hooks ----
    virtual bool loadData() = 0;
    virtual bool saveData() = 0;
    virtual void initText() = 0;
    virtual bool download() = 0;
    virtual bool upload() = 0;
    virtual void calcuIoAddress(QWidget* changed);
    virtual void calByteOffset();
    virtual void updateDeviceConnInfo();
    virtual void refreshData();
    virtual void jumpToIoMapping(const QString& name, const QString& address);
    virtual void setRefactorState(bool state);
    virtual bool searchForCrossReference(const QString& name, QList<CrossReferenceInfo>& references,
                                         const QString& newName);
    virtual void setLibManagerViewer(ZELLibManage::LibManagerViewer* viewer);
    virtual void jumpToLibManager(const QStringList& libraries);
    virtual void homeChangeToUpdateHsPortShow();
    virtual void setEnableModify(bool enable);
    virtual void updateLocalPluseAxisEnableState();
    virtual void loadAxisLinkDeviceList();
    virtual void loadAxisProcessDataMappingList();
    virtual void loadAxisLinkPLCList();
    virtual void initBusCycleTaskOption();
    virtual void updateCouplerSDOData();
    virtual void updateCouplerPDOData();
    virtual void synUpdateECSlaveCycleTime();
    virtual void linkDevice();
    virtual void unlinkDevice();

    // ---- parameter access (neutral answers without a parameter access object) ----
    QString getParameterValue(const QString& section, const QString& name, const QString& identifier) const;
    QString getParameterValue(const QString& name, const QString& identifier) const;
    QString getParameterValue(std::shared_ptr<Parameter> parameter, const QString& identifier) const;
    bool modifyParameterValue(const QString& name, const QString& identifier, const QString& value);
    bool modifyParameterValue(std::shared_ptr<Parameter> parameter, const QString& identifier, const QString& value);
    std::shared_ptr<HardwareConfiguration> getHardwareConfiguration() const;
    ParameterList getParametersBySection(const QString& section) const;
    ParameterList getParametersByType(const QString& type) const;
    ParameterList getParametersByType(const QString& unused, const QString& type) const;
    ParameterList getParametersByChannel() const;
    ParameterList getParametersByChannel(const QString& section) const;
    // The I/O channel parameter of this page's section with that name
    // (case ignored), or null.
    std::shared_ptr<Parameter> getIoParameter(const QString& name) const;
    std::shared_ptr<Parameter> getParameter(const QString& section, const QString& name) const;
    std::shared_ptr<Parameter> getParameter(const QString& name) const;
    std::shared_ptr<Parameter> getParameterByName(const QString& name) const;
    bool addParameter(const QString& section, std::shared_ptr<Parameter> parameter);
    bool addParameter(std::shared_ptr<Parameter> parameter);
    bool deleteParameter(const QString& section, std::shared_ptr<Parameter> parameter);
    bool deleteParameter(std::shared_ptr<Parameter> parameter);
    QString getIdentifierType(std::shared_ptr<Parameter> parameter, const QString& identifier) const;
    std::vector<std::pair<int, QString>> getEnumOption(const QString& type) const;
    QString getValueByBaseExtendType(const QString& type, const QString& identifier) const;
    std::shared_ptr<BaseExtendType> getBaseExtendType(const QString& name) const;
    std::pair<QString, QString> getRangeValue1(const QString& type) const;
    QString calcParameterID() const;
    QString getLanguageString(const QString& key, const QString& fallback) const;
    QStandardItemModel* getRxTxObjDicModel(int kind) const;
    int getPDOAccess(int index) const;
    std::shared_ptr<ESIParser::EtherCATInfo> getEtherCATInfo() const;

    // ---- download item queue ----
    void clearCommParameterItem();
    void insertCommParameterItems(std::shared_ptr<Parameter> parameter, bool clearFirst);
    void insertCommParameterItems(const QString& name, bool clearFirst);
    void insertCommParameterItem(std::shared_ptr<Parameter> parameter, const QString& identifier);
    void insertCommParameterItem(const QString& name, const QString& identifier);
    void insertCommParameter(std::shared_ptr<Parameter> parameter);
    bool itemIsCanDownload(std::shared_ptr<Parameter> parameter, const QString& identifier) const;
    int getParameterItemByteSize(std::shared_ptr<Parameter> parameter, const QString& identifier) const;
    int getParameterItemsByteSize(std::shared_ptr<Parameter> parameter, bool onlyDownloadable) const;
    QMap<QString, TarselMonitor::ParameterItemInfo> commParameterItems() const { return m_mapCommParameterItem; }
    bool downloadData(const QString& name);
    bool downloadData(std::shared_ptr<Parameter> parameter);
    // The bytes a block of the queued items packs to, and the most that one
    // configuration write on this device's link carries.
    int queuedBlockSize(const std::shared_ptr<Parameter>& block) const;
    int maxWriteData() const;
    bool uploadData(const QString& name);
    bool uploadData(std::shared_ptr<Parameter> parameter);
    bool downloadCommProtocolData(std::shared_ptr<Parameter> parameter);
    void packSingleData(const QString& key, const QString& value, QByteArray& data, int& length) const;

    // ---- I/O addresses and checks ----
    static void resetInputOutputMappingAddress();
    static QString getIoAddress(bool input, const QString& type, int bitLength);
    static quint32 calc_align(quint32 value, quint32 step);
    static int getByteSizeByDes(const QString& address);
    // Bit addresses have offset 0 here (section offsets and lengths keep
    // that reading); getAddressByteIndex counts a bit address by its byte,
    // getAddressBitIndex gives its bit (0 for other addresses).
    static int getAddressOffsetByteSize(const QString& address);
    static int getAddressByteIndex(const QString& address);
    static int getAddressBitIndex(const QString& address);
    int getSectionOffsetAddress(const QString& section, const QString& channel) const;
    int getSectionMappingLength(const QString& section, const QString& channel) const;
    void checkAddressExceed(const QString& area, const QString& address, const QString& variable);
    void clearAddressExceedInfo() { m_mapAddressExceedInfo.clear(); }
    AddressExceedInfo getAddressExceedInfo() const { return m_mapAddressExceedInfo; }
    static void modifyIoParameterBindVar(QMap<QString, ParameterValueElement>& usedNames,
                                         std::vector<ParameterIoValueElement>& elements, bool& changed,
                                         const QString& from, const QString& to);

    // ---- shared page utilities ----
    QString getTableWidgetStyleSheet(int unused = 0) const;
    void fillComboBox(QComboBox* box, const QString& name, const QString& identifier);
    void fillComboBox(QComboBox* box, std::shared_ptr<Parameter> parameter, const QString& identifier);
    static void dynamicResizeComboBoxWidth(QComboBox* box);
    void setSpinBoxRange(QSpinBox* box, const QString& type);
    static void setSpinBoxWrapping(const QList<QAbstractSpinBox*>& boxes, bool wrap);
    void getDefinedBaudrate();
    QString checkPortConflict(const std::set<int>& ports) const;
    static std::vector<std::string> scanSerialPort();
    // The port list as it was collected, duplicates next to each other
    // dropped, ordered by the number after the first three characters.
    static std::vector<std::string> orderSerialPorts(const QStringList& names);
    static QString IPV4IntegerToString(quint32 value);
    static int IPV4StringToInteger(const QString& text);
    static QByteArray wideCharToMultiByte(const QString& text);
    bool isCouplerType() const;
    bool isCouplerModuleType() const;
    bool isMCAxisType() const;
    bool isECMasterStationType() const;
    static int getModbusVarType(int functionCode);
    static int getIoType(int functionCode);
    static int getBitsNum(int functionCode, int count, const QString& type);
    static int calcModbusRegisterLength(int count, const QString& type);

    // ---- class-wide state ----
    static int m_iInputMapAddr;
    static int m_iInputMapBitAddr;
    static int m_iOutputMapAddr;
    static int m_iOutputMapBitAddr;
    static ParameterCopyList m_sCopyListDataDicConfig;
    static ParameterCopyList m_sCopyListSlaveCommunicationConfig;
    static ParameterCopyList m_sCopyListMarsterCommunicationConfig;

signals:
    void clickItem(const QString& name);
    void setEnableItemSignals(const QString& name, bool enable);
    void calcuIoAddressSignals();
    void updateChildDeviceIOSignals(const QString& deviceName);
    void modifyPdo(std::shared_ptr<HardwareConfiguration> configuration, QStandardItemModel* model);
    void modifyCacheSignals();
    void resetInputCaptureOptionsToTaskSignals();
    void refactorVarNameSignal(const QString& deviceName, const QString& pouName, const QString& oldName,
                               const QString& newName, RefactorInfoMap& references, int objectType);
    void pulseOutputChangeSignals();
    void pulseOutputEnableSignal(const QString& text, int index, bool enable);
    void homeChangeSignal(const QString& text);
    void updateAxisNumToProjectViewSignal(const QString& deviceName, const QString& axisName);
    void updateAxisLinkDeviceInstNameSignal(const QString& deviceName);
    void deleteCouplerModuleSignal(const QString& deviceName, const QString& slaveName, const QString& moduleName);
    void addCouplerModuleSignal(const QString& deviceName, const QString& slaveName, const QString& moduleName);
    void updateCouplerSDODataSignal();
    void updateCouplerPDODataSignal();
    void ecMasterChangeBusCycleTaskOptionSignal(const QString& deviceName);
    void ecMasterChangeCycleTimeSignal(const QString& deviceName);

protected:
    int deviceTypeCode() const;

    QString m_strSectionName;
    DeviceParseManage* m_pDeviceParseManage = nullptr;
    QPointer<DeviceCommManage> m_pDeviceCommManage;
    QString m_strDeviceName;
    int m_iLowBaudrate = 115200;
    int m_iHighBaudrate = 750000;
    bool m_bRefactorState = false;
    ZELLibManage::LibManagerViewer* m_pLibManagerViewer = nullptr;
    bool m_bEnableModify = true;
    QMap<QString, TarselMonitor::ParameterItemInfo> m_mapCommParameterItem;
    int m_iIZoneMaxByteIndex = -1;
    int m_iQZoneMaxByteIndex = -1;
    int m_iMZoneMaxByteIndex = -1;
    AddressExceedInfo m_mapAddressExceedInfo;
};

} // namespace ZELStudio
