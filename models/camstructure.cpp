#include "camstructure.h"

#include "keytaggedcodec.h"

#include <QCoreApplication>

namespace ZELStudio {

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

const KeyTaggedCodec<CamConfigStructure>& configCodec()
{
    static const KeyTaggedCodec<CamConfigStructure> codec = [] {
        using C = CamConfigStructure;
        KeyTaggedCodec<C> c;
        c.text(QStringLiteral("maxSpeed"), &C::maxSpeed)
            .text(QStringLiteral("maxAcce"), &C::maxAcce)
            .text(QStringLiteral("maxJerk"), &C::maxJerk)
            .text(QStringLiteral("masterStartPos"), &C::masterStartPos)
            .text(QStringLiteral("masterEndPos"), &C::masterEndPos)
            .text(QStringLiteral("slaveStartPos"), &C::slaveStartPos)
            .text(QStringLiteral("slaveEndPos"), &C::slaveEndPos)
            .text(QStringLiteral("smoothTransition"), &C::smoothTransition)
            .text(QStringLiteral("slavePeriod"), &C::slavePeriod)
            .text(QStringLiteral("continuityPositon"), &C::continuityPositon)
            .text(QStringLiteral("continuityVel"), &C::continuityVel)
            .text(QStringLiteral("continuityAcce"), &C::continuityAcce)
            .text(QStringLiteral("continuityJerk"), &C::continuityJerk)
            .text(QStringLiteral("compileType"), &C::compileType)
            .text(QStringLiteral("arrayElement"), &C::arrayElement);
        return c;
    }();
    return codec;
}

const KeyTaggedCodec<CamFormStructure>& formCodec()
{
    static const KeyTaggedCodec<CamFormStructure> codec = [] {
        using F = CamFormStructure;
        KeyTaggedCodec<F> c;
        c.text(QStringLiteral("valueX"), &F::valueX)
            .text(QStringLiteral("valueY"), &F::valueY)
            .text(QStringLiteral("valueV"), &F::valueV)
            .text(QStringLiteral("valueA"), &F::valueA)
            .text(QStringLiteral("valueJ"), &F::valueJ)
            .text(QStringLiteral("camLineType"), &F::camLineType)
            .text(QStringLiteral("minPos"), &F::minPos)
            .text(QStringLiteral("maxPos"), &F::maxPos)
            .text(QStringLiteral("maxVel"), &F::maxVel)
            .text(QStringLiteral("maxAcce"), &F::maxAcce);
        return c;
    }();
    return codec;
}

const KeyTaggedCodec<CamDataStructure>& dataCodec()
{
    static const KeyTaggedCodec<CamDataStructure> codec = [] {
        using D = CamDataStructure;
        KeyTaggedCodec<D> c;
        c.text(QStringLiteral("name"), &D::name)
            .text(QStringLiteral("showGrid"), &D::showGrid)
            .text(QStringLiteral("showSign"), &D::showSign)
            .text(QStringLiteral("showCursor"), &D::showCursor)
            .text(QStringLiteral("showUpper"), &D::showUpper)
            .text(QStringLiteral("showCamConfig"), &D::showCamConfig)
            .text(QStringLiteral("showCamForm"), &D::showCamForm)
            .text(QStringLiteral("showPositionChart"), &D::showPositionChart)
            .text(QStringLiteral("showRateChart"), &D::showRateChart)
            .text(QStringLiteral("showAcceChart"), &D::showAcceChart)
            .text(QStringLiteral("showJerkChart"), &D::showJerkChart)
            .field(
                QStringLiteral("camConfig"), QStringLiteral("CamConfigStructure"),
                [](QDataStream& s, const D& d) { ModelStream::writeHeld(s, d.camConfig); },
                [](QDataStream& s, D& d) { ModelStream::readIntoHeld(s, d.camConfig); })
            .field(
                QStringLiteral("vecCamForm"), QStringLiteral("vectorCamFormStructure"),
                [](QDataStream& s, const D& d) { ModelStream::writeSequence(s, d.vecCamForm); },
                [](QDataStream& s, D& d) { ModelStream::readSequence<CamFormStructure>(s, d.vecCamForm); });
        return c;
    }();
    return codec;
}

// A decimal integer; 0 for any text that is not one.
int decimalCode(const QString& code)
{
    bool ok = false;
    const int value = code.toInt(&ok, 10);
    return ok ? value : 0;
}

void copyStored(CamConfigStructure& to, const CamConfigStructure& from)
{
    to.maxSpeed = from.maxSpeed;
    to.maxAcce = from.maxAcce;
    to.maxJerk = from.maxJerk;
    to.masterStartPos = from.masterStartPos;
    to.masterEndPos = from.masterEndPos;
    to.slaveStartPos = from.slaveStartPos;
    to.slaveEndPos = from.slaveEndPos;
    to.smoothTransition = from.smoothTransition;
    to.slavePeriod = from.slavePeriod;
    to.continuityPositon = from.continuityPositon;
    to.continuityVel = from.continuityVel;
    to.continuityAcce = from.continuityAcce;
    to.continuityJerk = from.continuityJerk;
    to.compileType = from.compileType;
    to.arrayElement = from.arrayElement;
}

void copyTexts(CamFormStructure& to, const CamFormStructure& from)
{
    to.valueX = from.valueX;
    to.valueY = from.valueY;
    to.valueV = from.valueV;
    to.valueA = from.valueA;
    to.valueJ = from.valueJ;
    to.camLineType = from.camLineType;
    to.minPos = from.minPos;
    to.maxPos = from.maxPos;
    to.maxVel = from.maxVel;
    to.maxAcce = from.maxAcce;
}

void copyTexts(CamDataStructure& to, const CamDataStructure& from)
{
    to.name = from.name;
    to.showGrid = from.showGrid;
    to.showSign = from.showSign;
    to.showCursor = from.showCursor;
    to.showUpper = from.showUpper;
    to.showCamConfig = from.showCamConfig;
    to.showCamForm = from.showCamForm;
    to.showPositionChart = from.showPositionChart;
    to.showRateChart = from.showRateChart;
    to.showAcceChart = from.showAcceChart;
    to.showJerkChart = from.showJerkChart;
}

} // namespace

CamConfigStructure::CamConfigStructure()
    : fieldTypes(configCodec().fieldTypes())
{
}

CamConfigStructure::CamConfigStructure(const CamConfigStructure& other)
    : fieldTypes(configCodec().fieldTypes())
{
    copyStored(*this, other);
}

CamConfigStructure& CamConfigStructure::operator=(const CamConfigStructure& other)
{
    copyStored(*this, other);
    camCountMin = other.camCountMin;
    camCountMax = other.camCountMax;
    camCount = other.camCount;
    camLineTypeCode = other.camLineTypeCode;
    return *this;
}

QString CamConfigStructure::getUnitShowText(const QString& code)
{
    if (code.isEmpty())
        return QString();
    switch (decimalCode(code)) {
    case 0:
        return translated(QT_TRANSLATE_NOOP("QObject", "Degree"));
    case 1:
        return translated(QT_TRANSLATE_NOOP("QObject", "Inch"));
    case 2:
        return translated(QT_TRANSLATE_NOOP("QObject", "mm"));
    case 3:
        return translated(QT_TRANSLATE_NOOP("QObject", "Pulse"));
    case 4:
        return translated(QT_TRANSLATE_NOOP("QObject", "Micron"));
    case 5:
        return translated(QT_TRANSLATE_NOOP("QObject", "Nano"));
    default:
        return QString();
    }
}

CamFormStructure::CamFormStructure()
    : fieldTypes(formCodec().fieldTypes())
{
}

CamFormStructure::CamFormStructure(const CamFormStructure& other)
    : fieldTypes(formCodec().fieldTypes())
{
    copyTexts(*this, other);
}

CamFormStructure& CamFormStructure::operator=(const CamFormStructure& other)
{
    copyTexts(*this, other);
    return *this;
}

QString CamFormStructure::getCamLineShowText(const QString& code)
{
    if (code.isEmpty())
        return QString();
    switch (decimalCode(code)) {
    case 1:
        return QStringLiteral("Line");
    case 2:
        return translated(QT_TRANSLATE_NOOP("QObject", "Parabola"));
    case 3:
        return translated(QT_TRANSLATE_NOOP("QObject", "Simple harmonic"));
    case 4:
        return translated(QT_TRANSLATE_NOOP("QObject", "Double harmonic"));
    case 5:
        return translated(QT_TRANSLATE_NOOP("QObject", "3th degree curve"));
    case 6:
        return QStringLiteral("Poly5");
    default:
        return QString();
    }
}

int CamFormStructure::getCamLineType(const QString& text)
{
    if (text.isEmpty())
        return 7;
    const QString accepted[] = {
        QStringLiteral("Line"),       translated(QT_TRANSLATE_NOOP("QObject", "Parabola")), translated(QT_TRANSLATE_NOOP("QObject", "Simple harmonic")),
        translated(QT_TRANSLATE_NOOP("QObject", "Double harmonic")), translated(QT_TRANSLATE_NOOP("QObject", "Poly3")),   QStringLiteral("Poly5"),
    };
    for (int i = 0; i < 6; ++i) {
        if (text.compare(accepted[i], Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return 7;
}

CamDataStructure::CamDataStructure()
    : camConfig(std::make_shared<CamConfigStructure>())
    , fieldTypes(dataCodec().fieldTypes())
{
}

CamDataStructure::CamDataStructure(const CamDataStructure& other)
    : camConfig(other.camConfig ? std::make_shared<CamConfigStructure>(*other.camConfig)
                                : std::make_shared<CamConfigStructure>())
    , fieldTypes(dataCodec().fieldTypes())
{
    copyTexts(*this, other);
    vecCamForm.reserve(other.vecCamForm.size());
    for (const auto& row : other.vecCamForm)
        vecCamForm.push_back(std::make_shared<CamFormStructure>(*row));
}

CamDataStructure& CamDataStructure::operator=(const CamDataStructure& other)
{
    copyTexts(*this, other);
    camConfig = other.camConfig ? other.camConfig : std::make_shared<CamConfigStructure>();
    vecCamForm = other.vecCamForm;
    return *this;
}

void CamDataStructure::addCamForm(std::shared_ptr<CamFormStructure> row)
{
    if (row)
        vecCamForm.push_back(std::move(row));
}

QDataStream& operator<<(QDataStream& s, const CamConfigStructure& c)
{
    configCodec().write(s, c, c.fieldTypes);
    return s;
}

QDataStream& operator>>(QDataStream& s, CamConfigStructure& c)
{
    configCodec().read(s, c, c.fieldTypes);
    return s;
}

QDataStream& operator<<(QDataStream& s, const CamFormStructure& f)
{
    formCodec().write(s, f, f.fieldTypes);
    return s;
}

QDataStream& operator>>(QDataStream& s, CamFormStructure& f)
{
    formCodec().read(s, f, f.fieldTypes);
    return s;
}

QDataStream& operator<<(QDataStream& s, const CamDataStructure& d)
{
    dataCodec().write(s, d, d.fieldTypes);
    return s;
}

QDataStream& operator>>(QDataStream& s, CamDataStructure& d)
{
    dataCodec().read(s, d, d.fieldTypes);
    return s;
}

} // namespace ZELStudio
