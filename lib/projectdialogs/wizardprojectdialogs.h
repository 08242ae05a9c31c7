#pragma once

// The project store's questions with the real new-project wizard in place.

#include "widgetprojectdialogs.h"

namespace ZELStudio {

class WizardProjectDialogs : public WidgetProjectDialogs
{
public:
    bool askNewProject(QString& name, QString& position,
                       QVector<std::shared_ptr<HardwareConfiguration>>& descriptions) override;
};

} // namespace ZELStudio
