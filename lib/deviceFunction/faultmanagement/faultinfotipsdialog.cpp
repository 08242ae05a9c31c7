#include "faultinfotipsdialog.h"

#include "faultdictionarymanager.h"
#include "faultinfotipsdialogform.h"
#include "faulttablelook.h"
#include "haldenuimanager.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QStandardItemModel>

namespace ZELStudio {

void applyFaultTableLook(QTableView* table, QStandardItemModel* model)
{
    if (!table || !model)
        return;
    table->setModel(model);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setSectionsMovable(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->verticalHeader()->setDefaultSectionSize(22);
    table->verticalHeader()->setVisible(false);
    table->setStyleSheet(HaldenUIManager::getCommonTableViewQss());
}

FaultInfoTipsDialog::FaultInfoTipsDialog(const QString& productModel, QWidget* parent)
    : QDialog(parent), ui(new Ui_FaultInfoTipsDialog), m_model(nullptr), m_productModel(productModel)
{
    ui->setupUi(this);
    setWindowTitle(tr("Fault List"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    ui->pushButton->setText(tr("Fault clearing"));
    ui->pushButton_2->setText(tr("Details"));
    m_model = new QStandardItemModel(this);
    m_model->setHorizontalHeaderLabels({tr("Fault code"), tr("Fault name"), tr("Fault category")});
    applyFaultTableLook(ui->tableViewFaultDiag, m_model);
    ui->tableViewFaultDiag->setColumnWidth(0, 100);
    ui->tableViewFaultDiag->setColumnWidth(1, 200);
    ui->tableViewFaultDiag->setColumnWidth(2, 130);
    resizeWindowSize();
}

FaultInfoTipsDialog::~FaultInfoTipsDialog()
{
    delete ui;
}

void FaultInfoTipsDialog::updateCurrentFaults(const QString& deviceName, const QList<FaultWarningInfo>& list)
{
    m_model->removeRows(0, m_model->rowCount());
    const auto* dictionary = QSingleton<FaultDictionaryManager>::getInstance();
    const bool textDrive = QSingleton<ZELParserManager>::getInstance()->isRX7TLCDeviceCategory(deviceName);
    for (const FaultWarningInfo& record : list) {
        QString codeKey, category, faultCode, faultName, resettable;
        dictionary->getFaultDictionaryInfo(m_productModel, record.code, codeKey, category, faultCode, faultName,
                                           resettable);
        if (faultCode.isEmpty()) {
            const qint64 number = record.code.toLongLong();
            if (textDrive)
                faultCode = QString::number(record.category == QLatin1String("4") ? number >> 8 : number, 16).toUpper();
            else
                faultCode = QStringLiteral("0x") + QString::number(number, 16).toUpper();
        }
        if (faultName.isEmpty())
            faultName = record.name;
        if (category.isEmpty())
            category = record.category;
        m_model->appendRow({new QStandardItem(faultCode), new QStandardItem(faultName),
                            new QStandardItem(faultCategoryText(category))});
    }
    resizeWindowSize();
}

void FaultInfoTipsDialog::resizeWindowSize()
{
    resize(450, 200);
    QWidget* host = parentWidget();
    if (!host)
        return;
    QScreen* screen = host->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect outer = host->geometry();
    const int x = qMax(qMin(outer.right(), area.right()) - width(), area.left());
    const int y = qMax(qMin(outer.bottom(), area.bottom()) - height() - 30, area.top());
    move(x, y);
}

void FaultInfoTipsDialog::on_pushButton_clicked()
{
    emit resetCurrentFaultSignal();
}

void FaultInfoTipsDialog::on_pushButton_2_clicked()
{
    emit jumpToFaultManageSignal();
}

} // namespace ZELStudio
