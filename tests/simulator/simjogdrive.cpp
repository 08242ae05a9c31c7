#include "simjogdrive.h"

#include <QHash>
#include <QMutex>
#include <QThread>

namespace DeviceSim {

struct SimJogDrive::State {
    mutable QMutex mutex;
    QHash<QByteArray, QByteArray> values;
    QHash<QByteArray, int> lateMs;
    int writesUntilRefusal = 0;
};

SimJogDrive::SimJogDrive(SimDevice& dev) : state(std::make_shared<State>()), device(dev)
{
}

void SimJogDrive::addCommand(const QByteArray& word, const QByteArray& initial)
{
    const QByteArray key = word.toUpper();
    setValue(key, initial);
    std::weak_ptr<State> weak = state;
    device.setTextCommand(key, [weak, key](const QByteArray& line) -> QByteArray {
        const std::shared_ptr<State> s = weak.lock();
        if (!s)
            return QByteArray();
        int late = 0;
        QByteArray answer;
        {
            QMutexLocker lock(&s->mutex);
            late = s->lateMs.value(key, 0);
            const int blank = line.indexOf(' ');
            if (blank < 0) {
                answer = s->values.value(key);
            } else if (s->writesUntilRefusal > 0 && --s->writesUntilRefusal == 0) {
                answer = "Refused";
            } else {
                s->values.insert(key, line.mid(blank + 1));
            }
        }
        if (late > 0)
            QThread::msleep(unsigned(late));
        return answer;
    });
}

QByteArray SimJogDrive::value(const QByteArray& word) const
{
    QMutexLocker lock(&state->mutex);
    return state->values.value(word.toUpper());
}

void SimJogDrive::setValue(const QByteArray& word, const QByteArray& value)
{
    QMutexLocker lock(&state->mutex);
    state->values.insert(word.toUpper(), value);
}

void SimJogDrive::setLate(const QByteArray& word, int ms)
{
    QMutexLocker lock(&state->mutex);
    state->lateMs.insert(word.toUpper(), ms);
}

void SimJogDrive::refuseWrite(int n)
{
    QMutexLocker lock(&state->mutex);
    state->writesUntilRefusal = n;
}

QByteArray SimJogDrive::lineOf(const RequestRecord& record)
{
    if (record.transport != Transport::Text && !(record.modbus && record.command == 0x30))
        return QByteArray();
    QByteArray line = record.payload;
    if (line.endsWith("\r\n"))
        line.chop(2);
    return line;
}

} // namespace DeviceSim
