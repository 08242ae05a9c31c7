#include "questionviewer.h"

#include "base/zelconfig.h"
#include "compilesource.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ZELStudio {

QuestionViewer::QuestionViewer(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QuestionViewer"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("widget"));
    outer->addWidget(holder);
    auto* inner = new QHBoxLayout(holder);
    inner->setObjectName(QStringLiteral("horizontalLayout"));
    m_table = new QTableWidget(holder);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    inner->addWidget(m_table);
    m_table->verticalHeader()->setHidden(true);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_table, &QTableWidget::itemDoubleClicked, this, &QuestionViewer::on_tableWidget_itemDoubleClicked);
}

void QuestionViewer::showErrorInfo(const QString& deviceName,
                                   const std::vector<std::shared_ptr<CompileErrorLineInfo>>& vecLineInfo)
{
    m_table->clear();
    m_records = vecLineInfo;
    m_deviceName = deviceName;
    const int n = int(m_records.size());
    m_table->setColumnCount(4);
    m_table->setRowCount(n + 1);
    m_table->setHorizontalHeaderLabels({tr("Description"), tr("Device"), tr("Object"), tr("Pos")});
    int errors = 0;
    int warnings = 0;
    for (int i = 0; i < n; ++i) {
        const auto& record = m_records.at(size_t(i));
        if (!record)
            continue;
        QIcon icon;
        if (record->type == 1) {
            icon = ZELConfig::getIcon(QStringLiteral(":/resource/images/warning.png"));
            ++warnings;
        } else if (record->type == 2) {
            icon = ZELConfig::getIcon(QStringLiteral(":/resource/images/critical.png"));
            ++errors;
        }
        m_table->setItem(i, 0, new QTableWidgetItem(icon, record->message));
        m_table->setItem(i, 1, new QTableWidgetItem(record->deviceName));
        m_table->setItem(i, 2, new QTableWidgetItem(record->fileName));
        m_table->setItem(i, 3, new QTableWidgetItem(QString::number(record->line)));
    }
    m_table->setItem(n, 0,
                     new QTableWidgetItem(tr("Compile Finished: %1 errors, %2 warnings.").arg(errors).arg(warnings)));
}

void QuestionViewer::clearAllMsg()
{
    m_table->clearContents();
    m_records.clear();
    m_deviceName.clear();
}

void QuestionViewer::on_tableWidget_itemDoubleClicked(QTableWidgetItem* item)
{
    if (!item)
        return;
    const int row = item->row();
    if (row < 0 || row >= int(m_records.size()))
        return; // the closing row
    const auto record = m_records.at(size_t(row));
    if (!record)
        return;
    m_deviceName = record->deviceName;
    if (record->isCheckItem) {
        emit warningString(m_deviceName, record->infoList);
        return;
    }
    const CompileSource source = CompileSource::find(m_deviceName, record->stLine);
    switch (source.kind) {
    case CompileSource::PouLine: emit errorLine(m_deviceName, source.objectName, source.sectionNum, source.line); break;
    case CompileSource::VarRow: emit errorVarIndex(m_deviceName, source.objectName, source.line, true); break;
    case CompileSource::VarText: emit errorVarLine(m_deviceName, source.objectName, source.line, false); break;
    case CompileSource::None: break;
    }
}

} // namespace ZELStudio
