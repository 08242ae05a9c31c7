#include "jogdrivebench.h"

#include "drivefunctiontestsupport.h"
#include "jogtestsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>

namespace JogTest {

namespace {

const char* const kWords[][2] = {
    {"JOGMODE", "0"},     {"IFMODE", "0"},      {"SJSPD1", "-300"},  {"JOGSTART", "0"},  {"ALTSTART", ""},
    {"SJSTOP", "0"},      {"JOGACC", "1000"},   {"JOGDEC", "1000"},  {"ENCCNT", "10000"}, {"CURPOS", "0"},
    {"PJSPD", "100"},     {"PJPOS1", "1000"},   {"PJPOS2", "-1000"}, {"ABSSTART", ""},   {"INCSTART", ""},
    {"PJSTOP", "1"},      {"CURCMD", "0.5"},    {"CJSTOP", "0 stop"}, {"COMMODE", "0"},  {"SS", "1"},
};

QString fixturePath()
{
    return QStringLiteral(VELMORA_JOG_DATA_DIR "/devices/Servo/VT-JOG2-LC/1.0/device.xml");
}

} // namespace

JogDrive::JogDrive() = default;

JogDrive::~JogDrive() = default;

bool JogDrive::start(const QList<QPair<QString, QString>>& replacements)
{
    if (!installJogFunctions())
        return false;
    registers = std::make_unique<DeviceSim::SimStationRegisters>(sim.device());
    jog = std::make_unique<DeviceSim::SimJogDrive>(sim.device());
    for (const auto& word : kWords)
        jog->addCommand(word[0], word[1]);
    QString path = fixturePath();
    static QTemporaryDir variants;
    if (!replacements.isEmpty()) {
        path = DriveTest::writeFixtureVariant(path, replacements,
                                              variants.filePath(DriveTest::uniqueName("jog2") + ".xml"));
        if (path.isEmpty())
            return false;
    }
    hw = DriveTest::bindOverTcp(sim, path, device, 0, TarselMonitor::DeviceBase::MODBUS_ASCII);
    return hw != nullptr;
}

std::unique_ptr<ZELStudio::JogFunctionView2> JogDrive::openPage()
{
    auto* page = ZELStudio::BaseJogFunctionView::getJogFunctionView(device, hw, jogConnector(QStringLiteral("2")),
                                                                     nullptr);
    return std::unique_ptr<ZELStudio::JogFunctionView2>(qobject_cast<ZELStudio::JogFunctionView2*>(page));
}

QByteArrayList JogDrive::lines() const
{
    QByteArrayList out;
    for (const auto& record : sim.device().requestLog()) {
        const QByteArray line = DeviceSim::SimJogDrive::lineOf(record);
        if (!line.isEmpty())
            out << line;
    }
    return out;
}

QByteArrayList JogDrive::linesOf(const QByteArray& word) const
{
    QByteArrayList out;
    for (const QByteArray& line : lines()) {
        if (line == word || line.startsWith(word + ' '))
            out << line;
    }
    return out;
}

void JogDrive::clear()
{
    sim.device().clearRequestLog();
}

BoxCatcher::BoxCatcher(QMessageBox::StandardButton button) : answer(button)
{
    connect(&m_timer, &QTimer::timeout, this, &BoxCatcher::poll);
    m_timer.start(20);
}

void BoxCatcher::poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    texts << box->text();
    titles << box->windowTitle();
    if (beforeAnswer) {
        auto once = std::move(beforeAnswer);
        beforeAnswer = nullptr;
        once();
    }
    QAbstractButton* button = box->button(answer);
    if (!button)
        button = box->buttons().value(0);
    button->click();
}

} // namespace JogTest
