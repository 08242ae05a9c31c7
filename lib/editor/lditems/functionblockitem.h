#pragma once

// The box of a function or function block call (also of the inline ST
// "execute" block) with its input and output pins, the instance-name label,
// EN/ENO, the renaming of type conversion blocks, drops and its menu.

#include "baseitem.h"
#include "functionblockpin.h"
#include "libmanager.h"

#include <QMap>
#include <QSize>

class QGraphicsScene;

namespace ZELEditor {

class ExpandItem;
class IecItem;
class LineItem;

class FunctionBlockItem : public BaseItem
{
    Q_OBJECT

public:
    FunctionBlockItem(const QFont& font, ZELEditor::Section* section, BaseItem* parent = nullptr);
    ~FunctionBlockItem() override;

    QRectF boundingRect() const override;
    bool setVarName(const QString& name, const QString& comment) override;
    int getWidth() const override { return static_cast<int>(m_rect.width()); }
    BaseItem* getLeftLine() override;
    BaseItem* getRightLine() const override;
    void updateRightLine(const QPointF& point) override;
    void setTypeNameByFunctionBlock(const QString& name) override;
    QString getTypeNameByFunctionBlock() const override { return typeName; }
    void addPinByFunctionBlock(const QVector<std::shared_ptr<FunctionBlockPin>>& pins, bool input) override;
    QVector<std::shared_ptr<FunctionBlockPin>> getPinByFunctionBlock(bool input) const override;
    void setCallTypeByFunctionBlock(const QString& type) override;
    QString getCallTypeByFunctionBlock() const override { return callType; }
    bool setExpressionNameByFunctionBlock(const QString& pinName, const QString& varName, const QString& comment,
                                          bool input, const QString& dataType, bool forceMatch) override;
    void showVarEditor() override;
    void setType(bool value) override;
    bool getType() const override;
    TextItem* getVarTextItem() override { return varTextItem; }
    void setSTCode(const QString& code) override;
    void hideSTCodeEditView() override;
    void updateSTCodeEditViewPos() override;
    void setSTCodeRegionSize(int width, int height) override;
    int getSTCodeRegionWidth() const override;
    int getSTCodeRegionHeight() const override;
    void showHideSTCodeEditViewer(bool show) override;
    void collectUsedVariables() override;
    void updateExpandState(bool expanded) override;

    // Type name, call type and pins from a library entry: inputs and in-outs
    // on the left, outputs on the right, each with its line and variable
    // box. An entry the library does not hold (no name) changes nothing and
    // gives false.
    bool setFunctionByLibrary(const LibManager::LibTypeData& entry);

    QSize calcTextSize(const QString& text) const;
    void resizeRect();
    int getPinIndex(BaseItem* item) const;
    void handlePinPowerRail(QGraphicsScene* scene, bool add);

    int getSinglePinHeight() const { return singlePinHeight; }
    int getExtendLineWidth() const { return extendLineWidth; }
    bool getIsAssistSort() const { return isAssistSort; }
    void setIsAssistSort(bool value) { isAssistSort = value; }
    bool getSelectTypeName() const { return selectTypeName; }
    void setSelectTypeName(bool value) { selectTypeName = value; }
    BaseItem* getSecondPinBeginItem() const { return secondPinBeginItem; }
    void setSecondPinBeginItem(BaseItem* item) { secondPinBeginItem = item; }
    void setFirstPinItemWidth(int width) { firstPinItemWidth = width; }
    const QList<QList<BaseItem*>>& getListPaths() const { return listPaths; }
    const QMap<quint64, BaseItem*>& getItemsOfFirst() const { return itemsOfFirst; }
    void setListPaths(const QList<QList<BaseItem*>>& paths);
    void buildItemOfFirst(const QList<QList<BaseItem*>>& paths);
    void clearSortAssistant();
    IecItem* getIecItem() const { return iecItem; }
    bool getEnEnoShown() const { return enEnoShown; }

    // EN/ENO, with the model following.
    void changeENENO(int sectionIndex);
    void showENENO(int sectionIndex);
    void hideENENO(int sectionIndex);
    bool canShowHideENENO(BaseGraphicsScene* scene) const;

    void checkPinType(const QString& pinName, const QString& type, bool input);
    void FillupFunctionBlockNameFromInputPin(QString type, QString value);
    void FillupFunctionBlockNameFromOutputPin(QString type, QString value);
    void modifyToCache(const QString& name);
    bool isShowHelpAction();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private slots:
    void jumpHelpSlot();

private:
    void calcPinPosition(const QVector<std::shared_ptr<FunctionBlockPin>>& pins, bool input);
    QRectF boxRect() const;
    std::shared_ptr<FunctionBlockPin> findPin(const QString& name, bool input) const;
    static bool typeListContains(const QString& types, const QString& type);
    void renameConversion(const QString& name);
    void paintOnlineValues(QPainter* painter);

    QString typeName;
    QString callType = QStringLiteral("functionblock");
    QVector<std::shared_ptr<FunctionBlockPin>> inputPins;
    QVector<std::shared_ptr<FunctionBlockPin>> outputPins;
    int verticalGap = 5;
    int leftTextMargin = 5;
    int rightTextMargin = 5;
    int pinNameGap = 15;
    int titleHeight = 14;
    int singlePinHeight = 34;
    int extendLineWidth = 6;
    int pinLineLength = 20;
    int pinLineHeight = 8;
    int varTextHeight = 0;
    int leftExtend = 0;
    int rightExtend = 0;
    int belowMargin = 18;
    int titleExtraHeight = 2;
    TextItem* varTextItem = nullptr;
    int breakMarkMargin = 3;
    std::shared_ptr<FunctionBlockPin> enPin;
    std::shared_ptr<FunctionBlockPin> enoPin;
    bool enEnoShown = false;
    BaseItem* savedPinRail = nullptr;
    int firstPinItemWidth = 0;
    QList<QList<BaseItem*>> listPaths;
    QMap<quint64, BaseItem*> itemsOfFirst;
    BaseItem* secondPinBeginItem = nullptr;
    bool isAssistSort = false;
    bool selectTypeName = false;
    BaseItem* savedInputItem = nullptr;
    IecItem* iecItem = nullptr;
    ExpandItem* expandItem = nullptr;
    QString helpLink;
};

} // namespace ZELEditor
