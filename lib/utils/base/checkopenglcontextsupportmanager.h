#pragma once

#include <QObject>

namespace ZELStudio {

// Holds the line width every oscilloscope plot draws its curves with
// (held by QSingleton).
class CheckOpenGLContextSupportManager : public QObject
{
    Q_OBJECT

public:
    CheckOpenGLContextSupportManager() = default;

    // The stored width; 1 when the stored width is 0 or negative.
    int getOscilloscopeLineWidth() const { return m_lineWidth > 0 ? m_lineWidth : 1; }
    void setOscilloscopeLineWidth(int width) { m_lineWidth = width; }

private:
    int m_lineWidth = 1;
};

} // namespace ZELStudio
