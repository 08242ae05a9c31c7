#include "autotunepositionsettingview.h"

#include "ui_autotunepositionsettingview.h"

namespace ZELStudio {

AutoTunePositionSettingView::AutoTunePositionSettingView(QWidget* parent)
    : BaseAutoTuneStepPageView(parent)
    , ui(new Ui_AutoTunePositionSettingView)
{
    ui->setupUi(this);
    setStepText(tr("Position setting"));
    installCtrlEventFilter();
}

AutoTunePositionSettingView::~AutoTunePositionSettingView()
{
    delete ui;
}

} // namespace ZELStudio
