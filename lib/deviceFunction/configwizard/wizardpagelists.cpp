#include "wizardpagelists.h"

#include "encoderselectionwizardview.h"
#include "inputoutputsignalsettingwizardview.h"
#include "interfacemodesettingview1.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QCoreApplication>

namespace ZELStudio {

namespace {

constexpr int kServoDriveType = 51103;

template <typename Page>
BaseInstallWizardView* makePage()
{
    return new Page();
}

} // namespace

IWizardDevice::~IWizardDevice() = default;

void IWizardDevice::buildFromTable(const QList<QString>& keys, const std::vector<PageKind>& table)
{
    m_pages.clear();
    for (const QString& key : keys) {
        auto entry = std::make_shared<WizardPageView>();
        entry->key = key;
        for (const PageKind& kind : table) {
            if (key.compare(QLatin1String(kind.key), Qt::CaseInsensitive) != 0)
                continue;
            entry->title = QObject::tr(kind.title);
            entry->view = kind.create();
            entry->view->setName(key);
            break;
        }
        m_pages.append(entry);
    }
}

// Keys of pages not built yet stay in the tables' comments: they give
// empty entries until their pages exist.
void ServoRX7TMQ::buildWizardView(const QList<QString>& keys, int)
{
    // Still to come: "ControlModeSelection", "BrakingResistorSetting",
    // "FrequencyDivisionOutputSetting", "ShutdownModeSetting".
    static const std::vector<PageKind> table = {
        {"EncoderSelection", QT_TRANSLATE_NOOP("QObject", "Encoder settings"), &makePage<EncoderSelectionWizardView>},
        {"InputOutputSignalSetting", QT_TRANSLATE_NOOP("QObject", "Input output signal settings"),
         &makePage<InputOutputSignalSettingWizardView>},
    };
    buildFromTable(keys, table);
}

void ServoRX7TLC::buildWizardView(const QList<QString>& keys, int)
{
    // Still to come: "LimitValueSetting", "BrakingResistorSetting",
    // "ShutdownModeSetting", "ElectronicGearRatioSelection".
    static const std::vector<PageKind> table = {
        {"InterfaceModeSelection", QT_TRANSLATE_NOOP("QObject", "Interface mode settings"),
         &makePage<InterfaceModeSettingView1>},
    };
    buildFromTable(keys, table);
}

std::shared_ptr<IWizardDevice> InstallWizardFactory::createDeviceWizard(const QString& deviceName)
{
    auto* store = QSingleton<ZELParserManager>::getInstance();
    auto configuration = store->getMainConfiguration(deviceName);
    if (!configuration)
        return nullptr;
    if (configuration->device.identification.type.toInt() != kServoDriveType)
        return nullptr;
    if (store->isRX7TLCDeviceCategory(deviceName))
        return std::make_shared<ServoRX7TLC>();
    return std::make_shared<ServoRX7TMQ>();
}

} // namespace ZELStudio
