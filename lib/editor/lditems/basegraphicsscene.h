#pragma once

// The scene of one LD or FBD body. This header holds the scene's members
// and every service the element items call; the scene built from the model,
// the edit primitives and undo, the editing operations, code generation and
// the windows fill in the bodies that are still empty here.

#include "baseitem.h"
#include "libmanager.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QUndoStack>

#include <list>
#include <memory>
#include <vector>

class QAction;
class QGraphicsTextItem;

namespace ZELLibManage {
class LibManagerViewer;
}

namespace ZELStudio {
class LDParagraph;
}

namespace ZELEditor {

class DivisionLine;
class LinkItem;
class PowerRailItem;
class SectionComment;
class SectionSelection;
class VariableManager;

// One network of a scene. Its index in the scene's section list is the
// index of its paragraph in the body.
struct Section
{
    Section() = default;
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;
    // Deletes its items that are in no scene (a scene deletes its own).
    ~Section();

    bool inScene = false;
    int headHeight = 62;
    int extraHeight = 0;
    int height = 0;
    int top = 0;
    SectionComment* sectionComment = nullptr;
    SectionSelection* sectionSelection = nullptr;
    QGraphicsTextItem* indexText = nullptr;
    DivisionLine* divisionLine = nullptr;
    PowerRailItem* powerRail = nullptr;
    QList<LinkItem*> listLink;
    QMap<quint64, BaseItem*> mapItem;
    BaseItem* currentItem = nullptr;
    bool refactorAccepted = false;
    bool hasRefactorLines = false;
};

class BaseGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    // The body language, numbered as the POU windows number it.
    enum LanguageType { ST = 0, LD = 1, FBD = 3 };
    // The kind of a drop or library command.
    enum DragDropType {
        DropNothing = 0,
        DropContact = 1,
        DropCloseContact = 2,
        DropCoil = 3,
        DropCloseCoil = 4,
        DropFunction = 5,
        DropOther = 6,
        DropSection = 7,
        DropBranch = 8,
        DropOutput = 9,
        DropRisingEdgeContact = 10,
        DropFallingEdgeContact = 11,
        DropSetCoil = 12,
        DropResetCoil = 13,
        DropParallelContact = 14,
    };

    // One drop handed to dragDropAdd or dragDropReplace, as the scene
    // received it (kept until the editing operations act on it).
    struct DropRequest
    {
        int kind = 0;
        LibManager::LibTypeData entry;
        QString text;
        QPointer<BaseItem> target;
        bool onLine = false;
        bool replace = false;
    };

    static constexpr int sm_iBlankHeight = 10;
    static constexpr int sm_iGap = 2;
    static constexpr int sm_iMaxWidth = 5000;
    static constexpr int sm_iLDItemHeight = 60;
    static constexpr int sm_iLDItemWidth = 90;
    static constexpr int sm_iPinPowerRailHeight = 46;

    BaseGraphicsScene(QObject* parent, VariableManager* varManager, int fileType, const QString& deviceName,
                      const QString& fileName, const QString& extraName,
                      const std::list<std::shared_ptr<ZELStudio::LDParagraph>>& paragraphs,
                      ZELLibManage::LibManagerViewer* libManagerViewer, int lanType, const QString& instName,
                      bool refactorState);
    ~BaseGraphicsScene() override;

    // Copies of elements that every scene shares; freed before the
    // application object ends.
    static QList<BaseItem*>& copyCache();
    static void releaseCopyCache();

    static int getGap() { return sm_iGap; }
    static int getBlankHeight() { return sm_iBlankHeight; }
    static int getPinPowerRailHeight() { return sm_iPinPowerRailHeight; }
    static int getLDItemHeight() { return sm_iLDItemHeight; }

    QString getDeviceName() const { return deviceName; }
    QString getFileName() const { return fileName; }
    QString getExtraName() const { return extraName; }
    void setDeviceName(const QString& name) { deviceName = name; }
    void setFileName(const QString& name) { fileName = name; }
    void setExtraName(const QString& name) { extraName = name; }
    QString getInstName() const { return instName; }
    int getLanType() const { return lanType; }
    void setLanType(int type) { lanType = type; }
    bool getRefactorState() const { return refactorState; }
    bool getIsEnterDragMode() const { return isEnterDragMode; }
    void setIsEnterDragMode(bool on);
    VariableManager* getVarManager() const { return varManager; }
    ZELLibManage::LibManagerViewer* getLibManagerViewer() const { return libManagerViewer; }
    QUndoStack* getUndoStack() const { return undoStack; }
    QList<Section*> getListSection() const { return listSection; }
    int getCurrentSectionIndex() const { return currentSectionIndex; }
    void setViewDragMode(QGraphicsView::DragMode mode) { viewDragMode = mode; }

    // Creates a section under section `index` (at the top for -1).
    void addSection(int index);

    BaseItem* currentBaseItem() const { return m_currentBaseItem.data(); }
    void setCurrentItem(BaseItem* item, Section* section);
    // The element where the PLC halted at a breakpoint; null when none.
    BaseItem* getBreakItem() const { return breakItem.data(); }
    void setBreakItem(BaseItem* item);
    SectionSelection* getBreakSelItem() const { return breakSelItem; }

    quint64 getMaxId() { return ++maxId; }

    // Online values: the element's value as text ("TRUE"/"FALSE" for
    // Boolean elements; with flow, combined with the power arriving from its
    // left); empty when unknown.
    QString getItemValue(BaseItem* item, bool flow) const;
    // Whether the debug module holds a forced value, or a constant
    // declaration, for the variable in this scene's device and instance.
    bool isForceValue(const QString& name) const;
    bool isConstantValue(const QString& name) const;

    // Whether a name dropped from outside may become an element's variable:
    // empty (nothing to bind), a variable path or a direct address.
    bool isAcceptableDropText(const QString& text) const;

    // A palette or library entry dropped on `target`. Recorded for the
    // editing operations; they insert the element.
    void dragDropAdd(int kind, const LibManager::LibTypeData& entry, const QString& text, BaseItem* target,
                     bool onLine);
    // A library entry dropped on a block, which it replaces.
    void dragDropReplace(const LibManager::LibTypeData& entry, const QString& text, BaseItem* block);
    const QList<DropRequest>& getDropRequests() const { return dropRequests; }
    void clearDropRequests() { dropRequests.clear(); }

    // Sets or clears a breakpoint on an element (offline: the element's own
    // flag).
    void handleBreakPoint(BaseItem* item, bool set);
    // Searches the cross references of a name; the names asked so far.
    void searchCrossReference(const QString& name);
    QStringList getCrossReferenceRequests() const { return crossReferenceRequests; }

    bool isFunctionBlock(const QString& typeName) const;
    QString getFunctionHelpLink(const QString& name) const;
    void jumpFunctionHelpLink(const QString& link);

    QAction* getUndoAction() const { return undoAction; }
    QAction* getRedoAction() const { return redoAction; }
    QAction* getCutAction() const { return cutAction; }
    QAction* getCopyAction() const { return copyAction; }
    QAction* getPasteAction() const { return pasteAction; }
    QAction* getSelectAllAction() const { return selectAllAction; }
    QAction* getDeleteAction() const { return deleteAction; }
    QAction* getShowHideENENOAction() const { return showHideENENOAction; }
    QAction* getInsertContactAction() const { return insertContactAction; }
    QAction* getInsertCoilAction() const { return insertCoilAction; }
    QAction* getInsertBlockAction() const { return insertBlockAction; }
    QAction* getInsertJumpAction() const { return insertJumpAction; }
    QAction* getContactReverseAction() const { return contactReverseAction; }
    QAction* getContactEdgeAction() const { return contactEdgeAction; }
    QAction* getCoilReverseAction() const { return coilReverseAction; }
    QAction* getCoilFlipAction() const { return coilFlipAction; }
    QAction* getAddPoint() const { return addPoint; }
    QAction* getDelPoint() const { return delPoint; }

signals:
    void currentSectionChange(int pos);
    void gotoCustomFuncBlockSignal(const QString& deviceName, const QString& type);
    void openFunctionBlockDebugInstanceSignals(const QString& deviceName, const QString& fbName,
                                               const QString& instName, const QString& varName);

private:
    void initAction();
    // The debug module's scope of a variable name: "CONFIG" for a global
    // one, else this scene's instance path.
    QString debugScope(const QString& name) const;
    void recordDrop(int kind, const LibManager::LibTypeData& entry, const QString& text, BaseItem* target, bool onLine,
                    bool replace);

    QList<Section*> listSection;
    QPointer<BaseItem> m_currentBaseItem;
    VariableManager* varManager = nullptr;
    QUndoStack* undoStack = nullptr;
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;
    QAction* cutAction = nullptr;
    QAction* copyAction = nullptr;
    QAction* pasteAction = nullptr;
    QAction* selectAllAction = nullptr;
    QAction* insertContactAction = nullptr;
    QAction* insertCoilAction = nullptr;
    QAction* insertBlockAction = nullptr;
    QAction* insertJumpAction = nullptr;
    QAction* contactReverseAction = nullptr;
    QAction* contactEdgeAction = nullptr;
    QAction* coilReverseAction = nullptr;
    QAction* coilFlipAction = nullptr;
    QAction* deleteAction = nullptr;
    QAction* showHideENENOAction = nullptr;
    QAction* addPoint = nullptr;
    QAction* delPoint = nullptr;
    int currentSectionIndex = -1;
    int frameMargin = 2;
    quint64 maxId = 0;
    int fileType = 0;
    QString deviceName;
    QString fileName;
    QString extraName;
    QString instName;
    QGraphicsView::DragMode viewDragMode = QGraphicsView::NoDrag;
    bool isEnterDragMode = false;
    ZELLibManage::LibManagerViewer* libManagerViewer = nullptr;
    int lanType = LD;
    QPointer<BaseItem> breakItem;
    SectionSelection* breakSelItem = nullptr;
    bool refactorState = false;
    QList<DropRequest> dropRequests;
    QStringList crossReferenceRequests;
};

} // namespace ZELEditor
