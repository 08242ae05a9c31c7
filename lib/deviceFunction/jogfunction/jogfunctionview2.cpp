#include "jogfunctionview2.h"

#include "busmodeview2.h"
#include "jogcurrentmodeview2.h"
#include "jogmotionguard.h"
#include "jogpositionmodeview2.h"
#include "jogspeedmodeview2.h"
#include "ui_jogfunctionview2.h"

#include <QMessageBox>

namespace ZELStudio {

namespace {

const QString kJogModeSection = QStringLiteral("JogModeParameter");
const QString kJogMode = QStringLiteral("JogMode");
const QString kInterfaceSection = QStringLiteral("InterfaceModeParameter");
const QString kInterfaceMode = QStringLiteral("InterfaceMode");

} // namespace

JogFunctionView2::JogFunctionView2(const QString& deviceName, std::shared_ptr<HardwareConfiguration> device,
                                   QWidget* parent)
    : BaseJogFunctionView(device, parent)
    , ui(new Ui::JogFunctionView2)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("TarselJogFunctionView"));
    BaseJogFunctionView::setDeviceName(deviceName);
    ui->frameTitle->hide();
    initJogModeView();
    installCtrlEventFilter();
}

JogFunctionView2::~JogFunctionView2()
{
    stopJogMotion();
    // The pages die after this part of the page; a stop they retry then
    // must not reach the tip slot of a page half destroyed.
    for (BaseDeviceFunctionStepPageView* page : qAsConst(m_modePages))
        page->disconnect(this);
    delete ui;
}

void JogFunctionView2::initJogModeView()
{
    m_modePages.clear();
    for (const auto& option : getEnumOption(QStringLiteral("JogModeOption"))) {
        BaseDeviceFunctionStepPageView* page = nullptr;
        switch (option.first) {
        case 0:
            page = new JogSpeedModeView2(this);
            break;
        case 2:
            page = new JogCurrentModeView2(this);
            break;
        case 8:
            page = new JogPositionModeView2(this);
            break;
        case kFieldbusMode:
            page = new BusModeView2(this);
            break;
        default:
            continue;
        }
        if (BaseDeviceFunctionStepPageView* earlier = m_modePages.value(option.first)) {
            ui->stackedWidget->removeWidget(earlier);
            delete earlier;
        }
        m_modePages.insert(option.first, page);
        page->setHardwareConfiguration(getHardwareConfiguration(), true);
        page->setDeviceName(DeviceName());
        connect(page, &BaseDeviceFunctionStepPageView::showTimerMessageTipsSignal, this,
                &BaseJogFunctionView::showTimerMessageTipsSlot);
        ui->stackedWidget->addWidget(page);
    }
}

void JogFunctionView2::loadData()
{
    fillComboBox(ui->comboBoxJogMode, kJogModeSection, kJogMode);
    if (ui->comboBoxJogMode->currentIndex() >= 0)
        on_comboBoxJogMode_activated(ui->comboBoxJogMode->currentIndex());
    for (BaseDeviceFunctionStepPageView* page : qAsConst(m_modePages))
        page->loadData();
    applyAddressToolTips({{ui->comboBoxJogMode, kJogModeSection, kJogMode}});
    if (isOnline())
        onlineState();
    else
        offlineState();
}

void JogFunctionView2::initLanguageText()
{
    ui->labelJogMode->setText(tr("Operation Mode") + QStringLiteral("："));
    ui->pushBtnUpload->setText(tr("Upload"));
    for (BaseDeviceFunctionStepPageView* page : qAsConst(m_modePages))
        page->initLanguageText();
}

void JogFunctionView2::onlineState()
{
    uploadStepData(false, false);
    for (BaseDeviceFunctionStepPageView* page : qAsConst(m_modePages))
        page->onlineState();
    setFooterUploadEnabled(true);
}

void JogFunctionView2::offlineState()
{
    for (BaseDeviceFunctionStepPageView* page : qAsConst(m_modePages))
        page->offlineState();
    setFooterUploadEnabled(false);
}

void JogFunctionView2::setFooterUploadEnabled(bool enabled)
{
    ui->pushBtnUpload->setEnabled(enabled);
}

void JogFunctionView2::setDeviceName(const QString& name)
{
    BaseJogFunctionView::setDeviceName(name);
    for (BaseDeviceFunctionStepPageView* page : qAsConst(m_modePages))
        page->setDeviceName(name);
}

void JogFunctionView2::stopJogMotion()
{
    for (BaseDeviceFunctionStepPageView* page : qAsConst(m_modePages)) {
        if (auto* motion = dynamic_cast<JogMotionPage*>(page))
            motion->stopJogMotion();
    }
}

void JogFunctionView2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

bool JogFunctionView2::transferOne(const QString& section, const QString& identifier, QString& error, bool upload)
{
    const QSet<QString> one{identifier.toUpper()};
    return upload ? uploadParameters(section, one, error) : downloadParameters(section, one, error);
}

void JogFunctionView2::selectComboData(const QString& data)
{
    const int index = ui->comboBoxJogMode->findData(data);
    if (index >= 0)
        ui->comboBoxJogMode->setCurrentIndex(index);
}

void JogFunctionView2::switchToModePage(int mode)
{
    if (BaseDeviceFunctionStepPageView* page = m_modePages.value(mode))
        ui->stackedWidget->setCurrentWidget(page);
}

void JogFunctionView2::on_comboBoxJogMode_activated(int index)
{
    const QString previous = getParameterValue(kJogModeSection, kJogMode);
    const QString selected = ui->comboBoxJogMode->itemData(index).toString();
    if (selected.compare(previous, Qt::CaseInsensitive) == 0)
        return;
    // The page of the old mode goes out of sight: its motion ends first.
    stopJogMotion();
    modifyParameterValue(kJogModeSection, kJogMode, selected);
    const int mode = selected.toInt();
    const bool fromUser = sender() != nullptr;
    if (fromUser && isOnline()) {
        QString error;
        if (!applyJogSourceMode(mode, error)) {
            if (!uploadStepData(false, false))
                rollbackJogMode(previous);
            QMessageBox::critical(this, tr("Error"), error, QMessageBox::Ok);
            return;
        }
    }
    switchToModePage(mode);
    if (fromUser && isOnline() && isFieldbusMode(mode)) {
        if (BaseDeviceFunctionStepPageView* page = m_modePages.value(mode))
            page->uploadStepData(false, false);
    }
}

bool JogFunctionView2::applyJogSourceMode(int mode, QString& error)
{
    if (!transferOne(kInterfaceSection, kInterfaceMode, error, true))
        return false;
    const int interfaceMode = getParameterValue(kInterfaceSection, kInterfaceMode).toInt();
    if (!isFieldbusMode(mode)) {
        if (interfaceMode == 1) {
            modifyParameterValue(kInterfaceSection, kInterfaceMode, QStringLiteral("0"));
            if (!transferOne(kInterfaceSection, kInterfaceMode, error, false)) {
                modifyParameterValue(kInterfaceSection, kInterfaceMode, QStringLiteral("1"));
                return false;
            }
        }
        if (!transferOne(kJogModeSection, kJogMode, error, true))
            return false;
        if (getParameterValue(kJogModeSection, kJogMode).toInt() != mode) {
            modifyParameterValue(kJogModeSection, kJogMode, QString::number(mode));
            return transferOne(kJogModeSection, kJogMode, error, false);
        }
        return true;
    }
    if (interfaceMode == 0) {
        modifyParameterValue(kInterfaceSection, kInterfaceMode, QStringLiteral("1"));
        if (!transferOne(kInterfaceSection, kInterfaceMode, error, false)) {
            modifyParameterValue(kInterfaceSection, kInterfaceMode, QStringLiteral("0"));
            return false;
        }
    }
    return true;
}

bool JogFunctionView2::uploadStepData(bool showError, bool)
{
    QString error;
    if (!transferOne(kInterfaceSection, kInterfaceMode, error, true)) {
        if (showError)
            QMessageBox::critical(this, tr("Error"), error, QMessageBox::Ok);
        return false;
    }
    if (getParameterValue(kInterfaceSection, kInterfaceMode).toInt() == 1) {
        modifyParameterValue(kJogModeSection, kJogMode, QString::number(kFieldbusMode));
    } else if (!transferOne(kJogModeSection, kJogMode, error, true)) {
        if (showError)
            QMessageBox::critical(this, tr("Error"), error, QMessageBox::Ok);
        return false;
    }
    const QString mode = getParameterValue(kJogModeSection, kJogMode);
    const int index = ui->comboBoxJogMode->findData(mode);
    if (index >= 0) {
        ui->comboBoxJogMode->setCurrentIndex(index);
        switchToModePage(mode.toInt());
    }
    return true;
}

void JogFunctionView2::rollbackJogMode(const QString& previousMode)
{
    modifyParameterValue(kJogModeSection, kJogMode, previousMode);
    selectComboData(previousMode);
}

void JogFunctionView2::on_pushBtnUpload_clicked()
{
    if (!isOnline()) {
        QMessageBox::critical(this, tr("Error"), tr("Device not connected"), QMessageBox::Ok);
        return;
    }
    if (!uploadStepData(true, false))
        return;
    auto* page = qobject_cast<BaseDeviceFunctionStepPageView*>(ui->stackedWidget->currentWidget());
    if (!page || !page->uploadStepData(true, false))
        return;
    showTimerMessageTipsSlot(true, tr("Operator successful"));
}

} // namespace ZELStudio
