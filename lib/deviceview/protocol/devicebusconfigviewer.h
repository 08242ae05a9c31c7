#pragma once

// The port protocol pages shown as overlays beside a rack or network view:
// the controller's page (one group per port, built once) and the
// communication board's page (refilled for each board). Both are frameless,
// non-modal dialogs that stack one BusProtocolGroupViewer per parameter of
// the description's "BusConfigInfo" section and give every group the
// controller's "ProtocolOption" enumeration.

#include <QDialog>
#include <QMap>
#include <QString>

#include <memory>
#include <vector>

class QVBoxLayout;

namespace ZELStudio {

class BusProtocolGroupViewer;
class HardwareConfiguration;
class Parameter;
class ParameterSection;

class ProtocolOverlayDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ProtocolOverlayDialog(QWidget* parent);

    // Enables or disables every group (and frame) on the page.
    void setEnableCtrl(bool enable);
    QList<BusProtocolGroupViewer*> groups() const;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    BusProtocolGroupViewer* addGroup(std::shared_ptr<HardwareConfiguration> description,
                                     std::shared_ptr<Parameter> parameter);

    QVBoxLayout* groupLayout = nullptr;
    QMap<QString, int> protocolOptions;
};

class DeviceBusConfigViewer : public ProtocolOverlayDialog
{
    Q_OBJECT
public:
    DeviceBusConfigViewer(const QString& deviceName, QWidget* parent = nullptr);

    // Keeps the groups; later look-ups and the download request use the name.
    void setDeviceName(const QString& deviceName) { this->deviceName = deviceName; }
    QString getDeviceName() const { return deviceName; }
    bool isExistBusConfigInfo() const;
    std::shared_ptr<ParameterSection> getParameterSection(const QString& name) const;
    std::shared_ptr<ParameterSection> getParameterSection(std::shared_ptr<ParameterSection> section,
                                                          const QString& name) const;
    std::vector<std::shared_ptr<Parameter>> getDownloadParameter() const;

public slots:
    void clickDownload();

signals:
    void busProtocolConfigChangeSignals(const QString& name, const QString& type, bool select);
    void busMainProtocolConfigChangeSignals(const QString& name, const QString& type, bool select);
    void downloadDeviceParameterSignals(const QString& deviceName);

private:
    void initView();
    void analyzeEnumProtocalOption();

    QString deviceName;
};

} // namespace ZELStudio
