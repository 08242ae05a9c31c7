#pragma once

// The current page of the version-2 jog page: runs the motor with a fixed
// current command until Stop.

#include "jogsteppagebase.h"

namespace Ui {
class JogCurrentModeView2;
}

namespace ZELStudio {

class JogCurrentModeView2 : public JogStepPageBase
{
    Q_OBJECT
public:
    explicit JogCurrentModeView2(QWidget* parent = nullptr);
    ~JogCurrentModeView2() override;

    void loadData() override;
    void initLanguageText() override;
    void onlineState() override;
    void offlineState() override;
    bool uploadStepData(bool showErrors, bool includeReadOnly) override;

private slots:
    void on_pushButtonRun_clicked();
    void on_pushButtonStop_clicked();
    void on_lineEditCurrentCommand_editingFinished();

private:
    Ui::JogCurrentModeView2* ui;
};

} // namespace ZELStudio
