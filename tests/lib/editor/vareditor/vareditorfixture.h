#pragma once

// What the declaration text tests share: a project with the device "PLC"
// (zones I to byte 63, M to byte 99, SM without a limit), the device
// "BARE" without a main configuration, POUs and data types of "PLC", a
// catalogue with the function blocks TON and MyFB, and editors over a
// variable manager.

#include "../../../project/motionstorefixture.h"
#include "extendtypes.h"
#include "libmanagerviewer.h"
#include "pou.h"
#include "variablelists.h"
#include "variablemanager.h"
#include "vareditorviewer.h"
#include "zelconfig.h"

#include <QTextBlock>

#include <memory>

namespace VarEditorFixture {

using MotionStoreFixture::store;
using ZELEditor::TextEditorViewer;

const QString Device = QStringLiteral("PLC");

inline std::shared_ptr<ZELStudio::Variable> member(const QString& name, const QString& type)
{
    auto variable = std::make_shared<ZELStudio::Variable>();
    variable->name = name;
    variable->type = type;
    return variable;
}

inline void dataType(const QString& name, int kind, const QList<QPair<QString, QString>>& members)
{
    auto type = std::make_shared<ZELStudio::CustomDataTypeList>();
    type->name = name;
    type->customDataType = kind;
    for (const auto& entry : members)
        type->addVariable(member(entry.first, entry.second), -1);
    store()->addDataTypeVarList(Device, type);
}

inline void pou(const QString& name, int kind)
{
    auto object = std::make_shared<ZELStudio::Pou>();
    object->name = name;
    object->pouType = kind;
    store()->addPou(Device, object, {});
}

inline void freshProject()
{
    MotionStoreFixture::initStoreTests();
    store()->setProjectInfo(std::make_shared<ZELStudio::PLCOPENProject>(), QString(), QString());
    auto main = MotionStoreFixture::description(Device, QStringLiteral("50001"));
    auto info = std::make_shared<ZELStudio::StructExtendType>();
    info->name = QStringLiteral("ModuleBaseInfoStruct");
    for (const auto& item : QList<QPair<QString, QString>>{
             {"IZoneMaxByteNum", "0x40"}, {"MZoneMaxByteNum", "100"}, {"SMZoneMaxByteNum", ""}}) {
        auto value = std::make_shared<ZELStudio::StructValueDesc>();
        value->identifier = item.first;
        value->defaultValue = item.second;
        info->structValues.append(value);
    }
    main->typeNode.extendTypes.insert(info->name, info);
    store()->addMainConfiguration(main);
    auto bare = std::make_shared<ZELStudio::Configuration>();
    bare->name = QStringLiteral("BARE");
    store()->addDevice(bare);

    pou(QStringLiteral("P"), ZELStudio::ProgramPou);
    pou(QStringLiteral("MyFB"), ZELStudio::FunctionBlockPou);
    pou(QStringLiteral("F"), ZELStudio::FunctionPou);
    dataType(QStringLiteral("Holder"), ZELStudio::CustomStructType, {{"t", "TON"}});
    dataType(QStringLiteral("Self"), ZELStudio::CustomStructType, {{"s", "Self"}});
    dataType(QStringLiteral("Ring1"), ZELStudio::CustomStructType, {{"r", "Ring2"}});
    dataType(QStringLiteral("Ring2"), ZELStudio::CustomStructType, {{"r", "Ring1"}});
    dataType(QStringLiteral("Align4"), ZELStudio::CustomStructType, {{"b", "BOOL"}, {"d", "DINT"}});
    dataType(QStringLiteral("Point"), ZELStudio::CustomStructType, {{"x", "INT"}});
    dataType(QStringLiteral("Colour"), ZELStudio::CustomEnumType, {{"RED", ""}, {"GREEN", ""}});
}

inline void setFbInstBound(bool on)
{
    ZELConfig::setConfigData(QStringLiteral("default/fbinstbound"), on ? QStringLiteral("1") : QStringLiteral("0"));
}

inline LibManager::LibTypeData functionBlock(const QString& name)
{
    LibManager::LibTypeData entry;
    entry.funcType = QStringLiteral("functionblock");
    entry.funcName = name;
    return entry;
}

struct Catalogue
{
    Catalogue()
    {
        LibManager::LibType group;
        group.libTypeName = QStringLiteral("Test library");
        group.libTypeData = {functionBlock(QStringLiteral("TON")), functionBlock(QStringLiteral("MyFB"))};
        viewer.getManager()->addUserDIYLib(group);
    }
    ZELLibManage::LibManagerViewer viewer;
};

// An editor of `file` of the given kind over a manager holding `list`,
// showing `text` (the stored text; empty: the generated one).
struct EditorFixture
{
    EditorFixture(TextEditorViewer::EditorType type, const QString& file, const QString& text = QString(),
                  const QList<ZELStudio::VarAttribute>& list = {}, const QStringList& extra = {},
                  bool preview = false)
        : manager(nullptr, list)
    {
        manager.setDeviceName(Device);
        manager.setVarEditorContent(text);
        editor = std::make_unique<ZELEditor::VarEditorViewer>(nullptr, &manager, type, Device, file, extra,
                                                             &catalogue.viewer, QString(), preview);
    }
    QStringList names() const
    {
        QStringList result;
        for (const auto& var : manager.listVar())
            result << var.name;
        return result;
    }
    // Replaces the text as a user would (the document is marked modified).
    void type(const QString& text)
    {
        QTextCursor cursor(editor->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(text);
    }

    Catalogue catalogue;
    ZELEditor::VariableManager manager;
    std::unique_ptr<ZELEditor::VarEditorViewer> editor;
};

inline ZELStudio::VarAttribute var(const QString& scope, const QString& name, const QString& type,
                                   const QString& address = QString(), const QString& value = QString(),
                                   const QString& comment = QString())
{
    ZELStudio::VarAttribute attribute;
    attribute.scope = scope;
    attribute.name = name;
    attribute.type = type;
    attribute.address = address;
    attribute.initialValueText = value;
    attribute.documentation = comment;
    return attribute;
}

} // namespace VarEditorFixture
