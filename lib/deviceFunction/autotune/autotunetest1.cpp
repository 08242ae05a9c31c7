#include "autotunetest1.h"

#include "ui_autotunetest1.h"

namespace ZELStudio {

AutoTuneTest1::AutoTuneTest1(QWidget* parent)
    : BaseAutoTuneStepPageView(parent)
    , ui(new Ui_AutoTuneTest1)
{
    ui->setupUi(this);
    setStepText(tr("Test"));
    installCtrlEventFilter();
}

AutoTuneTest1::~AutoTuneTest1()
{
    delete ui;
}

} // namespace ZELStudio
