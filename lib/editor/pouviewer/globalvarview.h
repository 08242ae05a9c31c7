#pragma once

// STAND-IN of the global variable list editor. The lists of a device share
// one generation state (whether the first list is being written and the
// maps collected so far), reset before each generation.

#include "crossreferenceinfo.h"

#include <QStringList>
#include <QWidget>

#include <memory>

namespace ZELStudio {
class CustomDataTypeList;
}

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

    // ---- generation helpers the POU declaration texts use
    // The device's global variables as external declarations of a POU:
    // sections "VAR_EXTERNAL" (with CONSTANT kept) of list "." name " : "
    // type ";", the lists in name order; empty when the device has none.
    // Stand-in: no cache, no line maps, no generated namespaces.
    static QString getIecCode(const QString& device, QStringList& errors, bool configuration, unsigned int line);
    // The same for a function block, leaving out the globals of its own type.
    static QString getIecCodeForFB(const QString& pou, const QString& device, QStringList& errors,
                                   bool configuration, unsigned int line);
    // The byte offset of a direct address given without "%" (MD4 gives
    // 16, QW5 10, MX1.2 1); 0 when the byte number is no number.
    static int handleAddress(const QString& address);
    // Raises `alignment` to what the structure needs (2 or 4 bytes by its
    // members' types, nested structures included). A structure met again
    // on the path adds nothing.
    static void parseStructType(std::shared_ptr<ZELStudio::CustomDataTypeList> type, int& alignment,
                                const QString& device);

    virtual void showErrorVar(unsigned long long, bool) {}
    // Appends one declaration record (access 2) per variable of the list
    // named name.
    virtual void searchForCrossReference(const QString&, QList<CrossReferenceInfo>&, const QString&) {}
    virtual void locateOnCross(const CrossReferenceInfo&) {}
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
