#include "autotuneparametersaveview.h"

#include "autotuneparameterlistdelegate.h"
#include "haldenuimanager.h"
#include "parameterset.h"
#include "ui_autotuneparametersaveview.h"

#include <QCollator>
#include <QLocale>
#include <QHeaderView>
#include <QStandardItemModel>

#include <algorithm>

namespace ZELStudio {

namespace {

enum Column { IndexColumn, AxisColumn, NameColumn, BeforeColumn, AfterColumn, DescriptionColumn };

} // namespace

AutoTuneParameterSaveView::AutoTuneParameterSaveView(QWidget* parent)
    : BaseAutoTuneStepPageView(parent)
    , ui(new Ui_AutoTuneParameterSaveView)
{
    ui->setupUi(this);
    setStepText(tr("Recipe preservation"));
    ui->groupBoxParameterSave->setTitle(tr("Recipe preservation"));
    ui->btnExportParameter->setText(tr("Export"));
    initTableView();
}

AutoTuneParameterSaveView::~AutoTuneParameterSaveView()
{
    delete ui;
}

void AutoTuneParameterSaveView::initTableView()
{
    m_model = new QStandardItemModel(this);
    m_model->setHorizontalHeaderLabels({tr("Index"), tr("Axis number"), tr("Name"), tr("Before change"),
                                        tr("After change"), tr("Description")});
    QTableView* table = ui->tableView;
    table->setModel(m_model);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionsMovable(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(25);
    table->setStyleSheet(HaldenUIManager::getCommonTableViewQss());
    table->setColumnWidth(IndexColumn, 80);
    table->setColumnWidth(NameColumn, 150);
    table->setColumnWidth(BeforeColumn, 150);
    table->setColumnWidth(AfterColumn, 150);
    table->setColumnHidden(AxisColumn, true);
    table->setItemDelegate(new AutoTuneParameterListDelegate(table));
}

QList<AutoTuneParameterSaveView::AutoTuneParameterInfo>
AutoTuneParameterSaveView::collectAutoTuneParameterInfo(const QString& mode) const
{
    std::vector<std::shared_ptr<Parameter>> lists = getParametersByStartWidthType(QStringLiteral("AutoTuneParameterListStruct"));
    if (mode == QLatin1String("1")) {
        const auto fineTuning = getParametersByStartWidthType(QStringLiteral("AutoTuneFinetuningModeParameterListStruct"));
        lists.insert(lists.end(), fineTuning.begin(), fineTuning.end());
    }
    QList<AutoTuneParameterInfo> records;
    for (const auto& list : lists) {
        AutoTuneParameterInfo info;
        const QString name = getParameterValue(list, QStringLiteral("ParameterName"));
        const QString description = getParameterValue(list, QStringLiteral("ParameterDescription"));
        info.parameterName = getLanguageString(name, name);
        info.parameterDescription = getLanguageString(description, description);
        info.beforeChange = getParameterValue(list, QStringLiteral("BeforeChange"));
        info.afterChange = getParameterValue(list, QStringLiteral("AfterChange"));
        info.axisNumber = getParameterValue(list, QStringLiteral("ParameterAxisNum"));
        if (info.axisNumber.isEmpty())
            info.axisNumber = QStringLiteral("0");
        records.append(info);
    }
    // The "C" locale compares plainly, without numeric mode.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(records.begin(), records.end(),
                     [&collator](const AutoTuneParameterInfo& a, const AutoTuneParameterInfo& b) {
                         return collator.compare(a.parameterName, b.parameterName) < 0;
                     });
    return records;
}

void AutoTuneParameterSaveView::updateAutoTuneParameterSlot(const QString& mode)
{
    if (getParameterValue(QStringLiteral("AutoTuneStartParameter"), QStringLiteral("ShowAutoTuneParameterList"))
        != QLatin1String("1"))
        return;
    m_model->removeRows(0, m_model->rowCount());
    const auto records = collectAutoTuneParameterInfo(mode);
    for (int i = 0; i < records.size(); ++i) {
        const AutoTuneParameterInfo& info = records.at(i);
        QList<QStandardItem*> row;
        for (const QString& text : {QString::number(i + 1), info.axisNumber, info.parameterName, info.beforeChange,
                                    info.afterChange, info.parameterDescription})
            row << new QStandardItem(text);
        m_model->appendRow(row);
    }
}

} // namespace ZELStudio
