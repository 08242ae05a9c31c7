#include "autotuneparameterlistdelegate.h"

#include "dataTypeConversion.h"

#include <QPalette>

namespace ZELStudio {

AutoTuneParameterListDelegate::AutoTuneParameterListDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

AutoTuneParameterListDelegate::~AutoTuneParameterListDelegate() = default;

bool AutoTuneParameterListDelegate::isUnchanged(const QVariant& after, const QVariant& before)
{
    if (!after.isValid() || !before.isValid())
        return false;
    bool afterNumber = false;
    bool beforeNumber = false;
    const double afterValue = after.toString().toDouble(&afterNumber);
    const double beforeValue = before.toString().toDouble(&beforeNumber);
    if (afterNumber && beforeNumber) {
        if (after.toString().contains(QLatin1Char('.')))
            return isValueCompare(QVariant(afterValue), QVariant(beforeValue)) == 0;
        return isValueCompare(after, before) == 0;
    }
    return after == before;
}

void AutoTuneParameterListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    if (index.column() != kAfterColumn) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem changed(option);
    if (!isUnchanged(index.data(Qt::DisplayRole), index.sibling(index.row(), kBeforeColumn).data(Qt::DisplayRole))) {
        const QBrush red(Qt::red);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            changed.palette.setBrush(group, QPalette::Text, red);
    }
    QStyledItemDelegate::paint(painter, changed, index);
}

} // namespace ZELStudio
