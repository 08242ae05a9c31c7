#include "customtreewidget.h"

#include "libnodebinddata.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include <utility>

QVector<CustomTreeWidget::PaletteItem> CustomTreeWidget::ldPalette()
{
    return {
        {tr("Section"), QStringLiteral(":/resource/images/LDOpt/add_section.png")},
        {tr("Contact"), QStringLiteral(":/resource/images/LDOpt/add_contact.png")},
        {tr("Close Contact"), QStringLiteral(":/resource/images/LDOpt/close_contact.png")},
        {tr("Rising edge contact"), QStringLiteral(":/resource/images/LDOpt/contact_risingEdge.png")},
        {tr("Falling edge contact"), QStringLiteral(":/resource/images/LDOpt/contact_descendingEdge.png")},
        {tr("Coil"), QStringLiteral(":/resource/images/LDOpt/add_coil.png")},
        {tr("Close Coil"), QStringLiteral(":/resource/images/LDOpt/close_coil.png")},
        {tr("Set coil"), QStringLiteral(":/resource/images/LDOpt/coil_set.png")},
        {tr("Reset coil"), QStringLiteral(":/resource/images/LDOpt/coil_reset.png")},
        {tr("Parallel Contact"), QStringLiteral(":/resource/images/LDOpt/add_branch.png")},
        {tr("Branch"), QStringLiteral(":/resource/images/LDOpt/branch_contact.png")},
    };
}

QVector<CustomTreeWidget::PaletteItem> CustomTreeWidget::fbdPalette()
{
    return {
        {tr("Section"), QStringLiteral(":/resource/images/LDOpt/add_section.png")},
        {tr("Output"), QStringLiteral(":/resource/images/output.png")},
        {tr("Branch"), QStringLiteral(":/resource/images/brance.png")},
    };
}

QVector<CustomTreeWidget::PaletteItem> CustomTreeWidget::sfcPalette()
{
    return {
        {tr("Step"), QStringLiteral(":/resource/images/add_step.png")},
        {tr("Transition"), QStringLiteral(":/resource/images/add_transition.png")},
        {tr("Branch"), QStringLiteral(":/resource/images/add_divergence.png")},
        {tr("Jump"), QStringLiteral(":/resource/images/add_jump.png")},
        {tr("Action"), QStringLiteral(":/resource/images/add_action.png")},
    };
}

CustomTreeWidget::CustomTreeWidget(QWidget* parent)
    : QTreeWidget(parent)
{
    connect(this, &QTreeWidget::itemDoubleClicked, this, &CustomTreeWidget::itemDoubleClicked);
    connect(this, &QWidget::customContextMenuRequested, this, &CustomTreeWidget::showTreeRightMenu);
}

QString CustomTreeWidget::getClickItemName() const
{
    return currentItem() ? currentItem()->text(0) : QString();
}

QString CustomTreeWidget::getClickItemParentName() const
{
    const QTreeWidgetItem* item = currentItem();
    return item && item->parent() ? item->parent()->text(0) : QString();
}

void CustomTreeWidget::setDragItemName(const QString& name, QString& key)
{
    // Compared with the labels as shown, so every palette item gives its
    // key in every language.
    const std::pair<QString, const char*> keys[] = {
        {tr("Section"), "section"},
        {tr("Function Block"), "functionblock"},
        {tr("Contact"), "contact"},
        {tr("Close Contact"), "closecontact"},
        {tr("Coil"), "coil"},
        {tr("Close Coil"), "closecoil"},
        {tr("Branch"), "branch"},
        {tr("Rising edge contact"), "risingedgecontact"},
        {tr("Falling edge contact"), "fallingedgecontact"},
        {tr("Set coil"), "setcoil"},
        {tr("Reset coil"), "resetcoil"},
        {tr("Parallel Contact"), "parallelcontact"},
        {tr("Execute"), "execute"},
        {tr("Step"), "step"},
        {tr("Transition"), "transition"},
        {tr("Jump"), "jump"},
        {tr("Action"), "action"},
        {tr("Output"), "output"},
    };
    for (const auto& label : keys) {
        if (label.first == name) {
            key = QLatin1String(label.second);
            return;
        }
    }
    key = name;
}

void CustomTreeWidget::mousePressEvent(QMouseEvent* event)
{
    QTreeWidget::mousePressEvent(event);
    m_pressArmed = false;
    if (event->button() != Qt::LeftButton)
        return;
    m_pressX = qRound(event->localPos().x());
    m_pressY = qRound(event->localPos().y());
    if (QTreeWidgetItem* item = currentItem()) {
        setDragItemName(item->text(0), m_currentKey);
        m_pressArmed = true;
        emit updateCustomLibCacheSignal(item);
    }
}

void CustomTreeWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QTreeWidget::mouseMoveEvent(event);
        return;
    }
    if (!m_pressArmed)
        return;
    const QPoint distance = event->pos() - QPoint(m_pressX, m_pressY);
    if (distance.manhattanLength() < QApplication::startDragDistance())
        return;
    m_pressArmed = false;
    auto* mime = new QMimeData;
    mime->setText(QStringLiteral(" "));
    mime->setData(dragKeyMimeType(), m_currentKey.toUtf8());
    QPointer<QDrag> drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
    // Each drag is a child of the tree: release it once it has ended.
    if (drag)
        drag->deleteLater();
}

void CustomTreeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    if (QTreeWidgetItem* item = currentItem()) {
        m_currentKey = item->text(0);
        emit customTreeWidgetClickSignal(item, m_currentKey);
    }
}

void CustomTreeWidget::itemDoubleClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(item);
    Q_UNUSED(column);
    QTreeWidgetItem* current = currentItem();
    if (!current)
        return;
    setDragItemName(current->text(0), m_currentKey);
    emit updateCustomLibCacheSignal(current);
    emit customTreeWidgetDoubleClickSignal(m_currentKey);
}

QMenu* CustomTreeWidget::menuFor(const QPoint& point)
{
    QTreeWidgetItem* item = itemAt(point);
    if (!item || libNodeBindData::of(item).nodeType != LibNodeImported)
        return nullptr;
    if (!m_menu)
        m_menu = new QMenu(this);
    else
        m_menu->clear();
    m_menu->addAction(tr("Remove library"), this, &CustomTreeWidget::removeLibrarySlot);
    return m_menu;
}

void CustomTreeWidget::showTreeRightMenu(QPoint point)
{
    if (QMenu* menu = menuFor(point))
        menu->exec(QCursor::pos());
}

void CustomTreeWidget::removeLibrarySlot()
{
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    const libNodeBindData data = libNodeBindData::of(item);
    emit removeLibrarySignal(data.companyName, data.libName, data.version);
}
