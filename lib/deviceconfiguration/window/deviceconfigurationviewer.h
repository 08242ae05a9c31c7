#pragma once

// The configuration window of one device of the PLC project: the page list
// on the left, the selected configuration page on the right. It builds the
// pages of the device class of the device's type code, owns the device's
// parameter access and configuration-memory transfer objects and hands
// them to every page, relays the pages' signals, forwards the project's
// notifications to the pages, and saves and downloads the pages in list
// order for the configuration download session.
//
// A project has a window per device, module, bus, slave and axis, and most
// are never opened: the window builds and loads its pages when it is first
// shown or first asked for a page (a row, a lookup, a save, a download, a
// notification its pages act on). Renames and the online lock wait for the
// build; an address pass builds only windows whose pages take part in it.
//
// A download waits in nested event loops. Close such a window with
// deleteLater, never delete it from inside an event handler: the window
// guards itself across each page's download and reports false when it went
// away meanwhile.

#include "crossreferenceinfo.h"
#include "hardwareconfiguration.h"
#include "parameterset.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

class QFrame;
class QListWidget;
class QPushButton;
class QStandardItemModel;
class QTabWidget;

namespace ZELLibManage {
class LibManagerViewer;
}

namespace ZELStudio {

class BaseDeviceViewer;
class DeviceCommManage;
class IBaseDevice;
class DeviceParseManage;
struct DeviceParameterView;

class DeviceConfigurationViewer : public QWidget
{
    Q_OBJECT
public:
    DeviceConfigurationViewer(std::shared_ptr<HardwareConfiguration> configuration,
                              ZELLibManage::LibManagerViewer* libManagerViewer, const QString& deviceName,
                              QWidget* parent, const QString& deviceType = QString(),
                              const QString& interfaceName = QString(), bool refactorState = false);
    ~DeviceConfigurationViewer() override;

    QString deviceName() const { return m_deviceName; }
    QString deviceType() const { return m_deviceType; }
    bool refactorState() const { return m_refactorState; }
    QList<std::shared_ptr<DeviceParameterView>> pageViews() const;
    // Whether the pages have been built (they are on first show or lookup).
    bool pagesBuilt() const { return m_pagesBuilt; }
    // The keys of the rows, in list order, and whether a row is hidden.
    QStringList rowKeys() const;
    bool isRowHidden(const QString& key) const;
    QString currentRowKey() const;
    BaseDeviceViewer* currentPage() const;
    BaseDeviceViewer* pageOf(const QString& key) const;
    DeviceCommManage* deviceCommManage() const { return m_commManage; }
    DeviceParseManage* deviceParseManage() const { return m_parseManage; }

    void showIoMappingView();
    bool download();
    QList<QPair<quint32, QByteArray>> getDownloadInfo();
    void setDeviceName(const QString& name);
    void refreshData();
    void updateLocalPluseAxisEnableState();
    void loadAxisProcessDataMappingList();
    void initBusCycleTaskOption();
    void loadAxisLinkDeviceList();
    void linkDevice(const QString& deviceName);
    void unlinkDevice(const QString& deviceName);
    void homeChangeToUpdateHsPortShow(const QString& deviceName);
    void jumpToLibManager(const QString& deviceName, const QStringList& library);
    void jumpToSlaveStationBaseConfig(const QString& deviceName);
    void jumpToIoMapping(const QString& deviceName, const QString& childDeviceName, const QString& varName,
                         const QString& varAddress);
    void updateMacInfo();
    void updateDeviceConnInfo();
    void modifyIP(const QString& text);
    void updateLibInfo();
    bool searchForCrossReference(const QString& name, QList<CrossReferenceInfo>& references, const QString& newName);
    QMap<QString, QMap<int, QPair<QString, QString>>> getAddressExceedInfo() const;
    void calcuIoAddress(QWidget* parent);
    std::shared_ptr<HardwareConfiguration> getHardwareConfiguration() const;
    std::vector<std::shared_ptr<Parameter>> getParametersByChannel() const;

    // A window asked how big it wants to be (to dock it, say) builds first:
    // its size is that of its list and pages.
    void setVisible(bool visible) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void calcuIoAddressSignals(const QString& deviceName, QWidget* widget);
    void updateChildDeviceIOSignals(const QString& deviceName, const QString& outwardDeviceName);
    void modifyPdoSiganls(std::shared_ptr<HardwareConfiguration> pConfiguration, QStandardItemModel* pModel);
    void clickItemString(QString name);
    void resetInputCaptureOptionsToTaskSignals();
    void refactorVarNameSignal(const QString& deviceName, const QString& pouName, const QString& oldVarname,
                               const QString& newVarname, RefactorInfoMap& mapRefactorInfo, int objType);
    void pulseOutputChangeSignals();
    void pulseOutputEnableSignal(const QString& text, int index, bool enable);
    void homeChangeSignal(const QString& text);
    void updateAxisNumToProjectViewSignal(const QString& deviceName, const QString& axisName);
    void updateAxisLinkDeviceInstNameSignal(const QString& deviceName);
    void deleteCouplerModuleSignal(const QString& deviceName, const QString& slaveName, const QString& moduleName);
    void addCouplerModuleSignal(const QString& deviceName, const QString& slaveName, const QString& moduleName);
    void updateCouplerSDODataSignal();
    void ecMasterChangeBusCycleTaskOptionSignal(const QString& deviceName);
    void ecMasterChangeCycleTimeSignal(const QString& deviceName);

public slots:
    void updateCouplerSDOData();
    void updateCouplerPDOData();
    void clickItem(QString name);
    void handleConnect(bool connect);
    void updateECSlaveCycleTime(const QString& deviceName);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_pushButtonSave_clicked();
    void setEnableItemSlots(const QString& name, bool enable);
    void calcuIoAddressSlots();
    void updateChildDeviceIOSlots(const QString& outwardDeviceName);
    void modifyPdoSlots(std::shared_ptr<HardwareConfiguration> pConfiguration, QStandardItemModel* pModel);
    void modifyCacheSlots();

private:
    void buildForm();
    // The device object of the window's page kind and device type, or null.
    std::shared_ptr<IBaseDevice> deviceObject() const;
    // Builds the form and builds and loads the pages, once; every row and
    // page lookup goes through it.
    void ensurePages() const;
    void buildPages();
    // Whether the window could have a page of that key, without building.
    bool mayHavePage(const QString& key) const;
    void connectPage(BaseDeviceViewer* page);
    int rowOf(const QString& key) const;
    std::shared_ptr<DeviceParameterView> entryOf(const QString& key) const;
    bool gate(const QString& deviceName) const;
    template <typename Call>
    void forAllPages(Call call);

    std::shared_ptr<HardwareConfiguration> m_configuration;
    QList<std::shared_ptr<DeviceParameterView>> m_pages;
    QStringList m_pageKeys;     // the device object's keys, known before the build
    bool m_addressing = false;  // a page of those keys takes part in address passes
    bool m_pagesBuilt = false;
    bool m_locked = false;      // online: the pages are read-only
    DeviceParseManage* m_parseManage = nullptr;
    DeviceCommManage* m_commManage = nullptr;
    QString m_deviceName;
    QString m_deviceType;
    QString m_interfaceName;
    bool m_refactorState = false;
    ZELLibManage::LibManagerViewer* m_libManagerViewer = nullptr;
    bool m_downloading = false;

    QFrame* m_frame = nullptr;
    QListWidget* m_listWidget = nullptr;
    QTabWidget* m_tabWidget = nullptr;
    QFrame* m_frame2 = nullptr;
    QPushButton* m_pushButtonSave = nullptr;
    QPushButton* m_pushButtonDownLoad = nullptr;
};

} // namespace ZELStudio
