#include "base/qsingleton.h"

#include <QtTest>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

std::atomic<int> g_slowConstructions{0};

struct SlowToBuild
{
    SlowToBuild()
    {
        ++g_slowConstructions;
        // Widen the window in which racing callers could build a second one.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
};

std::atomic<int> g_failingAttempts{0};

struct FailsOnce
{
    FailsOnce()
    {
        if (++g_failingAttempts == 1)
            throw std::runtime_error("first construction fails");
    }
};

} // namespace

class TestSingleton : public QObject
{
    Q_OBJECT

private slots:
    void racingThreadsBuildOneInstance()
    {
        std::atomic<bool> go{false};
        std::vector<SlowToBuild*> seen(8, nullptr);
        std::vector<std::thread> threads;
        for (int i = 0; i < 8; ++i) {
            threads.emplace_back([&, i] {
                while (!go.load())
                    std::this_thread::yield();
                seen[i] = ZELStudio::QSingleton<SlowToBuild>::getInstance();
            });
        }
        go = true;
        for (std::thread& t : threads)
            t.join();
        QCOMPARE(g_slowConstructions.load(), 1);
        for (SlowToBuild* p : seen)
            QCOMPARE(p, seen.front());
        QVERIFY(seen.front() != nullptr);
        QCOMPARE(ZELStudio::QSingleton<SlowToBuild>::getInstance(), seen.front());
        QCOMPARE(g_slowConstructions.load(), 1);
    }

    void constructorThatThrowsIsRetried()
    {
        QVERIFY_EXCEPTION_THROWN(ZELStudio::QSingleton<FailsOnce>::getInstance(), std::runtime_error);
        FailsOnce* second = ZELStudio::QSingleton<FailsOnce>::getInstance();
        QVERIFY(second != nullptr);
        QCOMPARE(g_failingAttempts.load(), 2);
        QCOMPARE(ZELStudio::QSingleton<FailsOnce>::getInstance(), second);
    }
};

QTEST_GUILESS_MAIN(TestSingleton)
#include "tst_singleton.moc"
