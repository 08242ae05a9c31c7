#pragma once

// The device integration tree of the description tool: interface names
// dropped on it become top-level nodes, each holding a copy of the matching
// bus master's configuration and a page container built for it. Making a
// node current hands its data to the display. deviceIntegrate() writes a
// device description derived from the tool's configuration whose bus list
// ("BusConfigInfo" of the connector "Common.PLC") keeps only the
// parameters named like the nodes.

#include "dragnodestruct.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTreeWidget>

#include <memory>

namespace ZELStudio {
class HardwareConfiguration;
class ZELProjectTreeViewer;
}

namespace ZELCONFIG {

class BusMasterSource;

class DropTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    DropTreeWidget(ZELStudio::ZELProjectTreeViewer* projectTree,
                   std::shared_ptr<ZELStudio::HardwareConfiguration> configuration, QWidget* parent = nullptr);
    ~DropTreeWidget() override;

    // Where the bus masters come from; the installed catalogue until set.
    void setBusMasterSource(std::shared_ptr<BusMasterSource> source);

    // The data of a node; the default (no page, empty configuration) for an
    // item without data or a null item.
    static DragNodeStruct nodeData(const QTreeWidgetItem* item);

    // The export: asks for the file and writes the derived description.
    void deviceIntegrate();
    // The filter of the export on its own: removes from the first
    // "BusConfigInfo" section of the first "Common.PLC" connector every
    // parameter whose name is not in keptNames (case-sensitive).
    static void keepBusParameters(ZELStudio::HardwareConfiguration& description, const QStringList& keptNames);

    // Deletes a node with everything below it and the pages they own.
    void deleteNode(QTreeWidgetItem* item);

    // Adds the node a drop of this name adds (the drop without the drag).
    QTreeWidgetItem* addNode(const QString& name);

signals:
    // Emitted with the new current node's data whenever the current item
    // changes (the name is kept for the display's connection).
    void projectTreeItemDoubleClicked(DragNodeStruct& nodeInfo);

public slots:
    void onCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // The file the export writes; empty when the user cancels.
    virtual QString askDeviceFilePath();

private:
    bool ownsPage(QWidget* page) const;

    ZELStudio::ZELProjectTreeViewer* m_projectTree = nullptr; // not owned
    std::shared_ptr<ZELStudio::HardwareConfiguration> m_configuration;
    std::shared_ptr<BusMasterSource> m_masters;
    // The pages the nodes own; a page the display's splitter took along
    // when it went away is no longer deleted here.
    QList<QPointer<QWidget>> m_pages;
};

} // namespace ZELCONFIG
