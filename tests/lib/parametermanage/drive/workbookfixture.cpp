#include "workbookfixture.h"

#include "driverparameterviewer.h"
#include "parametercomparedialog.h"
#include "parameterfilechooser.h"

namespace WorkbookFixture {

void answerThePage(Answers* answers)
{
    using namespace ZELStudio;
    const auto tip = [answers](QWidget*, bool success, const QString& text) { answers->tips << qMakePair(success, text); };
    DriverParameterViewer::setTipSeam(tip);
    ParameterCompareDialog::setTipSeam(tip);
    DriverParameterViewer::setQuestionSeam([](QWidget*, const QString&, const QString&) { return false; });
    const auto choose = [answers](const QString&, const QString&, const QString&) { return answers->chosen; };
    ParameterFileChooser::setChoosers(choose, choose);
}

} // namespace WorkbookFixture
