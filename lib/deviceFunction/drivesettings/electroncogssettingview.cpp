#include "electroncogssettingview.h"

#include "log.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>

#include <climits>

namespace ZELStudio {

namespace {

const QString kSection = QStringLiteral("electroncogsparameter");
const QString kPulses = QStringLiteral("singlepulsecmdnum");
// The gear-ratio fields in the order of the form: lineEdit_2 to lineEdit_5.
const QStringList kRatios = {QStringLiteral("numerator203"), QStringLiteral("denominator205"),
                             QStringLiteral("numerator207"), QStringLiteral("denominator209")};

QString switchStyle(bool up)
{
    return up ? QStringLiteral("QPushButton{border:none;background:transparent;background-image: "
                               "url(:/resource/blackimages/DeviceFunction/switch_up.png)};")
              : QStringLiteral("QPushButton{border:none;background:transparent;background-image: "
                               "url(:/resource/blackimages/DeviceFunction/switch_down.png)};");
}

} // namespace

BaseElectroncogssettingview* BaseElectroncogssettingview::getElectroncogssettingview(
    const QString& deviceName, std::shared_ptr<HardwareConfiguration> device, std::shared_ptr<Connector> connector,
    QWidget* parent)
{
    return openPage<BaseElectroncogssettingview>(FunctionId, deviceName, std::move(device), std::move(connector),
                                                 parent,
                                                 &ElectroncogssettingFactory::createElectronicGearRatioFunctionView);
}

BaseElectroncogssettingview* ElectroncogssettingFactory::createElectronicGearRatioFunctionView(
    const QString& deviceName, const QString& type, const QString& id, const QString& version, QWidget* parent)
{
    return DriveSettingsView::createVersionZero<Electroncogssettingview>(deviceName, type, id, version, parent);
}

Electroncogssettingview::Electroncogssettingview(const QString& deviceName,
                                                 std::shared_ptr<HardwareConfiguration> function, QWidget* parent)
    : BaseElectroncogssettingview(deviceName, std::move(function), kSection, parent)
{
    QHBoxLayout* row = centredRow("Electroncogssettingview", QSize(1357, 852));

    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("widget"));
    left->setFixedSize(140, 691);
    addLabel(left, "label", QRect(0, 240, 131, 121),
             QStringLiteral(":/resource/blackimages/DeviceFunction/eleccogs_pulsecmd.png"));
    row->addWidget(left);

    auto* diagram = new QWidget(this);
    diagram->setObjectName(QStringLiteral("widget_2"));
    diagram->setFixedSize(851, 631);
    m_leftPath = addLabel(diagram, "label_3", QRect(244, 283, 81, 301));
    m_rightPath = addLabel(diagram, "label_4", QRect(579, 280, 91, 301));
    addLabel(diagram, "label_2", QRect(0, 0, 851, 631),
             QStringLiteral(":/resource/blackimages/DeviceFunction/electroncogs_main_new.png"));
    auto makeEdit = [diagram](const char* name, int x, int y, int w) {
        auto* edit = new QLineEdit(diagram);
        edit->setObjectName(QLatin1String(name));
        edit->setGeometry(x, y, w, 20);
        edit->setValidator(new QIntValidator(INT_MIN, INT_MAX, edit));
        return edit;
    };
    m_pulses = makeEdit("lineEdit", 400, 90, 81);
    m_ratioEdits = {makeEdit("lineEdit_2", 470, 303, 71), makeEdit("lineEdit_3", 471, 337, 71),
                    makeEdit("lineEdit_4", 470, 505, 71), makeEdit("lineEdit_5", 470, 540, 71)};
    auto* note = new QTextBrowser(diagram);
    note->setObjectName(QStringLiteral("textBrowser"));
    note->setGeometry(10, 490, 211, 121);
    note->setFont(QFont(QStringLiteral("SimSun"), 9));
    note->setPlainText(tr("注意：\n1.此处显示的脉冲指令形态来源于脉\n冲指令形态设定。\n2.当单圈脉冲指令数为零时，电子齿\n轮比就无法设置。"));
    m_switch = new QPushButton(diagram);
    m_switch->setObjectName(QStringLiteral("pushButton"));
    m_switch->setGeometry(640, 405, 56, 60);
    m_switch->setFlat(true);
    row->addWidget(diagram);

    auto* right = new QWidget(this);
    right->setObjectName(QStringLiteral("widget_3"));
    right->setFixedSize(171, 681);
    addLabel(right, "label_5", QRect(10, 230, 161, 151),
             QStringLiteral(":/resource/blackimages/DeviceFunction/elec_pos_cmd.png"));
    row->addWidget(right);
    row->addStretch();

    // The switch starts on the first ratio; a click only swaps the pictures.
    m_firstRatio = false;
    slot_switch_click();
    connect(m_switch, &QPushButton::clicked, this, &Electroncogssettingview::slot_switch_click);
    applyEnablingRule();

    bindLineEdit(m_pulses, kPulses, [this](const QString&) { applyEnablingRule(); });
    for (int i = 0; i < m_ratioEdits.size(); ++i) {
        m_ratioEdits.at(i)->setStyleSheet(QStringLiteral(
            "QLineEdit:enabled{color: #000000;background:#ffffff} QLineEdit:disabled{color: #000000;background:#f0f0f0}"));
        bindLineEdit(m_ratioEdits.at(i), kRatios.at(i));
    }
    insertCommParameterItems(kSection, true);
}

void Electroncogssettingview::applyEnablingRule()
{
    // The text decides, so "00" leaves the ratios editable.
    const bool enabled = !(m_pulses->text() == QLatin1String("0") || m_pulses->text().isEmpty());
    for (QLineEdit* edit : m_ratioEdits)
        edit->setEnabled(enabled);
}

void Electroncogssettingview::loadData()
{
    const QStringList identifiers = QStringList{kPulses} + kRatios;
    for (const ReadResult& result : readFromDevice(identifiers)) {
        if (result.ok)
            ZELLogger::writeLogInfo(
                0,
                tr("Electroncogssettingview 参数read [%1][%2] 成功 [%3]")
                    .arg(result.identifier, result.address, getParameterValue(section(), result.identifier)),
                false);
        else
            ZELLogger::writeLogInfo(
                0, tr("Electroncogssettingview 参数read [%1][%2] failed").arg(result.identifier, result.address),
                false);
    }
    const auto parameter = getParameter(section());
    m_pulses->setText(getParameterValue(parameter, kPulses));
    for (int i = 0; i < m_ratioEdits.size(); ++i)
        m_ratioEdits.at(i)->setText(getParameterValue(parameter, kRatios.at(i)));
    const bool present = parameter != nullptr;
    m_pulses->setEnabled(present);
    applyEnablingRule();
    if (!present) {
        for (QLineEdit* edit : m_ratioEdits)
            edit->setEnabled(false);
    }
}

void Electroncogssettingview::slot_switch_click()
{
    m_firstRatio = !m_firstRatio;
    m_switch->setStyleSheet(switchStyle(m_firstRatio) + QLatin1Char('\n'));
    m_leftPath->setPixmap(QPixmap(m_firstRatio ? QStringLiteral(":/resource/blackimages/DeviceFunction/left_green_red.png")
                                               : QStringLiteral(":/resource/blackimages/DeviceFunction/left_red_green.png")));
    m_rightPath->setPixmap(
        QPixmap(m_firstRatio ? QStringLiteral(":/resource/blackimages/DeviceFunction/right_green_red.png")
                             : QStringLiteral(":/resource/blackimages/DeviceFunction/right_red_green.png")));
}

} // namespace ZELStudio
