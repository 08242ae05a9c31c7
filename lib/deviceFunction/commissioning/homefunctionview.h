#pragma once

// The homing wizard window: one page, no step bar or buttons. Going
// online on a register drive stops a homing left running on the drive.

#include "basehomefunctionview.h"

namespace ZELStudio {

class HomeFunctionView : public BaseHomeFunctionView
{
    Q_OBJECT
public:
    HomeFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw, QWidget* parent = nullptr);
    ~HomeFunctionView() override;

    void loadData() override;
    void onlineState() override;
    void offlineState() override;

public slots:
    // STAND-IN: the homing run lands with the homing page; until then a
    // start does nothing and a stop writes the stop value.
    void startHome() {}
    void stopHome();
    void onCompleteHome(const QString&) {}

protected:
    QList<BaseAutoTuneStepPageView*> createPages() override;
    void connectPage(BaseAutoTuneStepPageView* page) override;
};

} // namespace ZELStudio
