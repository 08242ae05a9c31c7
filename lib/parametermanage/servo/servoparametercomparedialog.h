#pragma once

// The servo table's comparison of parameter values: the table's current
// values against a parameter file (XML or ".ssv"), or two files against
// each other. Rows are marked equal or different after normalising the
// values (hexadecimal, decimals, leading zeros, letter case), a value
// missing on one side shows "--" on light yellow, and the radio buttons
// filter the rows.

#include "servocomparebaselineentry.h"
#include "servocomparetablemodel.h"

#include "treemodel.h"

#include <QDialog>
#include <QHash>
#include <QMap>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;

namespace ZELStudio {

class ServoParameterCompareDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ServoParameterCompareDialog(QWidget* parent = nullptr);
    ~ServoParameterCompareDialog() override;

    void setModeCurrentTableVersusXml(const QString& objectText, const ServoCompareBaseline& baseline,
                                      const QString& fileFilter);
    void setModeCompareTwoXml(const ServoCompareBaseline& baseline, const QString& fileFilter);
    void setBaseline(const ServoCompareBaseline& baseline) { m_baseline = baseline; }
    void setComboItems(const ParameterComboItems& items) { m_comboItems = items; }
    void setBreakCompare(bool stop) { m_breakCompare = stop; }

    // The paths the browse buttons would store (tests choose files so).
    void setImportPath(const QString& path);
    void setLeftPath(const QString& path);
    void setRightPath(const QString& path);

    ServoCompareTableModel* model() const { return m_model; }
    QTableView* table() const { return tableViewCompare; }

    // The text the equality test uses.
    static QString normalizeComparableValue(const QString& text);
    // The names of both sides, each once: by address when sort keys are
    // given (numbers first as read, the rest by name), else by name.
    static QStringList mergedDisplayKeys(const QHash<QString, QString>& left, const QHash<QString, QString>& right,
                                         const QHash<QString, QString>* sortKeys);

    QLineEdit* lineEditObject = nullptr;
    QLineEdit* lineEditImportXml = nullptr;
    QLineEdit* lineEditLeftXml = nullptr;
    QLineEdit* lineEditRightXml = nullptr;
    QCheckBox* checkBoxUpload = nullptr;
    QPushButton* btnBrowseImportXml = nullptr;
    QPushButton* btnBrowseLeftXml = nullptr;
    QPushButton* btnBrowseRightXml = nullptr;
    QPushButton* btnStartCompare = nullptr;
    QRadioButton* radioShowDifferent = nullptr;
    QRadioButton* radioShowSame = nullptr;
    QRadioButton* radioButtonShowAll = nullptr;
    QStackedWidget* stackedWidgetFiles = nullptr;

signals:
    void uploadAllParametersSignal();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onBrowseXmlForCurrentVersusImported();
    void onBrowseLeftXml();
    void onBrowseRightXml();
    void onStartCompare();
    void onFilterRadioChanged();

private:
    void buildForm();
    void applyDialogStyleAndWire();
    void switchMode(bool twoFiles, const ServoCompareBaseline& baseline, const QString& fileFilter);
    void compare();
    bool fillTwoSideComparison(const QHash<QString, QString>& leftValues, const QHash<QString, QString>& rightValues,
                               const QHash<QString, QString>& leftDescriptions,
                               const QHash<QString, QString>& rightDescriptions,
                               const QHash<QString, QString>* sortKeys);
    ServoCompareTableModel::FilterMode compareFilterMode() const;
    void resetTableViewAfterFilterChange();
    void emptyTable();
    void browse(QString& path, QLineEdit* field);
    void showPath(const QString& path, QLineEdit* field);
    void warn(const QString& text);

    ServoCompareTableModel* m_model = nullptr;
    bool m_twoFileMode = false;
    ServoCompareBaseline m_baseline;
    QString m_importPath;
    QString m_leftPath;
    QString m_rightPath;
    ParameterComboItems m_comboItems;
    bool m_breakCompare = false;
    QString m_fileFilter = QStringLiteral("XML (*.xml)");
    QTableView* tableViewCompare = nullptr;
};

} // namespace ZELStudio
