#pragma once

// Building blocks the wizard's code-built forms share.

#include <QString>

class QFrame;
class QHBoxLayout;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

namespace ZELStudio {
namespace WizardForm {

// Names the page widget after its class, then makes the page's stacked
// widget with one sub-page "page" laid out by "verticalLayout_2".
QStackedWidget* singlePageStack(QWidget* form, const QString& formName, QWidget*& page, QVBoxLayout*& pageLayout,
                                int spacing);

// A raised styled panel of fixed height with a horizontal "horizontalLayout".
QFrame* buttonFrame(QWidget* parent, QHBoxLayout*& layout);

} // namespace WizardForm
} // namespace ZELStudio
