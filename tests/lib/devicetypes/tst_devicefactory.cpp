// Type-code predicates: every predicate against every code of the table
// and the codes just outside each range.

#include "devicefactory.h"

#include <QtTest>

using namespace ZELStudio;

namespace {

using Predicate = bool (*)(int);

struct NamedPredicate
{
    const char* name;
    Predicate test;
};

const NamedPredicate kPredicates[] = {
    {"PLC", &DeviceFactory::isPLCType},
    {"VFD", &DeviceFactory::isVFDType},
    {"Motor", &DeviceFactory::isMotorType},
    {"Servo", &DeviceFactory::isServoType},
    {"MotionControl", &DeviceFactory::isMotionControlType},
    {"Analog", &DeviceFactory::isAnalogType},
    {"Digital", &DeviceFactory::isDigitalType},
    {"EtherCATSlave", &DeviceFactory::isEtherCATSlaveType},
    {"Axis", &DeviceFactory::isAxisType},
};

} // namespace

class TestDeviceFactory : public QObject
{
    Q_OBJECT

private slots:
    // Each row: a code and the one predicate that holds for it (empty: none).
    void predicates_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");

        const QList<QPair<int, QString>> rows = {
            {50001, "PLC"},         {50000, ""},          {50002, ""},
            {51000, ""},            {51001, "VFD"},       {51004, "VFD"},         {51005, ""},
            {51051, "Motor"},       {51050, ""},          {51052, ""},
            {51100, ""},            {51101, "Servo"},     {51103, "Servo"},       {51104, ""},
            {51201, "MotionControl"}, {51202, "MotionControl"}, {51203, ""},      {51200, ""},
            {50600, ""},            {50601, "Analog"},    {50602, "Analog"},      {50603, ""},
            {50900, ""},            {50901, "Analog"},    {50902, ""},
            {50700, ""},            {50701, "Digital"},   {50702, "Digital"},     {50703, ""},
            {50302, "EtherCATSlave"}, {50301, ""},        {50303, ""},
            {51401, ""},            {51402, ""},          {51500, ""},
            {51501, "Axis"},        {51502, "Axis"},      {51504, "Axis"},        {51505, ""},
            {50404, ""},            {51802, ""},          {51801, ""},            {0, ""},
            {-51501, ""},
        };
        for (const auto& row : rows)
            QTest::addRow("%d", row.first) << row.first << row.second;
    }

    void predicates()
    {
        QFETCH(int, code);
        QFETCH(QString, expected);
        for (const NamedPredicate& predicate : kPredicates) {
            const bool shouldHold = expected == QLatin1String(predicate.name);
            QVERIFY2(predicate.test(code) == shouldHold,
                     qPrintable(QStringLiteral("%1(%2) should be %3").arg(predicate.name).arg(code).arg(shouldHold)));
        }
    }
};

QTEST_APPLESS_MAIN(TestDeviceFactory)
#include "tst_devicefactory.moc"
