#include "autotuneparameterconfigview1.h"

#include "ui_autotuneparameterconfigview1.h"

namespace ZELStudio {

AutoTuneParameterConfigView1::AutoTuneParameterConfigView1(QWidget* parent)
    : BaseAutoTuneStepPageView(parent)
    , ui(new Ui_AutoTuneParameterConfigView1)
{
    ui->setupUi(this);
    setStepText(tr("Parameter configuration"));
    installCtrlEventFilter();
}

AutoTuneParameterConfigView1::~AutoTuneParameterConfigView1()
{
    delete ui;
}

} // namespace ZELStudio
