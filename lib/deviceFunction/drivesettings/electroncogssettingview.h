#pragma once

// Electronic gear (function 60011): the command pulses per motor turn and
// the numerators and denominators of the two gear ratios, over a diagram
// whose switch shows which ratio the drive's input selects.

#include "driveparameterpage.h"

class QLineEdit;
class QLabel;
class QPushButton;

namespace ZELStudio {

class BaseElectroncogssettingview : public DriveParameterPage
{
    Q_OBJECT
public:
    using DriveParameterPage::DriveParameterPage;
    static constexpr int FunctionId = 60011;
    static BaseElectroncogssettingview* getElectroncogssettingview(const QString& deviceName,
                                                                   std::shared_ptr<HardwareConfiguration> device,
                                                                   std::shared_ptr<Connector> connector,
                                                                   QWidget* parent);
};

class ElectroncogssettingFactory
{
public:
    static BaseElectroncogssettingview* createElectronicGearRatioFunctionView(const QString& deviceName,
                                                                              const QString& type, const QString& id,
                                                                              const QString& version,
                                                                              QWidget* parent);
};

class Electroncogssettingview : public BaseElectroncogssettingview
{
    Q_OBJECT
public:
    Electroncogssettingview(const QString& deviceName, std::shared_ptr<HardwareConfiguration> function,
                            QWidget* parent);

    void loadData() override;
    bool isFirstRatioShown() const { return m_firstRatio; }

private slots:
    void slot_switch_click();

private:
    void applyEnablingRule();

    QLineEdit* m_pulses = nullptr;
    QList<QLineEdit*> m_ratioEdits;
    QLabel* m_leftPath = nullptr;
    QLabel* m_rightPath = nullptr;
    QPushButton* m_switch = nullptr;
    bool m_firstRatio = true;
};

} // namespace ZELStudio
