#include "customLoadingDialog.h"

#include "customLoadingDialogUi.h"

#include <QMovie>
#include <QPainter>
#include <QTimer>

namespace ZELStudio {

CustomLoadingDialog::CustomLoadingDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_CustomLoadingDialog)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    ui->labelTips->setStyleSheet(QStringLiteral("font: bold 12px \"Microsoft YaHei\";"));
    ui->labelGif->setMovie(new QMovie(QStringLiteral(":/resource/images/loading.gif"), QByteArray(), this));
}

CustomLoadingDialog::~CustomLoadingDialog()
{
    delete ui;
}

void CustomLoadingDialog::setTips(const QString& tips)
{
    ui->labelTips->setText(tips);
}

void CustomLoadingDialog::setTimeoutCloseTime(unsigned int ms)
{
    timeoutCloseTime = ms;
}

void CustomLoadingDialog::paintEvent(QPaintEvent*)
{
    // Alpha 1, not 0: a fully transparent window would let clicks through.
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 255, 255, 1));
}

void CustomLoadingDialog::showEvent(QShowEvent* event)
{
    QMovie* movie = ui->labelGif->movie();
    if (movie && movie->isValid())
        movie->start();
    if (timeoutCloseTime != 0)
        QTimer::singleShot(static_cast<int>(qMin<quint32>(timeoutCloseTime, INT_MAX)), this, [this] { hide(); });
    QDialog::showEvent(event);
}

void CustomLoadingDialog::hideEvent(QHideEvent* event)
{
    QMovie* movie = ui->labelGif->movie();
    if (movie && movie->isValid())
        movie->stop();
    QWidget::hideEvent(event);
}

} // namespace ZELStudio
