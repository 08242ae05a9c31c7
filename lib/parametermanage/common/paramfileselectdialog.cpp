#include "paramfileselectdialog.h"

#include "parameterfilechooser.h"
#include "toastWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using ZELStudio::ParameterFileChooser;

ParamFileSelectDialog::ParamFileSelectDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ParamFileSelectDialog"));
    resize(607, 150);
    setMinimumHeight(120);
    setMaximumHeight(150);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    const auto row = [&](int at, const char* label, const char* field, const char* button, QLabel*& l,
                         QLineEdit*& f, QToolButton*& b) {
        l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(label));
        f = new QLineEdit(this);
        f->setObjectName(QString::fromLatin1(field));
        b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(button));
        grid->addWidget(l, at, 1);
        grid->addWidget(f, at, 2);
        grid->addWidget(b, at, 3);
    };
    row(0, "labelLeft", "lineEditLeft", "toolButtonLeft", labelLeft, lineEditLeft, toolButtonLeft);
    row(1, "labelRight", "lineEditRight", "toolButtonRight", labelRight, lineEditRight, toolButtonRight);
    verticalLayout->addLayout(grid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttons->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnOk = new QPushButton(this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setFixedSize(90, 23);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setFixedSize(90, 23);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    verticalLayout->addLayout(buttons);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    initViewer();
    connect(toolButtonLeft, &QToolButton::clicked, this, &ParamFileSelectDialog::on_toolButtonLeft_clicked);
    connect(toolButtonRight, &QToolButton::clicked, this, &ParamFileSelectDialog::on_toolButtonRight_clicked);
    connect(btnOk, &QPushButton::clicked, this, &ParamFileSelectDialog::on_btnOk_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &ParamFileSelectDialog::on_btnCancel_clicked);
}

ParamFileSelectDialog::~ParamFileSelectDialog() = default;

void ParamFileSelectDialog::initViewer()
{
    setWindowTitle(tr("Select files for comparison"));
    labelLeft->setText(tr("Left Parameter File"));
    lineEditLeft->setPlaceholderText(tr("Please select left parameter file"));
    toolButtonLeft->setText(tr("Select"));
    labelRight->setText(tr("Right Parameter File"));
    lineEditRight->setPlaceholderText(tr("Please select right parameter file"));
    toolButtonRight->setText(tr("Select"));
    btnOk->setText(tr("Ok"));
    btnCancel->setText(tr("Cancel"));
}

QString ParamFileSelectDialog::LeftFilePath() const
{
    return lineEditLeft->text();
}

QString ParamFileSelectDialog::RightFilePath() const
{
    return lineEditRight->text();
}

void ParamFileSelectDialog::choose(QLineEdit* field, QString& path)
{
    const QString chosen = ParameterFileChooser::openFile(QString(), QString(), ParameterFileChooser::workbookFilter());
    if (chosen.isEmpty())
        return;
    path = chosen;
    field->setText(chosen);
}

void ParamFileSelectDialog::on_toolButtonLeft_clicked()
{
    choose(lineEditLeft, m_leftPath);
}

void ParamFileSelectDialog::on_toolButtonRight_clicked()
{
    choose(lineEditRight, m_rightPath);
}

void ParamFileSelectDialog::on_btnOk_clicked()
{
    if (lineEditLeft->text().isEmpty() || lineEditRight->text().isEmpty()) {
        showMessageTips(false, tr("File path can not be empty"));
        return;
    }
    if (lineEditLeft->text() == lineEditRight->text()) {
        showMessageTips(false, tr("File path can not be same"));
        return;
    }
    accept();
}

void ParamFileSelectDialog::on_btnCancel_clicked()
{
    reject();
}

void ParamFileSelectDialog::showMessageTips(bool success, const QString& text)
{
    auto* toast = new ToastWidget(
        text,
        QPixmap(success ? QStringLiteral(":/resource/images/successIcon.png")
                        : QStringLiteral(":/resource/images/failIcon.png")),
        QColor(QStringLiteral("#F0F9EB")), QColor(QStringLiteral("#E1F3D8")),
        QColor(success ? QStringLiteral("#42C546") : QStringLiteral("#FF0000")), 3000, this);
    toast->setObjectName(QStringLiteral("ParamFileSelectTip"));
    toast->exec();
}
