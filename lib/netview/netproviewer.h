#pragma once

// The editor window of a controller's "Network Config" node: the bus
// topology in its view. The project tree's add, delete, rename and rebuild
// requests reach the picture through the slots; a station deleted or
// double-clicked in the picture and a bus switched in the controller's
// popup go back to the tree through the signals.

#include <QMainWindow>

#include <memory>
#include <vector>

namespace ZELStudio {

class HardwareConfiguration;
class NetGraphicsScene;
class NetGraphicsView;
class NetWorkConfiguration;

class NetProViewer : public QMainWindow
{
    Q_OBJECT
public:
    NetProViewer(QWidget* parent, const QString& deviceName, std::shared_ptr<HardwareConfiguration> main,
                 std::vector<std::shared_ptr<NetWorkConfiguration>> buses);
    ~NetProViewer() override;
    // The window of a project controller, from the project store.
    static NetProViewer* forDevice(QWidget* parent, const QString& deviceName);

    Q_INVOKABLE void setDeviceName(const QString& deviceName);
    QString getDeviceName() const { return m_deviceName; }
    // The project tree asks, by name, which bus is selected in the picture.
    Q_INVOKABLE QString selectedBusType() const;
    NetGraphicsScene* scene() const { return m_scene; }
    NetGraphicsView* view() const { return m_view; }

public slots:
    void addDevice(QString deviceName, QString childDeviceName, QString busType, QString deviceTempName);
    void deleteDevice(QString deviceName, QString busType, QString deviceTempName);
    void renameDevice(QString deviceName, QString busType, QString deviceTempName, QString deviceNewName);
    void addBusMasterSlots(const QString& deviceName, const QString& busType);
    void deleteBusMasterSlots(const QString& deviceName, const QString& busType);

signals:
    void deleteSlaveSignal(QString deviceName, QString busType, QString deviceTempName);
    void jumpNetWorkDeviceDescribeView(QString deviceName, QString busType, QString slaveName, bool isMasterDevice);
    void busProtocolConfigChangeSignals(const QString& name, const QString& type, bool select);
    void busMainProtocolConfigChangeSignals(const QString& name, const QString& type, bool select);

private:
    void setupUi(std::shared_ptr<HardwareConfiguration> main, std::vector<std::shared_ptr<NetWorkConfiguration>> buses);

    NetGraphicsView* m_view = nullptr;
    NetGraphicsScene* m_scene = nullptr;
    QString m_deviceName;
};

} // namespace ZELStudio
