#pragma once

#include <QProxyStyle>

namespace ZELStudio {

// The application style: the platform style without the dotted keyboard
// focus rectangle, and with tool tips shown at once.
class NoFocusProxyStyle : public QProxyStyle
{
public:
    NoFocusProxyStyle() = default;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace ZELStudio
