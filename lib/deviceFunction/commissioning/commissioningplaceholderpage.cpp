#include "commissioningplaceholderpage.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ZELStudio {

CommissioningPlaceholderPage::CommissioningPlaceholderPage(const QString& stepText, QWidget* parent)
    : BaseAutoTuneStepPageView(parent)
{
    setStepText(stepText);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(stepText, this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

} // namespace ZELStudio
