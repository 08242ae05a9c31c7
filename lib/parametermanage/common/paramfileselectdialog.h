#pragma once

// Two different workbooks, a left and a right one, for comparing two
// parameter files. Run with exec(); the paths are read after acceptance.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class ParamFileSelectDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ParamFileSelectDialog(QWidget* parent = nullptr);
    ~ParamFileSelectDialog() override;

    // The fields' texts: a chosen file or one typed by hand.
    QString LeftFilePath() const;
    QString RightFilePath() const;
    // A tip over the dialog for three seconds (or until clicked).
    void showMessageTips(bool success, const QString& text);

    QLabel* labelLeft = nullptr;
    QLineEdit* lineEditLeft = nullptr;
    QToolButton* toolButtonLeft = nullptr;
    QLabel* labelRight = nullptr;
    QLineEdit* lineEditRight = nullptr;
    QToolButton* toolButtonRight = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

public slots:
    void on_toolButtonLeft_clicked();
    void on_toolButtonRight_clicked();
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    void initViewer();
    void choose(QLineEdit* field, QString& path);

    QString m_leftPath;
    QString m_rightPath;
};
