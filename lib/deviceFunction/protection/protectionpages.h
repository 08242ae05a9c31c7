#pragma once

// The page classes of the protection steps. Pages not built yet are the
// step-page framework's empty stand-ins.

#include "maincircuitpageview.h"
#include "phaselosspageview.h"
#include "runawaylimitpageview.h"
#include "stepmodulestandins.h"
#include "velocitylimitpageview.h"
