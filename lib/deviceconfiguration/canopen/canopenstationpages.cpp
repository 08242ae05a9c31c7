#include "canopenstationpages.h"

#include "pagehelpers.h"
#include "pdoconfigviewer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

const QString kColon = fullWidthColon();

CANopenStationPage::Design cycleDesign(const QString& stationParameter)
{
    return {stationParameter,
            QStringLiteral("CommunicationCycle"),
            QStringLiteral("CommunicationCycleRange"),
            QT_TRANSLATE_NOOP("CANopenStationPage", "Communication cycle"),
            QT_TRANSLATE_NOOP("CANopenStationPage", "Baud rate"),
            "spinBoxCommCycle",
            "labelCommCycle",
            "comboBoxBaud",
            "labelBaudRate",
            "Baudrate",
            1000,
            false,
            false};
}

} // namespace

std::shared_ptr<Parameter> canopenStationParameter(const BaseDeviceViewer& page, const QString& name)
{
    if (auto byName = page.getParameterByName(name))
        return byName;
    const ParameterList byType = page.getParametersByType(name);
    return byType.empty() ? nullptr : byType.front();
}

CANopenStationPage::CANopenStationPage(const QString& section, QWidget* parent, const Design& design)
    : BaseDeviceViewer(section, parent), m_design(design)
{
    setWindowTitle(QStringLiteral("Form"));
    resize(400, 300);
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    m_group = new QGroupBox(QStringLiteral("CANopen"), this);
    m_group->setObjectName(QStringLiteral("groupBox"));
    outer->addWidget(m_group);
    auto* rows = new QHBoxLayout(m_group);
    rows->setObjectName(QStringLiteral("horizontalLayout_2"));
    rows->setSpacing(10);
    auto* labels = new QVBoxLayout;
    labels->setObjectName(QStringLiteral("verticalLayout"));
    labels->setSpacing(10);
    auto* inputs = new QVBoxLayout;
    inputs->setObjectName(QStringLiteral("verticalLayout_2"));
    inputs->setSpacing(10);

    m_label = new QLabel(m_group);
    m_label->setObjectName(QLatin1String(design.labelName));
    m_spin = new QSpinBox(m_group);
    m_spin->setObjectName(QLatin1String(design.spinName));
    m_spin->setMinimumWidth(100);
    m_spin->setRange(1, design.maximum);
    m_spin->setSingleStep(1);
    m_comboLabel = new QLabel(m_group);
    m_comboLabel->setObjectName(QLatin1String(design.comboLabelName));
    m_combo = new QComboBox(m_group);
    m_combo->setObjectName(QLatin1String(design.comboName));
    m_combo->setMinimumWidth(100);
    for (QWidget* w : std::initializer_list<QWidget*>{m_label, m_spin, m_comboLabel, m_combo})
        w->setMinimumHeight(25);
    if (design.spinFirst) {
        labels->addWidget(m_label);
        labels->addWidget(m_comboLabel);
        inputs->addWidget(m_spin);
        inputs->addWidget(m_combo);
    } else {
        labels->addWidget(m_comboLabel);
        labels->addWidget(m_label);
        inputs->addWidget(m_combo);
        inputs->addWidget(m_spin);
    }
    labels->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    inputs->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    rows->addLayout(labels);
    rows->addLayout(inputs);
    rows->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_comboLabel->hide();
    m_combo->hide();
    connect(m_spin, &QSpinBox::editingFinished, this, &CANopenStationPage::finishEdit);
    connect(m_combo, QOverload<int>::of(&QComboBox::activated), this, &CANopenStationPage::comboActivated);
}

std::shared_ptr<Parameter> CANopenStationPage::station() const
{
    return canopenStationParameter(*this, m_design.stationParameter);
}

QString CANopenStationPage::rangeLabel() const
{
    return QCoreApplication::translate("CANopenStationPage", m_design.labelText)
           + QStringLiteral("[%1..%2]").arg(m_spin->minimum()).arg(m_spin->maximum()) + kColon;
}

void CANopenStationPage::initText()
{
    m_label->setText(rangeLabel());
    m_comboLabel->setText(QCoreApplication::translate("CANopenStationPage", m_design.hiddenText) + kColon);
}

bool CANopenStationPage::loadData()
{
    const auto p = station();
    insertCommParameterItems(p, true);
    setSpinBoxRange(m_spin, m_design.rangeType);
    if (m_design.fixedHidesRange && m_spin->minimum() == m_spin->maximum()) {
        m_spin->setEnabled(false);
        m_label->setText(QCoreApplication::translate("CANopenStationPage", m_design.labelText) + kColon);
    } else {
        m_label->setText(rangeLabel());
    }
    m_spin->setValue(pdoNumber(getParameterValue(p, m_design.cell)));
    return true;
}

bool CANopenStationPage::saveData()
{
    if (const auto p = station())
        modifyParameterValue(p, m_design.cell, QString::number(m_spin->value()));
    return true;
}

bool CANopenStationPage::download()
{
    return downloadData(station());
}

void CANopenStationPage::finishEdit()
{
    const auto p = station();
    if (!p || pdoNumber(getParameterValue(p, m_design.cell)) == m_spin->value())
        return;
    if (modifyParameterValue(p, m_design.cell, QString::number(m_spin->value())))
        emit modifyCacheSignals();
}

void CANopenStationPage::comboActivated(int index)
{
    const auto p = station();
    const QString cell = QLatin1String(m_design.hiddenCell);
    const QString chosen = m_combo->itemData(index).toString();
    if (p && getParameterValue(p, cell).compare(chosen, Qt::CaseInsensitive) != 0
        && modifyParameterValue(p, cell, chosen))
        emit modifyCacheSignals();
}

CANopenMasterStationConfigViewer::CANopenMasterStationConfigViewer(const QString& section, QWidget* parent)
    : CANopenStationPage(section, parent, cycleDesign(QStringLiteral("MasterStationConfigParameter")))
{
}

CANopenLocalSlaveStationConfigViewer::CANopenLocalSlaveStationConfigViewer(const QString& section, QWidget* parent)
    : CANopenStationPage(section, parent, cycleDesign(QStringLiteral("SlaveStationConfigParameter")))
{
}

CANopenSlaveStationConfigViewer::CANopenSlaveStationConfigViewer(const QString& section, QWidget* parent)
    : CANopenStationPage(section, parent,
                         {QStringLiteral("SlaveStationConfigParameter"), QStringLiteral("StationNumber"),
                          QStringLiteral("StationNumberRange"),
                          QT_TRANSLATE_NOOP("CANopenStationPage", "Slave station number"),
                          QT_TRANSLATE_NOOP("CANopenStationPage", "Protocol selection"), "spinBoxNumber",
                          "labelStationNum", "comboBoxProtocolSelect", "labelProtocolSelect", "ProtocolSelection", 63,
                          true, true})
{
}

void CANopenSlaveStationConfigViewer::calByteOffset()
{
    const QString set = QStringLiteral("DeviceIOMapping");
    const QStringList values{QString::number(getSectionOffsetAddress(set, QStringLiteral("input"))),
                             QString::number(getSectionMappingLength(set, QStringLiteral("input"))),
                             QString::number(getSectionOffsetAddress(set, QStringLiteral("output"))),
                             QString::number(getSectionMappingLength(set, QStringLiteral("output")))};
    const QStringList cells{QStringLiteral("ISectionOffsetAddr"), QStringLiteral("ISectionDataLength"),
                            QStringLiteral("QSectionOffsetAddr"), QStringLiteral("QSectionDataLength")};
    const auto p = station();
    for (int i = 0; p && i < cells.size(); ++i)
        modifyParameterValue(p, cells.at(i), values.at(i));
}

} // namespace ZELStudio
