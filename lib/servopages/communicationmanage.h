#pragma once

// The parameter channel of the K720T pages: bound to one device of the open
// project and one root section of its description. It reads and writes
// value texts, lists enumeration options, keeps a table of the value
// elements registered for transfer and packs register writes for a
// parameter. The exchange step answers locally: no request reaches a drive.

#include "base/parameteriteminfo.h"
#include "customdatadesc.h"
#include "devicebase.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

namespace ZELStudio {

class HardwareConfiguration;
class Parameter;
class ParameterSection;
class ParameterValueElement;

class CommunicationManage : public QObject
{
    Q_OBJECT
public:
    CommunicationManage(const QString& deviceName, const QString& sectionName, QObject* parent = nullptr);

    // A rename changes only the name: the channel keeps the description it
    // found, so another device taking the old name never mixes in.
    void setDeviceName(const QString& name);
    QString getDeviceName() const { return deviceName; }
    bool isCanExecute() const { return false; }
    quint8 getDeviceType() const;
    bool getRootSection(const QString& sectionName);

    std::shared_ptr<ParameterSection> getParameterSection(const QString& name);
    static std::shared_ptr<ParameterSection> getParameterSection(std::shared_ptr<ParameterSection> start,
                                                                 const QString& name);
    std::shared_ptr<Parameter> getParameter(const QString& section, const QString& parameter);
    QString queryValue(const QString& section, const QString& element) const;
    bool modifyValue(const QString& section, const QString& element, const QString& value);
    QString queryType(const QString& section, const QString& element) const;
    QString getDataBaseType(const QString& typeName);
    QMap<int, QString> getParameterOption(const QString& section, const QString& element);
    CustomDataDesc getParamterItemCustomData(const QString& section, const QString& parameter,
                                             const QString& element);
    void insertParameterItem(const QString& section, const QString& parameter, const QString& element);
    // Puts a record built elsewhere (a page's own registration) into the
    // table, so what a page registers is what the channel packs.
    void registerItem(const QString& element, const TarselMonitor::ParameterItemInfo& item);
    QMap<QString, TarselMonitor::ParameterItemInfo> items() const { return itemInfoMap; }

    bool upload(const QString& section, const QString& parameter);
    bool download(const QString& section, const QString& parameter);
    bool uploadConsecutiveAddressData(std::shared_ptr<Parameter>) { return true; }
    bool uploadDiscontinuousAddressData(std::shared_ptr<Parameter>) { return true; }
    bool downloadConsecutiveAddressData(std::shared_ptr<Parameter> parameter);
    bool downloadDiscontinuousAddressData(std::shared_ptr<Parameter> parameter);
    // Appends the packed value and adds its length to byteCount; false (and
    // nothing appended) when the text does not read or does not fit.
    bool packData(const TarselMonitor::ParameterItemInfo& item, const QString& value, QByteArray& out,
                  int& byteCount);
    int sendCommand(char command, const QByteArray& payload, QByteArray& reply, bool flag);
    // Why the last download failed; empty after a successful one.
    QString lastError() const { return m_lastError; }

protected:
    // The exchange step. No transport stands behind it here: it answers at
    // once with 512 zero bytes and success. Tests override it to record
    // frames and to return failures.
    virtual int requestPack(const TarselMonitor::DeviceBase::CommonFrameStruct& frame, QByteArray& reply,
                            bool flag);

private:
    std::shared_ptr<HardwareConfiguration> description();
    ParameterValueElement* findElement(const QString& section, const QString& element) const;
    void fail(const QString& reason);

    struct LinkInfo {
        quint8 deviceType = 0;
    };

    QString deviceName;
    std::shared_ptr<ParameterSection> rootSection;
    QMap<QString, TarselMonitor::ParameterItemInfo> itemInfoMap;
    int linkKind = 0;
    LinkInfo uartLinkInfo;
    LinkInfo lanLinkInfo;
    std::shared_ptr<HardwareConfiguration> m_description;
    QString m_lastError;
};

} // namespace ZELStudio
