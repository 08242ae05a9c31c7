#include "autotunetest.h"

#include "ui_autotunetest.h"

namespace ZELStudio {

AutoTuneTest::AutoTuneTest(QWidget* parent)
    : BaseAutoTuneStepPageView(parent)
    , ui(new Ui_AutoTuneTest)
{
    ui->setupUi(this);
    setStepText(tr("Test"));
    installCtrlEventFilter();
}

AutoTuneTest::~AutoTuneTest()
{
    delete ui;
}

} // namespace ZELStudio
