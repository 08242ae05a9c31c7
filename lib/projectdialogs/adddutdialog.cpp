#include "adddutdialog.h"

#include "namerules.h"
#include "zelconfig.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ZELStudio {

AddDUTDialog::AddDUTDialog(QWidget* parent)
    : QDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Add a new data type"), this);
    title->setObjectName(QStringLiteral("label_title"));
    layout->addWidget(title);
    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel(tr("Name"), this);
    nameLabel->setObjectName(QStringLiteral("label_name"));
    lineEdit_name = new QLineEdit(this);
    lineEdit_name->setObjectName(QStringLiteral("lineEdit_name"));
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(lineEdit_name);
    layout->addLayout(nameRow);
    auto* groupBox = new QGroupBox(tr("Type"), this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* kinds = new QHBoxLayout(groupBox);
    rb_struct = new QRadioButton(tr("Structure"), groupBox);
    rb_struct->setObjectName(QStringLiteral("rb_struct"));
    rb_enum = new QRadioButton(tr("Enumeration"), groupBox);
    rb_enum->setObjectName(QStringLiteral("rb_enum"));
    rb_struct->setChecked(true);
    kinds->addWidget(rb_struct);
    kinds->addWidget(rb_enum);
    layout->addWidget(groupBox);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* open = new QPushButton(tr("Open"), this);
    open->setObjectName(QStringLiteral("btn_open"));
    open->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btn_cancel"));
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{rb_struct, rb_enum, open, cancel})
        button->setCursor(Qt::PointingHandCursor);
    buttons->addWidget(open);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QMetaObject::connectSlotsByName(this);
    ZELConfig::setQSS(this);
}

void AddDUTDialog::setNames(const QSet<QString>& names)
{
    m_names = names;
}

QString AddDUTDialog::getName() const
{
    return lineEdit_name->text();
}

int AddDUTDialog::getDataType() const
{
    return rb_struct->isChecked() ? 0 : 1;
}

QString AddDUTDialog::refusal() const
{
    const QString name = getName();
    if (name.isEmpty())
        return NameRules::emptyMessage();
    if (NameRules::isKeyword(name))
        return NameRules::keywordMessage(name);
    if (NameRules::isTaken(name, m_names))
        return NameRules::takenMessage();
    return NameRules::isIdentifier(name) ? QString() : NameRules::invalidMessage();
}

void AddDUTDialog::on_btn_open_clicked()
{
    const QString message = refusal();
    if (!message.isEmpty()) {
        NameRules::refuse(message);
        return;
    }
    accept();
}

void AddDUTDialog::on_btn_cancel_clicked()
{
    reject();
}

} // namespace ZELStudio
