#pragma once

// The quick-setup wizard of one drive: the group bar, the current group's
// step list, the title bar and one page per step, all built from the device
// description's "WizardStep" enum, its group enums and its step structs.

#include "extendtypes.h"
#include "wizardtypes.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QVector>
#include <QWidget>

#include <memory>

class QFrame;
class QListWidget;
class QStackedWidget;
class StepListWidget;
class WizardBaseWidget;
class WizardTitleBar;

namespace ZELStudio {

class HardwareConfiguration;
class StepItemWidget;

class WizardWidget : public QWidget
{
    Q_OBJECT
public:
    using StepRecord = std::shared_ptr<WizardStepStruct>;

    WizardWidget(const QString& deviceName, QWidget* parent = nullptr);
    ~WizardWidget() override;

    void setGroupsVect(const QVector<EnumValueDesc>& groups);

    QString deviceName() const { return m_deviceName; }
    // The records of a group, by its identifier.
    QList<StepRecord> stepRecords(const QString& groupIdentifier) const { return m_stepRecords.value(groupIdentifier); }
    std::shared_ptr<WizardContext> wizardContext() const { return m_context; }
    int currentGroup() const { return m_currentGroup; }

    StepListWidget* groupBar() const { return m_groupBar; }
    WizardTitleBar* titleBar() const { return m_titleBar; }
    QListWidget* stepList() const { return m_stepList; }
    QStackedWidget* pageStack() const { return m_pageStack; }

signals:
    void onEnterGroup(int group);
    void closeWizard(const QString& deviceName);

public slots:
    void enterNextStep(const QString& nextIdentifier, const QString& currentIdentifier);
    void enterBackStep(const QString& backIdentifier, const QString& currentIdentifier);
    void onFinishWizard();
    void enterWizardGroup(const int& groupId);
    void clickWizardGroup(int groupId);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setupUi();
    void setupGroupSteps(const QString& groupIdentifier);
    void createStepWidget(const QString& groupName, const QString& stepIdentifier, const StepRecord& record);
    StepRecord findRecord(const QString& identifier) const;
    int groupIndex(const QString& identifier) const;
    void showStep(const StepRecord& record);
    // The entry of the current group's step list for a step, or null.
    StepItemWidget* stepItem(const QString& identifier) const;
    void setStepItemCurrentFlag(const StepRecord& record, bool on);

    QString m_deviceName;
    QVector<EnumValueDesc> m_groups;
    std::shared_ptr<HardwareConfiguration> m_mainConfiguration;
    std::shared_ptr<WizardContext> m_context;
    QMap<QString, QList<StepRecord>> m_stepRecords;
    QMap<QString, QList<QPair<QString, QString>>> m_stepNames;
    int m_currentGroup = -1;

    QFrame* m_frameGroupList = nullptr;
    QFrame* m_frameStep = nullptr;
    StepListWidget* m_groupBar = nullptr;
    WizardTitleBar* m_titleBar = nullptr;
    QListWidget* m_stepList = nullptr;
    QStackedWidget* m_pageStack = nullptr;
};

} // namespace ZELStudio
