#include "autotuneparametercomparedialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ZELStudio {

AutoTuneParameterCompareDialog::AutoTuneParameterCompareDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AutoTuneParameterCompareDialog"));
    setWindowTitle(tr("Parameters changed by auto tuning"));
    m_table = new QTableWidget(0, 4, this);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setHorizontalHeaderLabels({tr("Name"), tr("Before change"), tr("After change"), tr("Description")});
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setVisible(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_download = new QPushButton(tr("Download"), this);
    m_download->setObjectName(QStringLiteral("pushButtonDownload"));
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_download);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
}

AutoTuneParameterCompareDialog::~AutoTuneParameterCompareDialog() = default;

void AutoTuneParameterCompareDialog::setParameterInfos(const QList<AutoTuneParameterInfo>& infos)
{
    m_infos = infos;
    m_table->setRowCount(0);
    for (const AutoTuneParameterInfo& info : infos) {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        int column = 0;
        for (const QString& text : {info.parameterName, info.beforeChange, info.afterChange, info.parameterDescription})
            m_table->setItem(row, column++, new QTableWidgetItem(text));
    }
}

} // namespace ZELStudio
