#pragma once

// The current page of the version-2 jog page: a fixed current command.

#include "basedevicefunctionsteppageview.h"
#include "jogmotionguard.h"

namespace Ui {
class JogCurrentModeView2;
}

namespace ZELStudio {

class JogCurrentModeView2 : public BaseDeviceFunctionStepPageView, public JogMotionPage
{
    Q_OBJECT
public:
    explicit JogCurrentModeView2(QWidget* parent = nullptr);
    ~JogCurrentModeView2() override;

    void loadData() override {}

private slots:
    void on_pushButtonRun_clicked();
    void on_pushButtonStop_clicked();
    void on_lineEditCurrentCommand_editingFinished();

private:
    Ui::JogCurrentModeView2* ui;
};

} // namespace ZELStudio
