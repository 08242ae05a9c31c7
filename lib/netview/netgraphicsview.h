#pragma once

// The view of a controller's bus topology: Ctrl and the mouse wheel zoom
// around the pointer, and a left click on the controller opens its bus
// protocol popup beside the controller's image, where the buses are
// switched on and off.

#include <QGraphicsView>

namespace ZELStudio {

class DeviceBusConfigViewer;

class NetGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    NetGraphicsView(QWidget* parent, QGraphicsScene* scene);

    DeviceBusConfigViewer* busConfigView() const { return m_busConfig; }

public slots:
    void showBusConfigViewSlots(bool show);

signals:
    void busProtocolConfigChangeSignals(const QString& name, const QString& type, bool select);
    void busMainProtocolConfigChangeSignals(const QString& name, const QString& type, bool select);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    DeviceBusConfigViewer* m_busConfig = nullptr;
};

} // namespace ZELStudio
