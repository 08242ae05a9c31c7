#include "fftcalculator.h"

#include <QMetaType>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

QVector<double> toVector(const QVariant& value)
{
    if (value.canConvert<QVector<double>>())
        return value.value<QVector<double>>();
    QVector<double> result;
    if (value.canConvert<QVariantList>()) {
        for (const QVariant& item : value.toList()) {
            bool ok = false;
            const double number = item.toDouble(&ok);
            if (!ok)
                return QVector<double>();
            result.append(number);
        }
    }
    return result;
}

double magnitude(const FFTCalculator::_complex& c)
{
    return std::sqrt(c.real * c.real + c.imag * c.imag);
}

} // namespace

FFTCalculator::FFTCalculator(QObject* parent) : QObject(parent)
{
    registerMetaTypes();
}

FFTCalculator::~FFTCalculator() = default;

void FFTCalculator::registerMetaTypes()
{
    qRegisterMetaType<QVector<double>>("QVector<double>");
    qRegisterMetaType<QPair<QVector<double>, QVector<double>>>("QPair<QVector<double>,QVector<double>>");
    qRegisterMetaType<FFTCalculator::_complex>("FFTCalculator::_complex");
}

void FFTCalculator::setFrequencySpect(double fs)
{
    m_frequencySpect = fs / m_spectPointCount;
}

void FFTCalculator::setFrequencyPhase(double fs)
{
    m_frequencyPhase = fs / m_phasePointCount;
}

void FFTCalculator::setSpectFrequency(int f, unsigned int n)
{
    m_frequencySpect = static_cast<double>(f) / n;
    m_frequencyPhase = static_cast<double>(f) / n;
}

void FFTCalculator::setPhaseFrequency(int f, unsigned int n)
{
    setSpectFrequency(f, n);
}

void FFTCalculator::setMemorySize(unsigned int n)
{
    m_workspace.resize(n);
}

void FFTCalculator::freeMemory()
{
    m_workspace.release();
}

bool FFTCalculator::fftConvert(const QVector<double>& in)
{
    const std::size_t n = static_cast<std::size_t>(in.size());
    if (!m_workspace.resize(n))
        return false;
    std::copy(in.cbegin(), in.cend(), m_workspace.input());
    return m_workspace.forward();
}

bool FFTCalculator::fftConvert(const QVector<double>& in, QVector<_complex>& out)
{
    if (!fftConvert(in))
        return false;
    const double* bins = m_workspace.output();
    const std::size_t count = m_workspace.binCount();
    out.resize(static_cast<int>(count));
    for (std::size_t k = 0; k < count; ++k)
        out[static_cast<int>(k)] = _complex{bins[2 * k], bins[2 * k + 1]};
    return true;
}

void FFTCalculator::CalcSpectrumSingle(QVariant y)
{
    const QVector<double> samples = toVector(y);
    const int n = samples.size();
    if (n == 0)
        return;
    m_spectPointCount = static_cast<unsigned int>(n);
    if (!fftConvert(samples))
        return;
    const double* bins = m_workspace.output();
    QVector<double> frequencies(n / 2);
    QVector<double> values(n / 2);
    for (int k = 0; k < n / 2; ++k) {
        const double m = std::sqrt(bins[2 * k] * bins[2 * k] + bins[2 * k + 1] * bins[2 * k + 1]) / n;
        values[k] = m_spectrumdB ? 20.0 * std::log10(m) : m * m_magnification;
        frequencies[k] = k * m_frequencySpect;
    }
    emit sendSpectrumData(QVariant::fromValue(frequencies), QVariant::fromValue(values));
}

int FFTCalculator::transformPair(const QVariant& x, const QVariant& y, QVector<_complex>& a, QVector<_complex>& b)
{
    QVector<double> first = toVector(x);
    QVector<double> second = toVector(y);
    if (first.isEmpty() || second.isEmpty())
        return 0;
    // Signals of unequal length are compared over the shorter one.
    const int n = qMin(first.size(), second.size());
    first.resize(n);
    second.resize(n);
    if (!fftConvert(first, a) || !fftConvert(second, b))
        return 0;
    return n;
}

void FFTCalculator::CalcSpectrum(QVariant x, QVariant y, bool single)
{
    if (single) {
        CalcSpectrumSingle(y);
        return;
    }
    QVector<_complex> a;
    QVector<_complex> b;
    const int n = transformPair(x, y, a, b);
    if (n == 0)
        return;
    m_spectPointCount = static_cast<unsigned int>(n);
    QVector<double> frequencies;
    QVector<double> values;
    for (int k = 0; k < n / 2; ++k) {
        const double scale = k == 0 ? 1.0 / n : 1.0 / (n / 2);
        const double ma = magnitude(a.at(k)) * scale;
        const double mb = magnitude(b.at(k)) * scale;
        const double ratio = ma == 0.0 ? 0.0 : mb / ma;
        values.append(m_spectrumdB ? 20.0 * std::log10(ratio) : ratio * m_magnification);
        frequencies.append(k * m_frequencySpect);
    }
    emit sendSpectrumData(QVariant::fromValue(frequencies), QVariant::fromValue(values));
}

void FFTCalculator::CalcPhase(QVariant refer, QVariant input)
{
    QVector<_complex> r;
    QVector<_complex> s;
    const int n = transformPair(refer, input, r, s);
    if (n == 0)
        return;
    m_phasePointCount = static_cast<unsigned int>(n);
    QVector<double> frequencies;
    QVector<double> differences;
    for (int k = 0; k < n / 2; ++k) {
        const double pr = std::atan2(r.at(k).imag, r.at(k).real) * 180.0 / kPi;
        const double ps = std::atan2(s.at(k).imag, s.at(k).real) * 180.0 / kPi;
        double d = ps - pr;
        if (d > 180.0)
            d -= 360.0;
        else if (d < -180.0)
            d += 360.0;
        differences.append(d);
        frequencies.append(k * m_frequencyPhase);
    }
    emit sendPhaseData(QVariant::fromValue(frequencies), QVariant::fromValue(differences));
}

void FFTCalculator::recvSpectrumContainer(QPair<QVector<double>, QVector<double>> container, int fre,
                                          bool isSingle)
{
    if (container.first.isEmpty() || container.second.isEmpty()) {
        emit sendCalcFinished();
        return;
    }
    m_frequencySpect = static_cast<double>(fre) / container.first.size();
    m_spectX = QVariant::fromValue(container.first);
    m_spectY = QVariant::fromValue(container.second);
    if (isSingle)
        CalcSpectrumSingle(m_spectY);
    else
        CalcSpectrum(m_spectX, m_spectY, m_isSingleSpectrum);
    emit sendCalcFinished();
}

void FFTCalculator::recvPhaseContainer(QPair<QVector<double>, QVector<double>> container, int fre)
{
    if (container.first.isEmpty() || container.second.isEmpty()) {
        emit sendCalcFinished();
        return;
    }
    m_frequencyPhase = static_cast<double>(fre) / container.first.size();
    m_phaseRefer = QVariant::fromValue(container.first);
    m_phaseInput = QVariant::fromValue(container.second);
    CalcPhase(m_phaseRefer, m_phaseInput);
    emit sendCalcFinished();
}

void FFTCalculator::fftSpectrumCalculate(QVariant x_in, QVariant y_in)
{
    m_spectX = x_in;
    m_spectY = y_in;
    CalcSpectrum(m_spectX, m_spectY, m_isSingleSpectrum);
}

void FFTCalculator::fftPhaseCalculate(QVariant refer_in, QVariant input_in)
{
    m_phaseRefer = refer_in;
    m_phaseInput = input_in;
    CalcPhase(m_phaseRefer, m_phaseInput);
}

void FFTCalculator::updateSpectrum()
{
    CalcSpectrum(m_spectX, m_spectY, m_isSingleSpectrum);
}

void FFTCalculator::updatePhase()
{
    CalcPhase(m_phaseRefer, m_phaseInput);
}

void FFTCalculator::getRange(const QVector<double>& x, const QVector<double>& y, QCPRange& xRange,
                             QCPRange& yRange)
{
    // An empty vector leaves its range as it was.
    if (!x.isEmpty()) {
        const auto mm = std::minmax_element(x.cbegin(), x.cend());
        xRange = QCPRange(*mm.first, *mm.second);
    }
    if (!y.isEmpty()) {
        const auto mm = std::minmax_element(y.cbegin(), y.cend());
        yRange = QCPRange(*mm.first, *mm.second);
    }
}

void FFTCalculator::filterFreq(double limit, QVector<double>& keys, QVector<double>& values)
{
    if (keys.size() != values.size() || keys.isEmpty())
        return;
    if (limit < keys.first())
        return;
    for (int d = 1; d < keys.size(); ++d) {
        if (keys.at(d) > limit) {
            keys.remove(0, d);
            values.remove(0, d);
            return;
        }
    }
}
