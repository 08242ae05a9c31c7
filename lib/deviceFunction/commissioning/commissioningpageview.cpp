#include "commissioningpageview.h"

#include "commissioningform.h"
#include "commissioningprompt.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace ZELStudio {

CommissioningPageView::CommissioningPageView(const QString& settingsSection, QWidget* parent)
    : BaseAutoTuneStepPageView(parent), m_settings(settingsSection)
{
}

CommissioningPageView::InputRow CommissioningPageView::makeInputRow(QWidget* parent, QGridLayout* grid, int gridRow,
                                                                    const QString& name, const QString& identifier,
                                                                    bool tallLabel)
{
    InputRow row;
    row.identifier = identifier;
    row.label = CommissioningForm::namedLabel(QStringLiteral("label") + name, parent);
    if (tallLabel)
        row.label->setMinimumHeight(25);
    row.box = new QDoubleSpinBox(parent);
    row.box->setObjectName(QStringLiteral("doubleSpinBox") + name);
    row.box->setMinimumSize(110, 25);
    row.unit = CommissioningForm::namedLabel(QStringLiteral("label") + name + QStringLiteral("Unit"), parent);
    row.range = CommissioningForm::namedLabel(QStringLiteral("label") + name + QStringLiteral("Range"), parent);
    grid->addWidget(row.label, gridRow, 0);
    grid->addWidget(row.box, gridRow, 1);
    grid->addWidget(row.unit, gridRow, 2);
    grid->addWidget(row.range, gridRow, 3);
    return row;
}

void CommissioningPageView::setRunWidgets(QPushButton* start, QPushButton* stop, QProgressBar* progress,
                                          QLabel* stateValue, QFrame* settings)
{
    m_startButton = start;
    m_stopButton = stop;
    m_progressBar = progress;
    m_stateValue = stateValue;
    m_settingsFrame = settings;
    m_stateValue->setText(QStringLiteral("--"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
}

int CommissioningPageView::applyInput(const InputRow& row, bool fromUser)
{
    QSet<QString> identifiers;
    if (fromUser)
        identifiers.insert(row.identifier.toUpper());
    QString error;
    const int result = modifyDoubleSpinBoxValue(row.box, m_settings, row.identifier, error, identifiers);
    if (result == -1) {
        CommissioningPrompt::showError(this, error);
        return result;
    }
    // The input could not show the cached value: the cache now holds what
    // the input shows, which the drive does not.
    if (result == 1 && !fromUser)
        m_loadMismatches.append(row.identifier);
    return result;
}

int CommissioningPageView::fillInput(const InputRow& row)
{
    setSpinBoxValue(row.box, m_settings, row.identifier);
    const int d = row.box->decimals();
    row.range->setText(QStringLiteral("(%1~%2)")
                           .arg(QString::number(row.box->minimum(), 'f', d), QString::number(row.box->maximum(), 'f', d)));
    return applyInput(row, false);
}

bool CommissioningPageView::applyChoice(QComboBox* combo, const QString& identifier, bool fromUser, bool writesOffline)
{
    const QString old = getParameterValue(m_settings, identifier);
    const QString chosen = combo->currentData().toString();
    if (old.compare(chosen, Qt::CaseInsensitive) == 0)
        return false;
    modifyParameterValue(m_settings, identifier, chosen);
    if (!fromUser) {
        // The combo fell back to an item the drive does not hold.
        m_loadMismatches.append(identifier);
        return true;
    }
    if (!writesOffline && !isPageOnline())
        return true;
    QString error;
    if (downloadParameter(m_settings, {identifier.toUpper()}, error))
        return true;
    modifyParameterValue(m_settings, identifier, old);
    const int index = combo->findData(old, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
    CommissioningPrompt::showError(this, error);
    return false;
}

bool CommissioningPageView::uploadParameters()
{
    bool ok = false;
    if (const auto parameter = getParameter(m_settings)) {
        insertCommParameterItems(parameter, true);
        ok = uploadData(m_settings);
    }
    loadData();
    return ok;
}

void CommissioningPageView::requestStart()
{
    m_startButton->setEnabled(false);
    uploadParameters();
    if (!m_loadMismatches.isEmpty()) {
        m_startButton->setEnabled(true);
        CommissioningPrompt::showError(
            this, tr("The drive holds settings that the page cannot show: %1").arg(m_loadMismatches.join(QStringLiteral(", "))));
        return;
    }
    emit startAutoTune();
}

void CommissioningPageView::requestStop()
{
    m_stopButton->setEnabled(false);
    emit stopAutoTune();
}

void CommissioningPageView::onlineState()
{
    BaseAutoTuneStepPageView::onlineState();
    m_startButton->setEnabled(true);
    m_stopButton->setEnabled(false);
    m_settingsFrame->setEnabled(true);
    uploadParameters();
}

void CommissioningPageView::offlineState()
{
    BaseAutoTuneStepPageView::offlineState();
    m_startButton->setEnabled(false);
    m_stopButton->setEnabled(false);
    m_settingsFrame->setEnabled(false);
}

void CommissioningPageView::stopedAutoTune()
{
    m_startButton->setEnabled(true);
    m_stopButton->setEnabled(false);
}

void CommissioningPageView::setChunkColour(const QString& key)
{
    CommissioningForm::setChunkColour(m_progressBar, key);
}

int CommissioningPageView::showState(const QString& section, const QString& identifier)
{
    const QString s = getParameterValue(section, identifier);
    m_stateValue->setText(CommissioningForm::stateText(s, m_stateOptions));
    return s.toInt();
}

} // namespace ZELStudio
