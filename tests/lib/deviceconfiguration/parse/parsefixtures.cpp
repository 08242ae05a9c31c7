#include "parsefixtures.h"

#include "parser/xmlparser.h"
#include "zelconfig.h"

#include <QFileInfo>
#include <QSettings>

namespace ParseFixtures {

std::shared_ptr<ZELStudio::HardwareConfiguration> loadDescription(const QString& relativeFolder)
{
    const QString path = QStringLiteral(VELMORA_TEST_DATA_DIR "/devices/") + relativeFolder + QStringLiteral("/device.xml");
    ZELStudio::XmlParser parser;
    auto description = std::make_shared<ZELStudio::HardwareConfiguration>();
    if (!parser.open(path) || !parser.parse(description))
        return nullptr;
    description->devicePath = QFileInfo(path).path();
    return description;
}

void setLanguageSetting(const QString& value)
{
    const QString key = QStringLiteral("Language/ProgramLanguageId");
    if (value.isEmpty()) {
        QSettings settings(ZELConfig::getConfigPath(), QSettings::IniFormat);
        settings.remove(key);
        settings.sync();
        return;
    }
    ZELConfig::setConfigData(key, value);
}

} // namespace ParseFixtures
