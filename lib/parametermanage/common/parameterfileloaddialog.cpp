#include "parameterfileloaddialog.h"

#include "parameterfilechooser.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

using ZELStudio::ParameterFileChooser;

ParameterFileLoadDialog::ParameterFileLoadDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ParameterFileLoadDialog"));
    resize(600, 132);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto* groupRow = new QHBoxLayout;
    groupRow->setObjectName(QStringLiteral("horizontalLayout"));
    labelGroup = new QLabel(tr("Parameter group"), this);
    labelGroup->setObjectName(QStringLiteral("labelGroup"));
    cbbGroup = new QComboBox(this);
    cbbGroup->setObjectName(QStringLiteral("cbbGroup"));
    cbbGroup->setMinimumWidth(150);
    groupRow->addWidget(labelGroup);
    groupRow->addWidget(cbbGroup);
    groupRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(groupRow);
    auto* fileRow = new QHBoxLayout;
    fileRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    labelFile = new QLabel(tr("File Path"), this);
    labelFile->setObjectName(QStringLiteral("labelFile"));
    lineEditFile = new QLineEdit(this);
    lineEditFile->setObjectName(QStringLiteral("lineEditFile"));
    btnFileSelect = new QPushButton(tr("Browser"), this);
    btnFileSelect->setObjectName(QStringLiteral("btnFileSelect"));
    btnFileSelect->setMinimumSize(75, 23);
    fileRow->addWidget(labelFile);
    fileRow->addWidget(lineEditFile);
    fileRow->addWidget(btnFileSelect);
    verticalLayout->addLayout(fileRow);
    verticalLayout->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttons->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnOk = new QPushButton(tr("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setMinimumSize(75, 23);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setMinimumSize(75, 23);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    verticalLayout->addLayout(buttons);
    setWindowTitle(tr("Load parameters from file"));
    connect(btnFileSelect, &QPushButton::clicked, this, &ParameterFileLoadDialog::on_btnFileSelect_clicked);
    connect(btnOk, &QPushButton::clicked, this, &ParameterFileLoadDialog::on_btnOk_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &ParameterFileLoadDialog::on_btnCancel_clicked);
}

ParameterFileLoadDialog::~ParameterFileLoadDialog() = default;

void ParameterFileLoadDialog::setGroupList(const QStringList& groups)
{
    cbbGroup->clear();
    cbbGroup->addItems(groups);
}

void ParameterFileLoadDialog::on_btnFileSelect_clicked()
{
    m_filePath = ParameterFileChooser::openFile(tr("Select parameter file"), QString(),
                                                ParameterFileChooser::workbookFilter());
    if (!m_filePath.isEmpty())
        lineEditFile->setText(m_filePath);
}

void ParameterFileLoadDialog::on_btnOk_clicked()
{
    if (m_filePath.isEmpty()) {
        QMessageBox::warning(this, tr("warnning"), tr("File is null"));
        return;
    }
    m_groupIndex = cbbGroup->currentIndex();
    accept();
}

void ParameterFileLoadDialog::on_btnCancel_clicked()
{
    reject();
}
