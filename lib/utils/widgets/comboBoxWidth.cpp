#include "comboBoxWidth.h"

#include <QAbstractItemView>
#include <QComboBox>

void fitComboBoxToItems(QComboBox* box)
{
    if (!box || !box->view())
        return;
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = qMax(widest, box->view()->sizeHintForIndex(box->model()->index(i, 0)).width());
    if (widest > 0)
        box->setMinimumWidth(widest + 20);
}
