#include "autotunestart1.h"

#include "ui_autotunestart1.h"

namespace ZELStudio {

AutoTuneStart1::AutoTuneStart1(QWidget* parent)
    : BaseAutoTuneStepPageView(parent)
    , ui(new Ui_AutoTuneStart1)
{
    ui->setupUi(this);
    setStepText(tr("Tuning"));
    installCtrlEventFilter();
}

AutoTuneStart1::~AutoTuneStart1()
{
    delete ui;
}

} // namespace ZELStudio
