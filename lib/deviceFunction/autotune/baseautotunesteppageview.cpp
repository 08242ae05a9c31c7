#include "baseautotunesteppageview.h"

#include "autotunereadrequest.h"
#include "basedevicefunctionsteppageview.h"
#include "dataTypeConversion.h"
#include "inputLineEdit.h"

#include <QCheckBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QThread>

#include <cmath>

namespace ZELStudio {

namespace {

// The value at the box's decimals as a whole number, halves rounded up.
qint64 decimalKey(double value, qint64 factor)
{
    return qint64(std::floor(value * double(factor) + 0.5));
}

} // namespace

BaseAutoTuneStepPageView::BaseAutoTuneStepPageView(QWidget* parent)
    : QWidget(parent)
    , DeviceFunctionBase(nullptr)
{
    connect(this, &BaseAutoTuneStepPageView::showProgressBarSignal, this,
            &BaseAutoTuneStepPageView::showProgressBarSlot);
    // Direct, so the relay can tell a worker's emit from the GUI thread's.
    connect(this, &BaseAutoTuneStepPageView::updateProgressBarValueSignal, this,
            &BaseAutoTuneStepPageView::relayProgress, Qt::DirectConnection);
}

BaseAutoTuneStepPageView::~BaseAutoTuneStepPageView()
{
    waitCommandQuit();
}

void BaseAutoTuneStepPageView::onlineState()
{
    m_bOnline = true;
}

void BaseAutoTuneStepPageView::offlineState()
{
    m_bOnline = false;
}

bool BaseAutoTuneStepPageView::isCanContinueExec()
{
    return true;
}

void BaseAutoTuneStepPageView::handleData(TarselMonitor::DeviceBase::ErrorType, qint64,
                                          const TarselMonitor::DeviceBase::CommandBaseFrame&)
{
}

bool BaseAutoTuneStepPageView::downloadParameter(const QString& section, const QSet<QString>& identifiers,
                                                 QString& error)
{
    return downloadParameters(section, identifiers, error);
}

bool BaseAutoTuneStepPageView::uploadParameter(const QString& section, const QSet<QString>& identifiers,
                                               QString& error)
{
    return uploadParameters(section, identifiers, error);
}

int BaseAutoTuneStepPageView::modifyDoubleSpinBoxValue(QDoubleSpinBox* box, const QString& section,
                                                       const QString& identifier, QString& error,
                                                       const QSet<QString>& identifiers)
{
    if (!box)
        return -1;
    const int decimals = box->decimals();
    const qint64 factor = qint64(std::pow(10.0, decimals));
    const double oldValue = getParameterValue(section, identifier).toDouble();
    if (decimalKey(box->value(), factor) == decimalKey(oldValue, factor))
        return 0;
    modifyParameterValue(section, identifier, QString::number(box->value(), 'f', decimals));
    if (identifiers.isEmpty() || downloadParameters(section, identifiers, error))
        return 1;
    box->setValue(oldValue);
    modifyParameterValue(section, identifier, QString::number(box->value(), 'f', decimals));
    return -1;
}

int BaseAutoTuneStepPageView::modifyCheckBoxValue(QCheckBox* box, const QString& section, const QString& identifier,
                                                  const QString& checkedValue, const QString& uncheckedValue,
                                                  QString& error, const QSet<QString>& identifiers)
{
    if (!box)
        return -1;
    const QString oldText = getParameterValue(section, identifier);
    const QString newText = box->isChecked() ? checkedValue : uncheckedValue;
    if (newText.compare(oldText, Qt::CaseInsensitive) == 0)
        return 0;
    modifyParameterValue(section, identifier, newText);
    if (identifiers.isEmpty() || downloadParameters(section, identifiers, error))
        return 1;
    // The drive keeps the old text; so do box and cache, whatever its case.
    box->setChecked(oldText.compare(checkedValue, Qt::CaseInsensitive) == 0);
    modifyParameterValue(section, identifier, oldText);
    return -1;
}

int BaseAutoTuneStepPageView::modifyLineEditValue(QLineEdit* lineEdit, const QString& section,
                                                  const QString& identifier, QString& error,
                                                  const QSet<QString>& identifiers)
{
    auto* edit = qobject_cast<InputLineEdit*>(lineEdit);
    if (!edit)
        return -1;
    const double oldValue = getParameterValue(section, identifier).toDouble();
    const int decimals = edit->getDecimalPoint();
    bool isNumber = false;
    const double value = edit->text().trimmed().toDouble(&isNumber);
    if (!isNumber) {
        edit->setText(QString::number(oldValue, 'f', decimals));
        error = QStringLiteral("%1 [%2~%3]")
                    .arg(tr("Value range"), edit->getMinValue().toString(), edit->getMaxValue().toString());
        return -1;
    }
    modifyParameterValue(section, identifier, QString::number(value, 'f', decimals));
    if (identifiers.isEmpty() || downloadParameters(section, identifiers, error)) {
        edit->setText(getParameterValue(section, identifier));
        edit->setValidValue(edit->text());
        return 1;
    }
    edit->setText(QString::number(oldValue, 'f', decimals));
    modifyParameterValue(section, identifier, edit->text());
    return -1;
}

bool BaseAutoTuneStepPageView::valueIsValid(const QString& text, const QString& dataType,
                                            const std::pair<QString, QString>& range, QVariant& value)
{
    bool ok = false;
    const QVariant typed = strValueToIntValue(text, dataType, ok);
    if (!ok || range.first.isEmpty() || range.second.isEmpty())
        return false;
    const bool isUnsigned = dataType.compare(QLatin1String("UINT64"), Qt::CaseInsensitive) == 0;
    const QVariant zero = isUnsigned ? QVariant(qulonglong(0)) : QVariant(qlonglong(0));
    bool minOk = false;
    bool maxOk = false;
    QVariant maximum = strValueToIntValue(range.second, dataType, maxOk);
    QVariant minimum = strValueToIntValue(range.first, dataType, minOk);
    if (!maxOk)
        maximum = zero;
    if (!minOk)
        minimum = zero;
    if (!isValueInRange(typed, minimum, maximum))
        return false;
    value = typed;
    return true;
}

qint64 BaseAutoTuneStepPageView::readHoldRegistersAsyn(const QByteArray& first, const QByteArray& second)
{
    const auto frame = buildAutoTuneReadFrame(getDeviceInfo(m_deviceName), getAxisIndex(), first, second);
    return groupAndSend(m_deviceName, frame, ZELDebugger::CommandPriority(2), false, true);
}

double BaseAutoTuneStepPageView::calcRunEncoderLaps(const QString& section, const QString& countIdentifier,
                                                    const QString& first, const QString& second)
{
    if (!m_bOnline)
        return 0;
    const qint64 distance = std::llabs(first.toLongLong() - second.toLongLong());
    QString error;
    if (!uploadParameters(section, {countIdentifier.toUpper()}, error))
        return 0;
    const qint64 count = getParameterValue(section, countIdentifier).toLongLong();
    if (count != 0) {
        qDebug() << "encoderCountNumber : " << count;
        return double(distance) / double(count);
    }
    if (isRX7TLCDevice())
        return 0;
    const QString molecule = QStringLiteral("ElectronicGearRatioMolecule");
    const QString denominator = QStringLiteral("ElectronicGearRatioDenominator");
    const QString resolution = QStringLiteral("EncoderResolution");
    if (!uploadParameters(section, {molecule.toUpper(), denominator.toUpper(), resolution.toUpper()}, error))
        return 0;
    const qint64 numeratorValue = getParameterValue(section, molecule).toLongLong();
    const qint64 denominatorValue = getParameterValue(section, denominator).toLongLong();
    const qint64 resolutionValue = getParameterValue(section, resolution).toLongLong();
    if (denominatorValue == 0 || resolutionValue == 0)
        return 0;
    qDebug() << "molecule : " << numeratorValue << "denominator : " << denominatorValue
             << "resolution : " << resolutionValue;
    return double(distance) * (double(numeratorValue) / double(denominatorValue)) / double(resolutionValue);
}

bool BaseAutoTuneStepPageView::switchOPMode(const QString& section, const QString& identifier, int mode,
                                            QString& error)
{
    const QSet<QString> identifiers{identifier.toUpper()};
    if (!uploadParameters(section, identifiers, error))
        return false;
    if (getParameterValue(section, identifier).toInt() == mode)
        return true;
    modifyParameterValue(section, identifier, QString::number(mode));
    return downloadParameters(section, identifiers, error);
}

void BaseAutoTuneStepPageView::installCtrlEventFilter()
{
    installWheelBlockFilter(this, this);
}

bool BaseAutoTuneStepPageView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && isWheelGuarded(watched))
        return true;
    return QWidget::eventFilter(watched, event);
}

void BaseAutoTuneStepPageView::onBreakProcessBar()
{
    m_bBreakProcess = true;
}

void BaseAutoTuneStepPageView::showProgressBarSlot(const QString& tips, bool show)
{
    if (!show) {
        if (m_pProgressDialog)
            m_pProgressDialog->done(1);
        return;
    }
    m_bBreakProcess = false;
    if (!m_pProgressDialog) {
        m_pProgressDialog = new CustomProgressDialog(this);
        m_pProgressDialog->setTips(tips);
        connect(m_pProgressDialog.data(), &CustomProgressDialog::interruptProcess, this,
                &BaseAutoTuneStepPageView::onBreakProcessBar);
    }
    CustomProgressDialog::execOver(this, m_pProgressDialog);
}

void BaseAutoTuneStepPageView::relayProgress(const QString& text)
{
    if (QThread::currentThread() == thread()) {
        // A blocking queued call to the own thread would wait for itself.
        applyProgress(text);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, text]() { applyProgress(text); }, Qt::BlockingQueuedConnection);
}

void BaseAutoTuneStepPageView::applyProgress(const QString& text)
{
    if (m_pProgressDialog)
        m_pProgressDialog->updateProgressValueSlot(text);
}

} // namespace ZELStudio
