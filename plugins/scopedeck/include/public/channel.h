#pragma once

// One trace of the oscilloscope: what it records, how it is drawn, and the
// graph and value axis that show it. Samples arrive raw; the channel scales
// them (value x factor + offset) on their way to the graph and can read the
// graph back in raw values. The graph and axis belong to the plot; the
// channel only watches them and skips every step on an object that is gone.

#include "scopechannelrecords.h"

#include <qcustomplot.h>

#include <QColor>
#include <QPointer>
#include <QString>
#include <QVector>

namespace TarselMonitor {

class Channel
{
public:
    Channel();
    Channel(const Channel& other) = default;
    Channel& operator=(const Channel& other) = default;
    ~Channel() = default;

    // Conversion to and from the stored form of the project's trace settings.
    explicit Channel(const ChannelRecord& record);
    ChannelRecord record() const;

    void initChannel();
    // Forgets the graph; the graph stays on the plot.
    void clear();

    int nId() const { return m_id; }
    void setNId(int id) { m_id = id; }
    QString szParamName() const { return m_paramName; }
    void setSzParamName(const QString& name);
    QString Unit() const { return m_unit; }
    void setUnit(const QString& unit) { m_unit = unit; }
    int AxisNo() const { return m_axisNo; }
    void setAxisNo(int axisNo) { m_axisNo = axisNo; }
    QColor hColor() const { return m_color; }
    void setHColor(const QColor& color);
    QCPGraph::LineStyle eLineStyle() const { return m_lineStyle; }
    void setELineStyle(const QCPGraph::LineStyle& style) { m_lineStyle = style; }
    QCPScatterStyle::ScatterShape eScatterShape() const { return m_scatterShape; }
    void setEScatterShape(const QCPScatterStyle::ScatterShape& shape) { m_scatterShape = shape; }
    QCPRange xRange() const { return m_xRange; }
    void setXRange(const QCPRange& range) { m_xRange = range; }
    // The axis's current range when the axis is alive (the user may have
    // zoomed it), else the stored one.
    QCPRange yRange();
    void setYRange(const QCPRange& range);
    DataTypeEnum eDataType() const { return m_eDataType; }
    void setEDataType(const DataTypeEnum& type) { m_eDataType = type; }
    QPointer<QCPGraph> Graph() const { return m_graph; }
    void setGraph(QCPGraph* graph) { m_graph = graph; }
    QPointer<QCPAxis> yAxis() const { return m_yAxis; }
    void setYAxis(QCPAxis* axis) { m_yAxis = axis; }
    QString DataType() const { return m_dataType; }
    void setDataType(const QString& type) { m_dataType = type; }
    ZELStudio::ChannalParamInfo ChParam() const { return m_param; }
    void setChParam(const ZELStudio::ChannalParamInfo& param) { m_param = param; }

    // Servo channels only; -1 and 0 for every other device type.
    int groupID() const;
    void setGroupID(int id);
    int getDecimalPoint() const;

    // Scaling. Factors within 1e-6 of 0 are refused (the old factor stays):
    // a zero factor would lose the raw values and divide by zero on restore.
    double getFactor() const { return m_factor; }
    void setFactor(const double& factor);
    double getOffset() const { return m_offset; }
    void setOffset(const double& offset);
    bool isCanFactorConvert() const;
    bool isCanOffsetConvert() const;
    bool isCanConvert() const;
    double& convertData(double& value) const;
    double& restoreData(double& value) const;
    void convertData(QVector<double>& values) const;
    // Refills keys and values with the graph's points, values in raw form.
    void restoreData(QVector<double>& keys, QVector<double>& values) const;

    // Append to / replace the graph's points; values are scaled first.
    void addData(const QVector<double>& keys, const QVector<double>& values);
    void setData(const QVector<double>& keys, const QVector<double>& values);

private:
    void rescale(double* field, double value);

    int m_id = 0;
    QString m_paramName;
    QString m_unit;
    int m_axisNo = 0;
    QColor m_color;
    QCPGraph::LineStyle m_lineStyle = QCPGraph::lsLine;
    QCPScatterStyle::ScatterShape m_scatterShape = QCPScatterStyle::ssNone;
    QCPRange m_xRange{0, 100};
    QCPRange m_yRange{-8000, 8000};
    DataTypeEnum m_eDataType = DataTypeNone;
    QPointer<QCPGraph> m_graph;
    QPointer<QCPAxis> m_yAxis;
    QString m_dataType;
    ZELStudio::ChannalParamInfo m_param;
    double m_factor = 1.0;
    double m_offset = 0.0;
};

} // namespace TarselMonitor
