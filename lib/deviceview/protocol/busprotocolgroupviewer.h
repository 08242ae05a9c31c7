#pragma once

// One communication port of a device: a titled group with a check box per
// protocol the port offers. A confirmed click writes the choice into the
// port parameter of the project's device description (shared, not copied),
// marks the project changed and reports the change. Serial and CAN ports
// take at most one protocol, other ports any set.

#include <QMap>
#include <QString>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QHBoxLayout;
class QVBoxLayout;

namespace ZELStudio {

class HardwareConfiguration;
class Parameter;

class BusProtocolGroupViewer : public QWidget
{
    Q_OBJECT
public:
    BusProtocolGroupViewer(std::shared_ptr<HardwareConfiguration> device, std::shared_ptr<Parameter> parameter,
                           const QMap<QString, int>& protocolOptions, QWidget* parent = nullptr);
    ~BusProtocolGroupViewer() override;

    std::shared_ptr<Parameter> getParameter() const { return portParameter; }
    // Sets "-1" on every element but `name`; boxes and signals untouched.
    void resetParameterValue(const QString& name);

    QString title() const;
    QList<QAbstractButton*> boxes() const;

public slots:
    // A change made elsewhere: sets the box and the model, asks nothing and
    // emits nothing.
    void busProtocolConfigChangeSlots(const QString& name, const QString& type, bool select);

signals:
    void busProtocolConfigChangeSignals(const QString& name, const QString& type, bool select);

private slots:
    void radioClicked(QAbstractButton* button);
    void checkClicked(QAbstractButton* button);

private:
    void initView(std::shared_ptr<HardwareConfiguration> device);
    QString protocolKey(const QAbstractButton* button) const;
    void updateCtrlState(QAbstractButton* button, int value);
    void updateParamterValue(QAbstractButton* button);
    bool isContinueDeleteObject(QAbstractButton* button);
    bool isSingleChoice() const;

    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* groupBox = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;

    std::shared_ptr<Parameter> portParameter;
    QMap<QString, int> protocolOptions;
    QButtonGroup* radioGroup = nullptr;
    QButtonGroup* checkGroup = nullptr;
    QString portType;
    QString portName;
};

} // namespace ZELStudio
