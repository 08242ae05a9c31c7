#pragma once

// The palette of the description tool: the interfaces a device can offer,
// grouped under "Com" and "Ethernet". Pressing the left button on an
// interface drags its name (format "Data/name") out of the palette;
// nothing can be dropped onto it.

#include <QPixmap>
#include <QPoint>
#include <QTreeWidget>

class QMimeData;

namespace ZELStudio {
class ZELProjectTreeViewer;
}

namespace ZELCONFIG {

class DragTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    DragTreeWidget(ZELStudio::ZELProjectTreeViewer* projectTree, QWidget* parent = nullptr);

    // Builds the fixed content (once; a second call changes nothing).
    void init();
    QTreeWidgetItem* pressedItem() const { return m_pressedItem; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // Runs the drag (move action) and returns when it ends; takes the data.
    virtual void runDrag(QMimeData* data, const QPixmap& pixmap, const QPoint& hotSpot);

private:
    ZELStudio::ZELProjectTreeViewer* m_projectTree = nullptr; // kept, not used
    QTreeWidgetItem* m_pressedItem = nullptr;
};

} // namespace ZELCONFIG
