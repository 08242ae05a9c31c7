#include "globalvariable.h"

namespace GlobalVariable {

int g_Uart_ReadWrite_Timeout = 5;

} // namespace GlobalVariable
