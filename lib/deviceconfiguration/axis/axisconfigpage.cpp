#include "axisconfigpage.h"

#include "axisvalues.h"

#include <QMessageBox>

namespace ZELStudio {

AxisConfigPage::AxisConfigPage(const QString& key, QWidget* parent) : BaseDeviceViewer(key, parent) {}

AxisConfigPage::Commit AxisConfigPage::commitValue(const QString& section, const QString& identifier,
                                                   const QString& text, const CommitOptions& options)
{
    const QString stored = getParameterValue(section, identifier);
    if (!options.refusal.isEmpty()) {
        showRefusal(options.refusal);
        if (options.restore)
            options.restore(stored);
        return Commit::Refused;
    }
    if (stored.compare(text, options.comparison) == 0)
        return Commit::Unchanged;
    // A missing identifier drops the write; the page still reports the
    // edit, as every page of the configuration does.
    modifyParameterValue(section, identifier, text);
    if (options.announce)
        options.announce();
    emit modifyCacheSignals();
    return Commit::Written;
}

AxisConfigPage::Commit AxisConfigPage::commitDecimal(const QString& section, const QString& identifier, double value,
                                                     const CommitOptions& options)
{
    return commitValue(section, identifier, AxisValues::decimalText(value), options);
}

AxisConfigPage::Commit AxisConfigPage::commitFlag(const QString& section, const QString& identifier, bool on,
                                                  const CommitOptions& options)
{
    return commitValue(section, identifier, AxisValues::flagText(on), options);
}

void AxisConfigPage::showRefusal(const QString& message)
{
    QMessageBox::warning(this, tr("Warning"), message, QMessageBox::Ok);
}

} // namespace ZELStudio
