#include "dialogs/projectwizarddialog.h"

#include "hardwareconfiguration.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ZELStudio {

ProjectWizardDialog::ProjectWizardDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("New project"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("lineEditProjectName"));
    m_position = new QLineEdit(this);
    m_position->setObjectName(QStringLiteral("lineEditProjectPosition"));
    auto* browse = new QPushButton(tr("Browse..."), this);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, tr("Select Directory"), m_position->text());
        if (!folder.isEmpty())
            m_position->setText(folder);
    });
    auto* positionRow = new QHBoxLayout;
    positionRow->addWidget(m_position);
    positionRow->addWidget(browse);
    form->addRow(tr("Project name"), m_name);
    form->addRow(tr("Location"), positionRow);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ProjectWizardDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ProjectWizardDialog::reject);
    layout->addWidget(buttons);
}

QString ProjectWizardDialog::getProjectName() const
{
    return m_name->text();
}

QString ProjectWizardDialog::getProjectPosition() const
{
    return m_position->text();
}

QVector<std::shared_ptr<HardwareConfiguration>> ProjectWizardDialog::getHardwareConfigurations() const
{
    return {};
}

void ProjectWizardDialog::stopOnlineScanDevice() {}

} // namespace ZELStudio
