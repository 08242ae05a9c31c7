#include "phaselosspageview.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {
const QString kSection = QStringLiteral("PhaseLossValueParameter");
const QString kType = QStringLiteral("LINELOSSTYPE");
const QString kMode = QStringLiteral("LINELOSSMODE");
const QString kRecover = QStringLiteral("LINELOSSRECOVER");
} // namespace

PhaseLossPageView::PhaseLossPageView(QWidget* parent)
    : ProtectionStepPage(kSection, parent)
{
    setupUi();
    connect(comboBoxLineLossType, QOverload<int>::of(&QComboBox::activated), this,
            &PhaseLossPageView::onLineLossTypeChanged);
    connect(comboBoxLineLossMode, QOverload<int>::of(&QComboBox::activated), this,
            &PhaseLossPageView::onLineLossModeChanged);
    connect(comboBoxLineLossRecover, QOverload<int>::of(&QComboBox::activated), this,
            &PhaseLossPageView::onLineLossRecoverChanged);
    installCtrlEventFilter();
    initLanguageText();
}

PhaseLossPageView::~PhaseLossPageView()
{
    releaseEditors();
}

void PhaseLossPageView::setupUi()
{
    setObjectName(QStringLiteral("PhaseLossPageView"));
    resize(780, 360);
    auto* root = new QVBoxLayout(this);
    root->setObjectName(QStringLiteral("verticalLayoutRoot"));
    root->setSpacing(0);
    root->setContentsMargins(15, 15, 15, 15);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frameContent"));
    root->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    grid->setObjectName(QStringLiteral("gridLayoutRoot"));
    grid->setVerticalSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    m_group = new QGroupBox(frame);
    m_group->setObjectName(QStringLiteral("groupBoxPhaseLoss"));
    grid->addWidget(m_group, 0, 0);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    QGridLayout* rows = groupGrid(m_group, "gridLayoutPhaseLoss");
    const struct {
        QLabel** label;
        const char* labelName;
        QComboBox** box;
        const char* boxName;
    } layoutRows[] = {
        {&m_labelType, "labelLineLossType", &comboBoxLineLossType, "comboBoxLineLossType"},
        {&m_labelMode, "labelLineLossMode", &comboBoxLineLossMode, "comboBoxLineLossMode"},
        {&m_labelRecover, "labelLineLossRecover", &comboBoxLineLossRecover, "comboBoxLineLossRecover"},
    };
    int row = 0;
    for (const auto& entry : layoutRows) {
        *entry.label = new QLabel(m_group);
        (*entry.label)->setObjectName(QLatin1String(entry.labelName));
        (*entry.label)->setMinimumHeight(25);
        *entry.box = new QComboBox(m_group);
        (*entry.box)->setObjectName(QLatin1String(entry.boxName));
        (*entry.box)->setMinimumSize(200, 25);
        rows->addWidget(*entry.label, row, 0);
        rows->addWidget(*entry.box, row, 1);
        ++row;
    }
}

void PhaseLossPageView::initLanguageText()
{
    m_group->setTitle(tr("Drive response if phase loss is detected"));
    m_labelType->setText(tr("Detection type") + QLatin1Char(':'));
    m_labelMode->setText(tr("Mode") + QLatin1Char(':'));
    m_labelRecover->setText(tr("Recovery mode") + QLatin1Char(':'));
}

void PhaseLossPageView::loadData()
{
    QVector<DeviceFunctionAddressTipBinding> tips;
    for (const QString& identifier : {kType, kMode, kRecover}) {
        QComboBox* box = boxOf(identifier);
        fillComboBox(box, kSection, identifier);
        dynamicResizeComboBoxWidth(box);
        tips.append({box, kSection, identifier});
    }
    applyAddressToolTips(tips);
}

QComboBox* PhaseLossPageView::boxOf(const QString& identifier) const
{
    if (identifier.compare(kType, Qt::CaseInsensitive) == 0)
        return comboBoxLineLossType;
    if (identifier.compare(kMode, Qt::CaseInsensitive) == 0)
        return comboBoxLineLossMode;
    if (identifier.compare(kRecover, Qt::CaseInsensitive) == 0)
        return comboBoxLineLossRecover;
    return nullptr;
}

QLabel* PhaseLossPageView::labelOf(const QString& identifier) const
{
    if (identifier.compare(kType, Qt::CaseInsensitive) == 0)
        return m_labelType;
    if (identifier.compare(kMode, Qt::CaseInsensitive) == 0)
        return m_labelMode;
    return m_labelRecover;
}

void PhaseLossPageView::refreshIdentifierFromCache(const QString& identifier)
{
    if (QComboBox* box = boxOf(identifier))
        syncComboBoxFromCache(box, kSection, identifier);
}

bool PhaseLossPageView::uploadStepData(bool showErrors, bool)
{
    QVector<DeviceFunctionParamOpDesc> ops;
    for (const QString& identifier : {kType, kMode, kRecover})
        ops.append(DeviceFunctionParamOpDesc(identifier, labelOf(identifier)->text()));
    return uploadIdentifiers(ops, showErrors);
}

bool PhaseLossPageView::downloadStepData()
{
    QVector<SPlannedWrite> writes;
    for (const QString& identifier : {kType, kMode, kRecover}) {
        SPlannedWrite write{identifier, labelName(labelOf(identifier)), QString()};
        write.hasValue = comboValue(boxOf(identifier), write.value);
        writes.append(write);
    }
    return downloadPlanned(writes);
}

void PhaseLossPageView::onLineLossTypeChanged(int index)
{
    downloadBoundComboBox(comboBoxLineLossType, kSection, kType, m_labelType->text(), index);
}

void PhaseLossPageView::onLineLossModeChanged(int index)
{
    downloadBoundComboBox(comboBoxLineLossMode, kSection, kMode, m_labelMode->text(), index);
}

void PhaseLossPageView::onLineLossRecoverChanged(int index)
{
    downloadBoundComboBox(comboBoxLineLossRecover, kSection, kRecover, m_labelRecover->text(), index);
}

} // namespace ZELStudio
