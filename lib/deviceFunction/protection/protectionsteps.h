#pragma once

// Enters the step pages of the three protection modules into the step
// registry, each under its step id with its title and page factory.

namespace ZELStudio {

void registerLimitValueSteps();
void registerCurrentFoldbackSteps();
void registerPowerStageSteps();

} // namespace ZELStudio
