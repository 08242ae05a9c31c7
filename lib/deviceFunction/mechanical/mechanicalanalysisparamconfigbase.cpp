#include "mechanicalanalysisparamconfigbase.h"

#include "base/globalsignalmanager.h"
#include "base/zelconfig.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace ZELStudio {

MechanicalAnalysisParamConfigBase::MechanicalAnalysisParamConfigBase(std::shared_ptr<HardwareConfiguration> hardware,
                                                                     QWidget* parent,
                                                                     const QString& defaultCycleTime)
    : QWidget(parent), DeviceFunctionBase(hardware), m_sampleMinCycleTime(defaultCycleTime)
{
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frameMain = new QFrame(this);
    frameMain->setObjectName(QStringLiteral("frameMain"));
    frameMain->setFrameShape(QFrame::StyledPanel);
    frameMain->setFrameShadow(QFrame::Raised);
    auto* mainLayout = new QVBoxLayout(frameMain);
    mainLayout->setSpacing(10);
    mainLayout->setContentsMargins(9, 9, 9, 9);
    m_fields = new QFrame(frameMain);
    m_fields->setObjectName(QStringLiteral("frame"));
    m_grid = new QGridLayout(m_fields);
    m_grid->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(m_fields);
    mainLayout->addItem(new QSpacerItem(20, 78, QSizePolicy::Minimum, QSizePolicy::Expanding));
    outer->addWidget(frameMain);

    labelMode = addCaption(0, "labelMode", tr("模式："));
    comboBoxMode = new QComboBox(m_fields);
    comboBoxMode->setObjectName(QStringLiteral("comboBoxMode"));
    comboBoxMode->setMinimumSize(100, 25);
    m_grid->addWidget(comboBoxMode, 0, 1);
    labelFreqRange = addCaption(1, "labelFreqRange", tr("频率范围："));
    comboBoxFreqRange = new QComboBox(m_fields);
    comboBoxFreqRange->setObjectName(QStringLiteral("comboBoxFreqRange"));
    comboBoxFreqRange->setMinimumSize(100, 25);
    m_grid->addWidget(comboBoxFreqRange, 1, 1);
    connect(comboBoxMode, QOverload<int>::of(&QComboBox::activated), this,
            &MechanicalAnalysisParamConfigBase::on_comboBoxMode_activated);
    connect(comboBoxFreqRange, QOverload<int>::of(&QComboBox::activated), this,
            &MechanicalAnalysisParamConfigBase::on_comboBoxFreqRange_activated);

    setMinimumWidth(ZELConfig::getLanguageType() == 0 ? 330 : 280);
    connect(QSingleton<GlobalSignalManager>::getInstance(), &GlobalSignalManager::updateSampleMinCycleTimeSignal,
            this, &MechanicalAnalysisParamConfigBase::updateSampleMinCycleTimeSlot);
}

MechanicalAnalysisParamConfigBase::~MechanicalAnalysisParamConfigBase() = default;

qint64 MechanicalAnalysisParamConfigBase::roundHalfUp(double x)
{
    return qint64(std::floor(x + 0.5));
}

int MechanicalAnalysisParamConfigBase::frequencyOf(double periodMicroseconds)
{
    if (!(periodMicroseconds > 0.0))
        return 0;
    return int(roundHalfUp(1000000.0 / periodMicroseconds));
}

int MechanicalAnalysisParamConfigBase::traceSampleFrequency() const
{
    const int divisor =
        getParameterValue(QStringLiteral("TraceParameter"), QStringLiteral("TriggerSamplingFrequency")).trimmed().toInt();
    return frequencyOf(m_sampleMinCycleTime.toDouble() * divisor);
}

int MechanicalAnalysisParamConfigBase::cachedInteger(const QString& identifier) const
{
    return cached(identifier).trimmed().toInt();
}

double MechanicalAnalysisParamConfigBase::cachedNumber(const QString& identifier) const
{
    return cached(identifier).trimmed().toDouble();
}

bool MechanicalAnalysisParamConfigBase::isCurrentMode() const
{
    const QString name = getIdentifierByBaseExtendType(QStringLiteral("AnalyzeModeOption"), cached(QStringLiteral("AnalyzeMode")));
    return name.compare(kCurrentModeName(), Qt::CaseInsensitive) == 0;
}

void MechanicalAnalysisParamConfigBase::updateSampleMinCycleTimeSlot(const QString& deviceName,
                                                                     const QString& sampleMinCycleTime)
{
    if (deviceName.compare(m_deviceName, Qt::CaseInsensitive) != 0)
        return;
    m_sampleMinCycleTime = sampleMinCycleTime;
    updateFreq();
}

void MechanicalAnalysisParamConfigBase::on_comboBoxMode_activated(int index)
{
    const QString value = comboBoxMode->itemData(index).toString();
    if (value.compare(cached(QStringLiteral("AnalyzeMode")), Qt::CaseInsensitive) == 0)
        return;
    store(QStringLiteral("AnalyzeMode"), value);
    updateShow();
}

void MechanicalAnalysisParamConfigBase::on_comboBoxFreqRange_activated(int index)
{
    const QString value = comboBoxFreqRange->itemData(index).toString();
    if (value.compare(cached(QStringLiteral("FrequencyRange")), Qt::CaseInsensitive) == 0)
        return;
    store(QStringLiteral("FrequencyRange"), value);
    updateFreq();
}

void MechanicalAnalysisParamConfigBase::updateShow()
{
    const bool current = isCurrentMode();
    for (QWidget* w : {static_cast<QWidget*>(labelCurrent), static_cast<QWidget*>(frame_7),
                       static_cast<QWidget*>(frame_9)})
        w->setVisible(current);
    for (QWidget* w : {static_cast<QWidget*>(m_velocityCaption), static_cast<QWidget*>(m_velocityRow),
                       static_cast<QWidget*>(m_velocitySliderRow)})
        w->setVisible(!current);
}

void MechanicalAnalysisParamConfigBase::loadChoicesAndCycleTime()
{
    fillComboBox(comboBoxMode, kSection(), QStringLiteral("AnalyzeMode"));
    if (comboBoxMode->currentIndex() >= 0)
        on_comboBoxMode_activated(comboBoxMode->currentIndex());
    fillComboBox(comboBoxFreqRange, kSection(), QStringLiteral("FrequencyRange"));
    if (comboBoxFreqRange->currentIndex() >= 0)
        on_comboBoxFreqRange_activated(comboBoxFreqRange->currentIndex());
    auto* parser = QSingleton<ZELParserManager>::getInstance();
    const QString cycle = parser->getValueByBaseExtendType(parser->getMainConfiguration(m_deviceName),
                                                           QStringLiteral("ScopeSamplingMinCycleTime"),
                                                           QStringLiteral("ScopeSamplingMinCycleTimeDef"));
    if (!cycle.isEmpty())
        m_sampleMinCycleTime = cycle;
    updateFreq();
    updateShow();
}

// ---- form building ----

QLabel* MechanicalAnalysisParamConfigBase::addCaption(int row, const char* objectName, const QString& formText)
{
    auto* label = new QLabel(formText, m_fields);
    label->setObjectName(QLatin1String(objectName));
    label->setMinimumHeight(25);
    m_grid->addWidget(label, row, 0);
    return label;
}

QFrame* MechanicalAnalysisParamConfigBase::addFieldRow(int row, const char* frameName, const QList<QWidget*>& fields,
                                                      int minHeight)
{
    auto* frame = new QFrame(m_fields);
    frame->setObjectName(QLatin1String(frameName));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    if (minHeight > 0)
        frame->setMinimumHeight(minHeight);
    auto* layout = new QHBoxLayout(frame);
    layout->setSpacing(3);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* field : fields) {
        field->setParent(frame);
        layout->addWidget(field);
    }
    m_grid->addWidget(frame, row, 1);
    return frame;
}

QSlider* MechanicalAnalysisParamConfigBase::addSliderRow(int row, const char* frameName, const char* sliderName,
                                                         QFrame** frame)
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(QLatin1String(sliderName));
    slider->setCursor(Qt::PointingHandCursor);
    // Neither the page keys nor a click beside the handle move it.
    slider->setPageStep(0);
    QFrame* made = addFieldRow(row, frameName, {slider}, 20);
    if (frame)
        *frame = made;
    return slider;
}

QLabel* MechanicalAnalysisParamConfigBase::rangeLabel(const char* objectName)
{
    auto* label = new QLabel();
    label->setObjectName(QLatin1String(objectName));
    label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLabel* MechanicalAnalysisParamConfigBase::unitLabel(const char* objectName, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(objectName));
    return label;
}

QSpinBox* MechanicalAnalysisParamConfigBase::integerSpinBox(const char* objectName)
{
    auto* box = new QSpinBox();
    box->setObjectName(QLatin1String(objectName));
    box->setMinimumSize(80, 25);
    box->setMaximumWidth(80);
    return box;
}

QDoubleSpinBox* MechanicalAnalysisParamConfigBase::decimalSpinBox(const char* objectName)
{
    auto* box = new QDoubleSpinBox();
    box->setObjectName(QLatin1String(objectName));
    box->setMinimumSize(80, 25);
    box->setMaximumWidth(80);
    return box;
}

void MechanicalAnalysisParamConfigBase::finishForm(const char* pageName, int width, int height)
{
    if (objectName().isEmpty())
        setObjectName(QLatin1String(pageName));
    resize(width, height);
    setWindowTitle(QStringLiteral("Form"));
}

} // namespace ZELStudio
