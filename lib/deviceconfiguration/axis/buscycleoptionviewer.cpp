#include "buscycleoptionviewer.h"

#include "axisvalues.h"

#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

const QString kBusCycleTask = QStringLiteral("BusCycleTask");

} // namespace

struct BusCycleOptionViewer::Form
{
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* groupBoxBusCycle = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* labelBusCycleTask = nullptr;
    QComboBox* comboBoxBusCycleTask = nullptr;
    QSpacerItem* verticalSpacer = nullptr;

    void setupUi(QWidget* page)
    {
        if (page->objectName().isEmpty() || page->objectName() == QLatin1String("BaseDeviceViewer"))
            page->setObjectName(QStringLiteral("BusCycleOptionViewer"));
        page->resize(400, 300);
        page->setWindowTitle(QStringLiteral("Form"));
        verticalLayout = new QVBoxLayout(page);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        groupBoxBusCycle = namedChild<QGroupBox>(page, "groupBoxBusCycle");
        groupBoxBusCycle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        groupBoxBusCycle->setTitle(QStringLiteral("Bus cycle options"));
        horizontalLayout = new QHBoxLayout(groupBoxBusCycle);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        labelBusCycleTask = namedChild<QLabel>(groupBoxBusCycle, "labelBusCycleTask");
        labelBusCycleTask->setMinimumHeight(25);
        labelBusCycleTask->setText(AxisConfigPage::fieldLabel(QStringLiteral("Bus cycle task")));
        comboBoxBusCycleTask = namedChild<QComboBox>(groupBoxBusCycle, "comboBoxBusCycleTask");
        comboBoxBusCycleTask->setMinimumSize(150, 25);
        horizontalLayout->addWidget(labelBusCycleTask);
        horizontalLayout->addWidget(comboBoxBusCycleTask);
        verticalLayout->addWidget(groupBoxBusCycle);
        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
        verticalLayout->addItem(verticalSpacer);
    }
};

BusCycleOptionViewer::BusCycleOptionViewer(const QString& key, QWidget* parent)
    : AxisConfigPage(key, parent), m_form(new Form)
{
    m_form->setupUi(this);
    QMetaObject::connectSlotsByName(this);
}

BusCycleOptionViewer::~BusCycleOptionViewer()
{
    delete m_form;
}

QComboBox* BusCycleOptionViewer::comboBox() const
{
    return m_form->comboBoxBusCycleTask;
}

QGroupBox* BusCycleOptionViewer::groupBox() const
{
    return m_form->groupBoxBusCycle;
}

QLabel* BusCycleOptionViewer::label() const
{
    return m_form->labelBusCycleTask;
}

bool BusCycleOptionViewer::loadData()
{
    m_form->groupBoxBusCycle->setTitle(tr("Bus cycle options"));
    m_form->labelBusCycleTask->setText(AxisConfigPage::fieldLabel(tr("Bus cycle task")));
    initBusCycleTaskOption();
    return true;
}

void BusCycleOptionViewer::initBusCycleTaskOption()
{
    ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
    const QString section = AxisValues::busCycleTaskConfigParameter();
    QComboBox* box = m_form->comboBoxBusCycleTask;

    if (isMCAxisType()) {
        // A bound axis runs in the master's task: it copies the master's
        // choice and offers no choice of its own.
        const QString link = getParameterValue(AxisValues::axisConfigParameter(), QStringLiteral("AxisLinkDevice"));
        box->setEnabled(link.isEmpty());
        if (!link.isEmpty()) {
            const auto bus =
                store->getBusProtocol(m_strDeviceName, QStringLiteral("EtherCAT"), QStringLiteral("Master"), QString());
            if (bus && bus->hardwareConfiguration) {
                const QString master =
                    store->getIdentifierValue(bus->hardwareConfiguration, QString(), section, kBusCycleTask);
                modifyParameterValue(section, kBusCycleTask, master);
            }
        }
    }

    box->clear();
    box->addItem(tr("Use parent bus loop settings"), QString());
    for (const auto& task : store->getTasks(m_strDeviceName)) {
        if (task)
            box->addItem(task->name, task->name.toUpper());
    }
    dynamicResizeComboBoxWidth(box);

    // Items carry the names in upper case, so a stored name that differs
    // from the declared one only in case still selects its task.
    const QString stored = getParameterValue(section, kBusCycleTask).toUpper();
    const int index = box->findData(stored, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        // The task is gone or was renamed: fall back to the parent bus.
        modifyParameterValue(section, kBusCycleTask, QString());
        box->setCurrentIndex(0);
    } else {
        box->setCurrentIndex(index);
    }
}

void BusCycleOptionViewer::on_comboBoxBusCycleTask_activated(int index)
{
    const QString chosen = m_form->comboBoxBusCycleTask->itemData(index, Qt::UserRole).toString();
    CommitOptions options;
    options.comparison = Qt::CaseInsensitive;
    if (isECMasterStationType()) {
        // The axes under the master follow before Save is offered.
        options.announce = [this] { emit ecMasterChangeBusCycleTaskOptionSignal(m_strDeviceName); };
    }
    commitValue(AxisValues::busCycleTaskConfigParameter(), kBusCycleTask, chosen, options);
}

} // namespace ZELStudio
