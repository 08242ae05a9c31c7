#include "devicelistdialog.h"

#include "devicefactory.h"
#include "devicelistmanager.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "zelconfig.h"
#include "widgets/classictreestyle.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpacerItem>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

const QString kGroupIcon = QStringLiteral(":/resource/images/ProjectTree/device_config.png");

// The direction sub-groups: [analog][direction], direction 0 in and out,
// 1 out only, 2 in only.
const char* const kGroups[2][3] = {
    {QT_TRANSLATE_NOOP("ZELStudio::DeviceListDialog", "DIDO"), QT_TRANSLATE_NOOP("ZELStudio::DeviceListDialog", "DO"),
     QT_TRANSLATE_NOOP("ZELStudio::DeviceListDialog", "DI")},
    {QT_TRANSLATE_NOOP("ZELStudio::DeviceListDialog", "AIAO"), QT_TRANSLATE_NOOP("ZELStudio::DeviceListDialog", "AO"),
     QT_TRANSLATE_NOOP("ZELStudio::DeviceListDialog", "AI")},
};

QTreeWidgetItem* addItem(QTreeWidgetItem* parent, const QString& text, const QString& icon, const QString& data)
{
    auto* item = new QTreeWidgetItem(parent);
    item->setText(0, text);
    item->setIcon(0, ZELConfig::getIcon(icon));
    item->setData(0, Qt::UserRole, data);
    return item;
}

} // namespace

DeviceListDialog::DeviceListDialog(bool boards, const QString& controllerName, const DeviceMap& devices,
                                   QWidget* parent)
    : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DeviceListDialog"));
    resize(292, 434);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->setContentsMargins(0, 0, 0, 6);
    m_treeWidget = new QTreeWidget(this);
    m_treeWidget->setObjectName(QStringLiteral("treeWidget"));
    layout->addWidget(m_treeWidget);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* buttons = new QHBoxLayout(frame);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setContentsMargins(0, 0, 9, 0);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pushButtonOK = new QPushButton(tr("Ok"), frame);
    m_pushButtonOK->setObjectName(QStringLiteral("pushButtonOK"));
    buttons->addWidget(m_pushButtonOK);
    m_pushButtonCancel = new QPushButton(tr("Cancel"), frame);
    m_pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    buttons->addWidget(m_pushButtonCancel);
    layout->addWidget(frame);

    setWindowTitle(tr("Device list"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setUpModuleTree(m_treeWidget);
    m_pushButtonOK->setEnabled(false);
    QMetaObject::connectSlotsByName(this);
    initTree(boards, controllerName, devices);
}

DeviceListDialog::~DeviceListDialog() = default;

void DeviceListDialog::initTree(bool boards, const QString& controllerName, const DeviceMap&)
{
    const auto controller = QSingleton<ZELParserManager>::getInstance()->getMainConfiguration(controllerName);
    if (!controller)
        return;
    DeviceListManager* catalogue = QSingleton<DeviceListManager>::getInstance();
    auto* root = new QTreeWidgetItem(m_treeWidget);
    root->setText(0, boards ? tr("Extended board") : tr("Expansion module"));
    root->setIcon(0, ZELConfig::getIcon(QStringLiteral(":/resource/images/ProjectTree/project_node.png")));
    root->setData(0, Qt::UserRole, QString());
    if (boards) {
        const NameMap first = catalogue->getLastCommunicationBoardTypeDevices(controller);
        const NameMap second = catalogue->getLastAnalogBoardTypeDevices(controller);
        if (!first.isEmpty())
            createDeviceNode(root, QStringLiteral("communicationboard"), tr("Communication board"), first);
        if (!second.isEmpty())
            createDeviceNode(root, QStringLiteral("analogboard"), tr("Analog board"), second);
    } else {
        const NameMap first = catalogue->getLastDIDOTypeDevices(controller);
        const NameMap second = catalogue->getLastAIAOTypeDevices(controller);
        if (!first.isEmpty())
            createDeviceNode(root, QStringLiteral("dido"), tr("Digital module"), first);
        if (!second.isEmpty())
            createDeviceNode(root, QStringLiteral("aiao"), tr("Analogue module"), second);
    }
    m_treeWidget->expandAll();
}

void DeviceListDialog::setUpModuleTree(QTreeWidget* tree)
{
    tree->setHeaderHidden(true);
    tree->setExpandsOnDoubleClick(false);
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->header()->setStretchLastSection(false);
    ClassicTreeStyle::apply(tree);
    tree->setFrameShape(QFrame::NoFrame);
}

void DeviceListDialog::createDeviceNode(QTreeWidgetItem* parent, const QString& key, const QString& text,
                                        const NameMap& devices)
{
    ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
    QTreeWidgetItem* category = addItem(parent, text, kGroupIcon, QString());
    QMap<QString, QTreeWidgetItem*> groups;
    for (auto it = devices.constBegin(); it != devices.constEnd(); ++it) {
        const auto& description = it.value();
        if (!description)
            continue;
        bool inputs = false;
        bool outputs = false;
        for (const auto& parameter : store->getParametersByChannel(description)) {
            if (parameter->attributes.channel.compare(QLatin1String("output"), Qt::CaseInsensitive) == 0)
                outputs = true;
            else
                inputs = true;
        }
        const int code = description->device.identification.type.trimmed().toInt();
        const bool analog = DeviceFactory::isAnalogType(code);
        const bool digital = DeviceFactory::isDigitalType(code);
        QTreeWidgetItem* under = category;
        if ((analog || digital) && (inputs || outputs)) {
            const char* label = kGroups[analog ? 1 : 0][inputs && outputs ? 0 : (outputs ? 1 : 2)];
            QTreeWidgetItem*& group = groups[QLatin1String(label)];
            if (!group)
                group = addItem(category, QCoreApplication::translate("ZELStudio::DeviceListDialog", label), kGroupIcon,
                                QString());
            under = group;
        }
        // A catalogue description carries its model name in the device
        // information; the map is keyed by it.
        const QString name = description->name.isEmpty() ? it.key() : description->name;
        addItem(under, store->getLanguageString(description, QStringLiteral("ModelName"), name),
                QStringLiteral(":/resource/images/ProjectTree/device_config_child.png"), key + QLatin1Char(':') + name);
    }
}

void DeviceListDialog::on_treeWidget_itemClicked(QTreeWidgetItem* item, int)
{
    m_pushButtonOK->setEnabled(item && !item->data(0, Qt::UserRole).toString().isEmpty());
}

void DeviceListDialog::on_treeWidget_itemDoubleClicked(QTreeWidgetItem* item, int)
{
    const QString data = item ? item->data(0, Qt::UserRole).toString() : QString();
    if (data.isEmpty())
        return;
    const QStringList parts = data.split(QLatin1Char(':'));
    if (parts.size() >= 2) {
        m_strDeviceType = parts.at(0);
        m_strDeviceName = parts.at(1);
    }
    accept();
}

void DeviceListDialog::on_pushButtonOK_clicked()
{
    on_treeWidget_itemDoubleClicked(m_treeWidget->currentItem(), 0);
}

void DeviceListDialog::on_pushButtonCancel_clicked()
{
    reject();
}

} // namespace ZELStudio
