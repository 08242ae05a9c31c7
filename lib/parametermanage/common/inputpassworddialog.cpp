#include "inputpassworddialog.h"

#include "base/zelconfig.h"
#include "passwordverifier.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace ZELStudio {

const char* const InputPasswordDialog::DefaultPasswordKey = "ParameterTable/LoginPasswordVerifier";
const char* const InputPasswordDialog::FactoryPassword = "8046";

InputPasswordDialog::InputPasswordDialog(QWidget* parent) : QDialog(parent)
{
    buildForm();
    checkVerifier = defaultPasswordVerifier();
    setWindowTitle(tr("User permission login"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    labelPwd->setText(tr("Password") + QStringLiteral("："));
    checkBoxShowPwd->setText(tr("Show password"));
    pushButtonOk->setText(tr("Ok"));
    pushButtonCancel->setText(tr("Cancel"));
}

InputPasswordDialog::~InputPasswordDialog() = default;

void InputPasswordDialog::buildForm()
{
    setObjectName(QStringLiteral("InputPasswordDialog"));
    setMinimumSize(300, 111);
    setMaximumSize(300, 111);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    auto* frameMain = new QFrame(this);
    frameMain->setObjectName(QStringLiteral("frameMain"));
    frameMain->setFrameShape(QFrame::StyledPanel);
    frameMain->setFrameShadow(QFrame::Raised);
    auto* verticalLayout2 = new QVBoxLayout(frameMain);
    verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout2->setContentsMargins(0, 0, 0, 0);

    auto* framePassword = new QFrame(frameMain);
    framePassword->setObjectName(QStringLiteral("framePassword"));
    framePassword->setFrameShape(QFrame::StyledPanel);
    framePassword->setFrameShadow(QFrame::Raised);
    auto* gridLayout = new QGridLayout(framePassword);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    labelPwd = new QLabel(framePassword);
    labelPwd->setObjectName(QStringLiteral("labelPwd"));
    labelPwd->setMinimumHeight(25);
    lineEditPwd = new QLineEdit(framePassword);
    lineEditPwd->setObjectName(QStringLiteral("lineEditPwd"));
    lineEditPwd->setMinimumSize(200, 25);
    lineEditPwd->setEchoMode(QLineEdit::Password);
    checkBoxShowPwd = new QCheckBox(framePassword);
    checkBoxShowPwd->setObjectName(QStringLiteral("checkBoxShowPwd"));
    checkBoxShowPwd->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    checkBoxShowPwd->setMinimumHeight(25);
    gridLayout->addWidget(labelPwd, 0, 0);
    gridLayout->addWidget(lineEditPwd, 0, 1);
    gridLayout->addWidget(checkBoxShowPwd, 1, 1);
    verticalLayout2->addWidget(framePassword);
    verticalLayout->addWidget(frameMain);

    auto* frameBtn = new QFrame(this);
    frameBtn->setObjectName(QStringLiteral("frameBtn"));
    frameBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    frameBtn->setFrameShape(QFrame::StyledPanel);
    frameBtn->setFrameShadow(QFrame::Raised);
    auto* horizontalLayout = new QHBoxLayout(frameBtn);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(10);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pushButtonOk = new QPushButton(frameBtn);
    pushButtonOk->setObjectName(QStringLiteral("pushButtonOk"));
    pushButtonOk->setMinimumSize(80, 25);
    pushButtonCancel = new QPushButton(frameBtn);
    pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    pushButtonCancel->setMinimumSize(80, 25);
    horizontalLayout->addWidget(pushButtonOk);
    horizontalLayout->addWidget(pushButtonCancel);
    verticalLayout->addWidget(frameBtn);

    QMetaObject::connectSlotsByName(this);
}

QString InputPasswordDialog::defaultPasswordVerifier()
{
    const QString key = QString::fromLatin1(DefaultPasswordKey);
    QString stored = ZELConfig::getConfigData(key);
    if (PasswordVerifier::isVerifier(stored))
        return stored;
    // First use, or a password someone wrote into the file in clear: keep
    // only its verifier from now on.
    stored = PasswordVerifier::make(stored.isEmpty() ? QString::fromLatin1(FactoryPassword) : stored);
    ZELConfig::setConfigData(key, stored);
    return stored;
}

bool InputPasswordDialog::setDefaultLoginPassword(const QString& password)
{
    if (password.isEmpty())
        return false;
    return ZELConfig::setConfigData(QString::fromLatin1(DefaultPasswordKey), PasswordVerifier::make(password));
}

void InputPasswordDialog::updateCheckPassword(const QString& password)
{
    checkVerifier = PasswordVerifier::make(password);
}

void InputPasswordDialog::on_checkBoxShowPwd_clicked(bool checked)
{
    lineEditPwd->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
}

void InputPasswordDialog::on_pushButtonOk_clicked()
{
    if (PasswordVerifier::check(checkVerifier, lineEditPwd->text())) {
        accept();
        return;
    }
    QMessageBox box(QMessageBox::Critical, tr("Error"), tr("Invalid password，please re-enter"), QMessageBox::Ok,
                    this);
    box.exec();
}

void InputPasswordDialog::on_pushButtonCancel_clicked()
{
    reject();
}

} // namespace ZELStudio
