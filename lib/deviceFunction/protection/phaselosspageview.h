#pragma once

// The phase-loss step of the power stage: how the drive detects a lost
// supply phase, how it reacts and how it recovers, each an enumerated
// parameter of "PhaseLossValueParameter" chosen in a combo box.

#include "protectionsteppage.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace ZELStudio {

class PhaseLossPageView : public ProtectionStepPage
{
    Q_OBJECT
public:
    explicit PhaseLossPageView(QWidget* parent = nullptr);
    ~PhaseLossPageView() override;

    void loadData() override;
    void initLanguageText() override;
    bool uploadStepData(bool showErrors, bool readAll) override;
    bool downloadStepData() override;

    QComboBox* comboBoxLineLossType = nullptr;
    QComboBox* comboBoxLineLossMode = nullptr;
    QComboBox* comboBoxLineLossRecover = nullptr;

protected:
    void refreshIdentifierFromCache(const QString& identifier) override;
    bool readAllWhenOnline() const override { return false; }

private slots:
    void onLineLossTypeChanged(int index);
    void onLineLossModeChanged(int index);
    void onLineLossRecoverChanged(int index);

private:
    void setupUi();
    QComboBox* boxOf(const QString& identifier) const;
    QLabel* labelOf(const QString& identifier) const;

    QGroupBox* m_group = nullptr;
    QLabel* m_labelType = nullptr;
    QLabel* m_labelMode = nullptr;
    QLabel* m_labelRecover = nullptr;
};

} // namespace ZELStudio
