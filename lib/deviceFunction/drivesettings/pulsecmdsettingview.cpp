#include "pulsecmdsettingview.h"

#include "log.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

const QString kSection = QStringLiteral("pulsecmdselectparameter");
const QString kIdentifier = QStringLiteral("PulseCmd4009");

} // namespace

BasePulsecmdSettingView* BasePulsecmdSettingView::getPulsecmdSettingView(const QString& deviceName,
                                                                         std::shared_ptr<HardwareConfiguration> device,
                                                                         std::shared_ptr<Connector> connector,
                                                                         QWidget* parent)
{
    return openPage<BasePulsecmdSettingView>(FunctionId, deviceName, std::move(device), std::move(connector), parent,
                                             &PulsecmdSettingFactory::createPulseCmdSettingFunctionView);
}

BasePulsecmdSettingView* PulsecmdSettingFactory::createPulseCmdSettingFunctionView(const QString& deviceName,
                                                                                   const QString& type,
                                                                                   const QString& id,
                                                                                   const QString& version,
                                                                                   QWidget* parent)
{
    return DriveSettingsView::createVersionZero<PulsecmdSettingView>(deviceName, type, id, version, parent);
}

PulsecmdSettingView::PulsecmdSettingView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> function,
                                         QWidget* parent)
    : BasePulsecmdSettingView(deviceName, std::move(function), kSection, parent)
{
    setObjectName(QStringLiteral("PulsecmdSettingView"));
    resize(1221, 879);
    auto* outer = new QHBoxLayout(this);
    outer->addStretch();
    auto* column = new QVBoxLayout;
    outer->addLayout(column);
    outer->addStretch();
    column->addStretch();
    auto* rows = new QFormLayout;
    column->addLayout(rows);
    column->addStretch();

    auto* heading = new QLabel(tr("指令脉冲形态选择"), this);
    heading->setObjectName(QStringLiteral("label_8"));
    auto* directions = new QLabel(tr("正传指令") + QStringLiteral("    ") + tr("反转指令"), this);
    directions->setObjectName(QStringLiteral("label_6"));
    rows->addRow(heading, directions);

    const QStringList texts = {tr("脉冲+方向(P4009=0)"), tr("cw+ccw(P4009 = 1)"),
                               tr("A相+B相+正交脉冲1倍率(P4009 = 2 )"), tr("A相+B相+正交脉冲2倍率(P4009 = 3 )"),
                               tr("A相+B相+正交脉冲4倍率(P4009 = 4 )")};
    const QStringList paths = {QStringLiteral(":/resource/blackimages/DeviceFunction/pulsecmds.png"),
                               QStringLiteral(":/resource/blackimages/DeviceFunction/pulsecmd2.png"),
                               QStringLiteral(":/resource/blackimages/DeviceFunction/pulsecmd3.png"),
                               QStringLiteral(":/resource/blackimages/DeviceFunction/pulsecmd4.png"),
                               QStringLiteral(":/resource/blackimages/DeviceFunction/pulsecmd5.png")};
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    for (int value = 0; value < texts.size(); ++value) {
        Form form;
        form.button = new QRadioButton(texts.at(value), this);
        form.button->setObjectName(value == 0 ? QStringLiteral("radioButton")
                                              : QStringLiteral("radioButton_%1").arg(value + 1));
        form.picture = new QLabel(this);
        form.picture->setObjectName(value == 0 ? QStringLiteral("label") : QStringLiteral("label_%1").arg(value + 1));
        form.picture->setFixedSize(710, 100);
        form.path = paths.at(value);
        rows->addRow(form.button, form.picture);
        m_group->addButton(form.button, value);
        m_forms.append(form);
        connect(form.button, &QRadioButton::toggled, this, [this, value] { formToggled(value); });
    }
    m_loading = true;
    m_forms.first().button->setChecked(true);
    for (const Form& form : m_forms)
        drawPicture(form);
    m_loading = false;
    insertCommParameterItems(kSection, true);
}

void PulsecmdSettingView::drawPicture(const Form& form)
{
    const QPixmap source(form.path);
    if (source.isNull()) {
        form.picture->clear();
        return;
    }
    QPixmap faded(source.size());
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, source);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(faded.rect(), QColor(0, 0, 0, form.button->isChecked() ? 255 : 55));
    painter.end();
    form.picture->setPixmap(faded);
}

void PulsecmdSettingView::formToggled(int value)
{
    const Form& form = m_forms.at(value);
    drawPicture(form);
    if (!form.button->isChecked() || m_loading)
        return;
    modifyParameterValue(kSection, kIdentifier, QString::number(value));
    if (!isOnline())
        return;
    const bool ok = downloadSection();
    // The drive's log lines as the service department knows them.
    static const char* const kDone[] = {
        QT_TR_NOOP("PulsecmdSettingView 参数下发成功 0"), QT_TR_NOOP("PulsecmdSettingView参数下发成功 1 "),
        QT_TR_NOOP("PulsecmdSettingView参数下发成功 2 "), QT_TR_NOOP("PulsecmdSettingView参数下发成功 3 "),
        QT_TR_NOOP("PulsecmdSettingView参数下发成功 4 ")};
    static const char* const kFailed[] = {
        QT_TR_NOOP("PulsecmdSettingView 参数下发失败 0 "), QT_TR_NOOP("PulsecmdSettingView参数下发失败 1"),
        QT_TR_NOOP("PulsecmdSettingView参数下发失败 2"), QT_TR_NOOP("PulsecmdSettingView参数下发失败 3"),
        QT_TR_NOOP("PulsecmdSettingView参数下发失败 4")};
    ZELLogger::writeLogInfo(2, tr(ok ? kDone[value] : kFailed[value]), false);
}

void PulsecmdSettingView::loadData()
{
    for (const ReadResult& result : readFromDevice({kIdentifier})) {
        if (result.ok)
            ZELLogger::writeLogInfo(2,
                                    tr("PulsecmdSettingView 参数read [%1]成功 [%2]")
                                        .arg(result.address, getParameterValue(kSection, kIdentifier)),
                                    false);
        else
            ZELLogger::writeLogInfo(2, tr("PulsecmdSettingView 参数read失败 [%1] ").arg(result.address), false);
    }
    const QString value = getParameterValue(kSection, kIdentifier);
    for (int i = 0; i < m_forms.size(); ++i) {
        if (value == QString::number(i) && !m_forms.at(i).button->isChecked()) {
            m_loading = true;
            m_forms.at(i).button->setChecked(true);
            m_loading = false;
        }
    }
    const bool present = getParameter(kSection) != nullptr;
    for (const Form& form : m_forms)
        form.button->setEnabled(present);
}

} // namespace ZELStudio
