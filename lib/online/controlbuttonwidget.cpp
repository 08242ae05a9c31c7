#include "controlbuttonwidget.h"

#include "paths/apppaths.h"

#include "devicemanager.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "zelconfig.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QRegExp>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextStream>
#include <QTimer>

namespace ZELStudio {

using TarselMonitor::DeviceBase;

namespace {
const char* const kPolySheet =
    "QPushButton{background-color:transparent;}QPushButton{color:#FFFFFF;border-radius:5;border-style:flat;}"
    "QPushButton:hover{background-color:#E7F2F0;}QPushButton:pressed{background-color:#c4e7fd;}";
constexpr int kStatusRegisterKind = 2;
} // namespace

PolyButton::PolyButton(QWidget* parent) : QPushButton(parent)
{
    setCustomSheetStyle();
}

void PolyButton::setCustomSheetStyle()
{
    setStyleSheet(QLatin1String(kPolySheet));
}

BubbleButton::BubbleButton(QWidget* parent) : PolyButton(parent)
{
    setCheckable(true);
}

void BubbleButton::setBubbleTip(const QString& text)
{
    m_bubble = text;
    update();
}

void BubbleButton::paintEvent(QPaintEvent* event)
{
    PolyButton::paintEvent(event);
    if (m_bubble.isEmpty())
        return;
    QFont font;
    font.setPixelSize(10);
    const QFontMetrics metrics(font);
    const QRect bounds = metrics.boundingRect(m_bubble);
    const int tw = bounds.width();
    const int th = bounds.height();
    // A text too wide for the bubble is drawn as "..".
    if (tw >= 30)
        m_bubble = QStringLiteral("..");
    const int c = tw <= th - 1 ? th + 2 : tw + 5;
    const QRect bubble(width() - 1 - c, 0, c, th + 2);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_tipColour);
    painter.drawRoundedRect(bubble, (th + 2) / 2.0, (th + 2) / 2.0);
    painter.setPen(Qt::white);
    painter.setFont(font);
    painter.drawText(bubble, Qt::AlignCenter, m_bubble);
}

ControlButtonWidget::ControlButtonWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ControlButtonWidget"));
    resize(260, 40);
    setMinimumHeight(40);
    setMaximumHeight(40);
    setWindowTitle(QStringLiteral("Form"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 15);
    auto place = [this, layout](PolyButton* button, const char* name, int minHeight, const char* icon) {
        button->setObjectName(QLatin1String(name));
        button->setFlat(true);
        button->setIconSize(QSize(20, 20));
        button->setMinimumSize(0, minHeight);
        button->setMaximumSize(40, 40);
        if (icon)
            button->setIcon(QIcon(QLatin1String(icon)));
        layout->addWidget(button);
    };
    m_fold = new PolyButton(this);
    place(m_fold, "btnFold", 20, nullptr);
    m_keypad = new PolyButton(this);
    place(m_keypad, "btnKeypad", 30, ":/resource/images/kpad_bg.png");
    m_save = new PolyButton(this);
    place(m_save, "btnSave", 30, ":/icons/image/save.png");
    m_warn = new BubbleButton(this);
    place(m_warn, "btnWarn", 30, ":/resource/images/warningState.png");
    m_error = new BubbleButton(this);
    place(m_error, "btnError", 30, ":/resource/images/faultState.png");
    initView();
}

ControlButtonWidget::~ControlButtonWidget()
{
    if (m_timer) {
        m_timer->stop();
        delete m_timer;
    }
    waitCommandQuit();
}

void ControlButtonWidget::initView()
{
    m_save->setToolTip(tr("Save"));
    m_warn->setToolTip(tr("Warn"));
    m_error->setToolTip(tr("Error"));
    m_keypad->setToolTip(tr("KeyPad"));
    m_warn->setTipColor(QColor(255, 128, 0));
    m_error->setTipColor(Qt::red);
    m_warn->setBubbleTip(QStringLiteral("0"));
    m_error->setBubbleTip(QStringLiteral("0"));
    m_fold->setIcon(ZELConfig::getIcon(QStringLiteral(":/resource/images/foldProj.png")));
    m_fold->setToolTip(tr("Hide dock"));
    connect(m_fold, &QPushButton::clicked, this, [this] {
        if (m_fold->toolTip() == tr("Hide dock")) {
            m_fold->setIcon(ZELConfig::getIcon(QStringLiteral(":/resource/images/expandProj.png")));
            m_fold->setToolTip(tr("Show dock"));
            emit onShowProjectDock(false);
        } else if (m_fold->toolTip() == tr("Show dock")) {
            m_fold->setIcon(ZELConfig::getIcon(QStringLiteral(":/resource/images/foldProj.png")));
            m_fold->setToolTip(tr("Hide dock"));
            emit onShowProjectDock(true);
        }
    });
    m_save->hide();
}

int ControlButtonWidget::pollInterval() const
{
    return m_timer ? m_timer->interval() : 0;
}

bool ControlButtonWidget::isPolling() const
{
    return m_timer && m_timer->isActive();
}

void ControlButtonWidget::setInterval(int ms)
{
    if (m_timer && m_timer->isActive() && m_timer->interval() != ms) {
        m_timer->stop();
        m_timer->setInterval(ms);
        m_timer->start();
    }
}

void ControlButtonWidget::startHeartCommand()
{
    m_stopped = false;
    if (!m_timer) {
        m_timer = new QTimer;
        connect(m_timer, &QTimer::timeout, this, &ControlButtonWidget::updateStatusCodeValue);
    }
    if (!m_timer->isActive()) {
        m_timer->setInterval(kSilentIntervalMs);
        m_timer->start();
    }
}

void ControlButtonWidget::stopHeartCommand()
{
    m_stopped = true;
    if (m_timer && m_timer->isActive())
        m_timer->stop();
    m_inFlight = -1;
    clearAllCommandByCaller(m_device);
}

ControlButtonWidget::DeviceKind ControlButtonWidget::getDeviceType() const
{
    auto description = QSingleton<ZELParserManager>::getInstance()->getMainConfiguration(m_device);
    if (!description)
        return Other;
    const QString type = description->deviceCategory;
    if (type.compare(QLatin1String("plc"), Qt::CaseInsensitive) == 0)
        return Plc;
    if (type.compare(QLatin1String("servo"), Qt::CaseInsensitive) == 0)
        return Servo;
    if (type.compare(QLatin1String("Motion Control"), Qt::CaseInsensitive) == 0)
        return Motion;
    if (type.compare(QLatin1String("vfd"), Qt::CaseInsensitive) == 0)
        return Vfd;
    return Other;
}

QString ControlButtonWidget::setupWEIndexStr(const QString& prefix, int code)
{
    return prefix + QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'));
}

QMap<QString, QString> ControlButtonWidget::getDesInfoFromFile(const QString& path)
{
    QMap<QString, QString> map;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return map;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    const QRegExp braces(QStringLiteral("\\{([^\\}]+)\\}"));
    const QRegExp quotes(QStringLiteral("\"([^\"]+)\""));
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        const QString field = braces.indexIn(line) >= 0 ? braces.cap(1) : QString();
        const QString value = quotes.indexIn(field) >= 0 ? quotes.cap(1) : QString();
        QString key = field;
        if (!value.isEmpty())
            key.remove(value);
        key.remove(QLatin1Char('"'));
        map.insert(key.trimmed(), value);
    }
    return map;
}

void ControlButtonWidget::initDesMap(const QString& deviceName)
{
    auto description = QSingleton<ZELParserManager>::getInstance()->getMainConfiguration(deviceName);
    if (!description)
        return;
    const QString folder = description->deviceCategory.toLower();
    const QString model = description->name;
    // Installed beside the program; a per-user copy takes precedence.
    const QString base = QStringLiteral("description/") + folder;
    const QString names[4] = {base + QStringLiteral("/error/") + model + QStringLiteral("_E_EN.txt"),
                              base + QStringLiteral("/error/") + model + QStringLiteral("_E_CH.txt"),
                              base + QStringLiteral("/warn/") + model + QStringLiteral("_W_EN.txt"),
                              base + QStringLiteral("/warn/") + model + QStringLiteral("_W_CH.txt")};
    QMap<QString, QString>* maps[4] = {&m_faultEn, &m_faultCh, &m_warnEn, &m_warnCh};
    for (int i = 0; i < 4; ++i) {
        const QString path = AppPaths::findDataFile(names[i]);
        if (!path.isEmpty())
            *maps[i] = getDesInfoFromFile(path);
    }
}

QByteArray ControlButtonWidget::packUserData(int kind) const
{
    if (kind == kStatusRegisterKind && getDeviceType() == Vfd)
        return QByteArray("\x21\x00\x00\x01", 4);
    return QByteArray();
}

void ControlButtonWidget::updateStatusCodeValue()
{
    if (m_stopped)
        return;
    const QString name = m_deviceProvider ? m_deviceProvider() : QString();
    if (name.isEmpty())
        return;
    if (m_device.isEmpty() || m_device != name)
        initDesMap(name);
    m_device = name;
    auto manager = TarselMonitor::DeviceManager::getInstance(m_device);
    if (!manager)
        return;
    if (m_inFlight >= 0)
        return;   // the last request is still waiting for its reply
    const DeviceBase::DeviceBaseInfo record = manager->getDeviceInfo();
    DeviceBase::CommandBaseFrame frame;
    frame.rtuAddress = record.slaveAddress;
    frame.rtuFunction = 3;
    frame.tcpFunction = 3;
    frame.commandCode = 3;
    frame.data = packUserData(kStatusRegisterKind);
    frame.dataLength = frame.data.size();
    frame.protocolType = DeviceBase::PROTOCOL_AUTO;
    m_inFlight = groupAndSend(m_device, frame, ZELDebugger::AppendBehind, true, true);
}

void ControlButtonWidget::handleData(DeviceBase::ErrorType error, qint64 id, const DeviceBase::CommandBaseFrame& reply)
{
    if (id == m_inFlight)
        m_inFlight = -1;
    if (error != DeviceBase::ERR_OK) {
        setInterval(kSilentIntervalMs);
        return;
    }
    setInterval(kAnsweringIntervalMs);
    if (getDeviceType() != Vfd || (reply.rtuFunction != 3 && reply.tcpFunction != 3 && reply.commandCode != 3))
        return;
    const int n = reply.data.size();
    if (n != 0 && n - 1 == int(qint8(reply.data.at(0))))
        analysisVFDUserData(kStatusRegisterKind, reply.data.mid(1));
}

void ControlButtonWidget::analysisVFDUserData(int kind, const QByteArray& data)
{
    if (data.isEmpty() || kind != kStatusRegisterKind)
        return;
    const int fault = data.size() >= 2 ? quint8(data.at(1)) : 0;
    const int warning = quint8(data.at(0));
    const QString faultKey = setupWEIndexStr(QStringLiteral("E"), fault);
    const QString warnKey = setupWEIndexStr(QStringLiteral("A"), warning);
    const QString stored = ZELConfig::getConfigData(QStringLiteral("Language/ProgramLanguageId"));
    const int language = stored.isEmpty() ? 1 : stored.toInt();
    QString faultText, warnText;
    if (language == 0) {
        faultText = m_faultEn.value(faultKey);
        warnText = m_warnEn.value(warnKey);
    } else if (language == 1) {
        faultText = m_faultCh.value(faultKey);
        warnText = m_warnCh.value(warnKey);
    }
    m_warn->setBubbleTip(QString::number(warning));
    m_error->setBubbleTip(QString::number(fault));
    m_warn->setToolTip(warning != 0 ? warnKey + QStringLiteral(":") + warnText : QString());
    m_error->setToolTip(fault != 0 ? faultKey + QStringLiteral(":") + faultText : QString());
}

} // namespace ZELStudio
