#pragma once

// A step page that counts its hooks and refuses switches on request, and
// a module view around a step container for the navigation tests.

#include "basedevicefunctionsteppageview.h"
#include "devicefunctionbaseview.h"
#include "devicefunctionstepregistry.h"

class RecordingStepPage : public ZELStudio::BaseDeviceFunctionStepPageView
{
public:
    using BaseDeviceFunctionStepPageView::BaseDeviceFunctionStepPageView;

    void loadData() override { ++loads; }
    void onlineState() override
    {
        BaseDeviceFunctionStepPageView::onlineState();
        ++onlines;
    }
    void offlineState() override
    {
        BaseDeviceFunctionStepPageView::offlineState();
        ++offlines;
    }
    void onEnterStep() override { ++enters; }
    void onLeaveStep() override { ++leaves; }
    bool isCanContinueExec() override
    {
        ++continueAsked;
        return canContinue;
    }
    bool isTabSwitchAllowed() override { return switchAllowed; }
    bool uploadStepData(bool showErrors, bool) override
    {
        ++uploads;
        lastShowErrors = showErrors;
        return true;
    }
    bool downloadStepData() override
    {
        ++downloads;
        return true;
    }

    int loads = 0, onlines = 0, offlines = 0, enters = 0, leaves = 0, continueAsked = 0, uploads = 0, downloads = 0;
    bool lastShowErrors = false;
    bool canContinue = true;
    bool switchAllowed = true;
};

class RecordingModuleView : public ZELStudio::DeviceFunctionBaseView
{
public:
    RecordingModuleView()
        : DeviceFunctionBaseView(QStringLiteral("recording"), nullptr)
    {
    }
    void initLanguageText() override {}
    void onlineState() override {}
    void offlineState() override {}
    bool upload() override
    {
        ++uploads;
        return true;
    }
    bool download() override
    {
        ++downloads;
        return true;
    }
    int uploads = 0, downloads = 0;
};

// Registers "test.page1" … "test.pageN" with the given titles.
inline void registerRecordingSteps(const QStringList& titles)
{
    for (int i = 0; i < titles.size(); ++i) {
        ZELStudio::SDeviceFunctionStepDescriptor descriptor;
        descriptor.id = QStringLiteral("test.page%1").arg(i + 1);
        descriptor.title = titles.at(i);
        descriptor.tabTitle = titles.at(i);
        descriptor.creator = [](QWidget* parent) { return new RecordingStepPage(parent); };
        ZELStudio::DeviceFunctionStepRegistry::instance().registerStep(descriptor);
    }
}
