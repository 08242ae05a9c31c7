#pragma once

// The first-generation auto-tune wizard (function version 0): the start
// page and the test-run page under a step bar. A page asks for a run; the
// wizard checks the servo is ready, sends the start settings and the start
// command, then reads the drive's whole state section 100 ms after each
// read has ended until the state says the run failed (4) or succeeded (5).
// The reads run on the GUI thread from a single-shot timer, so only that
// thread touches the parameter cache and a stop asked for at any moment
// (stop button, the device coming online again, the window closing) is
// seen before the next read. Download shows the tuned values in the
// compare dialog and, confirmed, writes them.

#include "baseautotunefunctionview.h"

class Ui_AutoTuneFunctionView;

namespace ZELStudio {

class AutoTuneFunctionView : public BaseAutoTuneFunctionView
{
    Q_OBJECT
public:
    static constexpr int kPollIntervalMs = 100;

    AutoTuneFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                         QWidget* parent = nullptr);
    ~AutoTuneFunctionView() override;

    void loadData() override;
    // The start and test settings and the state, each only after the one
    // before it was read; the pages show the cache either way.
    bool upload() override;
    void initLanguageText() override;
    void onlineState() override;
    void offlineState() override;
    bool isRunning() const { return !m_bStopAutoTune.load(); }

protected slots:
    void stopCollect() override;
    void onAutoTuneTimeOut() override;
    void startAutoTune() override;
    void stopAutoTune() override;

private slots:
    void onPushButtonUseClicked();

private:
    bool uploadAutoTuneState();
    bool downLoadStartInfo();
    // Ends the run: stop flag, stop command, pages told.
    void finishRun();

    Ui_AutoTuneFunctionView* ui;
};

} // namespace ZELStudio
