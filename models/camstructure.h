#pragma once

// An electronic cam table: its display flags, its settings and its rows.
// All three records are streamed as key-tagged records; every value is a
// text (numbers in decimal, flags "1" or "0").

#include <QDataStream>
#include <QMap>
#include <QString>

#include <memory>
#include <vector>

namespace ZELStudio {

class CamConfigStructure
{
public:
    CamConfigStructure();
    // Copies the fifteen stored settings; the drive working fields of the
    // copy take their defaults.
    CamConfigStructure(const CamConfigStructure& other);
    CamConfigStructure& operator=(const CamConfigStructure& other);

    // The shown text of a unit code: 0 "Degree", 1 "Inch", 2 "mm",
    // 3 "Pulse", 4 "Micron", 5 "Nano" (translated); empty otherwise.
    static QString getUnitShowText(const QString& code);

    QString maxSpeed = QStringLiteral("0");
    QString maxAcce = QStringLiteral("0");
    QString maxJerk = QStringLiteral("0");
    QString masterStartPos = QStringLiteral("0");
    QString masterEndPos = QStringLiteral("360");
    QString slaveStartPos = QStringLiteral("-2147483648");
    QString slaveEndPos = QStringLiteral("2147483647");
    QString smoothTransition = QStringLiteral("1");
    QString slavePeriod = QStringLiteral("360");
    QString continuityPositon = QStringLiteral("1");
    QString continuityVel = QStringLiteral("1");
    QString continuityAcce = QStringLiteral("1");
    QString continuityJerk = QStringLiteral("0");
    QString compileType = QStringLiteral("0");
    QString arrayElement = QStringLiteral("256");
    // Working fields of the drive cam page; neither streamed nor copied.
    QString camCountMin = QStringLiteral("5");
    QString camCountMax = QStringLiteral("720");
    QString camCount = QStringLiteral("5");
    QString camLineTypeCode = QStringLiteral("1");
    QMap<QString, QString> fieldTypes;
};

// One row of a cam table.
class CamFormStructure
{
public:
    CamFormStructure();
    CamFormStructure(const CamFormStructure& other);
    CamFormStructure& operator=(const CamFormStructure& other);

    // Shown text of a segment type code ("1" "Line" ... "6" "Poly5").
    static QString getCamLineShowText(const QString& code);
    // Segment type code of a shown text, letter case ignored; 7 for the
    // empty text and any text not known.
    static int getCamLineType(const QString& text);

    QString valueX = QStringLiteral("0");
    QString valueY = QStringLiteral("0");
    QString valueV = QStringLiteral("0");
    QString valueA = QStringLiteral("0");
    QString valueJ = QStringLiteral("0");
    QString camLineType;
    QString minPos;
    QString maxPos;
    QString maxVel;
    QString maxAcce;
    QMap<QString, QString> fieldTypes;
};

class CamDataStructure
{
public:
    CamDataStructure();
    // Deep: a new settings record and new rows.
    CamDataStructure(const CamDataStructure& other);
    CamDataStructure& operator=(const CamDataStructure& other);

    // Appends the row itself (not a copy); a null row is ignored.
    void addCamForm(std::shared_ptr<CamFormStructure> row);

    QString name;
    QString showGrid = QStringLiteral("1");
    QString showSign = QStringLiteral("0");
    QString showCursor = QStringLiteral("0");
    QString showUpper = QStringLiteral("0");
    QString showCamConfig = QStringLiteral("1");
    QString showCamForm = QStringLiteral("1");
    QString showPositionChart = QStringLiteral("1");
    QString showRateChart = QStringLiteral("1");
    QString showAcceChart = QStringLiteral("1");
    QString showJerkChart = QStringLiteral("1");
    std::shared_ptr<CamConfigStructure> camConfig; // never null
    std::vector<std::shared_ptr<CamFormStructure>> vecCamForm;
    QMap<QString, QString> fieldTypes;
};

QDataStream& operator<<(QDataStream& stream, const CamConfigStructure& config);
QDataStream& operator>>(QDataStream& stream, CamConfigStructure& config);
QDataStream& operator<<(QDataStream& stream, const CamFormStructure& row);
QDataStream& operator>>(QDataStream& stream, CamFormStructure& row);
QDataStream& operator<<(QDataStream& stream, const CamDataStructure& cam);
QDataStream& operator>>(QDataStream& stream, CamDataStructure& cam);

} // namespace ZELStudio
