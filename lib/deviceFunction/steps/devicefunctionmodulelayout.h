#pragma once

// The layout of a step-page module: which steps, in which order, under
// which labels, with which navigation and buttons.

#include <QMap>
#include <QString>
#include <QStringList>

namespace ZELStudio {

enum class EStepNavigationMode { Wizard = 0, Tab = 1, SideListTab = 2, SinglePage = 3 };

enum class EFooterButtonAlignment { Left = 0, Center = 1, Right = 2 };

struct SDeviceFunctionModuleLayout {
    EStepNavigationMode navigationMode = EStepNavigationMode::Tab;
    QStringList stepIds;
    QMap<QString, QString> stepTitles;
    bool showStepIndicator = false;
    bool showPrevNextButtons = false;
    bool showUploadButton = false;
    bool showDownloadButton = false;
    bool enforceSequential = false;
    int tabPosition = 0;
    int sideListMinWidth = 150;
    EFooterButtonAlignment footerButtonAlignment = EFooterButtonAlignment::Right;
    EFooterButtonAlignment stepIndicatorAlignment = EFooterButtonAlignment::Left;

    bool operator==(const SDeviceFunctionModuleLayout& other) const
    {
        return navigationMode == other.navigationMode && stepIds == other.stepIds
            && stepTitles == other.stepTitles && showStepIndicator == other.showStepIndicator
            && showPrevNextButtons == other.showPrevNextButtons && showUploadButton == other.showUploadButton
            && showDownloadButton == other.showDownloadButton && enforceSequential == other.enforceSequential
            && tabPosition == other.tabPosition && sideListMinWidth == other.sideListMinWidth
            && footerButtonAlignment == other.footerButtonAlignment
            && stepIndicatorAlignment == other.stepIndicatorAlignment;
    }
};

} // namespace ZELStudio
