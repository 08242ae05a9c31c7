#pragma once

// The channel parameter records (ParamInfoServo, ParamInfoVFD, ParamInfoPLC,
// ChannalParamInfo, ChannalParamSetInfo) are plain values that the project
// model stores; they live with the model. This header adds what the scope
// derives from them and registers their meta type.

#include "scopetracerecords.h"

#include <QString>

namespace ZELStudio {

// Registers ChannalParamInfo for queued signals under both of its names,
// "ZELStudio::ChannalParamInfo" and "ZELStudio::sChannalParamInfo". Safe to
// call more than once; every scope class that sends the record calls it.
void registerScopeChannelMetaTypes();

// The data type name of the record that the device type selects; empty for
// a device type that selects none.
QString channelDataTypeName(const ChannalParamInfo& info);

// The PLC path: instance, category, group and variable name, the non-empty
// ones joined by one backslash.
QString plcChannelPath(const ParamInfoPLC& plc);

} // namespace ZELStudio
