#pragma once

// STAND-IN of the device configuration framework's page container, until
// that area lands under the same name: it lists the pages of one device
// configuration (one per parameter section of its connectors, in order,
// and the parameters outside any section) and reports the page the user
// picks. Only what the description tool
// needs of it is here.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QListWidget;
class QListWidgetItem;

namespace ZELStudio {

class HardwareConfiguration;

class DeviceConfigurationViewer : public QWidget
{
    Q_OBJECT
public:
    // An empty page kind builds the pages of the configuration;
    // "HighSpeedIO" (letter case ignored) the high-speed I/O pages (here:
    // the same list); any other page kind builds no pages.
    DeviceConfigurationViewer(std::shared_ptr<HardwareConfiguration> configuration, QWidget* libraryView,
                              const QString& deviceName, QWidget* parent, const QString& pageKind = QString(),
                              const QString& connectorInterface = QString(), bool refactorState = false);

    std::shared_ptr<HardwareConfiguration> configuration() const { return m_configuration; }
    QString deviceName() const { return m_deviceName; }
    QString pageKind() const { return m_pageKind; }
    bool refactorState() const { return m_refactorState; }
    QStringList pageNames() const { return m_pageNames; }

    // Makes the named page current as if the user had picked it; false when
    // there is no such page.
    bool pickPage(const QString& pageName);

    // Navigation from coded warnings: when deviceName is this page's
    // device (letter case ignored), shows the library page (handing it the
    // warning's arguments) or the slave station page. Stand-in: the page
    // is picked; the arguments are kept for it.
    void jumpToLibManager(const QString& deviceName, const QStringList& arguments);
    void jumpToSlaveStationBaseConfig(const QString& deviceName);
    QStringList libManagerArguments() const { return m_libManagerArguments; }

signals:
    void clickItemString(QString pageName);

private:
    void buildPages();

    std::shared_ptr<HardwareConfiguration> m_configuration;
    QString m_deviceName;
    QString m_pageKind;
    QString m_connectorInterface;
    bool m_refactorState = false;
    QStringList m_pageNames;
    QStringList m_libManagerArguments;
    QListWidget* m_pageList = nullptr;
};

} // namespace ZELStudio
