#pragma once

// The status bar indicators the main window places: the online area's own
// classes where that area builds them (VELMORA_ONLINE_<CLASS>, set by this
// folder's CMakeLists), stand-ins otherwise. No Q_OBJECT here on purpose:
// the choice must not depend on a moc run.

#ifdef VELMORA_ONLINE_STATUSLIGHTWIDGET
#include "statuslightwidget.h"
#else
#include "statuslightwidget_seam.h"
#endif
#ifdef VELMORA_ONLINE_PROJECTLOADPROCESSWIDGET
#include "projectloadprocesswidget.h"
#else
#include "projectloadprocesswidget_seam.h"
#endif
#ifdef VELMORA_ONLINE_COMPILEQUESTIONTIPSWIDGET
#include "compilequestiontipswidget.h"
#else
#include "compilequestiontipswidget_seam.h"
#endif
#ifdef VELMORA_ONLINE_CPUUSERATEWIDGET
#include "cpuuseratewidget.h"
#else
#include "cpuuseratewidget_seam.h"
#endif
#ifdef VELMORA_ONLINE_PROGRAMDOWNLOADSTATUS
#include "programdownloadstatus.h"
#else
#include "programdownloadstatus_seam.h"
#endif
#ifdef VELMORA_ONLINE_CONTROLBUTTONWIDGET
#include "controlbuttonwidget.h"
#else
#include "controlbuttonwidget_seam.h"
#endif
