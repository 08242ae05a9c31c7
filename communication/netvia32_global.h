#ifndef NETVIA32_GLOBAL_H
#define NETVIA32_GLOBAL_H

#include <QtCore/qglobal.h>

// netvia32 is a shared library: its own sources are compiled with
// NETVIA32_LIBRARY defined and export the symbols, callers import them.
#if defined(NETVIA32_LIBRARY)
#define NETVIA32_EXPORT Q_DECL_EXPORT
#else
#define NETVIA32_EXPORT Q_DECL_IMPORT
#endif

#endif // NETVIA32_GLOBAL_H
