#include "customProgressDialog.h"

#include "customProgressDialogUi.h"

#include "base/zelconfig.h"

#include <QMainWindow>
#include <QPainter>

namespace ZELStudio {

CustomProgressDialog::CustomProgressDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_CustomProgressDialog)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    QFont font = ZELConfig::getCurrentFont();
    font.setPointSize(10);
    setFont(font);
}

CustomProgressDialog::~CustomProgressDialog()
{
    delete ui;
}

void CustomProgressDialog::setTips(const QString& text)
{
    ui->progressBar->setFormat(text.isEmpty() ? QStringLiteral("%p%") : QStringLiteral("%1: %p%").arg(text));
}

void CustomProgressDialog::execOver(QWidget* page, QPointer<CustomProgressDialog>& dialog)
{
    if (!page || !dialog)
        return;
    if (auto* mainWindow = qobject_cast<QMainWindow*>(page->window()))
        dialog->setGeometry(mainWindow->geometry());
    QPointer<QWidget> pageGuard(page);
    QPointer<CustomProgressDialog> running(dialog);
    const int result = running->exec();
    if (!pageGuard || !running)
        return;
    if (result == 1) {
        running->close();
        delete running.data();
    }
}

void CustomProgressDialog::updateProgressValueSlot(QString text)
{
    const int value = text.toInt(nullptr, 10);
    ui->progressBar->setValue(value);
    if (value >= 100)
        done(1);
}

void CustomProgressDialog::on_tbtClose_clicked()
{
    emit interruptProcess();
    done(1);
}

void CustomProgressDialog::paintEvent(QPaintEvent*)
{
    // Alpha 1, not 0: a fully transparent window would let the clicks meant
    // for the covered window through while the operation runs.
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 1));
}

} // namespace ZELStudio
