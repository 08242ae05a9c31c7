#pragma once

// The small modal dialog in which the user types a minimum and a maximum
// for an axis of the oscilloscope plot. The caller sets the title and the
// current range, runs it and reads the two numbers after acceptance. An
// empty field keeps its last value (0 for a new dialog); a text that is no
// number empties its field and keeps the dialog open.

#include <QDialog>

class Ui_RangeDialog;

class RangeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RangeDialog(QWidget* parent = nullptr);
    ~RangeDialog() override;

    // Both fields as text, six significant digits ('g').
    void setRangeDefault(double min, double max);
    void getNewRanger(double& min, double& max) const;

    Ui_RangeDialog* form() const { return ui; }

private slots:
    void on_pushButton_clicked();

private:
    Ui_RangeDialog* ui;
    double rangeMin = 0;
    double rangeMax = 0;
};
