// Arbitrary serial rates need the kernel's termios2 interface, whose header
// cannot be combined with <termios.h>; so it lives in a file of its own.
#include <asm/ioctls.h>
#include <asm/termbits.h>

extern "C" int ioctl(int fd, unsigned long request, ...);

namespace TarselMonitor {

bool setCustomSerialSpeed(int fd, unsigned rate)
{
    struct termios2 tio;
    if (ioctl(fd, TCGETS2, &tio) != 0)
        return false;
    tio.c_cflag &= ~CBAUD;
    tio.c_cflag |= BOTHER;
    tio.c_ispeed = rate;
    tio.c_ospeed = rate;
    return ioctl(fd, TCSETS2, &tio) == 0;
}

} // namespace TarselMonitor
