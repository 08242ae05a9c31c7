#include "bottompanes.h"

#include "zelprojecttreeviewer.h"

#include <QDockWidget>
#include <QHeaderView>

namespace ZELStudio {

SystemDockManagerViewer::SystemDockManagerViewer(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowFlags(Qt::Widget);
    setDockNestingEnabled(true);
}

void SystemDockManagerViewer::setPane(DockType type, QWidget* content, const QString& title)
{
    QDockWidget* dock = m_docks.value(type);
    if (!dock) {
        dock = new QDockWidget(title, this);
        dock->setObjectName(QStringLiteral("SystemDock%1").arg(int(type)));
        dock->setFeatures(QDockWidget::DockWidgetClosable);
        addDockWidget(Qt::BottomDockWidgetArea, dock);
        const auto docks = m_docks.values();
        for (const QPointer<QDockWidget>& other : docks) {
            if (other && other != dock) {
                tabifyDockWidget(other, dock);
                break;
            }
        }
        m_docks.insert(type, dock);
    }
    dock->setWindowTitle(title);
    dock->setWidget(content);
}

void SystemDockManagerViewer::setToggleView(int type, bool show)
{
    if (QDockWidget* dock = m_docks.value(type))
        dock->setVisible(show);
}

void SystemDockManagerViewer::setDockRaise(int type)
{
    if (QDockWidget* dock = m_docks.value(type)) {
        dock->show();
        dock->raise();
    }
}

bool SystemDockManagerViewer::isClosed(int type) const
{
    QDockWidget* dock = m_docks.value(type);
    return !dock || dock->isHidden();
}

ZELSystemInfoViewer::ZELSystemInfoViewer(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
}

} // namespace ZELStudio
