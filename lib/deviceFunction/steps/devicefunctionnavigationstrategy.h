#pragma once

// How a step-page module shows its pages: tabs, a wizard, a side list or
// a single page. A strategy builds its widgets into a host, takes the
// pages, owns the rule whether a page may be left, runs the pages' enter
// and leave hooks exactly once per switch and keeps the footer in step.

#include "devicefunctionmodulelayout.h"
#include "navigationfooterwidget.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace ZELStudio {

class BaseDeviceFunctionStepPageView;


class IDeviceFunctionNavigationStrategy : public QObject
{
    Q_OBJECT
public:
    explicit IDeviceFunctionNavigationStrategy(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    virtual void setupUi(QWidget* host, const SDeviceFunctionModuleLayout& layout) = 0;
    virtual void addPage(BaseDeviceFunctionStepPageView* page, const QString& title) = 0;
    virtual int currentIndex() const = 0;
    virtual bool switchTo(int index, bool checkContinue) = 0;
    virtual void updateNavigationState() = 0;
    virtual int pageCount() const = 0;
    virtual void initNavigationLanguageText() {}
    virtual void setUploadDownloadEnabled(bool) {}

signals:
    void currentPageChanged(int from, int to);
    void uploadRequested();
    void downloadRequested();
};

// State and switch sequence shared by the four strategies.
class DeviceFunctionNavigationStrategyBase : public IDeviceFunctionNavigationStrategy
{
    Q_OBJECT
public:
    using IDeviceFunctionNavigationStrategy::IDeviceFunctionNavigationStrategy;

    int currentIndex() const override { return m_currentIndex; }
    bool switchTo(int index, bool checkContinue) override;
    void updateNavigationState() override;
    int pageCount() const override { return m_pages.size(); }
    void initNavigationLanguageText() override;
    void setUploadDownloadEnabled(bool enabled) override;

    NavigationFooterWidget* footer() const { return m_footer; }

protected:
    void resetState(const SDeviceFunctionModuleLayout& layout);
    void attachFooter(QWidget* host, EStepNavigationMode mode, bool withPrevNext);
    // Shows the page in the strategy's widgets; false when they are gone.
    virtual bool showIndex(int index) = 0;
    virtual void afterSwitch() {}
    // Leave the old page, show (unless the selection already shows it) and
    // enter the new one, update, report.
    bool completeSwitch(int index, bool show);
    void goPrevious();
    void goNext();

    SDeviceFunctionModuleLayout m_layout;
    QList<BaseDeviceFunctionStepPageView*> m_pages;
    int m_currentIndex = -1;
    QPointer<NavigationFooterWidget> m_footer;
    bool m_selectionGuard = false;
};

} // namespace ZELStudio
