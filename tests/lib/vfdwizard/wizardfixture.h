#pragma once

// A simulated converter (tests/simulator/data/vfd/wizard.json) in the
// project under the installed VF300 description, with its wizard types,
// bound over Modbus RTU on a pseudo-terminal.

#include "converterfixture.h"

#include "hardwareconfiguration.h"
#include "parser/xmlparser.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <memory>

namespace WizardTest {

inline ZELStudio::ZELParserManager* store()
{
    return ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance();
}

// The installed description, named as a project device.
inline std::shared_ptr<ZELStudio::HardwareConfiguration> installedVf300(const QString& name)
{
    ZELStudio::XmlParser parser;
    if (!parser.open(QStringLiteral(VELMORA_SOURCE_DIR "/catalogue/devices/VFD/VF300/1.0/device.xml")))
        return nullptr;
    auto description = std::make_shared<ZELStudio::HardwareConfiguration>();
    if (!parser.parse(description))
        return nullptr;
    description->name = name;
    return description;
}

struct Drive : ConverterTest::Converter {
    std::shared_ptr<ZELStudio::HardwareConfiguration> description;

    // The drive in the project with the VF300 description; bound over RTU
    // when serial is true.
    bool start(bool serial = true)
    {
        if (!load("wizard.json"))
            return false;
        description = installedVf300(name);
        if (!description)
            return false;
        store()->addMainConfiguration(description);
        return !serial || bindSerial();
    }
    QVector<ZELStudio::StructValueDesc> stepParams(const QString& step) const
    {
        return store()->getValueByStructExtendType(description, step);
    }
    // Requests with their function and data, in order.
    QList<QByteArray> requestData() const
    {
        QList<QByteArray> out;
        for (const auto& request : model->requests())
            out << QByteArray(1, char(request.function)) + request.data;
        return out;
    }
};

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

} // namespace WizardTest
