#include "rangedialog.h"

#include "rangedialogui.h"

RangeDialog::RangeDialog(QWidget* parent) : QDialog(parent), ui(new Ui_RangeDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->label->setText(tr("Minimum value") + QString::fromUtf8("："));
    ui->label_2->setText(tr("Maximum value") + QString::fromUtf8("："));
    ui->pushButton->setText(tr("Ok"));
}

RangeDialog::~RangeDialog()
{
    delete ui;
}

void RangeDialog::setRangeDefault(double min, double max)
{
    ui->lineEditMin->setText(QString::number(min, 'g'));
    ui->lineEditMax->setText(QString::number(max, 'g'));
}

void RangeDialog::getNewRanger(double& min, double& max) const
{
    min = rangeMin;
    max = rangeMax;
}

void RangeDialog::on_pushButton_clicked()
{
    bool ok = true;
    if (!ui->lineEditMin->text().isEmpty()) {
        rangeMin = ui->lineEditMin->text().toDouble(&ok);
        if (!ok) {
            rangeMin = 0;
            ui->lineEditMin->clear();
            return;
        }
    }
    if (ui->lineEditMax->text().isEmpty()) {
        accept();
        return;
    }
    rangeMax = ui->lineEditMax->text().toDouble(&ok);
    if (ok) {
        accept();
        return;
    }
    rangeMax = 0;
    ui->lineEditMax->clear();
}
