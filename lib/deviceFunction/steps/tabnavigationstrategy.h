#pragma once

// One tab per page. Titles wider than 268 px in the tab font are elided
// and get the full title as tool tip; a refused tab click is put back.

#include "devicefunctionnavigationstrategy.h"

#include <QStringList>

#include <QTabWidget>

namespace ZELStudio {

class TabNavigationStrategy : public DeviceFunctionNavigationStrategyBase
{
    Q_OBJECT
public:
    using DeviceFunctionNavigationStrategyBase::DeviceFunctionNavigationStrategyBase;

    static constexpr int ElideWidth = 268;
    static QFont tabFont();

    void setupUi(QWidget* host, const SDeviceFunctionModuleLayout& layout) override;
    void addPage(BaseDeviceFunctionStepPageView* page, const QString& title) override;
    int currentIndex() const override;
    QTabWidget* tabWidget() const { return m_tabWidget; }

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void onCurrentChanged(int index);

protected:
    bool showIndex(int index) override;

private:
    void updateTabLabels();
    QString elided(const QString& title) const;

    QPointer<QTabWidget> m_tabWidget;
    QStringList m_titles;
    bool m_labelGuard = false;
};

} // namespace ZELStudio
