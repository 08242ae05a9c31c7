#include "protectionsteppage.h"

#include "devicefunctionrangeformat.h"
#include "commandinfo.h"
#include "devicefunctionasyncparameterreader.h"
#include "inputLineEdit.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QVBoxLayout>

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

bool ProtectionStepPage::downloadPlanned(const QVector<SPlannedWrite>& writes,
                                         const std::function<void(const QString&)>& afterWrite)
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
                                             [self, &written, &afterWrite](const QString&, const QString& identifier) {
                                                 written.insert(identifier);
                                                 if (!self)
                                                     return;
                                                 self->refreshIdentifierFromCache(identifier);
                                                 if (afterWrite)
                                                     afterWrite(identifier);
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

void ProtectionStepPage::startLivePolling(DeviceFunctionAsyncParameterReader* reader,
                                          const QSet<QString>& identifiers)
{
    if (!reader || !isOnline())
        return;
    reader->setHost(this);
    reader->configure(m_section, identifiers);
    reader->startPolling(500, ZELDebugger::AppendBehind, false);
}

QGridLayout* ProtectionStepPage::setupSingleGroupForm(const char* groupName, const char* gridName, QGroupBox*& group)
{
    auto* root = new QHBoxLayout(this);
    root->setObjectName(QStringLiteral("horizontalLayoutRoot"));
    root->setSpacing(0);
    root->setContentsMargins(15, 15, 15, 15);
    auto* content = new QFrame(this);
    content->setObjectName(QStringLiteral("widgetContent"));
    root->addWidget(content);
    root->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* column = new QVBoxLayout(content);
    column->setObjectName(QStringLiteral("verticalLayoutContent"));
    column->setSpacing(15);
    column->setContentsMargins(0, 0, 0, 0);
    group = new QGroupBox(content);
    group->setObjectName(QLatin1String(groupName));
    column->addWidget(group);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return groupGrid(group, gridName);
}

QGridLayout* ProtectionStepPage::groupGrid(QGroupBox* group, const char* gridName)
{
    auto* grid = new QGridLayout(group);
    grid->setObjectName(QLatin1String(gridName));
    grid->setSpacing(10);
    grid->setContentsMargins(12, 12, 12, 12);
    return grid;
}

const ProtectionStepPage::SEditRow* ProtectionStepPage::findRow(const QVector<SEditRow>& rows,
                                                                const QString& identifier)
{
    for (const SEditRow& row : rows) {
        if (row.identifier.compare(identifier, Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

void ProtectionStepPage::releaseEditors()
{
    for (QWidget* child : findChildren<QWidget*>())
        child->disconnect(this);
}

ProtectionStepPage::SEditRow ProtectionStepPage::addEditRow(QGridLayout* grid, int row, const QString& identifier,
                                                            const char* objectStem, const char* unit, bool withRange)
{
    QWidget* owner = grid->parentWidget();
    const QString stem = QLatin1String(objectStem);
    SEditRow result;
    result.identifier = identifier;
    result.label = new QLabel(owner);
    result.label->setObjectName(QStringLiteral("label") + stem);
    result.edit = new InputLineEdit(owner);
    result.edit->setObjectName(QStringLiteral("lineEdit") + stem);
    result.edit->setMinimumSize(150, 25);
    result.edit->setMaximumHeight(25);
    grid->addWidget(result.label, row, 0);
    grid->addWidget(result.edit, row, 1);
    if (unit) {
        auto* unitLabel = new QLabel(QString::fromUtf8(unit), owner);
        unitLabel->setObjectName(QStringLiteral("label%1Unit").arg(stem));
        grid->addWidget(unitLabel, row, 2);
    }
    if (withRange) {
        result.range = new QLabel(owner);
        result.range->setObjectName(QStringLiteral("label%1Range").arg(stem));
        grid->addWidget(result.range, row, 3);
    }
    return result;
}

QString ProtectionStepPage::rangeErrorLine(const SEditRow& row, bool displayRange)
{
    if (!row.edit || row.edit->valueIsValid())
        return QString();
    const auto range = displayRange ? DeviceFunctionRangeFormat::getDisplayRange(this, m_section, row.identifier)
                                    : getParameterValueRange(m_section, row.identifier);
    return row.label->text() + QStringLiteral(" [%1~%2]").arg(range.first, range.second);
}

bool ProtectionStepPage::warnInvalidRanges(const QStringList& lines)
{
    if (lines.isEmpty())
        return false;
    QMessageBox::warning(this, tr("Warning"), tr("Value range") + QStringLiteral(":\n") + lines.join(QLatin1Char('\n')),
                         QMessageBox::Ok);
    return true;
}

} // namespace ZELStudio
