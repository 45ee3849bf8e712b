#include "platform/Vcl_ProcessTime.h"

#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

double Vcl_MsSinceProcessStart() {
    // Field 22 of /proc/self/stat is the start time in clock ticks after boot; the fields are
    // counted after the command name's closing parenthesis, since the name may hold blanks.
    std::ifstream In("/proc/self/stat");
    std::string Stat;
    if (!In || !std::getline(In, Stat)) return -1;
    const size_t Close = Stat.rfind(')');
    if (Close == std::string::npos) return -1;
    std::istringstream Fields(Stat.substr(Close + 2));
    std::string Field;
    for (int Number = 3; Number <= 22 && (Fields >> Field); ++Number)
        if (Number == 22) {
            const long Ticks = sysconf(_SC_CLK_TCK);
            timespec Now{};
            if (Ticks <= 0 || clock_gettime(CLOCK_BOOTTIME, &Now) != 0) return -1;
            const double Started = std::strtod(Field.c_str(), nullptr) / static_cast<double>(Ticks);
            return (Now.tv_sec + Now.tv_nsec / 1e9 - Started) * 1000.0;
        }
    return -1;
}
