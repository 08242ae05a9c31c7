#include "wizardformparts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ZELStudio {
namespace WizardForm {

QStackedWidget* singlePageStack(QWidget* form, const QString& formName, QWidget*& page, QVBoxLayout*& pageLayout,
                                int spacing)
{
    // The page frame named the widget already; the page's form names it
    // after the page.
    form->setObjectName(formName);
    auto* stack = new QStackedWidget(form);
    stack->setObjectName(QStringLiteral("stackedWidget"));
    page = new QWidget();
    page->setObjectName(QStringLiteral("page"));
    pageLayout = new QVBoxLayout(page);
    pageLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    pageLayout->setSpacing(spacing);
    stack->addWidget(page);
    return stack;
}

QFrame* buttonFrame(QWidget* parent, QHBoxLayout*& layout)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("frameBtn"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout = new QHBoxLayout(frame);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    return frame;
}

} // namespace WizardForm
} // namespace ZELStudio
