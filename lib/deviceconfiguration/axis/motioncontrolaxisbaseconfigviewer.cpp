#include "motioncontrolaxisbaseconfigviewer.h"

#include "axisvalues.h"

#include "haldenuimanager.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "widgets/classictreestyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include <set>

namespace ZELStudio {

namespace {

const QString kAxisType = QStringLiteral("AxisType");
const QString kAxisSubType = QStringLiteral("AxisSubType");
const QString kAxisNumber = QStringLiteral("AxisNumber");
const QString kAxisLinkDevice = QStringLiteral("AxisLinkDevice");
const QString kVirtualAxisMode = QStringLiteral("VirtualAxisMode");
const QString kAutoMapping = QStringLiteral("AutoMapping");
const QString kUnassignedData = QStringLiteral("-1");

QString axisSection()
{
    return AxisValues::axisConfigParameter();
}

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

template <typename W>
W* field(QWidget* parent, const char* name)
{
    auto* widget = namedChild<W>(parent, name);
    widget->setMinimumSize(120, 25);
    return widget;
}

QLabel* caption(QWidget* parent, const char* name)
{
    auto* label = namedChild<QLabel>(parent, name);
    label->setMinimumHeight(25);
    return label;
}

} // namespace

struct MotionControlAxisBaseConfigViewer::Form
{
    QGroupBox* groupBoxAxis = nullptr;
    QLabel* labelAxisNum = nullptr;
    QSpinBox* spinBoxAxisNum = nullptr;
    QLabel* labelAxisCategory = nullptr;
    QComboBox* comboBoxAxisCategory = nullptr;
    QLabel* labelAxisType = nullptr;
    QComboBox* comboAxisType = nullptr;
    QLabel* labelDevice = nullptr;
    QComboBox* comboBoxDevice = nullptr;
    QLabel* labelLinkToPLC = nullptr;
    QComboBox* comboBoxLinkToPLC = nullptr;
    QFrame* frameMain = nullptr;
    QCheckBox* checkBoxVirtualAxisMode = nullptr;
    QCheckBox* checkBoxAutoMapping = nullptr;
    QTreeView* treeView = nullptr;

    void setupUi(QWidget* page)
    {
        if (page->objectName().isEmpty() || page->objectName() == QLatin1String("BaseDeviceViewer"))
            page->setObjectName(QStringLiteral("MotionControlAxisBaseConfigViewer"));
        page->resize(445, 387);
        page->setWindowTitle(QStringLiteral("Form"));
        auto* pageLayout = new QVBoxLayout(page);
        groupBoxAxis = namedChild<QGroupBox>(page, "groupBoxAxis");
        pageLayout->addWidget(groupBoxAxis);
        auto* groupLayout = new QVBoxLayout(groupBoxAxis);

        auto* grid = new QGridLayout;
        grid->setObjectName(QStringLiteral("gridLayout"));
        grid->setVerticalSpacing(10);
        groupLayout->addLayout(grid);
        labelAxisNum = caption(groupBoxAxis, "labelAxisNum");
        spinBoxAxisNum = field<QSpinBox>(groupBoxAxis, "spinBoxAxisNum");
        spinBoxAxisNum->setRange(0, 65535);
        labelAxisCategory = caption(groupBoxAxis, "labelAxisCategory");
        labelAxisCategory->setText(AxisConfigPage::fieldLabel(QStringLiteral("Axis category")));
        comboBoxAxisCategory = field<QComboBox>(groupBoxAxis, "comboBoxAxisCategory");
        labelAxisType = caption(groupBoxAxis, "labelAxisType");
        comboAxisType = field<QComboBox>(groupBoxAxis, "comboAxisType");
        labelDevice = caption(groupBoxAxis, "labelDevice");
        comboBoxDevice = field<QComboBox>(groupBoxAxis, "comboBoxDevice");
        labelLinkToPLC = caption(groupBoxAxis, "labelLinkToPLC");
        comboBoxLinkToPLC = field<QComboBox>(groupBoxAxis, "comboBoxLinkToPLC");
        addGridRows(grid, {{labelAxisNum, spinBoxAxisNum},
                           {labelAxisCategory, comboBoxAxisCategory},
                           {labelAxisType, comboAxisType},
                           {labelDevice, comboBoxDevice},
                           {labelLinkToPLC, comboBoxLinkToPLC}});
        grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);

        frameMain = namedChild<QFrame>(groupBoxAxis, "frameMain");
        frameMain->setFrameShape(QFrame::StyledPanel);
        frameMain->setFrameShadow(QFrame::Raised);
        groupLayout->addWidget(frameMain);
        auto* frameLayout = new QVBoxLayout(frameMain);
        auto* frame2 = namedChild<QFrame>(frameMain, "frame_2");
        auto* checkRow = new QHBoxLayout(frame2);
        checkRow->setSpacing(10);
        checkRow->setContentsMargins(0, 0, 0, 0);
        checkBoxVirtualAxisMode = namedChild<QCheckBox>(frame2, "checkBoxVirtualAxisMode");
        checkBoxAutoMapping = namedChild<QCheckBox>(frame2, "checkBoxAutoMapping");
        checkRow->addWidget(checkBoxVirtualAxisMode);
        checkRow->addWidget(checkBoxAutoMapping);
        checkRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        frameLayout->addWidget(frame2);
        treeView = namedChild<QTreeView>(frameMain, "treeView");
        treeView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        treeView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        frameLayout->addWidget(treeView);
    }

    QList<QComboBox*> comboBoxes() const
    {
        return {comboBoxAxisCategory, comboAxisType, comboBoxDevice, comboBoxLinkToPLC};
    }
};

MotionControlAxisBaseConfigViewer::MotionControlAxisBaseConfigViewer(const QString& key, QWidget* parent)
    : AxisConfigPage(key, parent), m_form(new Form)
{
    m_form->setupUi(this);
    for (QComboBox* box : m_form->comboBoxes())
        box->installEventFilter(this);
    initTable();
    m_form->spinBoxAxisNum->setEnabled(false);
    m_form->labelAxisType->hide();
    m_form->comboAxisType->hide();
    QMetaObject::connectSlotsByName(this);
}

MotionControlAxisBaseConfigViewer::~MotionControlAxisBaseConfigViewer()
{
    delete m_form;
}

QSpinBox* MotionControlAxisBaseConfigViewer::axisNumberBox() const { return m_form->spinBoxAxisNum; }
QComboBox* MotionControlAxisBaseConfigViewer::axisCategoryBox() const { return m_form->comboBoxAxisCategory; }
QComboBox* MotionControlAxisBaseConfigViewer::deviceBox() const { return m_form->comboBoxDevice; }
QComboBox* MotionControlAxisBaseConfigViewer::linkToPlcBox() const { return m_form->comboBoxLinkToPLC; }
QCheckBox* MotionControlAxisBaseConfigViewer::virtualAxisModeBox() const { return m_form->checkBoxVirtualAxisMode; }
QCheckBox* MotionControlAxisBaseConfigViewer::autoMappingBox() const { return m_form->checkBoxAutoMapping; }
QTreeView* MotionControlAxisBaseConfigViewer::mappingView() const { return m_form->treeView; }
QStandardItemModel* MotionControlAxisBaseConfigViewer::mappingModel() const { return m_model; }

void MotionControlAxisBaseConfigViewer::initTable()
{
    m_model = new QStandardItemModel(0, 4, this);
    m_model->setHorizontalHeaderLabels({tr("Function Name"), tr("Process data"), tr("Address"), tr("Data type")});
    QTreeView* view = m_form->treeView;
    view->setModel(m_model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setExpandsOnDoubleClick(false);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->header()->setSectionsMovable(false);
    view->header()->setStretchLastSection(true);
    view->setColumnWidth(0, 350);
    view->setColumnWidth(1, 350);
    view->setColumnWidth(2, 100);
    ClassicTreeStyle::apply(view);
    view->setStyleSheet(HaldenUIManager::getCommonTreeViewQss());
}

void MotionControlAxisBaseConfigViewer::initText()
{
    m_form->labelAxisNum->setText(AxisConfigPage::fieldLabel(tr("Axis number")));
    m_form->labelAxisCategory->setText(AxisConfigPage::fieldLabel(tr("Axis type")));
    m_form->labelDevice->setText(AxisConfigPage::fieldLabel(tr("Link To I/O")));
    m_form->labelLinkToPLC->setText(AxisConfigPage::fieldLabel(tr("Link To PLC")));
    m_form->checkBoxVirtualAxisMode->setText(tr("Virtual axis mode"));
    m_form->checkBoxAutoMapping->setText(tr("Auto mapping"));
}

bool MotionControlAxisBaseConfigViewer::loadData()
{
    m_outputOptions = getEnumOption(QStringLiteral("OutputMappingOption"));
    m_inputOptions = getEnumOption(QStringLiteral("InputMappingOption"));

    QComboBox* category = m_form->comboBoxAxisCategory;
    fillComboBox(category, axisSection(), kAxisType);
    dynamicResizeComboBoxWidth(category);
    m_form->spinBoxAxisNum->setRange(0, 65535);
    m_form->spinBoxAxisNum->setValue(AxisValues::readInteger(getParameterValue(axisSection(), kAxisNumber)));
    m_form->checkBoxVirtualAxisMode->setChecked(getParameterValue(axisSection(), kVirtualAxisMode) == QLatin1String("1"));
    m_form->checkBoxAutoMapping->setChecked(getParameterValue(axisSection(), kAutoMapping) == QLatin1String("1"));
    m_form->checkBoxAutoMapping->setEnabled(false);
    if (category->currentIndex() >= 0)
        modifyParameterValue(axisSection(), kAxisType, category->currentData(Qt::UserRole).toString());

    loadAxisLinkPLCList();
    loadAxisLinkDeviceList();
    return true;
}

void MotionControlAxisBaseConfigViewer::setEnableModify(bool enable)
{
    m_bEnableModify = enable;
    for (QComboBox* box : m_form->comboBoxes())
        box->setEnabled(enable);
    m_form->checkBoxVirtualAxisMode->setEnabled(enable);
    // The axis number and the automatic mapping are shown only.
    m_form->spinBoxAxisNum->setEnabled(false);
    m_form->checkBoxAutoMapping->setEnabled(false);
}

void MotionControlAxisBaseConfigViewer::loadAxisLinkPLCList()
{
    m_form->comboBoxLinkToPLC->clear();
    m_form->comboBoxLinkToPLC->addItem(tr("Unassigned"));
}

void MotionControlAxisBaseConfigViewer::loadAxisLinkDeviceList()
{
    const QString axisType = getParameterValue(axisSection(), kAxisType);
    const QString subType = getParameterValue(axisSection(), kAxisSubType);
    const QMap<QString, QString> links = store()->getAxisLinkDeviceList(m_strDeviceName, axisType, subType);
    QMap<QString, QString> used = store()->getAxisUseLinkDeviceList(m_strDeviceName);
    if (const auto self = getHardwareConfiguration())
        used.remove(self->name);
    std::set<QString> occupied;
    for (const QString& link : used)
        occupied.insert(link);

    QComboBox* box = m_form->comboBoxDevice;
    box->clear();
    box->addItem(tr("Unassigned"), kUnassignedData);
    // QMap keeps its keys in ascending text order.
    for (auto it = links.cbegin(); it != links.cend(); ++it) {
        box->addItem(it.key(), it.value());
        if (occupied.count(it.key()))
            box->setItemData(box->count() - 1, QColor(192, 192, 192), Qt::ForegroundRole);
    }
    dynamicResizeComboBoxWidth(box);

    const QString stored = getParameterValue(axisSection(), kAxisLinkDevice);
    const int index = stored.isEmpty() ? -1 : box->findText(stored, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index > 0) {
        box->setCurrentIndex(index);
        return;
    }
    // The drive axis is no longer offered (or never was): unbind.
    modifyParameterValue(axisSection(), kAxisLinkDevice, QString());
    box->setCurrentIndex(0);
    m_model->removeRows(0, m_model->rowCount());
    deleteMappingEntries();
}

QString MotionControlAxisBaseConfigViewer::boundWarning(const QString& axisName, const QString& axisNumber,
                                                        const QString& link) const
{
    return tr("%1 (Axis %2) is already bound to '%3'. Do you want to continue?").arg(axisName, axisNumber, link);
}

bool MotionControlAxisBaseConfigViewer::askToContinue(const QString& text)
{
    return QMessageBox::warning(this, tr("Warning"), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void MotionControlAxisBaseConfigViewer::selectLink(const QString& link)
{
    QComboBox* box = m_form->comboBoxDevice;
    const int index = link.isEmpty() ? 0 : box->findText(link, Qt::MatchExactly | Qt::MatchCaseSensitive);
    box->setCurrentIndex(index > 0 ? index : 0);
}

void MotionControlAxisBaseConfigViewer::on_comboBoxDevice_activated(int index)
{
    QComboBox* box = m_form->comboBoxDevice;
    const QString oldLink = getParameterValue(axisSection(), kAxisLinkDevice);
    const QString newLink =
        box->itemData(index, Qt::UserRole).toString() == kUnassignedData ? QString() : box->itemText(index);
    if (oldLink.compare(newLink, Qt::CaseInsensitive) == 0)
        return;
    if (!newLink.isEmpty()) {
        if (const auto other = store()->getAxisInfoByLinkDevice(m_strDeviceName, newLink)) {
            const QString number = store()->getIdentifierValue(other, QString(), axisSection(), kAxisNumber);
            if (!askToContinue(boundWarning(other->name, number, newLink))) {
                selectLink(oldLink);
                return;
            }
            store()->modifyIdentifierValue(other, QString(), axisSection(), kAxisLinkDevice, QString());
        }
    }
    modifyParameterValue(axisSection(), kAxisLinkDevice, newLink);
    emit modifyCacheSignals();
    emit updateAxisLinkDeviceInstNameSignal(m_strDeviceName);
}

void MotionControlAxisBaseConfigViewer::on_comboBoxAxisCategory_activated(int index)
{
    QComboBox* box = m_form->comboBoxAxisCategory;
    const QString oldType = getParameterValue(axisSection(), kAxisType);
    const QString newType = box->itemData(index, Qt::UserRole).toString();
    if (oldType.compare(newType, Qt::CaseInsensitive) == 0)
        return;
    const QString link = getParameterValue(axisSection(), kAxisLinkDevice);
    if (!link.isEmpty()) {
        const auto self = getHardwareConfiguration();
        if (!askToContinue(boundWarning(self ? self->name : QString(),
                                        getParameterValue(axisSection(), kAxisNumber), link))) {
            box->setCurrentIndex(box->findData(oldType, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
            return;
        }
    }
    // Drive axes of another type cannot stay bound.
    modifyParameterValue(axisSection(), kAxisType, newType);
    modifyParameterValue(axisSection(), kAxisLinkDevice, QString());
    emit modifyCacheSignals();
    emit updateAxisLinkDeviceInstNameSignal(m_strDeviceName);
}

void MotionControlAxisBaseConfigViewer::on_checkBoxVirtualAxisMode_clicked(bool checked)
{
    commitFlag(axisSection(), kVirtualAxisMode, checked);
}

bool MotionControlAxisBaseConfigViewer::eventFilter(QObject* watched, QEvent* event)
{
    // A turn of the wheel while scrolling the page must not rebind the axis.
    if (event->type() == QEvent::Wheel && qobject_cast<QComboBox*>(watched))
        return true;
    return AxisConfigPage::eventFilter(watched, event);
}

} // namespace ZELStudio
