#pragma once

// STAND-IN of the execute block's ST region: it keeps the code and the
// region's size so that the block can size itself around it. The execute
// block issue replaces it with the region and its embedded editor.

#include "baseitem.h"

namespace ZELEditor {

class IecItem : public BaseItem
{
    Q_OBJECT

public:
    IecItem(const QFont& font, BaseItem* parent);

    void setSTCode(const QString& code) override { stCode = code; }
    void setSTCodeRegionSize(int width, int height) override;
    int getSTCodeRegionWidth() const override { return static_cast<int>(m_rect.width()); }
    int getSTCodeRegionHeight() const override { return static_cast<int>(m_rect.height()); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// STAND-IN of the execute block's expand button, replaced likewise.
class ExpandItem : public BaseItem
{
    Q_OBJECT

public:
    explicit ExpandItem(BaseItem* parent);

    void updateExpandState(bool expanded) override { this->expanded = expanded; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    bool expanded = true;
};

} // namespace ZELEditor
