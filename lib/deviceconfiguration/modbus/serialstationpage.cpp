#include "serialstationpage.h"

#include "pagehelpers.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

namespace ZELStudio {

namespace {

const QString kBaudrate = QStringLiteral("Baudrate");
const QString kParity = QStringLiteral("Parity");
const QString kDataBit = QStringLiteral("DataBit");
const QString kStopBit = QStringLiteral("StopBit");
const QString kTransMode = QStringLiteral("transMode");

int itemValue(const QComboBox* box, int index)
{
    return box->itemData(index).toString().trimmed().toInt();
}

} // namespace

SerialStationPage::SerialStationPage(const QString& key, const QString& section, Kind kind, QWidget* parent)
    : ModbusStationPage(key, section, parent), m_kind(kind)
{
    groupBox = addGroup("groupBox", QStringLiteral("Serial port config"));
    comboBoxBaud = namedChild<QComboBox>(groupBox, "comboBoxBaud");
    comboBoxParity = namedChild<QComboBox>(groupBox, "comboBoxParity");
    spinBoxDataBit = namedChild<QSpinBox>(groupBox, "spinBoxDataBit");
    spinBoxStopBit = namedChild<QSpinBox>(groupBox, "spinBoxStopBit");
    labelBaudRate = addRow(groupBox, "labelBaudRate", comboBoxBaud);
    labelParity = addRow(groupBox, "labelParity", comboBoxParity);
    labelDataBit = addRow(groupBox, "labelDataBit", spinBoxDataBit);
    labelStopBit = addRow(groupBox, "labelStopBit", spinBoxStopBit);
    spinBoxStopBit->setRange(1, 2);
    spinBoxStopBit->setSingleStep(1);
    if (kind == ModbusLine) {
        // The device works with its own data-bit count: shown, not edited.
        spinBoxDataBit->setEnabled(false);
        frameBtn = namedChild<QFrame>(groupBox, "frameBtn");
        frameBtn->setFrameShape(QFrame::StyledPanel);
        frameBtn->setFrameShadow(QFrame::Raised);
        auto* buttons = new QHBoxLayout(frameBtn);
        buttons->setContentsMargins(0, 0, 0, 0);
        radioButtonRtu = namedChild<QRadioButton>(frameBtn, "radioButtonRtu");
        radioButtonRtu->setText(QStringLiteral("RTU"));
        radioButtonAscii = namedChild<QRadioButton>(frameBtn, "radioButtonAscii");
        radioButtonAscii->setText(QStringLiteral("ASCII"));
        radioButtonAscii->setEnabled(false);
        buttons->addWidget(radioButtonRtu);
        buttons->addWidget(radioButtonAscii);
        labelMode = addRow(groupBox, "labelMode", frameBtn);
        connect(radioButtonRtu, &QRadioButton::clicked, this, &SerialStationPage::on_radioButtonRtu_clicked);
        connect(radioButtonAscii, &QRadioButton::clicked, this, &SerialStationPage::on_radioButtonAscii_clicked);
    } else {
        spinBoxDataBit->setRange(8, 9);
        spinBoxDataBit->setSingleStep(1);
    }
    connect(comboBoxBaud, QOverload<int>::of(&QComboBox::activated), this,
            &SerialStationPage::on_comboBoxBaud_activated);
    connect(comboBoxParity, QOverload<int>::of(&QComboBox::activated), this,
            &SerialStationPage::on_comboBoxParity_activated);
    connect(spinBoxStopBit, &QSpinBox::editingFinished, this, &SerialStationPage::on_spinBoxStopBit_editingFinished);
    connect(spinBoxDataBit, &QSpinBox::editingFinished, this, &SerialStationPage::on_spinBoxDataBit_editingFinished);
}

bool SerialStationPage::loadData()
{
    loadLineSettings();
    ModbusStationPage::loadData();
    setIntercalRange();
    return true;
}

bool SerialStationPage::saveData()
{
    saveLineSettings();
    ModbusStationPage::saveData();
    return true;
}

bool SerialStationPage::download()
{
    return downloadAtSlotAddress(true);
}

void SerialStationPage::loadLineSettings()
{
    fillComboBox(comboBoxBaud, section(), kBaudrate);
    fillComboBox(comboBoxParity, section(), kParity);
    if (radioButtonRtu) {
        const int mode = storedInt(kTransMode);
        if (mode == 0 || mode == 1) {
            (mode == 0 ? radioButtonRtu : radioButtonAscii)->setChecked(true);
        } else {
            // Neither mode: both buttons unchecked, which exclusivity forbids.
            radioButtonRtu->setAutoExclusive(false);
            radioButtonAscii->setAutoExclusive(false);
            radioButtonRtu->setChecked(false);
            radioButtonAscii->setChecked(false);
            radioButtonRtu->setAutoExclusive(true);
            radioButtonAscii->setAutoExclusive(true);
        }
    }
    spinBoxDataBit->setValue(storedInt(kDataBit));
    spinBoxStopBit->setValue(storedInt(kStopBit));
}

void SerialStationPage::saveLineSettings()
{
    store(kBaudrate, comboBoxBaud->currentData().toString());
    store(kParity, comboBoxParity->currentData().toString());
    if (radioButtonRtu)
        store(kTransMode, radioButtonRtu->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    store(kDataBit, QString::number(spinBoxDataBit->value()));
    store(kStopBit, QString::number(spinBoxStopBit->value()));
}

void SerialStationPage::initLineTexts()
{
    const QString colon = fullWidthColon();
    groupBox->setTitle(tr("Serial port config"));
    labelBaudRate->setText(tr("Baud rate") + colon);
    labelParity->setText(tr("Parity bits") + colon);
    labelDataBit->setText(tr("Data bits") + colon);
    labelStopBit->setText(tr("Stop bits") + colon);
    if (labelMode)
        labelMode->setText(tr("Transfer mode") + colon);
}

int SerialStationPage::currentBaud() const
{
    return comboBoxBaud->currentIndex() < 0 ? 0 : itemValue(comboBoxBaud, comboBoxBaud->currentIndex());
}

int SerialStationPage::bitsPerCharacter() const
{
    const int parityBit =
        comboBoxParity->currentIndex() >= 0 && itemValue(comboBoxParity, comboBoxParity->currentIndex()) != 0 ? 1 : 0;
    return spinBoxDataBit->value() + spinBoxStopBit->value() + 1 + parityBit;
}

void SerialStationPage::setIntercalRange()
{
    if (!m_frameBox)
        return;
    m_frameBox->setRange(frameIntervalMinimum(currentBaud(), bitsPerCharacter()), 65535);
}

void SerialStationPage::comboActivated(QComboBox* box, const QString& identifier, int index)
{
    const QString value = box->itemData(index).toString();
    if (stored(identifier).compare(value, Qt::CaseInsensitive) == 0)
        return;
    store(identifier, value);
    lineChanged();
    emit modifyCacheSignals();
}

void SerialStationPage::lineChanged()
{
    if (m_kind == ModbusLine)
        setIntercalRange();
}

void SerialStationPage::on_comboBoxBaud_activated(int index)
{
    comboActivated(comboBoxBaud, kBaudrate, index);
}

void SerialStationPage::on_comboBoxParity_activated(int index)
{
    comboActivated(comboBoxParity, kParity, index);
}

void SerialStationPage::on_spinBoxStopBit_editingFinished()
{
    if (storedInt(kStopBit) == spinBoxStopBit->value())
        return;
    store(kStopBit, QString::number(spinBoxStopBit->value()));
    lineChanged();
    emit modifyCacheSignals();
}

void SerialStationPage::on_spinBoxDataBit_editingFinished()
{
    if (m_kind == ModbusLine) {
        setIntercalRange();
        return;
    }
    storeIfChanged(kDataBit, spinBoxDataBit->value());
}

void SerialStationPage::modeClicked(const QString& unchangedWhen, QRadioButton* button)
{
    if (stored(kTransMode) == unchangedWhen && button->isChecked())
        return;
    store(kTransMode, radioButtonRtu->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    emit modifyCacheSignals();
}

void SerialStationPage::on_radioButtonRtu_clicked()
{
    modeClicked(QStringLiteral("0"), radioButtonRtu);
}

void SerialStationPage::on_radioButtonAscii_clicked()
{
    modeClicked(QStringLiteral("1"), radioButtonAscii);
}

} // namespace ZELStudio
