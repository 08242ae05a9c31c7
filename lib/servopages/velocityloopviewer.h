#pragma once

// The velocity loop of the K720T: the speed controller (PDFF or PI) chosen
// from a list, each with its own block diagram and values.

#include "basewizardviewer.h"

#include <QVector>

class QLineEdit;
class Ui_VelocityLoopViewer;

namespace ZELStudio {

class VelocityLoopViewer : public BaseWizardViewer
{
    Q_OBJECT
public:
    explicit VelocityLoopViewer(QWidget* parent = nullptr);
    ~VelocityLoopViewer() override;

    bool loadData(std::shared_ptr<HardwareConfiguration> configuration) override;
    bool saveData() override;
    bool download() override;
    bool upload() override { return false; }
    void initText() override;

private slots:
    void on_comboVelocityLoop_currentIndexChanged(int index);

private:
    using Field = LoopField;
    QVector<Field> pdffFields() const;
    QVector<Field> piFields() const;
    void fillVelocityLoopOption(std::shared_ptr<HardwareConfiguration> configuration);
    void fillControl(const QString& parameterName, const QVector<Field>& fields);
    bool pdffChosen() const;

    Ui_VelocityLoopViewer* ui = nullptr;
    bool m_loaded = false;
    bool m_filling = false;
    // Whether the list shows the stored choice or one the user made: only
    // then does Save write the choice.
    bool m_choiceKnown = false;
};

} // namespace ZELStudio
