#pragma once

// The device description tool: a window in which the user drags the
// interfaces a device offers from the palette onto the device integration
// tree, looks at each interface's pages with the XML text of its
// description, and writes a new device description file.

#include <QMainWindow>

#include <memory>

namespace ZELStudio {
class HardwareConfiguration;
class ZELProjectTreeViewer;
}

namespace ZELCONFIG {

class BusMasterSource;
class DisplayWidget;
class DragTreeWidget;
class DropTreeWidget;

class ConfigToolMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The bus masters come from the given source; without one from the
    // installed catalogue.
    ConfigToolMainWindow(ZELStudio::ZELProjectTreeViewer* projectTree,
                         std::shared_ptr<ZELStudio::HardwareConfiguration> configuration,
                         QWidget* parent = nullptr, std::shared_ptr<BusMasterSource> masters = nullptr);

    DragTreeWidget* palette() const { return m_palette; }
    DropTreeWidget* dropTree() const { return m_dropTree; }
    DisplayWidget* display() const { return m_display; }
    QAction* exportAction() const { return m_exportAction; }
    QAction* exitAction() const { return m_exitAction; }

public slots:
    void exportDeviceXML();

private:
    void setupMenus();
    void setupWidgets(std::shared_ptr<BusMasterSource> masters);

    DragTreeWidget* m_palette = nullptr;
    DropTreeWidget* m_dropTree = nullptr;
    DisplayWidget* m_display = nullptr;
    QAction* m_exportAction = nullptr;
    QAction* m_exitAction = nullptr;
    ZELStudio::ZELProjectTreeViewer* m_projectTree = nullptr; // not owned
    std::shared_ptr<ZELStudio::HardwareConfiguration> m_configuration;
};

} // namespace ZELCONFIG
