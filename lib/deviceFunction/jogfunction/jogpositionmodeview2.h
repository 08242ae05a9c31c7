#pragma once

// The position page of the version-2 jog page: absolute or incremental moves,
// once or back and forth between two positions, with the profile plot and
// the jog ramps written as soon as they are edited.

#include "jogsteppagebase.h"

namespace Ui {
class JogPositionModeView2;
}

namespace ZELStudio {

class JogGraphicView;

class JogPositionModeView2 : public JogStepPageBase
{
    Q_OBJECT
public:
    explicit JogPositionModeView2(QWidget* parent = nullptr);
    ~JogPositionModeView2() override;

    void loadData() override;
    void initLanguageText() override;
    void onlineState() override;
    void offlineState() override;
    bool uploadStepData(bool showErrors, bool includeReadOnly) override;

    JogGraphicView* graphicView() const { return m_graphicView; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_radioButtonAbsolute_clicked(bool checked);
    void on_radioButtonInc_clicked(bool checked);
    void on_checkBoxAlternating_clicked();
    void on_lineEditPosition1_editingFinished();
    void on_lineEditPosition2_editingFinished();
    void on_lineEditVel_editingFinished();
    void on_lineEditAcce_editingFinished();
    void on_lineEditDec_editingFinished();
    void on_checkBoxCopyAcceToDec_clicked();
    void on_pushButtonRun_clicked();
    void on_pushButtonStop_clicked();
    void on_pushButtonCure_clicked();

private:
    void updateCtrlShow();
    void updateGraphics();
    void syncParameter();

    Ui::JogPositionModeView2* ui;
    JogGraphicView* m_graphicView = nullptr;
};

} // namespace ZELStudio
