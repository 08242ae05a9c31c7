#pragma once

// Small pieces the commissioning pages build their forms and state
// displays from.

#include "haldenuimanager.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QString>

#include <utility>
#include <vector>

namespace ZELStudio {
namespace CommissioningForm {

inline QFrame* styledFrame(const QString& name, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

inline QLabel* namedLabel(const QString& name, QWidget* parent, const QString& text = QString())
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// The progress bar's chunk in the theme's colour of key.
inline void setChunkColour(QProgressBar* bar, const QString& key)
{
    bar->setStyleSheet(QStringLiteral("QProgressBar::chunk {background-color: %1}")
                           .arg(HaldenUIManager::instance()->getColorValue(key)));
}

// A cached state as the state label shows it: "<s> [<option text>]" when
// the state's option has a text, else s alone. A state that is no number
// (an empty one too) is looked up as 0.
inline QString stateText(const QString& state, const std::vector<std::pair<int, QString>>& options)
{
    const int number = state.toInt();
    for (const auto& option : options) {
        if (option.first == number)
            return option.second.isEmpty() ? state : QStringLiteral("%1 [%2]").arg(state, option.second);
    }
    return state;
}

} // namespace CommissioningForm
} // namespace ZELStudio
