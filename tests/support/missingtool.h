#pragma once

// A test that needs an outside program (a tool chain, LibreOffice, openpyxl)
// skips when it is missing on a developer's machine. scripts/test.sh has just
// installed every such program, so there it sets VELMORA_REQUIRE_TOOLS and a
// missing program fails the test instead of hiding a gap in the install list.

#include <QtGlobal>
#include <QtTest/QTest>

inline bool velmoraToolsRequired()
{
    return qEnvironmentVariableIntValue("VELMORA_REQUIRE_TOOLS") != 0;
}

#define VELMORA_SKIP_MISSING_TOOL(message)                                     \
    do {                                                                        \
        if (velmoraToolsRequired())                                             \
            QFAIL(message " (VELMORA_REQUIRE_TOOLS is set)");                   \
        QSKIP(message);                                                         \
    } while (false)
