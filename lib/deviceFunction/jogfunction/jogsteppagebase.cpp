#include "jogsteppagebase.h"

#include "log.h"

#include <QAbstractButton>
#include <QDebug>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>

#include <cmath>

namespace ZELStudio {

namespace {

const QString kJogModeSection = QStringLiteral("JogModeParameter");
const QString kJogMode = QStringLiteral("JogMode");
const QString kRampSection = QStringLiteral("JogParameter");

} // namespace

JogStepPageBase::JogStepPageBase(QWidget* parent) : BaseDeviceFunctionStepPageView(parent)
{
    m_motion.setReport([this](const QString& error) { emit showTimerMessageTipsSignal(false, error); });
}

bool JogStepPageBase::canonicalNumber(const QString& text, bool integer, QString& canonical)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    if (integer) {
        const qlonglong value = QLocale::c().toLongLong(trimmed, &ok);
        if (ok)
            canonical = QString::number(value);
        return ok;
    }
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return false;
    // Whole numbers without exponent or decimals, the drive's own form.
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        canonical = QString::number(qlonglong(value));
    else
        canonical = QString::number(value, 'g', 15);
    return true;
}

bool JogStepPageBase::transfer(const QString& section, const QString& identifier, QString& error, Transfer kind)
{
    error.clear();
    if (getParamterItemCustomData(section, identifier).modbusAddress.trimmed().isEmpty()) {
        const QString key = section + QLatin1Char('/') + identifier;
        if (!m_missingLogged.contains(key)) {
            m_missingLogged.insert(key);
            ZELLogger::writeLogInfo(1, QStringLiteral("点动参数没有地址，不发送[%1]").arg(key), false);
        }
        return false;
    }
    bool ok = false;
    {
        JogMotionGuard::Busy busy(m_motion);
        const QSet<QString> one{identifier.toUpper()};
        switch (kind) {
        case Transfer::Upload:
            ok = uploadParameters(section, one, error);
            break;
        case Transfer::Download:
            ok = downloadParameters(section, one, error);
            break;
        case Transfer::MotionStop:
            ok = downloadMotionStop(section, one, error);
            break;
        }
    }
    // A failed exchange while the motor moves: the page can no longer be
    // sure the drive follows it, so the motion ends.
    if (!ok && m_motion.isRunning())
        m_motion.stop();
    return ok;
}

bool JogStepPageBase::uploadOne(const QString& section, const QString& identifier, QString& error)
{
    return transfer(section, identifier, error, Transfer::Upload);
}

bool JogStepPageBase::downloadOne(const QString& section, const QString& identifier, QString& error)
{
    return transfer(section, identifier, error, Transfer::Download);
}

bool JogStepPageBase::downloadStop(const QString& section, const QString& stopIdentifier, QString& error)
{
    return transfer(section, stopIdentifier, error, Transfer::MotionStop);
}

bool JogStepPageBase::uploadRamp(const QStringList& identifiers, bool showErrors)
{
    QString error;
    for (const QString& identifier : identifiers) {
        if (!uploadOne(kRampSection, identifier, error)) {
            if (showErrors)
                showError(error);
            return false;
        }
    }
    return true;
}

void JogStepPageBase::showError(const QString& text)
{
    if (!text.isEmpty())
        QMessageBox::critical(this, tr("Error"), text, QMessageBox::Ok);
}

void JogStepPageBase::blockClicks(QAbstractButton* button)
{
    button->blockSignals(true);
    QTimer::singleShot(500, this, [button] { button->blockSignals(false); });
}

bool JogStepPageBase::askSerialInterface(const QString& question, bool& asked)
{
    asked = false;
    QString error;
    int mode = -1;
    {
        JogMotionGuard::Busy busy(m_motion);
        mode = getServoBusCommInterface(error);
    }
    if (mode != 1)
        return true;
    asked = true;
    if (QMessageBox::question(this, tr("Warning"), question, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::NoButton)
        != QMessageBox::Yes)
        return false;
    bool switched = false;
    {
        JogMotionGuard::Busy busy(m_motion);
        switched = setServoBusCommInterface(0, error);
    }
    if (!switched) {
        showError(error.isEmpty() ? tr("Operator failed") : error);
        return false;
    }
    return true;
}

bool JogStepPageBase::ensureJogMode(const QString& mode)
{
    QString error;
    if (!uploadOne(kJogModeSection, kJogMode, error))
        return true;
    if (getParameterValue(kJogModeSection, kJogMode) == mode)
        return true;
    modifyParameterValue(kJogModeSection, kJogMode, mode);
    if (downloadOne(kJogModeSection, kJogMode, error))
        return true;
    showError(error);
    return false;
}

bool JogStepPageBase::startMotion(const QString& section, const QString& identifier, const QString& value,
                                  const QString& stopIdentifier, QString& error)
{
    error.clear();
    if (m_motion.isStopPending())
        return false;
    modifyParameterValue(section, identifier, value);
    JogMotionGuard::Busy busy(m_motion);
    if (!downloadOne(section, identifier, error))
        return false;
    // Armed inside the transfer's scope: a stop asked while the start
    // waited for its reply goes out as soon as the scope ends.
    m_motion.start([this, section, stopIdentifier](QString& stopError) {
        return downloadStop(section, stopIdentifier, stopError);
    });
    return true;
}

void JogStepPageBase::sendStop(const QString& section, const QString& stopIdentifier)
{
    if (m_motion.isRunning()) {
        m_motion.stop();
        return;
    }
    QString error;
    if (!downloadStop(section, stopIdentifier, error))
        showError(error);
}

bool JogStepPageBase::checkNumberField(QLineEdit* field, const QString& fieldName, bool integer,
                                       QString& canonical)
{
    if (canonicalNumber(field->text(), integer, canonical))
        return true;
    showError(integer ? tr("%1 must be an integer").arg(fieldName) : tr("%1 must be a number").arg(fieldName));
    return false;
}

bool JogStepPageBase::checkNumberField(QLineEdit* field, const QString& fieldName, bool integer,
                                       const QString& emptyText, QString& canonical)
{
    if (field->text().trimmed().isEmpty()) {
        showError(emptyText);
        return false;
    }
    return checkNumberField(field, fieldName, integer, canonical);
}

void JogStepPageBase::editRampField(QLineEdit* field, const QString& identifier, const QString& fieldName,
                                    const std::function<void()>& stored,
                                    const std::function<void(const QString&)>& written,
                                    const std::function<void()>& restored)
{
    const QString old = getParameterValue(kRampSection, identifier);
    QString text = field->text().trimmed();
    field->setText(text);
    if (text == old)
        return;
    if (!sender()) {
        modifyParameterValue(kRampSection, identifier, text);
        if (stored)
            stored();
        return;
    }
    QString error;
    if (text.isEmpty()) {
        if (!uploadOne(kRampSection, identifier, error))
            showError(error);
        field->setText(getParameterValue(kRampSection, identifier));
        if (restored)
            restored();
        return;
    }
    QString canonical;
    if (!checkNumberField(field, fieldName, false, canonical)) {
        field->setText(old);
        return;
    }
    text = canonical;
    field->setText(text);
    if (text == old)
        return;
    modifyParameterValue(kRampSection, identifier, text);
    if (downloadOne(kRampSection, identifier, error)) {
        modifyParameterValue(kRampSection, identifier, text);
        if (written)
            written(text);
        return;
    }
    showError(error);
    QString again;
    if (!uploadOne(kRampSection, identifier, again))
        qDebug() << again;
    field->setText(getParameterValue(kRampSection, identifier));
    if (restored)
        restored();
}

} // namespace ZELStudio
