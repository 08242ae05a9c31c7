#pragma once

// Amplitude spectra, ratio spectra and phase differences of recorded scope
// channels. A spectrum or phase view owns one calculator, moves it to a
// worker thread of its own and sends it requests through queued signals;
// the results come back as (frequency, value) vectors. The view calls the
// option setters and the update operations directly only while no request
// is running.

#include <fftwworkspace.h>

#include <qcustomplot.h>

#include <QObject>
#include <QPair>
#include <QVariant>
#include <QVector>

class FFTCalculator : public QObject
{
    Q_OBJECT
public:
    struct _complex
    {
        double real = 0.0;
        double imag = 0.0;
    };

    explicit FFTCalculator(QObject* parent = nullptr);
    ~FFTCalculator() override;

    // Registers the container and vector types for queued connections.
    static void registerMetaTypes();

    void updateSpectrum();
    void updatePhase();
    void setSpectrumdB(bool on) { m_spectrumdB = on; }
    bool getSpectrumdB() const { return m_spectrumdB; }
    void setMagnification(double factor) { m_magnification = factor; }
    double getMagnification() const { return m_magnification; }
    void setIsSingleSpectrum(bool single) { m_isSingleSpectrum = single; }
    bool getIsSingleSpectrum() const { return m_isSingleSpectrum; }
    void setFrequencySpect(double fs);
    void setFrequencyPhase(double fs);
    void setSpectFrequency(int f, unsigned int n);
    void setPhaseFrequency(int f, unsigned int n);
    double getFrequencySpect() const { return m_frequencySpect; }
    double getFrequencyPhase() const { return m_frequencyPhase; }
    void setMemorySize(unsigned int n);
    void freeMemory();

    static void getRange(const QVector<double>& x, const QVector<double>& y, QCPRange& xRange,
                         QCPRange& yRange);
    // Drops the leading points up to the first key above the limit.
    static void filterFreq(double limit, QVector<double>& keys, QVector<double>& values);

public slots:
    void recvSpectrumContainer(QPair<QVector<double>, QVector<double>> container, int fre, bool isSingle);
    void recvPhaseContainer(QPair<QVector<double>, QVector<double>> container, int fre);
    void fftSpectrumCalculate(QVariant x_in, QVariant y_in);
    void fftPhaseCalculate(QVariant refer_in, QVariant input_in);

signals:
    void sendSpectrumData(QVariant frequencies, QVariant values);
    void sendPhaseData(QVariant frequencies, QVariant differences);
    void sendCalcFinished();

private:
    // Transforms into the workspace; the second form also copies the bins.
    bool fftConvert(const QVector<double>& in);
    bool fftConvert(const QVector<double>& in, QVector<_complex>& out);
    // Both signals cut to the shorter length and transformed; that length,
    // or 0 when either is empty or a transform fails.
    int transformPair(const QVariant& x, const QVariant& y, QVector<_complex>& a, QVector<_complex>& b);
    void CalcSpectrumSingle(QVariant y);
    void CalcSpectrum(QVariant x, QVariant y, bool single);
    void CalcPhase(QVariant refer, QVariant input);

    bool m_spectrumdB = false;
    double m_magnification = 1.0;
    double m_frequencySpect = 0.0;
    double m_frequencyPhase = 0.0;
    // The aligned transform buffers (input and output of the last transform).
    fftwlayer::FftwWorkspace m_workspace;
    unsigned int m_spectPointCount = 0;
    unsigned int m_phasePointCount = 0;
    QVariant m_spectX;
    QVariant m_spectY;
    QVariant m_phaseRefer;
    QVariant m_phaseInput;
    bool m_isSingleSpectrum = true;
};

Q_DECLARE_METATYPE(FFTCalculator::_complex)
