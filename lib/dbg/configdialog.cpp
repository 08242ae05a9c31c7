#include "configdialog.h"

#include "globalvariable.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace TarselMonitor {

void ConfigDialogForm::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("ConfigDialog"));
    dialog->resize(388, 216);

    verticalLayout_2 = new QVBoxLayout(dialog);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    labelUartTimeout = new QLabel(dialog);
    labelUartTimeout->setObjectName(QStringLiteral("labelUartTimeout"));
    horizontalLayout_2->addWidget(labelUartTimeout);
    lineEditUartTimeout = new QLineEdit(dialog);
    lineEditUartTimeout->setObjectName(QStringLiteral("lineEditUartTimeout"));
    horizontalLayout_2->addWidget(lineEditUartTimeout);
    verticalLayout->addLayout(horizontalLayout_2);
    verticalLayout_2->addLayout(verticalLayout, 1);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnOk = new QPushButton(dialog);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setMinimumSize(QSize(75, 23));
    horizontalLayout->addWidget(btnOk);
    btnCancel = new QPushButton(dialog);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setMinimumSize(QSize(75, 23));
    horizontalLayout->addWidget(btnCancel);
    verticalLayout_2->addLayout(horizontalLayout);

    retranslateUi(dialog);
}

void ConfigDialogForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(ConfigDialog::tr("privacy configuration"));
    labelUartTimeout->setText(ConfigDialog::tr("Uart Read/Write Timeout"));
    lineEditUartTimeout->setPlaceholderText(ConfigDialog::tr("毫秒(ms)"));
    btnOk->setText(ConfigDialog::tr("OK"));
    btnCancel->setText(ConfigDialog::tr("Cancel"));
}

ConfigDialog::ConfigDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new ConfigDialogForm)
{
    ui->setupUi(this);
    ui->lineEditUartTimeout->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]+$")), this));
    ui->lineEditUartTimeout->setText(QString::number(GlobalVariable::g_Uart_ReadWrite_Timeout));
    QMetaObject::connectSlotsByName(this);
}

ConfigDialog::~ConfigDialog() = default;

bool ConfigDialog::isOpenShortcut(const QKeyEvent* event)
{
    if (!event || event->key() != Qt::Key_W)
        return false;
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
    return held == (Qt::ControlModifier | Qt::AltModifier);
}

int ConfigDialog::openModal()
{
    auto* dialog = new ConfigDialog(nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog->exec();
}

void ConfigDialog::on_btnOk_clicked()
{
    const QString text = ui->lineEditUartTimeout->text();
    if (text.isEmpty())
        return;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // The validator admits digits only, but a run of digits can still
    // overflow an int; keep the old value rather than store garbage.
    if (!ok)
        return;
    GlobalVariable::g_Uart_ReadWrite_Timeout = value;
    accept();
}

void ConfigDialog::on_btnCancel_clicked()
{
    reject();
}

} // namespace TarselMonitor
