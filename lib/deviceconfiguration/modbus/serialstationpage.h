#pragma once

// The serial line settings shared by the serial master, the local serial
// slave and the free-protocol pages: baud rate and parity from the
// description's options, data and stop bits and, on the Modbus pages, the
// transfer mode. On the Modbus pages the line settings bound the frame
// interval from below (3.5 character times).

#include "modbusstationpage.h"

class QComboBox;
class QFrame;
class QRadioButton;

namespace ZELStudio {

class SerialStationPage : public ModbusStationPage
{
    Q_OBJECT
public:
    enum Kind { ModbusLine, FreeProtocolLine };
    SerialStationPage(const QString& key, const QString& section, Kind kind, QWidget* parent);

    // Loads and saves the line settings and the bound boxes; downloads at
    // the slot's address with DataBit 1.
    bool loadData() override;
    bool saveData() override;
    bool download() override;

    // The frame-interval rule on the box set by setFrameIntervalBox.
    void setIntercalRange();

protected:
    void setFrameIntervalBox(QSpinBox* box) { m_frameBox = box; }
    void loadLineSettings();
    void saveLineSettings();
    void initLineTexts();
    int bitsPerCharacter() const;
    int currentBaud() const;

    QGroupBox* groupBox = nullptr;
    QComboBox* comboBoxBaud = nullptr;
    QComboBox* comboBoxParity = nullptr;
    QSpinBox* spinBoxDataBit = nullptr;
    QSpinBox* spinBoxStopBit = nullptr;
    QFrame* frameBtn = nullptr;
    QRadioButton* radioButtonRtu = nullptr;
    QRadioButton* radioButtonAscii = nullptr;
    QLabel* labelBaudRate = nullptr;
    QLabel* labelParity = nullptr;
    QLabel* labelDataBit = nullptr;
    QLabel* labelStopBit = nullptr;
    QLabel* labelMode = nullptr;

private slots:
    void on_comboBoxBaud_activated(int index);
    void on_comboBoxParity_activated(int index);
    void on_spinBoxStopBit_editingFinished();
    void on_spinBoxDataBit_editingFinished();
    void on_radioButtonRtu_clicked();
    void on_radioButtonAscii_clicked();

private:
    void comboActivated(QComboBox* box, const QString& identifier, int index);
    void modeClicked(const QString& unchangedWhen, QRadioButton* button);
    void lineChanged();

    Kind m_kind;
    QSpinBox* m_frameBox = nullptr;
};

} // namespace ZELStudio
