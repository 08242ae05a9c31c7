#pragma once

// Paints the "After change" column of the tuned-parameter table red where
// the value differs from "Before change"; every other cell as usual.

#include <QStyledItemDelegate>

namespace ZELStudio {

class AutoTuneParameterListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kBeforeColumn = 3;
    static constexpr int kAfterColumn = 4;

    explicit AutoTuneParameterListDelegate(QObject* parent = nullptr);
    ~AutoTuneParameterListDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Equal only when both are present: numbers as doubles when the after
    // text has a point (so 1.0 after 1 is unchanged), else as 64-bit
    // integers (so 1 after 1.0 is a change); other texts as they stand.
    static bool isUnchanged(const QVariant& after, const QVariant& before);
};

} // namespace ZELStudio
