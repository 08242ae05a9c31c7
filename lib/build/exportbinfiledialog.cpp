#include "exportbinfiledialog.h"

#include "base/zelconfig.h"
#include "code/ieccodemanager.h"
#include "log/log.h"
#include "qsingleton.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>

namespace ZELStudio {

namespace {

constexpr char kImageKind = 6;
const char* const kFolderSetting = "exportBin/path";

} // namespace

ExportBinFileDialog::ExportBinFileDialog(const QStringList& deviceNames, QWidget* parent)
    : QDialog(parent)
    , m_deviceNames(deviceNames)
    , m_comboBoxType(new QComboBox(this))
    , m_comboBoxDeviceName(new QComboBox(this))
    , m_labelVersioninfo(new QLabel(this))
    , m_lineEditDir(new QLineEdit(this))
{
    setObjectName(QStringLiteral("ExportBinFileDialog"));
    setWindowTitle(tr("Export BIN File"));
    resize(403, 205);
    m_comboBoxType->setObjectName(QStringLiteral("comboBoxType"));
    m_comboBoxDeviceName->setObjectName(QStringLiteral("comboBoxDeviceName"));
    m_labelVersioninfo->setObjectName(QStringLiteral("labelVersioninfo"));
    m_lineEditDir->setObjectName(QStringLiteral("lineEditDir"));
    m_lineEditDir->setReadOnly(true);
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    browse->setObjectName(QStringLiteral("pushButtonBrowse"));
    browse->setFixedSize(41, 23);
    auto* exportButton = new QPushButton(tr("Export"), this);
    exportButton->setObjectName(QStringLiteral("pushButtonExport"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("pushButtonCancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Type") + QLatin1Char(':'), this), 0, 0);
    grid->addWidget(m_comboBoxType, 0, 1);
    grid->addWidget(new QLabel(tr("Device name") + QLatin1Char(':'), this), 0, 2);
    grid->addWidget(m_comboBoxDeviceName, 0, 3);
    grid->addWidget(new QLabel(tr("Version") + QLatin1Char(':'), this), 1, 0);
    grid->addWidget(m_labelVersioninfo, 1, 1, 1, 3);
    grid->addWidget(new QLabel(tr("Directory") + QLatin1Char(':'), this), 2, 0);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_lineEditDir);
    folderRow->addWidget(browse);
    grid->addLayout(folderRow, 2, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exportButton);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 3, 0, 1, 4);
    ZELConfig::setQSS(this);

    m_notify = [this](bool critical, const QString& title, const QString& text) {
        if (critical)
            QMessageBox::critical(this, title, text);
        else
            QMessageBox::information(this, title, text);
    };
    connect(m_comboBoxType, qOverload<int>(&QComboBox::currentIndexChanged), this, &ExportBinFileDialog::addDeviceName);
    m_comboBoxType->addItem(tr("User Code"));
    m_comboBoxType->setCurrentIndex(0);
    addDeviceName(0);

    QString folder = ZELConfig::getConfigData(QLatin1String(kFolderSetting));
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    m_lineEditDir->setText(folder);
    QMetaObject::connectSlotsByName(this);
}

void ExportBinFileDialog::addDeviceName(int index)
{
    m_comboBoxDeviceName->clear();
    if (index == 0)
        m_comboBoxDeviceName->addItems(m_deviceNames);
}

void ExportBinFileDialog::on_pushButtonBrowse_clicked()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Please select a folder"), m_lineEditDir->text(),
                                                             QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    m_lineEditDir->setText(folder);
    ZELConfig::setConfigData(QLatin1String(kFolderSetting), folder);
}

QByteArray ExportBinFileDialog::exportImage(const QByteArray& program)
{
    QByteArray image;
    image.reserve(25 + program.size());
    image.append(kImageKind);
    char length[4];
    qToLittleEndian<quint32>(quint32(program.size()), length);
    image.append(length, 4);
    image.append(4, '\0');
    image.append(QCryptographicHash::hash(program, QCryptographicHash::Md5));
    image.append(program);
    return image;
}

bool ExportBinFileDialog::exportBinFile()
{
    QElapsedTimer timer;
    timer.start();
    const QString device = m_comboBoxDeviceName->currentText();
    if (device.isEmpty())
        return false;
    QFile source(QSingleton<IECCodeManager>::getInstance()->getBuildPath(device) + QStringLiteral("/task.bin"));
    if (!source.open(QIODevice::ReadOnly)) {
        m_notify(true, tr("Error"), tr("File open failed") + QLatin1Char('!'));
        return false;
    }
    const QByteArray program = source.readAll();
    source.close();
    const QByteArray image = exportImage(program);
    // The old export stays until the new one is complete.
    QSaveFile target(m_lineEditDir->text() + QLatin1Char('/') + device + QStringLiteral("task.ubin"));
    if (!target.open(QIODevice::WriteOnly) || target.write(image) != image.size() || !target.commit())
        return false;
    ZELLogger::writeLogInfo(quint64(timer.elapsed()), QStringLiteral("ExportBinFileDialog::exportBinFile"), 0);
    return true;
}

void ExportBinFileDialog::on_pushButtonExport_clicked()
{
    if (exportBinFile())
        m_notify(false, tr("Tips"), tr("Export successful") + QLatin1Char('!'));
    else
        m_notify(true, tr("Error"), tr("Export failed") + QLatin1Char('!'));
}

void ExportBinFileDialog::on_pushButtonCancel_clicked()
{
    reject();
}

} // namespace ZELStudio
