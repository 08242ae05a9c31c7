#pragma once

// Device "PLC1" in the store for the declaration lookup and the cross
// reference: POUs MAIN (x, w, arr, fb1 : TON, d : DRIVE, TRUEVALUE, tick :
// TIMESPAN), A and B (x), the SFC POU S; lists GVL1{v} then G{v}; types
// DRIVE{speed} and the enumeration MyEnum{Red}; module "DI8" binding di0 at
// %IX0.0 BOOL. libraryEntries() holds the block TON (IN, PT, Q, ET).

#include "project/plcopen_fixtures.h"
#include "project/storefixture.h"

#include "builtinstructmanager.h"
#include "libmanager.h"
#include "parameterset.h"
#include "pou.h"
#include "variablelists.h"

namespace LookupFixture {

using namespace ZELStudio;

inline std::shared_ptr<Variable> var(const QString& name, const QString& type, const QString& comment = QString())
{
    return PlcopenFixtures::variable(name, type, QStringLiteral("VAR"), QString(), comment);
}

inline std::shared_ptr<GlobalVars> list(const QString& name, const std::shared_ptr<Variable>& variable)
{
    auto gvl = std::make_shared<GlobalVars>();
    gvl->name = name;
    gvl->addVariable(variable, -1);
    return gvl;
}

inline std::shared_ptr<CustomDataTypeList> type(const QString& name, const QString& member, bool enumeration)
{
    auto t = std::make_shared<CustomDataTypeList>();
    t->name = name;
    t->customDataType = enumeration ? CustomEnumType : CustomStructType;
    t->addVariable(var(member, enumeration ? QString() : QStringLiteral("INT")), -1);
    return t;
}

// A module whose input channel binds di0 (address optional).
inline std::shared_ptr<OutwardExpansionConfiguration> module(const QString& address)
{
    auto hardware = StoreFixture::description(QStringLiteral("DI8"));
    ParameterIoValueElement element(QStringLiteral("DI0"), QStringLiteral("DI0"), QString());
    element.dataType = QStringLiteral("std:BOOL");
    element.extraText = QStringLiteral("di0");
    element.ioAddress = address;
    element.description = QStringLiteral("door switch");
    auto parameter = std::make_shared<Parameter>();
    parameter->name = QStringLiteral("DI");
    parameter->attributes.channel = QStringLiteral("input");
    parameter->addParameterIoValueElement(element);
    auto connector = std::make_shared<Connector>();
    connector->hostParameterSet.addParameter(parameter);
    hardware->device.addConnector(connector);
    auto child = std::make_shared<OutwardExpansionConfiguration>();
    child->hardwareConfiguration = hardware;
    return child;
}

inline void plc1(const QString& ioAddress = QStringLiteral("%IX0.0"))
{
    StoreFixture::freshProject({});
    auto d = PlcopenFixtures::device(QStringLiteral("PLC1"));
    auto main = PlcopenFixtures::pou(QStringLiteral("MAIN"), ProgramPou, StLanguage);
    d->pouManage.addPou(main);
    d->pouManage.addPou(PlcopenFixtures::pou(QStringLiteral("A"), ProgramPou, StLanguage));
    d->pouManage.addPou(PlcopenFixtures::pou(QStringLiteral("B"), ProgramPou, StLanguage));
    d->pouManage.addPou(PlcopenFixtures::pou(QStringLiteral("S"), ProgramPou, SfcLanguage));
    d->variableManage.addGlobalVar(list(QStringLiteral("GVL1"), var(QStringLiteral("v"), QStringLiteral("REAL"),
                                                                   QStringLiteral("speed set point"))));
    d->variableManage.addGlobalVar(list(QStringLiteral("G"), var(QStringLiteral("v"), QStringLiteral("INT"))));
    d->pouManage.addCustomDataTypeList(type(QStringLiteral("DRIVE"), QStringLiteral("speed"), false));
    d->pouManage.addCustomDataTypeList(type(QStringLiteral("MyEnum"), QStringLiteral("Red"), true));
    d->addChildConfiguration(module(ioAddress));
    StoreFixture::store()->addDevice(d);

    auto* store = StoreFixture::store();
    const QString dev = QStringLiteral("PLC1");
    store->addPouVar(dev, QStringLiteral("MAIN"), var(QStringLiteral("x"), QStringLiteral("INT"), QStringLiteral("counter")), -1);
    store->addPouVar(dev, QStringLiteral("MAIN"), var(QStringLiteral("w"), QStringLiteral("WORD")), -1);
    auto arr = PlcopenFixtures::arrayVariable(QStringLiteral("arr"), QStringLiteral("INT"), false,
                                              {{QStringLiteral("0"), QStringLiteral("9")}}, QStringLiteral("VAR"));
    arr->type = QStringLiteral("ARRAY[0..9] OF INT");
    store->addPouVar(dev, QStringLiteral("MAIN"), arr, -1);
    store->addPouVar(dev, QStringLiteral("MAIN"), var(QStringLiteral("fb1"), QStringLiteral("TON")), -1);
    store->addPouVar(dev, QStringLiteral("MAIN"), var(QStringLiteral("d"), QStringLiteral("DRIVE")), -1);
    store->addPouVar(dev, QStringLiteral("MAIN"), var(QStringLiteral("TRUEVALUE"), QStringLiteral("BOOL")), -1);
    store->addPouVar(dev, QStringLiteral("MAIN"), var(QStringLiteral("tick"), QStringLiteral("TIMESPAN")), -1);
    store->addPouVar(dev, QStringLiteral("A"), var(QStringLiteral("x"), QStringLiteral("INT")), -1);
    store->addPouVar(dev, QStringLiteral("B"), var(QStringLiteral("x"), QStringLiteral("INT")), -1);
}

// A built-in structure TIMESPAN {ms : DINT} for the table's step.
inline void builtInStruct()
{
    DUTContent timespan;
    timespan.name = "TIMESPAN";
    timespan.kind = DUTStruct;
    timespan.members = {{"ms", "DINT"}};
    INTERNALSTRUCT["TIMESPAN"] = timespan;
}

inline LibManager::LibType libraryEntries()
{
    using Pin = LibManager::LibFuncDetailsData;
    LibManager::LibTypeData ton;
    ton.funcType = QStringLiteral("functionblock");
    ton.funcName = QStringLiteral("TON");
    ton.funcDetailsData = {Pin(QStringLiteral("Input"), QStringLiteral("start"), QStringLiteral("IN"), QStringLiteral("BOOL"), QStringLiteral("none")),
                           Pin(QStringLiteral("Input"), QStringLiteral("delay"), QStringLiteral("PT"), QStringLiteral("TIME"), QStringLiteral("none")),
                           Pin(QStringLiteral("Output"), QStringLiteral("elapsed"), QStringLiteral("Q"), QStringLiteral("BOOL"), QStringLiteral("none")),
                           Pin(QStringLiteral("Output"), QStringLiteral("time so far"), QStringLiteral("ET"), QStringLiteral("TIME"), QStringLiteral("none"))};
    LibManager::LibType group;
    group.libTypeName = QStringLiteral("Timers");
    group.libTypeData = {ton};
    return group;
}

} // namespace LookupFixture
