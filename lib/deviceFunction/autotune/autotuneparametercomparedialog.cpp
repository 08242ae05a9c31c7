#include "autotuneparametercomparedialog.h"

#include "haldenuimanager.h"

#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

const QString kStartSection = QStringLiteral("AutoTuneStartParameter");
const QString kShowList = QStringLiteral("ShowAutoTuneParameterList");
constexpr int kCloseWaitSliceMs = 100;
constexpr int kCloseWaitSlices = 30;

} // namespace

AutoTuneParameterCompareDialog::AutoTuneParameterCompareDialog(QWidget* parent)
    : QDialog(parent)
    , DeviceFunctionBase(nullptr)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AutoTuneParameterCompareDialog"));
    resize(692, 450);
    setWindowTitle(tr("Parameters changed by auto tuning"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableView"));
    layout->addWidget(m_table);

    m_frameBtn = new QFrame(this);
    m_frameBtn->setObjectName(QStringLiteral("frameBtn_1"));
    m_frameBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_frameBtn->setFrameShape(QFrame::StyledPanel);
    m_frameBtn->setFrameShadow(QFrame::Raised);
    auto* buttons = new QHBoxLayout(m_frameBtn);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(10);
    buttons->setContentsMargins(9, 9, 9, 9);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_download = new QPushButton(tr("Download"), m_frameBtn);
    m_download->setObjectName(QStringLiteral("pushButtonDownload"));
    m_download->setMinimumSize(80, 25);
    m_download->setEnabled(false);
    buttons->addWidget(m_download);
    m_cancel = new QPushButton(tr("Cancel"), m_frameBtn);
    m_cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    m_cancel->setMinimumSize(80, 25);
    buttons->addWidget(m_cancel);
    layout->addWidget(m_frameBtn);

    m_model = new QStandardItemModel(0, 4, this);
    initTableView();
    QMetaObject::connectSlotsByName(this);
}

AutoTuneParameterCompareDialog::~AutoTuneParameterCompareDialog()
{
    m_closing = true;
    for (int slice = 0; !m_idle && slice < kCloseWaitSlices; ++slice) {
        QEventLoop loop;
        QTimer::singleShot(kCloseWaitSliceMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void AutoTuneParameterCompareDialog::initTableView()
{
    m_model->setHorizontalHeaderLabels({tr("Name"), tr("Before change"), tr("After change"), tr("Description")});
    m_table->setModel(m_model);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setSectionsMovable(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->setVisible(false);
    m_table->verticalHeader()->setDefaultSectionSize(25);
    m_table->setColumnWidth(0, 150);
    m_table->setColumnWidth(1, 120);
    m_table->setColumnWidth(2, 120);
    m_table->setStyleSheet(HaldenUIManager::getCommonTableViewQss());
}

void AutoTuneParameterCompareDialog::setParameterInfos(const QList<AutoTuneParameterInfo>& infos)
{
    m_infos.clear();
    m_model->removeRows(0, m_model->rowCount());
    for (const AutoTuneParameterInfo& info : infos)
        addOneRow(info);
}

void AutoTuneParameterCompareDialog::addOneRow(const AutoTuneParameterInfo& info)
{
    m_infos.append(info);
    QList<QStandardItem*> row;
    for (const QString& text : {info.parameterName, info.beforeChange, info.afterChange, info.parameterDescription})
        row << new QStandardItem(text);
    m_model->appendRow(row);
}

void AutoTuneParameterCompareDialog::hideDownloadFrame()
{
    m_frameBtn->hide();
}

void AutoTuneParameterCompareDialog::showEvent(QShowEvent* event)
{
    m_closing = false;
    QTimer::singleShot(10, Qt::PreciseTimer, this, &AutoTuneParameterCompareDialog::uploadParameters);
    QDialog::showEvent(event);
}

void AutoTuneParameterCompareDialog::done(int result)
{
    m_closing = true;
    QDialog::done(result);
}

void AutoTuneParameterCompareDialog::uploadParameters()
{
    // A second timer of a quick re-show must not read while one reads.
    if (!m_idle)
        return;
    setParameterInfos({});
    if (!isOnline() || getParameterValue(kStartSection, kShowList) == QLatin1String("0"))
        return;
    m_idle = false;
    for (int n = 1; !m_closing; ++n) {
        const auto parameter = getParameter(QStringLiteral("%1%2").arg(QStringLiteral("AutoTuneParameter")).arg(n));
        if (!parameter)
            break;
        insertCommParameterItems(parameter, true);
        if (!uploadData(parameter))
            continue;
        AutoTuneParameterInfo info;
        const QString name = getParameterValue(parameter, QStringLiteral("ParameterName"));
        const QString description = getParameterValue(parameter, QStringLiteral("ParameterDescription"));
        info.parameterName = getLanguageString(name, name);
        info.parameterDescription = getLanguageString(description, description);
        info.beforeChange = getParameterValue(parameter, QStringLiteral("BeforeChange"));
        info.afterChange = getParameterValue(parameter, QStringLiteral("AfterChange"));
        addOneRow(info);
    }
    m_download->setEnabled(m_model->rowCount() > 0);
    m_idle = true;
}

void AutoTuneParameterCompareDialog::on_pushButtonDownload_clicked()
{
    accept();
}

void AutoTuneParameterCompareDialog::on_pushButtonCancel_clicked()
{
    reject();
}

} // namespace ZELStudio
