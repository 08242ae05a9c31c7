#pragma once

// The oscilloscope plot widget over a fixture servo description, with a
// live source that starts without a device and prompts that answer from the
// test and record what the widget showed.

#include "base/qsingleton.h"
#include "devresource.h"
#include "oscilloscopewidget.h"
#include "parser/xmlparser.h"
#include "store/zelparsermanager.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

namespace ScopeTest {

// A live source that reports the start it is told to, counts its starts
// and stops and keeps the pause data requests.
class TestDevResource : public TarselMonitor::DevResource
{
public:
    TestDevResource() : DevResource(QString(), QSharedPointer<QbrCustomPlot>()) {}
    bool start() override
    {
        ++starts;
        return startResult;
    }
    // The source has no device to stop: the base's stop is run for its
    // clean-up, the result is the test's.
    bool stop() override
    {
        ++stops;
        DevResource::stop();
        return stopResult;
    }
    bool startResult = true;
    bool stopResult = true;
    int starts = 0;
    int stops = 0;
};

class TestScopeWidget : public TarselMonitor::OscilloscopeWidget
{
public:
    using OscilloscopeWidget::OscilloscopeWidget;
    TestDevResource* live = nullptr;

protected:
    TarselMonitor::DevResource* createDevResource() override
    {
        live = new TestDevResource;
        return live;
    }
};

// What the widget asked and showed, and the answers it gets.
struct PromptLog
{
    QStringList warnings; // "title|text"
    QStringList criticals;
    QStringList questions;
    QStringList toasts;   // "text|1" for success, "text|0" for failure
    bool yes = true;
    QString openName;
    QString saveName;
    QString saveFilter;
    int intAnswer = 1;
    bool intOk = true;
    std::function<int(QDialog*)> dialog = [](QDialog*) { return int(QDialog::Rejected); };

    TarselMonitor::ScopePrompts prompts()
    {
        TarselMonitor::ScopePrompts p;
        p.warning = [this](const QString& t, const QString& x) { warnings << t + QLatin1Char('|') + x; };
        p.critical = [this](const QString& t, const QString& x) { criticals << t + QLatin1Char('|') + x; };
        p.askYesNo = [this](const QString& t, const QString& x) {
            questions << t + QLatin1Char('|') + x;
            return yes;
        };
        p.openFileName = [this](const QString&, const QString&, const QString&) { return openName; };
        p.saveFileName = [this](const QString&, const QString&, const QString&, QString* selected) {
            if (selected)
                *selected = saveFilter;
            return saveName;
        };
        p.getInt = [this](const QString&, const QString&, int, int, int, bool* ok) {
            if (ok)
                *ok = intOk;
            return intAnswer;
        };
        p.runDialog = [this](QDialog* d) { return dialog(d); };
        p.toast = [this](const QString& text, bool success) {
            toasts << text + (success ? QStringLiteral("|1") : QStringLiteral("|0"));
        };
        return p;
    }
};

inline std::shared_ptr<ZELStudio::HardwareConfiguration> loadDevice(const QString& file, QString& deviceName)
{
    static int counter = 0;
    ZELStudio::XmlParser parser;
    auto description = std::make_shared<ZELStudio::HardwareConfiguration>();
    const QString path = QStringLiteral(VELMORA_TEST_DATA_DIR "/devices/") + file;
    if (!parser.open(path) || !parser.parse(description))
        return nullptr;
    deviceName = QStringLiteral("scope%1").arg(++counter);
    description->name = deviceName;
    ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->addMainConfiguration(description);
    return description;
}

// A widget for the fixture servo ("scope-servo.xml" or "scope-lc.xml").
struct Fixture
{
    explicit Fixture(const QString& file = QStringLiteral("scope-servo.xml"))
    {
        auto description = loadDevice(file, deviceName);
        widget.reset(new TestScopeWidget(description));
        widget->setDeviceName(deviceName);
        widget->setPrompts(log.prompts());
    }
    void setTrace(const QString& oscType, const QString& mode)
    {
        widget->getDeviceParseManage()->modifyIdentifierValue(QString(), QStringLiteral("TraceParameter"),
                                                              QStringLiteral("OSCType"), oscType);
        widget->getDeviceParseManage()->modifyIdentifierValue(
            QString(), QStringLiteral("TraceParameter"), QStringLiteral("TriggerOSCSamplingMode"), mode);
    }
    QString samplingMode() const
    {
        return widget->getDeviceParseManage()->getIdentifierValue(QString(), QStringLiteral("TraceParameter"),
                                                                  QStringLiteral("TriggerOSCSamplingMode"));
    }

    QString deviceName;
    PromptLog log;
    std::unique_ptr<TestScopeWidget> widget;
};

inline ZELStudio::ChannalParamInfo servoInfo(const QString& type, int group = -1, const QString& name = QString())
{
    ZELStudio::ChannalParamInfo info;
    info.deviceType = 1;
    info.servo.dataType = type;
    info.servo.description = name.isEmpty() ? QStringLiteral("Speed") : name;
    info.servo.displayName = info.servo.description;
    info.servo.groupId = group;
    return info;
}

inline ZELStudio::ChannalParamInfo plcInfo(const QString& type, const QString& name)
{
    ZELStudio::ChannalParamInfo info;
    info.deviceType = 2;
    info.plc.dataType = type;
    info.plc.varName = name;
    info.plc.taskName = QStringLiteral("MainTask");
    return info;
}

inline ZELStudio::ChannalParamInfo driveInfo(const QString& type, const QString& name)
{
    ZELStudio::ChannalParamInfo info;
    info.deviceType = 0;
    info.vfd.dataType = type;
    info.vfd.name = name;
    return info;
}

} // namespace ScopeTest
