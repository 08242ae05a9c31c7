#pragma once

// The status bar indicators the main window places: the online area's own
// classes, and stand-ins for the two it does not build yet.

#include "compilequestiontipswidget.h"
#include "controlbuttonwidget.h"
#include "cpuuseratewidget.h"
#include "programdownloadstatus.h"
#include "projectloadprocesswidget_seam.h"
#include "statuslightwidget_seam.h"
