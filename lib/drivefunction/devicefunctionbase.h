#pragma once

// The mix-in of every drive commissioning function. It binds a function to
// one project device, owns the device description's parameter model and
// the synchronous parameter channel, and addresses every drive parameter by
// (section, identifier): the name of a parameter section of the
// description and one member of that section's structure type.
//
// It offers the cached value texts and the description data behind an
// identifier, widget helpers that fill editors from both, transfer lists
// that move sets of identifiers to and from the drive, the servo state
// operations, and the device state tests every page makes before it talks
// to the drive. Everything runs on the GUI thread.

#include "customdatadesc.h"
#include "deviceparsemanage.h"
#include "extendtypes.h"
#include "hardwareconfiguration.h"
#include "parameteriteminfo.h"
#include "parameterset.h"

#include <QByteArray>
#include <QMap>
#include <QPair>
#include <QReadWriteLock>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QTreeWidgetItem;
class QWidget;

namespace ZELStudio {

class FuncCommManage;

// One widget that shows one parameter, for address tool tips.
struct DeviceFunctionAddressTipBinding {
    QWidget* widget = nullptr;
    QString section;
    QString identifier;
};

class DeviceFunctionBase
{
public:
    explicit DeviceFunctionBase(std::shared_ptr<HardwareConfiguration> hw);
    virtual ~DeviceFunctionBase();

    DeviceFunctionBase(const DeviceFunctionBase&) = delete;
    DeviceFunctionBase& operator=(const DeviceFunctionBase&) = delete;

    // ---- identity ----
    virtual void setDeviceName(const QString& name);
    QString DeviceName() const { return m_deviceName; }
    virtual void setProtocolInfo(int type, const QString& info);
    void setHardwareConfiguration(std::shared_ptr<HardwareConfiguration> hw, bool unused);
    std::shared_ptr<HardwareConfiguration> getHardwareConfiguration() const;
    DeviceParseManage* getDeviceParseManage() const { return m_deviceParseManage; }
    FuncCommManage* getFuncCommManage() const { return m_funcCommManage; }
    void setAxisIndex();
    quint8 getAxisIndex();

    // ---- project tree node ----
    void setTreeNodeShowText(const QString& text) { m_treeNodeShowText = text; }
    QString getTreeNodeShowText() const { return m_treeNodeShowText; }
    void setParentNodeText(const QString& text) { m_parentNodeText = text; }
    QString getParentNodeText() const { return m_parentNodeText; }
    void setTreeNodeIsShow(bool show) { m_treeNodeIsShow = show; }
    bool isTreeNodeIsShow() const { return m_treeNodeIsShow; }
    void setTreeNodeIcon(const QString& icon) { m_treeNodeIcon = icon; }
    QString getTreeNodeIcon() const { return m_treeNodeIcon; }
    void setProjectTreeItem(QTreeWidgetItem* item) { m_projectTreeItem = item; }
    QTreeWidgetItem* getProjectTreeItem() const { return m_projectTreeItem; }
    QString getDeviceVersion() const { return m_deviceVersion; }
    int getProtocolType() const { return m_protocolType; }
    QString getProtocolInfo() const { return m_protocolInfo; }

    // ---- parameter model ----
    QString getParameterValue(const QString& section, const QString& identifier) const;
    QString getParameterValue(std::shared_ptr<Parameter> parameter, const QString& identifier) const;
    bool modifyParameterValue(const QString& section, const QString& identifier, const QString& value);
    bool modifyParameterValue(std::shared_ptr<Parameter> parameter, const QString& identifier, const QString& value);
    std::shared_ptr<Parameter> getParameter(const QString& section) const;
    std::shared_ptr<ParameterSection> getParameterSection(const QString& name) const;
    std::vector<std::shared_ptr<Parameter>> getParametersByType(const QString& type) const;
    std::vector<std::shared_ptr<Parameter>> getParametersByStartWidthType(const QString& prefix) const;
    CustomDataDesc getParamterItemCustomData(std::shared_ptr<Parameter> parameter, const QString& identifier) const;
    CustomDataDesc getParamterItemCustomData(const QString& section, const QString& identifier) const;
    std::vector<std::pair<int, QString>> getEnumOption(const QString& typeName) const;
    std::vector<std::pair<QString, QString>> getEnumOptionString(const QString& section,
                                                                 const QString& identifier) const;
    std::pair<QString, QString> getRangeStringValue(const QString& typeName) const;
    std::pair<QString, QString> getParameterValueRange(const QString& section, const QString& identifier) const;
    QString getValueByBaseExtendType(const QString& typeName, const QString& entry) const;
    QString getIdentifierByBaseExtendType(const QString& typeName, const QString& value) const;
    QString getDataBaseType(const QString& typeName) const;
    QString getParameterByIdentifier(const QString& section, const QString& identifier) const;
    QVector<StructValueDesc> getStructParameterByIdentifier(const QString& typeName) const;
    StructValueDesc getComponentParameterByIdentifier(const QString& typeName, const QString& member) const;
    QString getLanguageString(const QString& key, const QString& fallback) const;

    // ---- data types ----
    // Raw register bytes to a typed value; the bytes are reversed first when
    // swap is set. A byte count other than the type's gives an invalid
    // variant, never a value made of other memory.
    static QVariant getValueFromBytes(const QString& dataType, const QByteArray& bytes, const bool& swap);
    static std::pair<QString, QString> getMinMaxValueStrFromDataType(const QString& dataType);

    // ---- widget helpers ----
    void fillComboBox(QComboBox* box, const QString& section, const QString& identifier);
    void fillComboBox(QComboBox* box, std::shared_ptr<Parameter> parameter, const QString& identifier);
    void fillComboBoxWithStringData(QComboBox* box, const QString& section, const QString& identifier);
    static int getComboBoxIndex(QComboBox* box, const QString& value);
    void syncComboBoxFromCache(QComboBox* box, const QString& section, const QString& identifier);
    void setSpinBoxRange(QSpinBox* box, const QString& typeName);
    void setSpinBoxValue(QSpinBox* box, const QString& section, const QString& identifier);
    void setSpinBoxValue(QSpinBox* box, std::shared_ptr<Parameter> parameter, const QString& identifier);
    void setSpinBoxValue(QDoubleSpinBox* box, const QString& section, const QString& identifier);
    void setSpinBoxValue(QDoubleSpinBox* box, std::shared_ptr<Parameter> parameter, const QString& identifier);
    void setLineEditValue(QLineEdit* edit, const QString& section, const QString& identifier);
    void syncLineEditFromCache(QLineEdit* edit, const QString& section, const QString& identifier);
    QString getParameterAddressText(const QString& section, const QString& identifier) const;
    void applyAddressToolTip(QWidget* widget, const QString& section, const QString& identifier);
    void applyAddressToolTips(const QVector<DeviceFunctionAddressTipBinding>& bindings);
    static void dynamicResizeComboBoxWidth(QComboBox* box);
    static QString formatMilliSecondsTime(qint64 ms);
    static int findTreeViewHeaderIndexByName(const QString& name, const QStringList& headers);
    static int stringToIntForAddress(const QString& text);

    // ---- device state ----
    static void setDeviceBootMode(bool on);
    static bool getDeviceBootMode();
    bool isDebugDevice() const;
    bool isOnline() const;
    bool isRX7TLCDevice() const;
    static bool isExpertModeWindowLayout();
    void modifyCache();

    // ---- transfer lists ----
    void clearCommParameterItem();
    void insertCommParameterItem(std::shared_ptr<Parameter> parameter, const QString& identifier);
    void insertCommParameterItem(const QString& section, const QString& identifier);
    void insertCommParameter(std::shared_ptr<Parameter> parameter);
    void insertCommParameterItems(std::shared_ptr<Parameter> parameter, bool clear);
    void insertCommParameterItems(const QString& section, bool clear);
    void insertCommParameterItems(std::shared_ptr<Parameter> parameter, const QSet<QString>& identifiers,
                                  bool clear);
    void insertCommParameterItems(const QString& section, const QSet<QString>& identifiers, bool clear);
    bool itemIsCanDownload(std::shared_ptr<Parameter> parameter, const QString& identifier) const;
    const QMap<QString, TarselMonitor::ParameterItemInfo>& commParameterItems() const { return m_commParameterItems; }

    bool downloadData(const QString& section);
    bool uploadData(const QString& section);
    bool uploadData(const QString& section, QByteArray& raw);
    bool downloadData(std::shared_ptr<Parameter> parameter);
    bool uploadData(std::shared_ptr<Parameter> parameter);
    bool uploadData(std::shared_ptr<Parameter> parameter, QByteArray& raw);
    bool downloadParameters(const QString& section, const QSet<QString>& identifiers, QString& error);
    bool uploadParameters(const QString& section, const QSet<QString>& identifiers, QString& error);
    // Writes identifiers whose write ends a motion of the drive. Unlike the
    // other transfers it is also sent while the program is offline, as long
    // as the connection to the drive is still open: going offline must not
    // leave a motion running that the program started.
    bool downloadMotionStop(const QString& section, const QSet<QString>& identifiers, QString& error);

    bool insertCommFunctionCode(qint64 requestId, int code);
    int getCommFunctionCode(qint64 requestId) const;
    bool deleteCommFunctionCode(qint64 requestId);
    void clearCommFunctionCode();

    bool sendModbusASCIIData(const QString& text, QString& reply);
    bool sendModbusASCIIData(const QString& text, QByteArray& reply);
    bool sendModbusASCIIData(const QByteArray& data, QByteArray& reply);
    bool parseModbusAsciiParameterResponse(const QString& command, const QString& reply, const QString& dataType,
                                           QString& value, QString& unit) const;

    // ---- servo state ----
    int getServoOnStatus();
    bool isReadyToCompleteStateForServo(int& status, QString& error);
    bool setServoEnableState(bool enable);
    qint64 getPositionJogState();
    bool setPositionJogState(int state);
    bool setPositionJogEnable(bool enable);
    qint64 getSpeedJogState();
    bool setSpeedJogState(int state);
    bool setSpeedJogEnable(bool enable);
    int getServoBusCommInterface(QString& error);
    bool setServoBusCommInterface(int mode, QString& error);
    qint64 getMinimumRegenerativeResistanceValue();
    qint64 getPositionCommandNumber();
    static void adjustTrapezoidalAccAndDecParams(double& accelerationTime, double& decelerationTime,
                                                 double& cruiseTime, double& velocity, double distance);

protected:
    QString m_deviceName;
    QString m_treeNodeShowText;
    QString m_parentNodeText;
    bool m_treeNodeIsShow = false;
    int m_protocolType = -1;
    QString m_deviceVersion;
    QString m_protocolInfo;
    DeviceParseManage* m_deviceParseManage = nullptr;
    QTreeWidgetItem* m_projectTreeItem = nullptr;
    FuncCommManage* m_funcCommManage = nullptr;
    QMap<QString, TarselMonitor::ParameterItemInfo> m_commParameterItems;
    quint8 m_axisIndex = 0;
    QMap<qint64, int> m_commFunctionCodes;
    mutable QReadWriteLock m_commFunctionCodeLock;
    QString m_treeNodeIcon;
    // Set when the link comes up for the device, cleared when it goes down
    // and when a page has refreshed what it reads on coming online.
    bool m_refreshPending = false;

    // The "ParameterFunctionStruct" member of the device's description.
    CustomDataDesc functionMember(const QString& member) const;
    // False, with no traffic, when the member is missing or its address is
    // not hexadecimal text of at most 16 bits.
    bool functionRegister(const QString& member, uint& address) const;
    // The member's registers as one big-endian number, or -1.
    qint64 readFunctionRegisters(const QString& member, int count);
    bool writeFunctionRegister(const QString& member, int state);
    // Sends the member's command mnemonic as one text line; false, with no
    // traffic, when the member has none.
    bool sendFunctionCommand(const QString& member, QString& mnemonic, QByteArray& reply);

private:
    void insertFilteredItems(std::shared_ptr<Parameter> parameter, const QSet<QString>* identifiers, bool clear);
    bool transferParameters(const QString& section, const QSet<QString>& identifiers, QString& error, bool upload);
    // The transfer itself, without the check of the link state.
    bool exchangeParameters(const QString& section, const QSet<QString>& identifiers, QString& error, bool upload);
    bool switchJog(const QString& member, bool enable);
    int decimalPointOf(const QString& section, const QString& identifier) const;

    static std::atomic<bool> m_bIsBootMode;
};

} // namespace ZELStudio
