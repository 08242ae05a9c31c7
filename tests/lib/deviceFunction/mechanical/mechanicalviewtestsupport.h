#pragma once

// A measuring analysis page whose message boxes and file dialogs are
// answered by the test, and the fixture descriptions of those pages.

#include <QMessageBox>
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

} // namespace MechanicalTest
