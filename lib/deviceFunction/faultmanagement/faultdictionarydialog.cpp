#include "faultdictionarydialog.h"

#include "devicefunctionbase.h"
#include "faultdictionarydialogform.h"
#include "faultdictionarymanager.h"
#include "faulttablelook.h"
#include "faultwarninginfo.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "zelconfig.h"

#include <QStandardItemModel>

namespace ZELStudio {

FaultDictionaryDialog::FaultDictionaryDialog(const QString& deviceName, QWidget* parent)
    : QDialog(parent), ui(new Ui_FaultDictionaryDialog), m_tableModel(nullptr), m_deviceName(deviceName)
{
    ui->setupUi(this);
    setWindowTitle(tr("Fault dictionary"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* parser = QSingleton<ZELParserManager>::getInstance();
    m_productModel = parser->getDeviceInfoName(deviceName);
    ui->labelFaultCode->setText(tr("Fault code"));
    ui->labelOccurReason->setText(tr("Fault reason"));
    ui->labelConfirmMethod->setText(tr("Confirmation method"));
    ui->labelSolution->setText(tr("Solution"));
    ui->plainTextEditOccurReason->setReadOnly(true);
    ui->plainTextEditConfirmMethod->setReadOnly(true);
    ui->plainTextEditSolution->setReadOnly(true);
    m_tableModel = new QStandardItemModel(this);
    m_tableModel->setHorizontalHeaderLabels(
        {tr("Fault code"), tr("Fault name"), tr("Can it be reset"), tr("Fault category")});
    applyFaultTableLook(ui->tableViewFaultDiag, m_tableModel);
    ui->tableViewFaultDiag->setColumnWidth(1, 300);
    if (ZELConfig::getLanguageType() == 0)
        ui->tableViewFaultDiag->setColumnWidth(2, 115);
    showPage();
    queryFaultDictionary();
    if (parser->isRX7TLCDeviceCategory(deviceName)) {
        ui->tableViewFaultDiag->setColumnHidden(2, true);
        ui->labelConfirmMethod->hide();
        ui->plainTextEditConfirmMethod->hide();
    }
}

FaultDictionaryDialog::~FaultDictionaryDialog()
{
    delete ui;
}

void FaultDictionaryDialog::showPage()
{
    ui->labelPage->setText(QStringLiteral("%1/%2").arg(m_currentPage).arg(m_pageCount));
}

void FaultDictionaryDialog::queryFaultDictionary()
{
    QStringList models;
    if (!m_productModel.isEmpty()) {
        models << m_productModel;
        ui->labelProductModel->setVisible(false);
        ui->comboBoxProductModel->setVisible(false);
    } else {
        models = QSingleton<FaultDictionaryManager>::getInstance()->getProductModelNameList();
    }
    ui->comboBoxProductModel->clear();
    for (const QString& model : models)
        ui->comboBoxProductModel->addItem(model, model);
    DeviceFunctionBase::dynamicResizeComboBoxWidth(ui->comboBoxProductModel);
    updateFaultCodeList();
}

bool FaultDictionaryDialog::currentKeys(QString& productModel, QString& code) const
{
    if (ui->comboBoxProductModel->currentIndex() < 0 || ui->comboBoxFaultCode->currentIndex() < 0)
        return false;
    productModel = ui->comboBoxProductModel->currentData().toString();
    code = ui->comboBoxFaultCode->currentData().toString();
    return true;
}

void FaultDictionaryDialog::updateFaultCodeList()
{
    if (ui->comboBoxProductModel->currentIndex() < 0)
        return;
    const QString productModel = ui->comboBoxProductModel->currentData().toString();
    ui->comboBoxFaultCode->clear();
    const auto* dictionary = QSingleton<FaultDictionaryManager>::getInstance();
    for (int key : dictionary->getFaultNumberList(productModel)) {
        const QString codeText = QString::number(key, 10);
        QString codeKey, category, faultCode, faultName, resettable;
        if (!dictionary->getFaultDictionaryInfo(productModel, codeText, codeKey, category, faultCode, faultName,
                                                resettable))
            continue;
        ui->comboBoxFaultCode->addItem(QStringLiteral("%1(%2)").arg(codeKey, faultName), codeText);
    }
    DeviceFunctionBase::dynamicResizeComboBoxWidth(ui->comboBoxFaultCode);
    updateFaultTabView();
    updatePageInfo();
    m_currentPage = 0;
    updateFaultReason(0);
}

void FaultDictionaryDialog::updateFaultTabView()
{
    m_tableModel->removeRows(0, m_tableModel->rowCount());
    QString productModel, code;
    if (!currentKeys(productModel, code)) {
        showPage();
        return;
    }
    QString codeKey, category, faultCode, faultName, resettable;
    if (!QSingleton<FaultDictionaryManager>::getInstance()->getFaultDictionaryInfo(
            productModel, code, codeKey, category, faultCode, faultName, resettable))
        return;
    auto* name = new QStandardItem(faultName);
    name->setToolTip(faultName);
    m_tableModel->appendRow({new QStandardItem(faultCode), name,
                             new QStandardItem(resettable == QLatin1String("0") ? tr("No") : tr("Yes")),
                             new QStandardItem(faultCategoryText(category))});
}

void FaultDictionaryDialog::updatePageInfo()
{
    m_pageCount = 0;
    QString productModel, code;
    if (currentKeys(productModel, code))
        m_pageCount = QSingleton<FaultDictionaryManager>::getInstance()->getReasonCount(productModel, code);
}

void FaultDictionaryDialog::updateFaultReason(int index)
{
    ui->plainTextEditOccurReason->clear();
    ui->plainTextEditConfirmMethod->clear();
    ui->plainTextEditSolution->clear();
    QString productModel, code;
    if (!currentKeys(productModel, code)) {
        showPage();
        return;
    }
    QString reason, confirm, solution;
    if (QSingleton<FaultDictionaryManager>::getInstance()->getFaultDictionaryInfo(productModel, code, reason,
                                                                                  confirm, solution, index)) {
        ui->plainTextEditOccurReason->setPlainText(reason);
        ui->plainTextEditConfirmMethod->setPlainText(confirm);
        ui->plainTextEditSolution->setPlainText(solution);
        ui->labelPage->setText(QStringLiteral("%1/%2").arg(m_currentPage + 1).arg(m_pageCount));
    } else {
        showPage();
    }
}

void FaultDictionaryDialog::on_comboBoxProductModel_activated(int)
{
    updateFaultCodeList();
}

void FaultDictionaryDialog::on_comboBoxFaultCode_activated(int)
{
    updateFaultTabView();
    updatePageInfo();
    m_currentPage = 0;
    updateFaultReason(0);
}

void FaultDictionaryDialog::on_pushButton_clicked()
{
    if (m_currentPage > 0) {
        --m_currentPage;
        updateFaultReason(m_currentPage);
    }
}

void FaultDictionaryDialog::on_pushButton_2_clicked()
{
    if (m_currentPage < m_pageCount - 1) {
        ++m_currentPage;
        updateFaultReason(m_currentPage);
    }
}

} // namespace ZELStudio
