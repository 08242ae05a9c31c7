#pragma once

// A read-only browser over the loaded fault dictionaries: pick a product
// model and a code, see its summary row and page through its reasons.

#include <QDialog>

class QComboBox;
class QStandardItemModel;
class Ui_FaultDictionaryDialog;

namespace ZELStudio {

class FaultDictionaryDialog : public QDialog
{
    Q_OBJECT
public:
    FaultDictionaryDialog(const QString& deviceName, QWidget* parent);
    ~FaultDictionaryDialog() override;

    Ui_FaultDictionaryDialog* form() const { return ui; }
    QStandardItemModel* tableModel() const { return m_tableModel; }

private slots:
    void on_comboBoxProductModel_activated(int index);
    void on_comboBoxFaultCode_activated(int index);
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    void queryFaultDictionary();
    void updateFaultCodeList();
    void updateFaultTabView();
    void updatePageInfo();
    void updateFaultReason(int index);
    void showPage();
    bool currentKeys(QString& productModel, QString& code) const;

    Ui_FaultDictionaryDialog* ui;
    QStandardItemModel* m_tableModel;
    QString m_productModel;
    int m_currentPage = 0;
    int m_pageCount = 0;
    QString m_deviceName;
};

} // namespace ZELStudio
