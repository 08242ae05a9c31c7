#pragma once

// The position loop of the K720T: command filters, feedforward paths and
// the proportional gain, edited as numbers over the loop's block diagram.

#include "basewizardviewer.h"

#include <QVector>

class QLineEdit;
class Ui_PostionLoopViewer;

namespace ZELStudio {

class PostionLoopViewer : public BaseWizardViewer
{
    Q_OBJECT
public:
    explicit PostionLoopViewer(QWidget* parent = nullptr);
    ~PostionLoopViewer() override;

    bool loadData(std::shared_ptr<HardwareConfiguration> configuration) override;
    bool saveData() override;
    bool download() override;
    bool upload() override { return false; }
    void initText() override;

private:
    using Field = LoopField;
    QVector<Field> fields() const;

    Ui_PostionLoopViewer* ui = nullptr;
    bool m_loaded = false;
};

} // namespace ZELStudio
