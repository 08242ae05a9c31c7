#pragma once

// The view of a controller's bus topology: Ctrl and the mouse wheel zoom
// around the pointer, and a left click on the controller opens its bus
// protocol popup beside the controller's image, where the buses are
// switched on and off; hiding the view closes the popup.

#include <QGraphicsView>
#include <QPointer>

namespace ZELStudio {

class DeviceBusConfigViewer;

class NetGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    NetGraphicsView(QWidget* parent, QGraphicsScene* scene);
    ~NetGraphicsView() override;

    // The controller's bus popup while it is shown, else null.
    DeviceBusConfigViewer* busConfigView() const;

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
    void hideBusConfigView();

    QPointer<DeviceBusConfigViewer> m_busConfig;
};

} // namespace ZELStudio
