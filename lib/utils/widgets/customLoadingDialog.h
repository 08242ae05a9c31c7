#pragma once

#include <QDialog>

class Ui_CustomLoadingDialog;

namespace ZELStudio {

// The "please wait" overlay: laid over the caller's area, it shows a loading
// animation with a tip and takes the mouse clicks meant for what it covers.
// With a time-out of 0 the caller hides it; otherwise it hides itself that
// many milliseconds after each showing (which also ends a modal exec).
class CustomLoadingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CustomLoadingDialog(QWidget* parent = nullptr);
    ~CustomLoadingDialog() override;

    void setTips(const QString& tips);
    void setTimeoutCloseTime(unsigned int ms);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Ui_CustomLoadingDialog* ui;
    quint32 timeoutCloseTime = 0;
};

} // namespace ZELStudio
