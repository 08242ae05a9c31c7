#pragma once

// One digital input or output of a drive in a list: its state, name,
// function, polarity, force switch and connector. The row writes a changed
// function, polarity or force bit to the drive itself (holding registers,
// or text commands on text-command drives), refuses a function another row
// of its list or of the partner list already holds, and puts its control
// back when the drive refuses a write.

#include "groupunpackbase.h"
#include "ioitemaddressstruct.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <map>
#include <memory>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QTimer;
class SwitchButton;

namespace ZELStudio {

class FuncCommManage;

class IODigitalItem : public QWidget, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    using FunctionMap = std::map<int, QString>;

    explicit IODigitalItem(QWidget* parent = nullptr);
    ~IODigitalItem() override;

    void initView();
    void setAddresses(const IOItemAddressStruct& addresses) { m_addresses = addresses; }
    IOItemAddressStruct addresses() const { return m_addresses; }
    void setDeviceName(const QString& name) { m_deviceName = name; }
    QString deviceName() const { return m_deviceName; }
    void setAxisIndex(const unsigned char& axis) { m_axisIndex = axis; }
    void setDeviceCommManage(FuncCommManage* channel) { m_commManage = channel; }
    void setType(int type);
    int type() const { return m_type; }
    void setIOIndex(int index) { m_ioIndex = index; }
    int IOIndex() const { return m_ioIndex; }
    void setStateValue(const std::shared_ptr<unsigned short>& word) { m_stateValue = word; }
    std::shared_ptr<unsigned short> StateValue() const { return m_stateValue; }
    void setForceValue(const std::shared_ptr<unsigned short>& word) { m_forceValue = word; }
    std::shared_ptr<unsigned short> ForceValue() const { return m_forceValue; }
    void setSelFunctions(std::shared_ptr<FunctionMap> map) { m_selFunctions = std::move(map); }
    void setSelFunctionsExtra(std::shared_ptr<FunctionMap> map) { m_selFunctionsExtra = std::move(map); }

    void setFunctionList(const std::vector<std::pair<int, QString>>& functions, const QString& current);
    void setFunctionList(const QStringList& texts, const QString& current);
    void setPolarityList(const QStringList& texts, const QString& current);
    void setIOName(const QString& name);
    void setIOConnector(const QString& connector);
    void setIOState(const bool& state);
    void setIOForce(const bool& force);
    void setIOPolarity(const int& index);
    void setIOStateEnable(const bool& enable);
    void setItemVisible(int column, bool visible);
    void setVirtualMode(const bool& virtualMode);
    void applyAddressToolTips();

    void setupConnect();
    void releaseConnect();

    // Page updates; never written back to the drive.
    void updateIOState(const bool& state);
    void updateIOForce(const bool& force);
    void updateIOFunction(int code);
    void updateIOPolarity(int index);

    // Reads of the drive (synchronous); true on success.
    bool updateIOState();
    bool updateIOFunction();
    bool updateIOPolarity();
    bool sendReadSingleCommand(IOItemAddressStruct addresses, IOItemOperatorType kind);
    bool sendReadSingleAsciiCommand(IOItemAddressStruct addresses, IOItemOperatorType kind);
    void sendWriteSingleCommand(IOItemAddressStruct addresses, IOItemOperatorType kind, unsigned short value);
    void sendWriteSingleAsciiCommand(IOItemAddressStruct addresses, IOItemOperatorType kind, unsigned short value);
    bool updateDataAsyn();
    bool downloadDataByModbusProtocol(const QString& deviceName, char functionCode, const QString& text);

    void setIOFunction(const int& code);
    static bool isAlreadySet(int code, const std::shared_ptr<FunctionMap>& map);

    int functionValue() const { return m_functionValue; }
    int polarityIndex() const { return m_polarityIndex; }
    QCheckBox* stateBox() const { return m_state; }
    QComboBox* functionBox() const { return m_function; }
    QComboBox* polarityBox() const { return m_polarity; }
    SwitchButton* forceSwitch() const { return m_force; }
    QLabel* nameLabel() const { return m_name; }
    QWidget* column(int index) const;

signals:
    void changeForceStateSignal(int type, int index, bool state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 id,
                    const TarselMonitor::DeviceBase::CommandBaseFrame& reply) override;

private slots:
    void onIOFunctionCurrentIndexChanged(int index);
    void onIOPolarityCurrentIndexChanged(int index);
    void onIOForceChanged(bool flag);
    void onIOStateChanged(bool flag);

private:
    unsigned short addressOf(const IOItemAddressStruct& addresses, IOItemOperatorType kind) const;
    QString commandOf(const IOItemAddressStruct& addresses, IOItemOperatorType kind) const;
    void applyValue(IOItemOperatorType kind, unsigned short value, bool textForm);
    void acceptWrite(IOItemOperatorType kind, unsigned short value);
    void restoreAfterFailure(IOItemOperatorType kind, bool flipForce);
    void showSettingFailed();
    void putForceBack();

    QCheckBox* m_state = nullptr;
    QLabel* m_name = nullptr;
    QComboBox* m_function = nullptr;
    QComboBox* m_polarity = nullptr;
    QFrame* m_forceFrame = nullptr;
    SwitchButton* m_force = nullptr;
    QLabel* m_connector = nullptr;
    QTimer* m_forceTimer = nullptr;

    QString m_deviceName;
    unsigned char m_axisIndex = 0;
    IOItemAddressStruct m_addresses;
    int m_functionValue = 0;
    int m_polarityIndex = 0;
    FuncCommManage* m_commManage = nullptr;
    bool m_virtualMode = false;
    std::shared_ptr<FunctionMap> m_selFunctions;
    std::shared_ptr<FunctionMap> m_selFunctionsExtra;
    std::shared_ptr<unsigned short> m_stateValue;
    std::shared_ptr<unsigned short> m_forceValue;
    int m_ioIndex = 0;
    int m_type = 0;
};

} // namespace ZELStudio
