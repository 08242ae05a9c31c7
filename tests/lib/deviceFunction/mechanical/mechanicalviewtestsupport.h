#pragma once

// A measuring analysis page whose message boxes and file dialogs are
// answered by the test, and the fixture descriptions of those pages.

#include <QMessageBox>
#include <QSignalSpy>
#include <QString>
#include <QStringList>

namespace MechanicalTest {

inline QString fixture(const char* model)
{
    return QStringLiteral(VELMORA_MECHANICAL_DATA_DIR "/devices/Servo/") + QLatin1String(model)
           + QStringLiteral("/1.0/device.xml");
}

template <class View>
class AnsweredView : public View
{
public:
    using View::View;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QStringList asked;
    QString file;

    QMessageBox::StandardButton askUser(QMessageBox::Icon, const QString&, const QString& text,
                                        QMessageBox::StandardButtons) override
    {
        asked << text;
        return answer;
    }
    QString chooseFile(bool, const QString&, const QString&) override { return file; }
};

// Presses Run on a page whose settings give no rate; empty when the page
// refused with the one tip "Operator failed", asked nothing and started
// nothing, else what it did.
template <class View>
QString runRefusedWithoutRate(View& view)
{
    QSignalSpy tips(&view, &View::showTimerMessageTipsSignal);
    QSignalSpy started(&view, &View::startScanFrequencySignal);
    view.startScanFrequency();
    if (started.size() != 0 || view.isMeasuring())
        return QStringLiteral("started");
    if (!view.asked.isEmpty())
        return QStringLiteral("asked: ") + view.asked.join(QLatin1Char('|'));
    if (tips.size() != 1 || tips.at(0).at(1).toString() != QLatin1String("Operator failed"))
        return QStringLiteral("%1 tips").arg(tips.size());
    return QString();
}

} // namespace MechanicalTest
