#include "driveparametercompare.h"

#include "treemodel.h"

#include <QCoreApplication>
#include <QHash>

namespace ZELStudio {

namespace DriveParameterCompare {

namespace {

QString text(const TreeModel* model, int row, int column)
{
    return column < 0 ? QString() : model->data(model->index(row, column), Qt::EditRole).toString();
}

int column(const TreeModel* model, const char* name)
{
    return model->findIndexByName(QCoreApplication::translate("QObject", name));
}

} // namespace

void compareWithTreeModel(ParameterCompareInfo& info)
{
    info.hasDifference = false;
    TreeModel* right = info.rightModel;
    TreeModel* left = info.leftModel;
    if (!right)
        return;
    static const char* const kCompared[] = {"Description", "Unit", "MinValue", "MaxValue", "DefaultValue", "Value"};
    const int rightAddress = column(right, "Address");
    const int leftAddress = left ? column(left, "Address") : -1;
    // The first left row of each address, found once instead of a search per
    // right row.
    QHash<QString, int> firstRow;
    for (int row = 0; left && row < left->rowCount(); ++row) {
        const QString address = text(left, row, leftAddress);
        if (!firstRow.contains(address))
            firstRow.insert(address, row);
    }
    int rightColumns[6];
    int leftColumns[6];
    for (int i = 0; i < 6; ++i) {
        rightColumns[i] = column(right, kCompared[i]);
        leftColumns[i] = left ? column(left, kCompared[i]) : -1;
    }
    const int rightNumber = column(right, "Pr-No");
    for (int row = 0; row < right->rowCount(); ++row) {
        const auto found = firstRow.constFind(text(right, row, rightAddress));
        if (found == firstRow.constEnd()) {
            if (rightNumber >= 0)
                right->setDataDiffFlag(right->index(row, rightNumber), true);
            for (int c : rightColumns) {
                if (c >= 0)
                    right->setDataDiffFlag(right->index(row, c), true);
            }
            info.hasDifference = true;
            continue;
        }
        for (int i = 0; i < 6; ++i) {
            if (rightColumns[i] < 0)
                continue;
            if (text(left, found.value(), leftColumns[i]) != text(right, row, rightColumns[i])) {
                right->setDataDiffFlag(right->index(row, rightColumns[i]), true);
                info.hasDifference = true;
            }
        }
    }
}

} // namespace DriveParameterCompare

} // namespace ZELStudio
