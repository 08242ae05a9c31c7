#pragma once

// The "Basic parameter settings" pages of CANopen nodes. One design edits
// one cell of the node's station parameter in a spin box (bounded by a
// range of the description) and queues the whole station parameter for the
// configuration download; master and local slave edit the communication
// cycle, the slave its node number and keeps its I/O section offsets.

#include "basedeviceviewer.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;

namespace ZELStudio {

// The station parameter: by name, else the first parameter of that type.
std::shared_ptr<Parameter> canopenStationParameter(const BaseDeviceViewer& page, const QString& name);

class CANopenStationPage : public BaseDeviceViewer
{
    Q_OBJECT
public:
    struct Design {
        QString stationParameter;
        QString cell;
        QString rangeType;
        const char* labelText;     // untranslated, context CANopenStationPage
        const char* hiddenText;    // untranslated, context CANopenStationPage
        const char* spinName;
        const char* labelName;
        const char* comboName;
        const char* comboLabelName;
        const char* hiddenCell;
        int maximum;
        bool fixedHidesRange;      // a one-value range disables the box and drops the range text
        bool spinFirst;            // the spin box row stands above the hidden row
    };

    CANopenStationPage(const QString& section, QWidget* parent, const Design& design);

    bool loadData() override;
    bool saveData() override;
    void initText() override;
    bool download() override;
    bool upload() override { return true; }

    QSpinBox* spinBox() const { return m_spin; }
    QLabel* label() const { return m_label; }

protected:
    void finishEdit();
    void comboActivated(int index);
    std::shared_ptr<Parameter> station() const;

private:
    QString rangeLabel() const;

    Design m_design;
    QGroupBox* m_group = nullptr;
    QLabel* m_label = nullptr;
    QSpinBox* m_spin = nullptr;
    QLabel* m_comboLabel = nullptr;
    QComboBox* m_combo = nullptr;
};

class CANopenMasterStationConfigViewer : public CANopenStationPage
{
    Q_OBJECT
public:
    explicit CANopenMasterStationConfigViewer(const QString& section, QWidget* parent = nullptr);
public slots:
    void on_spinBoxCommCycle_editingFinished() { finishEdit(); }
    void on_comboBoxBaud_activated(int index) { comboActivated(index); }
};

class CANopenLocalSlaveStationConfigViewer : public CANopenStationPage
{
    Q_OBJECT
public:
    explicit CANopenLocalSlaveStationConfigViewer(const QString& section, QWidget* parent = nullptr);
public slots:
    void on_spinBoxCommCycle_editingFinished() { finishEdit(); }
    void on_comboBoxBaud_activated(int index) { comboActivated(index); }
};

class CANopenSlaveStationConfigViewer : public CANopenStationPage
{
    Q_OBJECT
public:
    explicit CANopenSlaveStationConfigViewer(const QString& section, QWidget* parent = nullptr);
    void calByteOffset() override;
public slots:
    void on_spinBoxNumber_editingFinished() { finishEdit(); }
    void on_comboBoxProtocolSelect_activated(int index) { comboActivated(index); }
};

} // namespace ZELStudio
