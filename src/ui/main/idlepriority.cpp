/*
 * Lowers the calling thread to Linux's SCHED_IDLE policy, but only when the one-minute load read
 * from /proc/loadavg leaves a core to spare; elsewhere it returns false and changes nothing.
 */
#include "idlepriority.h"

#include <cstdio>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#include <unistd.h>
#endif

// With 4 cores a load of 2.9 fits and 3.0 does not; one core never fits, since the limit is then
// 0.
bool IdlePriorityFits(double load, long cores) { return cores >= 2 && load >= 0 && load < double(cores - 1); }

#ifdef __linux__
namespace {
// The last minute's load, or nothing when it cannot be read.
bool ReadLoad(double& load) {
    std::FILE* f = std::fopen("/proc/loadavg", "re");
    if (!f) return false;
    const bool read = std::fscanf(f, "%lf", &load) == 1;
    std::fclose(f);
    return read;
}
} // namespace

bool RunAtIdlePriority() {
    double load = 0;
    if (!ReadLoad(load) || !IdlePriorityFits(load, sysconf(_SC_NPROCESSORS_ONLN))) return false;
    const sched_param param{};
    return pthread_setschedparam(pthread_self(), SCHED_IDLE, &param) == 0;
}
#else
bool RunAtIdlePriority() { return false; }
#endif
