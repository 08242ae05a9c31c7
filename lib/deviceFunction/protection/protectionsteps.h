#pragma once

// Enters the step pages of the three protection modules into the step
// registry, each under its step id with its title and page factory; other
// step-page modules register theirs through the same helper.

#include <QWidget>

#include <functional>
#include <initializer_list>

namespace ZELStudio {

class BaseDeviceFunctionStepPageView;

struct SStepPageRegistration {
    const char* id;
    const char* title; // untranslated, context QObject
    std::function<BaseDeviceFunctionStepPageView*(QWidget*)> creator;
};

template <typename Page>
std::function<BaseDeviceFunctionStepPageView*(QWidget*)> stepPageOf()
{
    return [](QWidget* parent) -> BaseDeviceFunctionStepPageView* { return new Page(parent); };
}

void registerStepPages(std::initializer_list<SStepPageRegistration> steps);

void registerLimitValueSteps();
void registerCurrentFoldbackSteps();
void registerPowerStageSteps();

} // namespace ZELStudio
