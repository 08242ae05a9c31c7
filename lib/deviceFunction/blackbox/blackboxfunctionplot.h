#pragma once

#include "channalitemstruct.h"
#include "qbrcustomplot.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QMouseEvent;
class QToolButton;

namespace ZELStudio {

class DeviceFunctionBase;

// The black box record as curves: one value axis per channel in the
// channel's colour over a time axis, with axis fitting, data tracking and
// export to CSV or XLSX.
class BlackboxFunctionPlot : public QWidget
{
    Q_OBJECT

public:
    BlackboxFunctionPlot(QWidget* parent, DeviceFunctionBase* function);
    ~BlackboxFunctionPlot() override;

    void setFrequency(int frequency) { m_frequency = frequency; }
    void setChannalsInfo(const QList<ChannalItemStruct>& channals);
    void setScopeData(const QByteArray& bytes);
    void removeGraphsData();
    // Both replace the file only once the new content is complete.
    bool writeData2CsvFile(const QString& path) const;
    bool writeData2ExcelFile(const QString& path) const;
    // Writes by the file's suffix ("csv" or "xlsx", any case); another
    // suffix writes nothing and leaves an existing file as it was.
    bool exportToFile(const QString& path) const;

    QbrCustomPlot* plot() const { return m_plot; }
    QCPGraph* graph(int channal) const { return m_graphMap.value(channal); }
    QCPAxis* valueAxis(int channal) const { return m_axisMap.value(channal); }

private slots:
    void on_cbxDataTrace_clicked(bool checked);
    void on_tbtZeroAlignment_clicked();
    void on_tbtYAdjust_clicked();
    void on_tbtXAdjust_clicked();
    void on_tbtExport_clicked();
    void onSelectedPlot(QCPLegend* legend, QCPAbstractLegendItem* item, QMouseEvent* event);
    void selectionChanged();

private:
    void setupForm();
    void preparePlot();
    void addDataToPlot(const QVector<double>& times, const QList<QVector<double>>& values);
    QString columnTitle(int channal) const;

    DeviceFunctionBase* m_function;
    QbrCustomPlot* m_plot = nullptr;
    QCheckBox* cbxDataTrace = nullptr;
    QToolButton* tbtZeroAlignment = nullptr;
    QToolButton* tbtYAdjust = nullptr;
    QToolButton* tbtXAdjust = nullptr;
    QToolButton* tbtExport = nullptr;
    QList<ChannalItemStruct> m_channalList;
    qint64 m_rowByteCount = 0;
    int m_frequency = 1000;
    QMap<int, QPointer<QCPGraph>> m_graphMap;
    QMap<int, QCPAxis*> m_axisMap;
};

} // namespace ZELStudio
