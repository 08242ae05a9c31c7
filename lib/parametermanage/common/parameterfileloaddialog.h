#pragma once

// One workbook and one parameter group, for loading a group's parameters
// from a file. Run with exec(); after acceptance getGroupIndex() is the
// chosen group, -1 when the list was empty (callers treat that as
// cancelled).

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class ParameterFileLoadDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ParameterFileLoadDialog(QWidget* parent = nullptr);
    ~ParameterFileLoadDialog() override;

    void setGroupList(const QStringList& groups);
    int getGroupIndex() const { return m_groupIndex; }
    QString getFilePath() const { return m_filePath; }

    QLabel* labelGroup = nullptr;
    QComboBox* cbbGroup = nullptr;
    QLabel* labelFile = nullptr;
    QLineEdit* lineEditFile = nullptr;
    QPushButton* btnFileSelect = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

public slots:
    void on_btnFileSelect_clicked();
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    QString m_filePath;
    int m_groupIndex = -1;
};
