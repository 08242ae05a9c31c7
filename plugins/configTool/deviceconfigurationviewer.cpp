#include "deviceconfigurationviewer.h"

#include "hardwareconfiguration.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>

namespace ZELStudio {

DeviceConfigurationViewer::DeviceConfigurationViewer(std::shared_ptr<HardwareConfiguration> configuration,
                                                     QWidget* /*libraryView*/, const QString& deviceName,
                                                     QWidget* parent, const QString& pageKind,
                                                     const QString& connectorInterface, bool refactorState)
    : QWidget(parent)
    , m_configuration(std::move(configuration))
    , m_deviceName(deviceName)
    , m_pageKind(pageKind)
    , m_connectorInterface(connectorInterface)
    , m_refactorState(refactorState)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pageList = new QListWidget(this);
    m_pageList->setObjectName(QStringLiteral("pageList"));
    layout->addWidget(m_pageList);
    auto* title = new QLabel(m_configuration ? m_configuration->device.info.name : QString(), this);
    title->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(title, 1);

    const bool buildsPages =
        m_pageKind.isEmpty() || m_pageKind.compare(QLatin1String("HighSpeedIO"), Qt::CaseInsensitive) == 0;
    if (buildsPages)
        buildPages();
    connect(m_pageList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit clickItemString(item->text()); });
}

void DeviceConfigurationViewer::buildPages()
{
    if (!m_configuration)
        return;
    for (const auto& connector : m_configuration->device.connectors) {
        if (!connector)
            continue;
        if (!m_connectorInterface.isEmpty() && connector->connectorInterface != m_connectorInterface)
            continue;
        for (const auto& section : connector->hostParameterSet.sections) {
            if (section && !section->name.isEmpty() && !m_pageNames.contains(section->name))
                m_pageNames.append(section->name);
        }
        for (const auto& parameter : connector->hostParameterSet.parameters) {
            if (parameter && !parameter->name.isEmpty() && !m_pageNames.contains(parameter->name))
                m_pageNames.append(parameter->name);
        }
    }
    m_pageList->addItems(m_pageNames);
}

bool DeviceConfigurationViewer::pickPage(const QString& pageName)
{
    const auto found = m_pageList->findItems(pageName, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    m_pageList->setCurrentItem(found.first());
    emit clickItemString(found.first()->text());
    return true;
}

void DeviceConfigurationViewer::jumpToLibManager(const QString& deviceName, const QStringList& arguments)
{
    if (deviceName.compare(m_deviceName, Qt::CaseInsensitive) != 0)
        return;
    m_libManagerArguments = arguments;
    pickPage(QStringLiteral("LibManager"));
}

void DeviceConfigurationViewer::jumpToSlaveStationBaseConfig(const QString& deviceName)
{
    if (deviceName.compare(m_deviceName, Qt::CaseInsensitive) == 0)
        pickPage(QStringLiteral("SlaveStationConfig"));
}

} // namespace ZELStudio
