#pragma once

// The three strategies whose pages sit in a stacked widget: the wizard
// (step indicator header), the side list and the single page.

#include "devicefunctionnavigationstrategy.h"

#include <QListWidget>
#include <QHBoxLayout>
#include <QStackedWidget>

namespace ZELStudio {

class StepInfoWidget;

class StackedNavigationStrategy : public DeviceFunctionNavigationStrategyBase
{
    Q_OBJECT
public:
    using DeviceFunctionNavigationStrategyBase::DeviceFunctionNavigationStrategyBase;
    QStackedWidget* stackedWidget() const { return m_stack; }

protected:
    // A "frameWizardContent" frame holding the stacked widget.
    QWidget* createContent(QWidget* parent);
    bool showIndex(int index) override;

    QPointer<QStackedWidget> m_stack;
};

class WizardNavigationStrategy : public StackedNavigationStrategy
{
    Q_OBJECT
public:
    using StackedNavigationStrategy::StackedNavigationStrategy;

    void setupUi(QWidget* host, const SDeviceFunctionModuleLayout& layout) override;
    void addPage(BaseDeviceFunctionStepPageView* page, const QString& title) override;
    QList<StepInfoWidget*> stepIndicators() const { return m_indicators; }

public slots:
    void onPreviousClicked() { goPrevious(); }
    void onNextClicked() { goNext(); }

protected:
    void afterSwitch() override;

private:
    QPointer<QWidget> m_header;
    QPointer<QHBoxLayout> m_indicatorLayout;
    QList<StepInfoWidget*> m_indicators;
};

class SideListTabNavigationStrategy : public StackedNavigationStrategy
{
    Q_OBJECT
public:
    using StackedNavigationStrategy::StackedNavigationStrategy;

    void setupUi(QWidget* host, const SDeviceFunctionModuleLayout& layout) override;
    void addPage(BaseDeviceFunctionStepPageView* page, const QString& title) override;
    QListWidget* listWidget() const { return m_list; }

public slots:
    void onPreviousClicked() { goPrevious(); }
    void onNextClicked() { goNext(); }
    void onListCurrentRowChanged(int row);

protected:
    bool showIndex(int index) override;

private:
    void fitListWidth();

    QPointer<QWidget> m_nav;
    QPointer<QListWidget> m_list;
};

class SinglePageNavigationStrategy : public StackedNavigationStrategy
{
    Q_OBJECT
public:
    using StackedNavigationStrategy::StackedNavigationStrategy;

    void setupUi(QWidget* host, const SDeviceFunctionModuleLayout& layout) override;
    void addPage(BaseDeviceFunctionStepPageView* page, const QString& title) override;
    // Only page 0, and without the switch rule.
    bool switchTo(int index, bool checkContinue) override;
};

} // namespace ZELStudio
