#pragma once

// The bus topology of one controller: the controller at the top left, one
// horizontal line per bus below it (its own buses, then those of its
// expansion modules by slot), and each bus's slave stations from left to
// right. Built from the project store and kept in step with the project
// tree's add, delete and rename requests; a double click asks the tree to
// open a station's pages, Delete (or the context menu) asks it to remove
// the selected stations.

#include <QGraphicsScene>
#include <QList>
#include <QMap>

#include <memory>
#include <vector>

namespace ZELStudio {

class HardwareConfiguration;
class NetBaseItem;
class NetWorkConfiguration;

struct BusData
{
    QString busType;
    NetBaseItem* bus = nullptr;
    QList<NetBaseItem*> slaves;
};

class NetGraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    NetGraphicsScene(QObject* parent, const QString& deviceName, std::shared_ptr<HardwareConfiguration> main,
                     std::vector<std::shared_ptr<NetWorkConfiguration>> buses);

    static constexpr int kGap = 20;

    void setDeviceName(const QString& name) { m_deviceName = name; }
    QString getDeviceName() const { return m_deviceName; }
    NetBaseItem* getMaster() const { return m_master; }
    QMap<int, BusData> buses() const { return m_buses; }

    void initScene();
    void initViewer(std::shared_ptr<HardwareConfiguration> main,
                    std::vector<std::shared_ptr<NetWorkConfiguration>> buses);
    void initBus(const QString& busType);
    void addDevice(const QString& busType, std::shared_ptr<HardwareConfiguration> slave, const QString& name);
    void addDevice(const QString& deviceName, QString childDeviceName, const QString& busType,
                   const QString& deviceTempName);
    void deleteDevice(const QString& deviceName, const QString& busType, const QString& deviceTempName);
    void deleteOneSlave(const QString& busType, const QString& name);
    void renameSlave(const QString& deviceName, const QString& busType, const QString& oldName,
                     const QString& newName);
    void renameOneSlave(const QString& busType, const QString& oldName, const QString& newName);
    void addBusMaster(const QString& deviceName, const QString& busType);
    void deleteBusMaster(const QString& deviceName, const QString& busType);
    QString getBusTypeShowName(const QString& busType) const;
    QPointF getBusConfigShowPos(const QString& busType = QString()) const;
    QString selectedBusType() const;
    bool isCanOperate() const;
    void updateScene();

public slots:
    void itemDelete();
    void updateDeviceFaultStateToConfigurationSlots(const QString& deviceName, const QString& exDeviceName,
                                                    int deviceType, int state, int stationNum);

signals:
    void deleteSlaveSignal(QString deviceName, QString busType, QString deviceSlaveName);
    void jumpNetWorkDeviceDescribeView(QString deviceName, QString busType, QString slaveName, bool isMasterDevice);
    void showBusConfigViewSignals(bool show);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    NetBaseItem* newBusItem(int index, const QString& busType);
    void rebuild(const QString& deviceName, const QString& busType, const char* what);
    NetBaseItem* topologyItemAt(const QPointF& position) const;
    int nextIndex() const;

    NetBaseItem* m_master = nullptr;
    QMap<int, BusData> m_buses;
    qreal m_contentWidth = 0;
    qreal m_contentHeight = 0;
    QString m_deviceName;
};

} // namespace ZELStudio
