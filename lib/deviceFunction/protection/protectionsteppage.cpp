#include "protectionsteppage.h"

#include "devicefunctionrangeformat.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSet>

namespace ZELStudio {

ProtectionStepPage::ProtectionStepPage(const QString& section, QWidget* parent)
    : BaseDeviceFunctionStepPageView(parent)
    , m_section(section)
{
}

void ProtectionStepPage::onlineState()
{
    BaseDeviceFunctionStepPageView::onlineState();
    if (!m_refreshPending)
        return;
    QPointer<ProtectionStepPage> self(this);
    uploadStepData(false, readAllWhenOnline());
    if (self)
        m_refreshPending = false;
}

bool ProtectionStepPage::uploadIdentifiers(const QVector<DeviceFunctionParamOpDesc>& ops, bool showErrors)
{
    if (!isOnline())
        return false;
    QPointer<ProtectionStepPage> self(this);
    return runSequentialParameterUpload(m_section, ops, showErrors,
                                        [self](const QString&, const QString& identifier) {
                                            if (self)
                                                self->refreshIdentifierFromCache(identifier);
                                        });
}

bool ProtectionStepPage::downloadPlanned(const QVector<SPlannedWrite>& writes)
{
    if (!isOnline())
        return false;
    QMap<QString, QString> previous;
    QVector<DeviceFunctionParamOpDesc> ops;
    QStringList skipped;
    for (const SPlannedWrite& write : writes) {
        if (!write.hasValue) {
            skipped << write.displayName;
            continue;
        }
        previous.insert(write.identifier, getParameterValue(m_section, write.identifier));
        modifyParameterValue(m_section, write.identifier, write.value);
        ops.append(DeviceFunctionParamOpDesc(write.identifier, write.displayName));
    }
    QPointer<ProtectionStepPage> self(this);
    QSet<QString> written;
    bool ok = runSequentialParameterDownload(m_section, ops, true,
                                             [self, &written](const QString&, const QString& identifier) {
                                                 written.insert(identifier);
                                                 if (self)
                                                     self->refreshIdentifierFromCache(identifier);
                                             });
    if (!self)
        return false;
    // A refused write or a "No" at the continue question: the drive kept
    // its values, so must the cache.
    for (auto it = previous.constBegin(); it != previous.constEnd(); ++it) {
        if (written.contains(it.key()))
            continue;
        modifyParameterValue(m_section, it.key(), it.value());
        refreshIdentifierFromCache(it.key());
    }
    if (!skipped.isEmpty()) {
        ok = false;
        QMessageBox::warning(this, tr("Warning"),
                             tr("No value to write; the drive keeps its setting:") + QStringLiteral("\n")
                                 + skipped.join(QLatin1Char('\n')));
    }
    return ok;
}

bool ProtectionStepPage::comboValue(QComboBox* box, QString& value)
{
    if (!box || box->currentIndex() < 0)
        return false;
    value = box->currentData(Qt::UserRole).toString();
    return true;
}

QString ProtectionStepPage::labelName(QLabel* label)
{
    return label ? deviceFunctionNormalizeParamDisplayName(label->text()) : QString();
}

void ProtectionStepPage::fillRangeLabel(QLabel* label, const QString& identifier)
{
    if (!label)
        return;
    const auto range = DeviceFunctionRangeFormat::getDisplayRange(this, m_section, identifier);
    label->setText(DeviceFunctionRangeFormat::buildRangeLabelText(range.first, range.second));
}

} // namespace ZELStudio
