#pragma once

#include <QString>

class QWidget;

namespace ZELStudio {

// The result box of an online button: title "Information", one OK button,
// the critical icon for a failure, the information icon otherwise.
void showPageMessage(QWidget* parent, bool failure, const QString& text);

} // namespace ZELStudio
