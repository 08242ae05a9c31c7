#include "basedevicefunctionsteppageview.h"

#include "inputLineEdit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMessageBox>
#include <QPointer>
#include <QSpinBox>

namespace ZELStudio {

namespace {

QSet<QString> upperSet(const QString& identifier)
{
    return QSet<QString>{identifier.toUpper()};
}

} // namespace

bool isWheelGuarded(QObject* object)
{
    return qobject_cast<QComboBox*>(object) || qobject_cast<QDoubleSpinBox*>(object)
        || qobject_cast<QSpinBox*>(object);
}

void installWheelBlockFilter(QObject* filter, QWidget* root)
{
    if (!root || !filter)
        return;
    auto guard = [filter](QObject* object) {
        object->removeEventFilter(filter);
        object->installEventFilter(filter);
    };
    if (isWheelGuarded(root))
        guard(root);
    for (QWidget* child : root->findChildren<QWidget*>()) {
        if (isWheelGuarded(child))
            guard(child);
    }
}

QString formatLineEditTextByDecimal(InputLineEdit* edit, const QString& text)
{
    if (!edit || edit->getDecimalPoint() <= 0)
        return text;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return text;
    return QString::number(value, 'f', edit->getDecimalPoint());
}

BaseDeviceFunctionStepPageView::BaseDeviceFunctionStepPageView(QWidget* parent)
    : QWidget(parent)
    , DeviceFunctionBase(nullptr)
{
}

BaseDeviceFunctionStepPageView::~BaseDeviceFunctionStepPageView() = default;

void BaseDeviceFunctionStepPageView::onlineState()
{
    m_online = true;
    m_refreshPending = true;
}

void BaseDeviceFunctionStepPageView::offlineState()
{
    m_online = false;
    m_refreshPending = false;
}

bool BaseDeviceFunctionStepPageView::uploadStepData(bool, bool)
{
    return true;
}

bool BaseDeviceFunctionStepPageView::downloadStepData()
{
    return true;
}

void BaseDeviceFunctionStepPageView::showParamError(const QString& displayName, const QString& error)
{
    QMessageBox::critical(this, tr("Error"), deviceFunctionFormatParamErrorMessage(displayName, error),
                          QMessageBox::Ok);
}

bool BaseDeviceFunctionStepPageView::downloadBoundLineEdit(InputLineEdit* edit, const QString& section,
                                                           const QString& identifier, const QString& displayName,
                                                           const std::function<void()>& onSuccess)
{
    if (!edit)
        return false;
    if (!edit->valueIsValid()) {
        std::pair<QString, QString> range;
        if (edit->isInitValueRange())
            range = DeviceFunctionRangeFormat::getDisplayRange(
                {edit->getMinValue().toString(), edit->getMaxValue().toString()}, edit->getDecimalPoint());
        else
            range = DeviceFunctionRangeFormat::getDisplayRange(this, section, identifier);
        QMessageBox::warning(this, tr("Warning"),
                             tr("Value range") + QStringLiteral(":\n") + displayName
                                 + QStringLiteral(" [%1~%2]").arg(range.first, range.second),
                             QMessageBox::Ok);
        edit->setText(edit->getPreValue());
        return false;
    }
    const QString previous = edit->getPreValue();
    if (edit->text() == previous)
        return true;
    const QString formatted = formatLineEditTextByDecimal(edit, edit->text());
    if (formatted == previous || !isOnline()) {
        if (formatted != previous)
            modifyParameterValue(section, identifier, formatted);
        edit->setText(formatted);
        edit->setValidValue(formatted);
        return true;
    }
    modifyParameterValue(section, identifier, formatted);
    QString error;
    if (downloadParameters(section, upperSet(identifier), error)) {
        const QString stored = formatLineEditTextByDecimal(edit, getParameterValue(section, identifier));
        edit->setText(stored);
        edit->setValidValue(stored);
        if (onSuccess)
            onSuccess();
        return true;
    }
    edit->setText(previous);
    edit->setValidValue(previous);
    modifyParameterValue(section, identifier, previous);
    showParamError(displayName, error);
    return false;
}

bool BaseDeviceFunctionStepPageView::downloadBoundParameterValue(const QString& section, const QString& identifier,
                                                                 const QString& value, const QString& displayName,
                                                                 bool showError,
                                                                 const std::function<void()>& onFailure)
{
    const QString old = getParameterValue(section, identifier);
    if (old.trimmed().compare(value.trimmed(), Qt::CaseInsensitive) == 0)
        return true;
    modifyParameterValue(section, identifier, value);
    if (!isOnline())
        return true;
    QString error;
    if (downloadParameters(section, upperSet(identifier), error))
        return true;
    modifyParameterValue(section, identifier, old);
    if (onFailure)
        onFailure();
    if (showError)
        showParamError(displayName, error);
    return false;
}

bool BaseDeviceFunctionStepPageView::downloadBoundComboBox(QComboBox* box, const QString& section,
                                                           const QString& identifier, const QString& displayName,
                                                           int index)
{
    if (!box || index < 0)
        return false;
    const QString value = box->itemData(index, Qt::UserRole).toString();
    QPointer<QComboBox> guarded(box);
    auto restore = [this, guarded, section, identifier]() {
        if (!guarded)
            return;
        const int found = getComboBoxIndex(guarded, getParameterValue(section, identifier));
        if (found >= 0)
            guarded->setCurrentIndex(found);
    };
    return downloadBoundParameterValue(section, identifier, value, displayName, true, restore);
}

bool BaseDeviceFunctionStepPageView::runSequentialTransfer(const QString& section,
                                                           const QVector<DeviceFunctionParamOpDesc>& params,
                                                           bool showErrors, const AfterParam& after, bool upload)
{
    QVector<DeviceFunctionSequentialParamOp> ops;
    ops.reserve(params.size());
    for (const DeviceFunctionParamOpDesc& entry : params) {
        const QString effective = entry.section.isEmpty() ? section : entry.section;
        if (effective.isEmpty() || entry.identifier.isEmpty())
            continue;
        const QString identifier = entry.identifier;
        DeviceFunctionSequentialParamOp op;
        op.displayName = deviceFunctionNormalizeParamDisplayName(entry.displayName);
        op.operation = [this, effective, identifier, upload](QString& error) {
            const bool ok = upload ? uploadParameters(effective, upperSet(identifier), error)
                                   : downloadParameters(effective, upperSet(identifier), error);
            if (!ok && error.isEmpty())
                error = tr("Operator failed");
            return ok;
        };
        if (after)
            op.afterSuccess = [after, effective, identifier]() { after(effective, identifier); };
        ops.append(op);
    }
    return runDeviceFunctionSequentialParamOps(this, ops, showErrors);
}

bool BaseDeviceFunctionStepPageView::runSequentialParameterUpload(const QString& section,
                                                                  const QVector<DeviceFunctionParamOpDesc>& params,
                                                                  bool showErrors, const AfterParam& after)
{
    return runSequentialTransfer(section, params, showErrors, after, true);
}

bool BaseDeviceFunctionStepPageView::runSequentialParameterDownload(const QString& section,
                                                                    const QVector<DeviceFunctionParamOpDesc>& params,
                                                                    bool showErrors, const AfterParam& after)
{
    return runSequentialTransfer(section, params, showErrors, after, false);
}

bool BaseDeviceFunctionStepPageView::runSequentialParamOps(const QVector<DeviceFunctionSequentialParamOp>& ops,
                                                           bool showErrors)
{
    return runDeviceFunctionSequentialParamOps(this, ops, showErrors);
}

void BaseDeviceFunctionStepPageView::installCtrlEventFilter()
{
    installWheelBlockFilter(this, this);
    for (QGraphicsView* view : findChildren<QGraphicsView*>()) {
        QGraphicsScene* scene = view->scene();
        if (!scene)
            continue;
        for (QGraphicsItem* item : scene->items()) {
            if (item->type() != QGraphicsProxyWidget::Type)
                continue;
            auto* proxy = static_cast<QGraphicsProxyWidget*>(item);
            if (proxy->widget())
                installWheelBlockFilter(this, proxy->widget());
        }
    }
}

bool BaseDeviceFunctionStepPageView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && isWheelGuarded(watched))
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace ZELStudio
