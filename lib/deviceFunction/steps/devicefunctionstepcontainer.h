#pragma once

// Turns a module layout into the working step pages of one module view:
// builds the navigation in a host widget, creates the pages through the
// step registry, wires upload and download to the view, and passes the
// view's device name, online state and data loading on to every page.

#include "devicefunctionmodulelayout.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace ZELStudio {

class BaseDeviceFunctionStepPageView;
class DeviceFunctionBaseView;
class IDeviceFunctionNavigationStrategy;

class DeviceFunctionStepContainer : public QObject
{
    Q_OBJECT
public:
    explicit DeviceFunctionStepContainer(QObject* parent = nullptr);
    ~DeviceFunctionStepContainer() override;

    // True when at least one page was created.
    bool init(DeviceFunctionBaseView* view, QWidget* host, const SDeviceFunctionModuleLayout& layout);
    bool addPagesFromLayout(DeviceFunctionBaseView* view, QWidget* host, const SDeviceFunctionModuleLayout& layout);
    IDeviceFunctionNavigationStrategy* createNavigationStrategy(EStepNavigationMode mode);

    QList<BaseDeviceFunctionStepPageView*> stepPages() const;
    IDeviceFunctionNavigationStrategy* navigationStrategy() const { return m_strategy; }
    BaseDeviceFunctionStepPageView* currentStepPage() const;
    SDeviceFunctionModuleLayout layout() const { return m_layout; }
    bool switchToPage(int index, bool checkContinue);

    void propagateDeviceNameToPages(const QString& name);
    void propagateOnlineState();
    void propagateOfflineState();
    void loadAllPages();
    void setUploadDownloadEnabled(bool enabled);
    void initNavigationLanguageText();

signals:
    void currentPageChanged(int from, int to);

private:
    QList<QPointer<BaseDeviceFunctionStepPageView>> m_pages;
    IDeviceFunctionNavigationStrategy* m_strategy = nullptr;
    SDeviceFunctionModuleLayout m_layout;
};

} // namespace ZELStudio
