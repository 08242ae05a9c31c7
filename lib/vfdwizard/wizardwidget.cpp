#include "wizardwidget.h"

#include "log.h"
#include "qsingleton.h"
#include "stepitemwidget.h"
#include "steplistwidget.h"
#include "store/zelparsermanager.h"
#include "wizardlanguage.h"
#include "wizardplaceholderpage.h"
#include "wizardtitlebar.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <functional>

namespace ZELStudio {

namespace {

struct WizardStepKind {
    const char* identifier;
    const char* pageClass;
    const char* next;
};

// The steps the wizard knows, in the order their identifiers are tried.
const WizardStepKind StepTable[] = {
    {"LanguageWizardConfig", "WizardLanguage", "SSCommandSource"},
    {"SSCommandSource", "WizardSSCommandSRC", "GivenFreqSource"},
    {"GivenFreqSource", "WizardFreqGivenSRC", "AccAndDecTime"},
    {"AccAndDecTime", "WizardACCAndDECTime", "ShutdownMethod"},
    {"ShutdownMethod", "WizardShutdownMethod", "MotorType"},
    {"MotorType", "WizardMotorType", "MotorNameplateParameter"},
    {"MotorNameplateParameter", "WizardMotorNameplateParam", "EncodersConflg"},
    {"EncodersConflg", "WizardEncoderParam", "MotorParameterIdentification"},
    {"MotorParameterIdentification", "WizardMotorParamIdentification", "CtrlMode"},
    {"CtrlMode", "WizardCtrlMode", ""},
};

WizardBaseWidget* createPage(const WizardStepKind& kind)
{
    if (qstrcmp(kind.pageClass, "WizardLanguage") == 0)
        return new WizardLanguage;
    // The steps whose pages come later move on like a page that changes
    // nothing.
    return new WizardPlaceholderPage(QLatin1String(kind.pageClass), *kind.next == '\0');
}

void addShadow(QWidget* widget)
{
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(QStringLiteral("#dfe3e8")));
    shadow->setBlurRadius(22);
    widget->setGraphicsEffect(shadow);
}

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

} // namespace

WizardWidget::WizardWidget(const QString& deviceName, QWidget* parent)
    : QWidget(parent), m_deviceName(deviceName), m_context(std::make_shared<WizardContext>())
{
    setupUi();
    m_mainConfiguration = store()->getMainConfiguration(deviceName);
    addShadow(m_frameGroupList);
    addShadow(m_frameStep);
    connect(m_groupBar, &StepListWidget::sig_btnClicked, this, &WizardWidget::clickWizardGroup);
    connect(this, &WizardWidget::onEnterGroup, m_groupBar, &StepListWidget::slot_currentIndexChanged);
}

WizardWidget::~WizardWidget() = default;

void WizardWidget::setupUi()
{
    setObjectName(QStringLiteral("WizardWidget"));
    resize(891, 553);
    setMinimumWidth(150);
    setStyleSheet(QStringLiteral("#WizardWidget{background-color: white;}"));
    setWindowTitle(QStringLiteral("Form"));
    const QString frameStyle =
        QStringLiteral("#%1{background-color: white; border-radius: 5px; border: 1px solid rgb(223, 227, 232);}");

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(9);
    layout->setContentsMargins(9, 9, 9, 12);

    m_frameGroupList = new QFrame(this);
    m_frameGroupList->setObjectName(QStringLiteral("frameGroupList"));
    m_frameGroupList->setFrameShape(QFrame::NoFrame);
    m_frameGroupList->setStyleSheet(frameStyle.arg(m_frameGroupList->objectName()));
    auto* groupRow = new QHBoxLayout(m_frameGroupList);
    groupRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_groupBar = new StepListWidget(m_frameGroupList);
    m_groupBar->setObjectName(QStringLiteral("widgetGroupTitle"));
    m_groupBar->setMinimumSize(100, 60);
    groupRow->addWidget(m_groupBar);
    groupRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_frameGroupList);

    m_frameStep = new QFrame(this);
    m_frameStep->setObjectName(QStringLiteral("frameStep"));
    m_frameStep->setMinimumHeight(100);
    m_frameStep->setFrameShape(QFrame::NoFrame);
    m_frameStep->setStyleSheet(frameStyle.arg(m_frameStep->objectName()));
    auto* stepColumn = new QVBoxLayout(m_frameStep);
    stepColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    const int bottom = stepColumn->contentsMargins().bottom();
    stepColumn->setContentsMargins(0, 0, 0, bottom);
    m_titleBar = new WizardTitleBar(m_frameStep);
    m_titleBar->setObjectName(QStringLiteral("frameStepTitle"));
    m_titleBar->setFrameShape(QFrame::NoFrame);
    // The bar's labels are white: it carries the accent colour.
    m_titleBar->setStyleSheet(QStringLiteral("#frameStepTitle{background-color:#2966a7;}"));
    stepColumn->addWidget(m_titleBar);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setContentsMargins(6, 6, 6, 6);
    m_stepList = new QListWidget(m_frameStep);
    m_stepList->setObjectName(QStringLiteral("listWidgetOneGroup"));
    m_stepList->setFrameShape(QFrame::Box);
    m_stepList->setFrameShadow(QFrame::Plain);
    m_pageStack = new QStackedWidget(m_frameStep);
    m_pageStack->setObjectName(QStringLiteral("stackedWidget"));
    row->addWidget(m_stepList, 0);
    row->addWidget(m_pageStack, 1);
    stepColumn->addLayout(row);
    layout->addWidget(m_frameStep, 1);
}

void WizardWidget::setGroupsVect(const QVector<EnumValueDesc>& groups)
{
    if (groups.isEmpty())
        return;
    m_groups = groups;
    QStringList names;
    for (const EnumValueDesc& group : groups) {
        names << group.visibleName;
        setupGroupSteps(group.identifier);
    }
    m_groupBar->setStepList(names);
    enterWizardGroup(0);
    const QList<StepRecord> first = m_stepRecords.value(groups.first().identifier);
    if (!first.isEmpty())
        showStep(first.first());
}

void WizardWidget::setupGroupSteps(const QString& groupIdentifier)
{
    if (!m_mainConfiguration)
        return;
    QList<StepRecord> records;
    QList<QPair<QString, QString>> names;
    for (const EnumValueDesc& step : store()->getEnumBaseProp(m_mainConfiguration, groupIdentifier)) {
        auto record = std::make_shared<WizardStepStruct>();
        record->visibleName = step.visibleName;
        createStepWidget(groupIdentifier, step.identifier, record);
        names.append({step.identifier, step.visibleName});
        records << record;
    }
    m_stepNames[groupIdentifier] = names;
    m_stepRecords[groupIdentifier] = records;
}

void WizardWidget::createStepWidget(const QString& groupName, const QString& stepIdentifier,
                                    const StepRecord& record)
{
    if (!m_mainConfiguration)
        return;
    const QVector<StructValueDesc> params = store()->getValueByStructExtendType(m_mainConfiguration, stepIdentifier);
    const WizardStepKind* kind = nullptr;
    for (const WizardStepKind& candidate : StepTable) {
        if (stepIdentifier.compare(QLatin1String(candidate.identifier), Qt::CaseInsensitive) == 0) {
            kind = &candidate;
            break;
        }
    }
    if (!kind)
        return;
    WizardBaseWidget* page = createPage(*kind);
    record->pageIndex = m_pageStack->addWidget(page);
    record->groupName = groupName;
    record->identifier = stepIdentifier;
    record->nextIdentifier = QLatin1String(kind->next);
    record->page = page;
    record->params = params;
    page->setWizardStepProp(record);
    page->setDeviceName(m_deviceName);
    page->setWizardContext(m_context);
    connect(page, &WizardBaseWidget::jumpToNextStep, this, &WizardWidget::enterNextStep);
    connect(page, &WizardBaseWidget::jumpToBackStep, this, &WizardWidget::enterBackStep);
    connect(page, &WizardBaseWidget::finishWizard, this, &WizardWidget::onFinishWizard);
}

WizardWidget::StepRecord WizardWidget::findRecord(const QString& identifier) const
{
    if (identifier.isEmpty())
        return nullptr;
    // The description may spell a step in another case than the pages do.
    for (const QList<StepRecord>& records : m_stepRecords) {
        for (const StepRecord& record : records) {
            if (record->identifier.compare(identifier, Qt::CaseInsensitive) == 0)
                return record;
        }
    }
    return nullptr;
}

int WizardWidget::groupIndex(const QString& identifier) const
{
    for (int i = 0; i < m_groups.size(); ++i) {
        if (m_groups.at(i).identifier == identifier)
            return i;
    }
    return -1;
}

void WizardWidget::showStep(const StepRecord& record)
{
    m_pageStack->setCurrentIndex(record->pageIndex);
    m_titleBar->setStep(record->visibleName);
    setStepItemCurrentFlag(record, true);
}

StepItemWidget* WizardWidget::stepItem(const QString& identifier) const
{
    for (int row = 0; row < m_stepList->count(); ++row) {
        QListWidgetItem* item = m_stepList->item(row);
        if (item->data(Qt::UserRole).toString() == identifier)
            return qobject_cast<StepItemWidget*>(m_stepList->itemWidget(item));
    }
    return nullptr;
}

void WizardWidget::setStepItemCurrentFlag(const StepRecord& record, bool on)
{
    if (StepItemWidget* entry = stepItem(record->identifier))
        entry->setAsCurrentItem(on);
}

void WizardWidget::enterWizardGroup(const int& groupId)
{
    m_stepList->clear();
    if (groupId >= 0 && groupId < m_groups.size()) {
        const EnumValueDesc& group = m_groups.at(groupId);
        const auto found = m_stepNames.constFind(group.identifier);
        if (found != m_stepNames.constEnd()) {
            for (const auto& step : found.value()) {
                auto* item = new QListWidgetItem(m_stepList);
                item->setData(Qt::UserRole, step.first);
                auto* entry = new StepItemWidget;
                entry->setStepName(step.second);
                entry->setUserData(step.first);
                item->setSizeHint(entry->sizeHint());
                m_stepList->setItemWidget(item, entry);
            }
            m_stepList->setVisible(found.value().size() >= 2);
            m_titleBar->setGroup(group.visibleName);
        }
        m_currentGroup = groupId;
    }
    emit onEnterGroup(groupId);
}

void WizardWidget::clickWizardGroup(int groupId)
{
    enterWizardGroup(groupId);
    if (groupId < 0 || groupId >= m_groups.size())
        return;
    const auto steps = m_stepNames.value(m_groups.at(groupId).identifier);
    if (steps.isEmpty())
        return;
    if (const StepRecord record = findRecord(steps.first().first))
        showStep(record);
}

void WizardWidget::enterNextStep(const QString& nextIdentifier, const QString& currentIdentifier)
{
    const StepRecord current = findRecord(currentIdentifier);
    const StepRecord next = findRecord(nextIdentifier);
    if (!current || !next) {
        ZELLogger::writeLogInfo(2, QStringLiteral("Wizard of %1: no step \"%2\" after \"%3\"")
                                       .arg(m_deviceName, nextIdentifier, currentIdentifier), false);
        return;
    }
    next->backIdentifier = current->identifier;
    if (StepItemWidget* entry = stepItem(current->identifier))
        entry->setItemChecked(true);
    if (next->groupName != current->groupName)
        enterWizardGroup(groupIndex(next->groupName));
    showStep(next);
}

void WizardWidget::enterBackStep(const QString& backIdentifier, const QString& currentIdentifier)
{
    const StepRecord current = findRecord(currentIdentifier);
    const StepRecord back = findRecord(backIdentifier);
    if (!current || !back) {
        ZELLogger::writeLogInfo(2, QStringLiteral("Wizard of %1: no step \"%2\" before \"%3\"")
                                       .arg(m_deviceName, backIdentifier, currentIdentifier), false);
        return;
    }
    setStepItemCurrentFlag(current, false);
    m_pageStack->setCurrentIndex(back->pageIndex);
    m_titleBar->setStep(back->visibleName);
    if (back->groupName != current->groupName)
        enterWizardGroup(groupIndex(back->groupName));
    setStepItemCurrentFlag(back, true);
}

void WizardWidget::onFinishWizard()
{
    enterWizardGroup(0);
    clickWizardGroup(0);
    emit closeWizard(m_deviceName);
}

void WizardWidget::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    QWidget::showEvent(event);
}

} // namespace ZELStudio
