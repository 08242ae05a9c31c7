#include "parametercomparedialog.h"

#include "haldenuimanager.h"
#include "parametertableuserpermissionsmanager.h"
#include "qsingleton.h"
#include "toastTipWidget.h"
#include "treemodel.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

ParameterCompareDialog::TipSeam& tipSeam()
{
    static ParameterCompareDialog::TipSeam seam = [](QWidget* host, bool success, const QString& text) {
        ToastTipWidget::showTip(host, text, success, 1000);
    };
    return seam;
}

QString title(const char* key)
{
    return QCoreApplication::translate("QObject", key);
}

QString text(TreeModel* model, int row, int column)
{
    return column < 0 ? QString() : model->data(model->index(row, column), Qt::EditRole).toString();
}

int addressColumn(TreeModel* model)
{
    const int column = model->findIndexByName(title("Address"));
    return column >= 0 ? column : model->findIndexByName(QStringLiteral("Address"));
}

QFrame* panel(const char* name, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

} // namespace

void CustomParameterCompareDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    QStyleOptionViewItem active(option);
    if (active.state & QStyle::State_Selected)
        active.state |= QStyle::State_Active;
    QStyledItemDelegate::paint(painter, active, index);
}

void ParameterCompareDialog::setTipSeam(TipSeam seam)
{
    tipSeam() = std::move(seam);
}

ParameterCompareDialog::ParameterCompareDialog(const QString& deviceName, QWidget* parent)
    : QDialog(parent)
    , m_deviceName(deviceName)
{
    setObjectName(QStringLiteral("ParameterCompareDialog"));
    resize(1398, 706);
    setWindowTitle(tr("Compare parameters"));
    setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(9, 9, 9, 9);

    frame = panel("frame", this);
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* horizontalLayout = new QHBoxLayout(frame);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    pushButtonUpdateSelectItem = new QPushButton(tr("Update selected parameters"), frame);
    pushButtonUpdateSelectItem->setObjectName(QStringLiteral("pushButtonUpdateSelectItem"));
    pushButtonUpdateSelectItem->setMinimumSize(90, 23);
    pushButtonUpdateAllItem = new QPushButton(tr("Update all parameters"), frame);
    pushButtonUpdateAllItem->setObjectName(QStringLiteral("pushButtonUpdateAllItem"));
    pushButtonUpdateAllItem->setMinimumSize(90, 23);
    horizontalLayout->addWidget(pushButtonUpdateSelectItem);
    horizontalLayout->addWidget(pushButtonUpdateAllItem);
    horizontalLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(frame);

    QFrame* halves = panel("frame_2", this);
    auto* horizontalLayout2 = new QHBoxLayout(halves);
    horizontalLayout2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout2->setContentsMargins(0, 0, 0, 0);
    const auto half = [&](const char* name, const char* layoutName, const char* labelFrame,
                          const char* labelLayout, const char* labelName, const char* tabsName, QLabel*& label,
                          QTabWidget*& tabs) {
        QFrame* side = panel(name, halves);
        auto* column = new QVBoxLayout(side);
        column->setObjectName(QString::fromLatin1(layoutName));
        column->setContentsMargins(0, 0, 0, 0);
        QFrame* head = panel(labelFrame, side);
        head->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto* row = new QHBoxLayout(head);
        row->setObjectName(QString::fromLatin1(labelLayout));
        label = new QLabel(head);
        label->setObjectName(QString::fromLatin1(labelName));
        row->addWidget(label);
        column->addWidget(head);
        tabs = new QTabWidget(side);
        tabs->setObjectName(QString::fromLatin1(tabsName));
        tabs->setMovable(false);
        tabs->setTabsClosable(false);
        column->addWidget(tabs);
        horizontalLayout2->addWidget(side);
    };
    half("frame_3", "verticalLayout_2", "frame_5", "horizontalLayout_3", "labelLeft", "tabWidgetBefore", labelLeft,
         tabWidgetBefore);
    half("frame_4", "verticalLayout_3", "frame_6", "horizontalLayout_4", "labelRight", "tabWidgetAfter", labelRight,
         tabWidgetAfter);
    verticalLayout->addWidget(halves, 1);
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    verticalLayout->addWidget(progressBar);

    // Both sides always show the same tab position.
    connect(tabWidgetBefore, &QTabWidget::currentChanged, tabWidgetAfter, &QTabWidget::setCurrentIndex);
    connect(tabWidgetAfter, &QTabWidget::currentChanged, tabWidgetBefore, &QTabWidget::setCurrentIndex);
    m_delegate = new CustomParameterCompareDelegate(this);
    labelLeft->setText(tr("Current parameters"));
    labelRight->setText(tr("Load parameters"));
    progressBar->hide();
    connect(pushButtonUpdateSelectItem, &QPushButton::clicked, this,
            &ParameterCompareDialog::on_pushButtonUpdateSelectItem_clicked);
    connect(pushButtonUpdateAllItem, &QPushButton::clicked, this,
            &ParameterCompareDialog::on_pushButtonUpdateAllItem_clicked);
}

ParameterCompareDialog::~ParameterCompareDialog()
{
    // The views go with the dialog; their models belong to the creator.
    for (QTabWidget* tabs : {tabWidgetBefore, tabWidgetAfter}) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (auto* view = qobject_cast<QTreeView*>(tabs->widget(i)))
                view->setModel(nullptr);
        }
    }
}

void ParameterCompareDialog::setFileCompare(bool fileCompare)
{
    m_fileCompare = fileCompare;
}

void ParameterCompareDialog::setParameterCompareInfo(const QList<ParameterCompareInfo>& infos)
{
    m_infos = infos;
    QTimer::singleShot(500, this, &ParameterCompareDialog::updateTreeItem);
}

void ParameterCompareDialog::updateTreeItem()
{
    fillTabs();
}

void ParameterCompareDialog::fillTabs()
{
    // Once: setting entries again would add their tabs after these.
    if (tabWidgetBefore->count() > 0)
        return;
    frame->setVisible(!m_fileCompare);
    pushButtonUpdateSelectItem->setVisible(!m_fileCompare);
    pushButtonUpdateAllItem->setVisible(!m_fileCompare);
    if (m_fileCompare) {
        labelLeft->setText(tr("Left parameters"));
        labelRight->setText(tr("Right parameters"));
    }
    progressBar->setRange(0, qMax(0, m_infos.size() - 1));
    progressBar->show();
    int k = 0;
    for (const ParameterCompareInfo& info : m_infos) {
        QTreeView* left = addTab(tabWidgetBefore, info.leftModel, info, false);
        QTreeView* right = addTab(tabWidgetAfter, info.rightModel, info, true);
        if (left->selectionModel())
            connect(left->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                    &ParameterCompareDialog::beforeCurrentRowChangedSlots);
        if (right->selectionModel())
            connect(right->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                    &ParameterCompareDialog::afterCurrentRowChangedSlots);
        for (auto pair : {qMakePair(left->verticalScrollBar(), right->verticalScrollBar()),
                          qMakePair(left->horizontalScrollBar(), right->horizontalScrollBar())}) {
            connect(pair.first, &QScrollBar::valueChanged, pair.second, &QScrollBar::setValue);
            connect(pair.second, &QScrollBar::valueChanged, pair.first, &QScrollBar::setValue);
        }
        progressBar->setValue(++k);
    }
    progressBar->hide();
}

QTreeView* ParameterCompareDialog::addTab(QTabWidget* tabs, TreeModel* model, const ParameterCompareInfo& info,
                                          bool right)
{
    auto* view = new QTreeView(this);
    view->header()->setSectionsMovable(false);
    view->header()->setSectionResizeMode(QHeaderView::Fixed);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setStyleSheet(HaldenUIManager::getCommonTreeViewQss());
    if (model) {
        view->setModel(model);
        if (right) {
            const int column = checkColumn(model);
            if (column >= 0 && model->checkBoxColumn() != column)
                model->setCheckColumn(column);
            if (!m_fileCompare) {
                view->setContextMenuPolicy(Qt::CustomContextMenu);
                connect(view, &QTreeView::customContextMenuRequested, this,
                        &ParameterCompareDialog::slotCustomContextMenu);
            }
        }
        hideRowsByRole(view, model);
        sizeColumns(view, model);
    }
    view->setItemDelegate(m_delegate);
    const int at = tabs->addTab(view, info.tabName);
    if (info.hasDifference) {
        tabs->setTabText(at, info.tabName + QStringLiteral("*"));
        tabs->tabBar()->setTabTextColor(at, Qt::red);
        tabs->setTabIcon(at, QIcon(QStringLiteral(":/resource/images/warning.png")));
    }
    return view;
}

void ParameterCompareDialog::hideRowsByRole(QTreeView* view, TreeModel* model) const
{
    const int access = model->findIndexByName(title("AccessLevel"));
    if (access < 0)
        return;
    const auto* roles = QSingleton<ParameterTableUserPermissionsManager>::getInstance();
    for (int row = 0; row < model->rowCount(); ++row)
        view->setRowHidden(row, QModelIndex(), !roles->isCanReadByUserRole(m_deviceName, text(model, row, access)));
}

void ParameterCompareDialog::sizeColumns(QTreeView* view, TreeModel* model) const
{
    for (const char* hidden : {"ActiveType", "RunSet", "Address", "Sign", "DecimalPoint", "ErrorFlag", "DisplayFormat",
                               "AxisCommon", "AccessLevel", "DataLength", "axisNumber", "DataType"}) {
        const int column = model->findIndexByName(title(hidden));
        if (column >= 0)
            view->setColumnHidden(column, true);
    }
    for (int column = 0; column < model->columnCount(); ++column)
        view->resizeColumnToContents(column);
    for (const char* name : {"Pr-No", "Unit", "Value", "MinValue", "MaxValue"}) {
        const int column = model->findIndexByName(title(name));
        if (column >= 0)
            view->setColumnWidth(column, 100);
    }
    const int defaults = model->findIndexByName(title("DefaultValue"));
    if (defaults >= 0)
        view->setColumnWidth(defaults, 110);
}

QTreeView* ParameterCompareDialog::leftView(int tab) const
{
    return qobject_cast<QTreeView*>(tabWidgetBefore->widget(tab));
}

QTreeView* ParameterCompareDialog::rightView(int tab) const
{
    return qobject_cast<QTreeView*>(tabWidgetAfter->widget(tab));
}

void ParameterCompareDialog::mirrorRow(QTreeView* from, QTreeView* to, const QModelIndex& current, bool fromLeft)
{
    auto* model = to ? qobject_cast<TreeModel*>(to->model()) : nullptr;
    if (!current.isValid() || !model || !to->selectionModel() || !from)
        return;
    const auto slot = fromLeft ? &ParameterCompareDialog::afterCurrentRowChangedSlots
                               : &ParameterCompareDialog::beforeCurrentRowChangedSlots;
    // The other side's own mirroring is off meanwhile: no bounce back.
    disconnect(to->selectionModel(), &QItemSelectionModel::currentRowChanged, this, slot);
    to->setCurrentIndex(model->index(current.row(), qMax(0, addressColumn(model))));
    connect(to->selectionModel(), &QItemSelectionModel::currentRowChanged, this, slot);
}

void ParameterCompareDialog::beforeCurrentRowChangedSlots(const QModelIndex& current, const QModelIndex&)
{
    const int tab = tabWidgetBefore->currentIndex();
    mirrorRow(leftView(tab), rightView(tab), current, true);
}

void ParameterCompareDialog::afterCurrentRowChangedSlots(const QModelIndex& current, const QModelIndex&)
{
    const int tab = tabWidgetAfter->currentIndex();
    mirrorRow(rightView(tab), leftView(tab), current, false);
}

int ParameterCompareDialog::checkColumn(TreeModel* model) const
{
    const int index = model->findIndexByName(title("Index"));
    return index >= 0 ? index : model->findIndexByName(title("Pr-No"));
}

bool ParameterCompareDialog::updateRow(int tab, int row)
{
    QTreeView* right = rightView(tab);
    auto* rightModel = right ? qobject_cast<TreeModel*>(right->model()) : nullptr;
    if (!rightModel || row < 0 || row >= rightModel->rowCount())
        return false;
    rightModel->setData(rightModel->index(row, rightModel->checkBoxColumn()), Qt::Unchecked, Qt::CheckStateRole);
    const int flag = rightModel->findIndexByName(title("ErrorFlag"));
    if (flag >= 0)
        rightModel->setData(rightModel->index(row, flag), QStringLiteral("0"), Qt::EditRole);
    const QString address = text(rightModel, row, rightModel->findIndexByName(title("Address")));
    const QString value = text(rightModel, row, rightModel->findIndexByName(title("Value")));
    QTreeView* left = leftView(tab);
    auto* leftModel = left ? qobject_cast<TreeModel*>(left->model()) : nullptr;
    if (!leftModel)
        return false;
    const int leftAddress = leftModel->findIndexByName(title("Address"));
    int target = -1;
    for (int i = 0; i < leftModel->rowCount() && target < 0; ++i) {
        if (text(leftModel, i, leftAddress).compare(address, Qt::CaseInsensitive) == 0)
            target = i;
    }
    if (target < 0)
        return false;
    ++m_handled;
    if (text(leftModel, target, leftModel->findIndexByName(title("ReadOnly"))) != m_writableMark)
        return true;
    const int leftFlag = leftModel->findIndexByName(title("ErrorFlag"));
    if (leftFlag >= 0)
        leftModel->setData(leftModel->index(target, leftFlag), QStringLiteral("0"), Qt::EditRole);
    const int leftValue = leftModel->findIndexByName(title("Value"));
    if (leftValue >= 0)
        leftModel->setData(leftModel->index(target, leftValue), value, Qt::EditRole);
    ++m_takenOver;
    emit updateParameterValueSignals(tab + 1, target, address, value);
    return true;
}

void ParameterCompareDialog::slotCustomContextMenu(const QPoint& pos)
{
    if (m_fileCompare)
        return;
    QTreeView* view = rightView(tabWidgetAfter->currentIndex());
    if (!view)
        return;
    const QModelIndex index = view->indexAt(pos);
    if (!index.isValid())
        return;
    m_contextRow = index.row();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Update to Left"), this, [this] { updateRow(tabWidgetAfter->currentIndex(), m_contextRow); });
    menu->popup(view->viewport()->mapToGlobal(pos));
}

void ParameterCompareDialog::on_pushButtonUpdateSelectItem_clicked()
{
    bool anyChecked = false;
    for (int tab = 0; tab < tabWidgetAfter->count() && !anyChecked; ++tab) {
        auto* model = rightView(tab) ? qobject_cast<TreeModel*>(rightView(tab)->model()) : nullptr;
        for (int row = 0; model && row < model->rowCount() && !anyChecked; ++row)
            anyChecked = model->isChecked(model->index(row, model->checkBoxColumn()));
    }
    if (!anyChecked) {
        tip(false, tr("Please select parameter"));
        return;
    }
    updateRows(true);
}

void ParameterCompareDialog::on_pushButtonUpdateAllItem_clicked()
{
    updateRows(false);
}

void ParameterCompareDialog::updateRows(bool checkedOnly)
{
    m_takenOver = m_handled = 0;
    const int remembered = tabWidgetAfter->currentIndex();
    for (int tab = 0; tab < tabWidgetAfter->count(); ++tab) {
        QTreeView* view = rightView(tab);
        auto* model = view ? qobject_cast<TreeModel*>(view->model()) : nullptr;
        if (!model)
            continue;
        tabWidgetAfter->setCurrentIndex(tab);
        // Rows hidden by the user's role are never taken over.
        QList<int> rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (!view->isRowHidden(row, QModelIndex())
                && (!checkedOnly || model->isChecked(model->index(row, model->checkBoxColumn()))))
                rows << row;
        }
        for (int row : rows) {
            // A row the left lacks ends the checked rows' update only.
            if (!updateRow(tab, row) && checkedOnly) {
                tabWidgetAfter->setCurrentIndex(remembered);
                tip(false, tr("Update failed") + QStringLiteral(" : ")
                               + text(model, row, model->findIndexByName(title("Pr-No"))));
                return;
            }
        }
    }
    tabWidgetAfter->setCurrentIndex(remembered);
    tip(true, tr("Update completed") + QStringLiteral(", ") + tr("%1 of %2 taken over").arg(m_takenOver).arg(m_handled));
}

void ParameterCompareDialog::tip(bool success, const QString& message)
{
    tipSeam()(this, success, message);
}

} // namespace ZELStudio
