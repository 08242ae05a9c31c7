#pragma once

// The problems list: the errors and warnings of the last build, one row per
// problem record of the compiler output pane and a closing row with the
// counts. Activating a row (double-click) leads to its source as the output
// pane does: a POU line, a declaration row or line, or the page of a check.

#include "compileerrorlineinfo.h"

#include <QWidget>

#include <memory>
#include <vector>

class QTableWidget;
class QTableWidgetItem;

namespace ZELStudio {

class QuestionViewer : public QWidget
{
    Q_OBJECT
public:
    explicit QuestionViewer(QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }
    const std::vector<std::shared_ptr<CompileErrorLineInfo>>& records() const { return m_records; }

    // Empties the cells (the rows stay) and forgets the records.
    void clearAllMsg();

public slots:
    void showErrorInfo(const QString& deviceName, const std::vector<std::shared_ptr<CompileErrorLineInfo>>& vecLineInfo);

signals:
    void errorLine(const QString& deviceName, const QString& fileName, unsigned sectionNum, unsigned long long line);
    void errorVarIndex(const QString& deviceName, const QString& fileName, unsigned long long line, bool bInTable);
    void errorVarLine(const QString& deviceName, const QString& fileName, unsigned long long line, bool bInTable);
    void warningString(const QString& deviceName, const QStringList& list);

private slots:
    void on_tableWidget_itemDoubleClicked(QTableWidgetItem* item);

private:
    QTableWidget* m_table;
    std::vector<std::shared_ptr<CompileErrorLineInfo>> m_records;
    QString m_deviceName;
};

} // namespace ZELStudio
