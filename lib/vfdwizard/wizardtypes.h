#pragma once

// The records the wizard container and its pages share: the step record,
// the parameter description block as the drive reports it, and the choices
// one wizard's pages pass on to its later pages.

#include "driveparameterdirectory.h"
#include "extendtypes.h"

#include <QString>
#include <QVector>

#include <memory>

class WizardBaseWidget;

namespace ZELStudio {

// The drive's description block of one parameter; one parser serves the
// parameter table and the wizard.
using ParamEntry = DriveParamEntry;

} // namespace ZELStudio

// One wizard step: made by the container, shared with the step's page.
struct WizardStepStruct {
    int pageIndex = 0;
    QString groupName;
    QString visibleName;
    QString identifier;
    QString backIdentifier;
    QString nextIdentifier;
    WizardBaseWidget* page = nullptr;
    QVector<ZELStudio::StructValueDesc> params;
};

enum MotorTypeEnum : int {
    InductionMotor = 0,
    SurfacePmsm = 1,
    EmbeddedPmsm = 2,
    SynchronousReluctance = 3,
};

// The choices of one wizard that later steps follow. Each wizard has its
// own, so two drives' wizards never act on each other's motor or encoder.
struct WizardContext {
    MotorTypeEnum motorType = InductionMotor;
    int encoderType = 0;
    int encoderInstalled = 0;
};
