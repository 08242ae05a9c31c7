#include "autotunestart.h"

#include "ui_autotunestart.h"

namespace ZELStudio {

AutoTuneStart::AutoTuneStart(QWidget* parent)
    : BaseAutoTuneStepPageView(parent)
    , ui(new Ui_AutoTuneStart)
{
    ui->setupUi(this);
    setStepText(tr("Tuning"));
    installCtrlEventFilter();
}

AutoTuneStart::~AutoTuneStart()
{
    delete ui;
}

} // namespace ZELStudio
