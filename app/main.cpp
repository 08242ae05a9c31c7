#include "startup/programstartup.h"

int main(int argc, char* argv[])
{
    return ZELStudio::ProgramStartup::run(argc, argv);
}
