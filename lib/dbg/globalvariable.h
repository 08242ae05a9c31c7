#pragma once

// Process-wide values that live for the run of the program only and are
// never written to a settings file.
namespace GlobalVariable {

// Read/write time-out for serial links in milliseconds, as entered in the
// serial timeout dialog; every start of the program begins with 5.
extern int g_Uart_ReadWrite_Timeout;

} // namespace GlobalVariable
