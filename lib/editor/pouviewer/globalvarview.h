#pragma once

// STAND-IN of the global variable list editor. The lists of a device share
// one generation state (whether the first list is being written and the
// maps collected so far), reset before each generation.

#include <QWidget>

namespace ZELEditor {

class GlobalVarView : public QWidget
{
    Q_OBJECT
public:
    explicit GlobalVarView(QWidget* parent = nullptr)
        : QWidget(parent)
    {
    }

    static void setIsFirst(bool first) { generationState().first = first; }
    static bool isFirst() { return generationState().first; }
    static void clearMapInfo() { generationState().mapsCleared += 1; }
    // How often the shared maps were cleared (lets callers see a reset).
    static int clearCount() { return generationState().mapsCleared; }

    virtual void showErrorVar(unsigned long long, bool) {}
    virtual void selectVarListItemByAddress(const QString&, const QString&) {}

private:
    struct GenerationState
    {
        bool first = true;
        int mapsCleared = 0;
    };
    static GenerationState& generationState()
    {
        static GenerationState state;
        return state;
    }
};

} // namespace ZELEditor
