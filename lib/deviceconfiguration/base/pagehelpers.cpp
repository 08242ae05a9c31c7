#include "pagehelpers.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QMessageBox>

namespace ZELStudio {

void showPageMessage(QWidget* parent, bool failure, const QString& text)
{
    QMessageBox box(failure ? QMessageBox::Critical : QMessageBox::Information,
                    QCoreApplication::translate("ZELStudio::BaseDeviceViewer", "Information"), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

void addGridRows(QGridLayout* grid, std::initializer_list<std::initializer_list<QWidget*>> rows)
{
    int row = 0;
    for (const auto& widgets : rows) {
        int column = 0;
        for (QWidget* widget : widgets) {
            if (widget)
                grid->addWidget(widget, row, column);
            ++column;
        }
        ++row;
    }
}

} // namespace ZELStudio
