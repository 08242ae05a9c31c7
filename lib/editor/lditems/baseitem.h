#pragma once

// The common base of every graphic element of an LD or FBD network: its
// element id, kind and variant, the variable it shows, its neighbours in
// the network graph, its layout heights and its online-debug state. Each
// subclass draws itself; the scene creates, places and deletes the items.

#include <QFont>
#include <QGraphicsObject>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QVector>

#include <memory>

class QUndoCommand;

namespace ZELEditor {

class BaseGraphicsScene;
class FunctionBlockPin;
class LinkItem;
class TextItem;
struct Section;

class BaseItem : public QGraphicsObject
{
    Q_OBJECT

public:
    enum ItemType {
        PowerRail = 0,
        Contact = 1,
        Coil = 2,
        FunctionBlock = 4,
        Link = 6,
        Line = 7,
        Text = 8,
        Expression = 9,
        Section = 10,
        Input = 11,
        Output = 12,
        Iec = 13,
        Expand = 14,
    };
    enum ItemAttr {
        Left = 0,
        Right = 1,
        Normal = 2,
        Negated = 3,
        Set = 4,
        Reset = 5,
        RisingEdge = 6,
        FallingEdge = 7,
        InputExpression = 8,
        OutputExpression = 9,
    };

    static constexpr int sm_iconWidth = 12;
    static constexpr int sm_iconHeight = 12;
    static constexpr int sm_sizeLD = 24;
    static constexpr int sm_textHeight = 16;

    explicit BaseItem(BaseItem* parent = nullptr);
    ~BaseItem() override;

    QRectF rect() const { return m_rect; }
    void setRect(const QRectF& rect);
    ItemType getItemType() const { return itemType; }
    ItemAttr getAttr() const { return attr; }
    void setAttr(ItemAttr value);
    QString getVarName() const { return varName; }
    QString getVarNameExplicit() const { return varNameExplicit; }
    QString getVarNameExplicitWithoutUnderline() const;
    QString getDutNameVarBind() const { return dutNameVarBind; }
    QString getBindVarDataType() const { return bindVarDataType; }
    bool getBindGVLVar() const { return bindGVLVar; }
    // The name under which online values of the bound variable are kept:
    // a global-list variable is addressed as "CONFIG__" + its name.
    QString onlineLookupName(const QString& name) const;
    int getPenWidth() const { return penWidth; }
    void setPenWidth(int width);
    ZELEditor::Section* getSection() const { return section; }
    void setSection(ZELEditor::Section* value) { section = value; }
    BaseItem* getBaseParent() const { return baseParent; }

    QList<BaseItem*> getItemIn() const { return itemIn; }
    void setItemIn(const QList<BaseItem*>& items) { itemIn = items; }
    void removeItemIn(BaseItem* item) { itemIn.removeOne(item); }
    void insertItemIn(BaseItem* item) { insertOrdered(itemIn, item); }
    QList<BaseItem*> getItemOut() const { return itemOut; }
    void setItemOut(const QList<BaseItem*>& items) { itemOut = items; }
    void removeItemOut(BaseItem* item) { itemOut.removeOne(item); }
    void insertItemOut(BaseItem* item) { insertOrdered(itemOut, item); }
    QList<LinkItem*> getLeftLink() const { return leftLink; }
    void setLeftLink(const QList<LinkItem*>& links) { leftLink = links; }
    void removeLeftLink(LinkItem* link) { leftLink.removeOne(link); }
    void insertLeftLink(LinkItem* link);
    QList<LinkItem*> getRightLink() const { return rightLink; }
    void setRightLink(const QList<LinkItem*>& links) { rightLink = links; }
    void removeRightLink(LinkItem* link) { rightLink.removeOne(link); }
    void insertRightLink(LinkItem* link);

    quint64 getId() const { return id; }
    void setId(quint64 value) { id = value; }
    bool getIsScane() const { return isScane; }
    void setIsScane(bool value) { isScane = value; }
    int getBelowHeight() const { return belowHeight; }
    void setBelowHeight(int value) { belowHeight = value; }
    int getAboveHeight() const { return aboveHeight; }
    int getOriginWidth() const { return originWidth; }
    void setPinNameByByFunctionBlock(const QString& name) { pinNameByFunctionBlock = name; }
    QString getPinNameByByFunctionBlock() const { return pinNameByFunctionBlock; }
    QString getPinAttr() const { return pinAttr; }
    void setPinAttr(const QString& value) { pinAttr = value; }
    void setBreakPoint(bool value) { isBreakPoint = value; }
    bool getIsBreakPoint() const { return isBreakPoint; }
    void setRefactorState(bool value)
    {
        refactorState = value;
        refactorItem = true;
    }
    bool getRefactorState() const { return refactorState; }
    bool isRefactorItem() const { return refactorItem; }
    void setRefactorObjType(int value) { refactorObjType = value; }
    int getRefactorObjType() const { return refactorObjType; }
    int getPreparedValue() const { return preparedValue; }
    int getBoolItemDoubleClickNum() const { return boolItemDoubleClickNum; }
    void setBoolItemDoubleClickNum(int value) { boolItemDoubleClickNum = value; }
    void addToComSet(QUndoCommand* command) { comSet.insert(command); }
    void delFromComSet(QUndoCommand* command) { comSet.remove(command); }
    bool comSetEmpty() const { return comSet.isEmpty(); }
    bool getIsHideEnEno() const { return isHideEnEno; }
    void setIsHideEnEno(bool value) { isHideEnEno = value; }
    QString getOldName() const { return oldName; }
    void setOldName(const QString& name) { oldName = name; }
    FunctionBlockPin* getFunctionPin() const { return functionPin; }
    void setFunctionPin(FunctionBlockPin* pin) { functionPin = pin; }
    QString getComment() const { return comment; }
    void setVarDataType(const QString& type) { varDataType = type; }
    QString getVarDataType() const { return varDataType; }
    QString getSTCode() const { return stCode; }
    void setIECCode(const QString& code) { iecCode = code; }

    // The marker icons of forced and constant variables, built once.
    static void initPixmapForce(const QFont& font);
    static void initPixmapConstant(const QFont& font);
    static const QPixmap& iconForce() { return sm_iconForce(); }
    static const QPixmap& iconConstant() { return sm_iconConstant(); }
    // Frees the static icons; runs before the application object ends
    // (pixmaps must not outlive it).
    static void releaseStaticPixmaps();

    QRectF boundingRect() const override;
    virtual QString getIECCode() const { return iecCode; }
    virtual QString getItemCode() const { return varName; }
    virtual bool setVarName(const QString& name, const QString& comment);
    virtual bool setVarExtra(const QString& explicitName, const QString& dutName, const QString& bindType, bool isGvl);
    virtual void setWidth(int) {}
    virtual int getWidth() const { return 0; }
    virtual BaseItem* getLeftLine() { return nullptr; }
    virtual BaseItem* getRightLine() const { return nullptr; }
    virtual void setEdgeName(const QString&) {}
    virtual QString getEdgeName() const { return QString(); }
    virtual void updateRightLine(const QPointF&) {}
    virtual void setTypeNameByFunctionBlock(const QString&) {}
    virtual QString getTypeNameByFunctionBlock() const { return QString(); }
    virtual void addPinByFunctionBlock(const QVector<std::shared_ptr<FunctionBlockPin>>&, bool) {}
    virtual QVector<std::shared_ptr<FunctionBlockPin>> getPinByFunctionBlock(bool) const { return {}; }
    virtual void setCallTypeByFunctionBlock(const QString&) {}
    virtual QString getCallTypeByFunctionBlock() const { return QString(); }
    virtual bool setExpressionNameByFunctionBlock(const QString&, const QString&, const QString&, bool,
                                                  const QString&, bool)
    {
        return false;
    }
    virtual void setShow() {}
    virtual void setHide() {}
    virtual bool getHide() const { return false; }
    virtual void showVarEditor() {}
    virtual void setType(bool) {}
    virtual bool getType() const { return false; }
    virtual TextItem* getVarTextItem() { return nullptr; }
    virtual QString debugDoubleClick();
    virtual void resetDebugDouleClick();
    virtual void setSTCode(const QString&) {}
    virtual void hideSTCodeEditView() {}
    virtual void updateSTCodeEditViewPos() {}
    virtual void setSTCodeRegionSize(int, int) {}
    virtual int getSTCodeRegionWidth() const { return 0; }
    virtual int getSTCodeRegionHeight() const { return 0; }
    virtual void showHideSTCodeEditViewer(bool) {}
    virtual void collectUsedVariables() {}
    virtual void updateExpandState(bool) {}

public slots:
    void handleCrossReference();
    // Ask the scene to set or clear a breakpoint on the element (coils,
    // blocks and output boxes; the others ignore it).
    virtual void addBreakPoint();
    virtual void deleteBreakPoint();

protected:
    // Runs the base handler and selects the item; the scene when a menu may
    // open (an LD/FBD scene without a pending rename preview), else null.
    BaseGraphicsScene* beginContextMenu(QGraphicsSceneContextMenuEvent* event);
    // Hands a drop from the palette, the library tree or the variable table
    // to the scene with its kind, then runs the base handler; `onLine` for a
    // line target, else a rail.
    void forwardDrop(QGraphicsSceneDragDropEvent* event, bool onLine);
    // Stretches `line` (a child of this item) so that its right end lies at
    // the scene x of `point` while its left end stays.
    void stretchRightLine(BaseItem* line, const QPointF& point);
    // The breakpoint mark around `frame`: a red outline (filled yellow where
    // the PLC halted at this element), or, without a breakpoint, a yellow
    // fill where it halted. `pen` gives the outline's width.
    void paintBreakMark(QPainter* painter, const QRectF& frame, QPen pen) const;

    // The scene as the LD/FBD scene, null outside one.
    BaseGraphicsScene* baseScene() const;
    // Draws the force and constant icons from `at` rightwards as the scene
    // reports them; `at` ends right of the last icon drawn.
    void drawForceConstantIcons(QPainter* painter, QPointF& at, const QString& lookup) const;
    // Sets preparedValue from a prepared text: "TRUE" 1, "FALSE" 2, empty 0,
    // anything else leaves it.
    void notePreparedValue(const QString& prepared);

    QRectF m_rect;
    mutable QRectF cachedBoundingRect;
    ItemType itemType = Contact;
    ItemAttr attr = Normal;
    QString varName;
    QString comment;
    QString varNameExplicit;
    QString dutNameVarBind;
    QString bindVarDataType;
    bool bindGVLVar = false;
    QFont font;
    ZELEditor::Section* section = nullptr;
    BaseItem* baseParent = nullptr;
    int penWidth = 1;
    int aboveHeight = 0;
    int belowHeight = 0;
    int originWidth = 0;
    QString pinNameByFunctionBlock;
    QString varDataType = QStringLiteral("BOOL");
    QString pinAttr = QStringLiteral("none");
    bool refactorState = false;
    bool refactorItem = false;
    int refactorObjType = -1;
    int preparedValue = 0;
    int boolItemDoubleClickNum = 0;
    bool isBreakPoint = false;
    QString stCode;
    QString oldName;
    QString iecCode;
    QList<BaseItem*> itemIn;
    QList<BaseItem*> itemOut;
    QList<LinkItem*> leftLink;
    QList<LinkItem*> rightLink;
    quint64 id = 0;
    bool isScane = false;
    QSet<QUndoCommand*> comSet;
    FunctionBlockPin* functionPin = nullptr;
    bool isHideEnEno = false;
    bool acceptsBreakPoint = false;

private:
    static void insertOrdered(QList<BaseItem*>& list, BaseItem* item);
    static QPixmap buildIcon(const QFont& font, const QColor& fill, const QString& letter);

    // Made on first use: a pixmap needs the application object.
    static QPixmap& sm_iconForce();
    static QPixmap& sm_iconConstant();
};

} // namespace ZELEditor
