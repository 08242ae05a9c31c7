#include "adddialog.h"

#include "namerules.h"
#include "zelconfig.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ZELStudio {

AddDialog::AddDialog(QWidget* parent, bool projectName)
    : QDialog(parent)
    , m_projectName(projectName)
{
    setWindowTitle(QStringLiteral("Dialog"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Name") + QStringLiteral(":"), this));
    lineEditName = new QLineEdit(this);
    lineEditName->setObjectName(QStringLiteral("lineEditName"));
    row->addWidget(lineEditName);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    pushButtonOk = new QPushButton(tr("Ok"), this);
    pushButtonOk->setObjectName(QStringLiteral("pushButtonOk"));
    pushButtonOk->setDefault(true);
    pushButtonCancel = new QPushButton(tr("Cancel"), this);
    pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    buttons->addWidget(pushButtonOk);
    buttons->addWidget(pushButtonCancel);
    layout->addLayout(buttons);
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ZELConfig::setQSS(this);
}

void AddDialog::setEditDefaultText(const QString& text)
{
    lineEditName->setText(text);
}

void AddDialog::setNames(QSet<QString>& names)
{
    m_names = names;
}

void AddDialog::setLibNames(QStringList names)
{
    m_libNames = std::move(names);
}

void AddDialog::setIsFolder(bool folder)
{
    m_isFolder = folder;
}

QString AddDialog::getName() const
{
    return lineEditName->text();
}

QString AddDialog::refusal() const
{
    const QString name = lineEditName->text();
    if (name.isEmpty())
        return NameRules::emptyMessage();
    if (NameRules::isTaken(name, m_names))
        return NameRules::takenMessage();
    if (m_isFolder)
        return NameRules::isFolderName(name) ? QString() : NameRules::invalidMessage();
    if (NameRules::isKeyword(name, m_libNames))
        return NameRules::keywordMessage(name);
    const bool valid = m_projectName ? NameRules::isProjectName(name) : NameRules::isIdentifier(name);
    return valid ? QString() : NameRules::invalidMessage();
}

void AddDialog::on_pushButtonOk_clicked()
{
    const QString message = refusal();
    if (!message.isEmpty()) {
        NameRules::refuse(message);
        return;
    }
    accept();
}

void AddDialog::on_pushButtonCancel_clicked()
{
    reject();
}

} // namespace ZELStudio
