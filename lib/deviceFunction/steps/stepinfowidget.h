#pragma once

// One element of the step indicator of a multi-step drive function: a
// status icon and a rounded button carrying the step's title. Marking a
// step enabled only changes its look (green or grey).

#include <QWidget>

#include <memory>

namespace ZELStudio {

class StepInfoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit StepInfoWidget(QWidget* parent = nullptr);
    ~StepInfoWidget() override;

    void setStepText(const QString& text);
    void setStepIconVisible(bool visible);
    void setStepWidth(int width);
    // Text advance in the button's font plus 20, at least 80.
    int getStepWidth();
    void setStepEnable(bool enable);

private:
    struct Ui;
    std::unique_ptr<Ui> m_ui;
};

} // namespace ZELStudio
