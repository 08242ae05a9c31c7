// IEC DATE and DT values: seconds since 1970 to calendar fields and back.

#include "iectime.h"

#include <QtTest>

using namespace ZELStudio;

class TestIecTime : public QObject
{
    Q_OBJECT
private slots:
    void secondsToCalendar_data()
    {
        QTest::addColumn<quint32>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("epoch") << 0u << "1970-01-01 00:00:00";
        QTest::newRow("end of the first day") << 86399u << "1970-01-01 23:59:59";
        QTest::newRow("leap day 2000") << 951782400u << "2000-02-29 00:00:00";
        QTest::newRow("after the leap day") << 951868800u << "2000-03-01 00:00:00";
        QTest::newRow("largest") << 4294967295u << "2106-02-07 06:28:15";
    }
    void secondsToCalendar()
    {
        QFETCH(quint32, seconds);
        QFETCH(QString, expected);
        const DateAndTime t = convert_seconds_to_date_and_time(seconds);
        const QString text = QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                                               t.minute, t.second);
        QCOMPARE(text, expected);
    }

    void dateToSeconds_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<quint32>("seconds");
        QTest::newRow("leap day") << 29 << 2 << 2000 << 951782400u;
        QTest::newRow("1900 is no leap year") << 29 << 2 << 1900 << 0u;
        QTest::newRow("April has 30 days") << 31 << 4 << 2021 << 0u;
        QTest::newRow("month 13") << 1 << 13 << 2021 << 0u;
        QTest::newRow("month 0") << 1 << 0 << 2021 << 0u;
        QTest::newRow("before 1970 wraps") << 31 << 12 << 1969 << quint32(4294967296ULL - 86400);
        QTest::newRow("after 2106 wraps") << 8 << 2 << 2106 << 63104u;
    }
    void dateToSeconds()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(quint32, seconds);
        const IecTimespec t = __date_to_timespec(day, month, year);
        QCOMPARE(t.seconds, seconds);
        QCOMPARE(t.nanoseconds, 0u);
    }

    void dateAndTimeToSeconds()
    {
        const IecTimespec t = __dt_to_timespec(59.5, 59, 23, 1, 1, 1970);
        QCOMPARE(t.seconds, 86399u);
        QCOMPARE(t.nanoseconds, 500000000u);
        // An invalid date leaves only the time of day.
        QCOMPARE(__dt_to_timespec(10, 0, 0, 30, 2, 2021).seconds, 10u);
        // Round trip over a year's worth of days.
        for (quint32 day = 0; day < 800; ++day) {
            const DateAndTime d = convert_seconds_to_date_and_time(day * 86400u + 3723u);
            QCOMPARE(__dt_to_timespec(d.second, d.minute, d.hour, d.day, d.month, d.year).seconds, day * 86400u + 3723u);
        }
    }

    void prefix()
    {
        QVERIFY(startsWith("CONFIG__X", "CONFIG__"));
        QVERIFY(startsWith("X", ""));
        QVERIFY(!startsWith("CON", "CONFIG"));
    }
};

QTEST_GUILESS_MAIN(TestIecTime)
#include "tst_iectime.moc"
