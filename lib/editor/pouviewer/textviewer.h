#pragma once

// STAND-IN of the ST editor window: a POU editor whose code part can be
// replaced by generated code.

#include "baseviewer.h"

namespace ZELEditor {

class TextViewer : public BaseViewer
{
    Q_OBJECT
public:
    using BaseViewer::BaseViewer;

    virtual void setGenBodyContent(const QString&) {}
};

} // namespace ZELEditor
