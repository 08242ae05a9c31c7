#include "pagemessage.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace ZELStudio {

void showPageMessage(QWidget* parent, bool failure, const QString& text)
{
    QMessageBox box(failure ? QMessageBox::Critical : QMessageBox::Information,
                    QCoreApplication::translate("ZELStudio::BaseDeviceViewer", "Information"), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

} // namespace ZELStudio
