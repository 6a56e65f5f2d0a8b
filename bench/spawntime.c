/* Times whole processes side by side: each command is started with posix_spawn and waited
 * for, round after round, so that every command sees the same machine state. Prints the
 * median wall time of each command in microseconds.
 *
 *   spawntime RUNS -- CMD1 ARGS... -- CMD2 ARGS... [-- ...]
 */
#define _GNU_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

static int cmp(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return x < y ? -1 : x > y;
}

int main(int argc, char** argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: spawntime RUNS -- CMD ARGS... [-- CMD ARGS...]\n");
        return 2;
    }
    const int runs = atoi(argv[1]);
    char** cmds[32];
    int n = 0;
    for (int i = 2; i < argc; ++i) {
        if (strcmp(argv[i], "--") == 0) {
            argv[i] = NULL;
            if (i + 1 < argc && n < 32) cmds[n++] = &argv[i + 1];
        }
    }
    double* times = calloc((size_t)n * (size_t)runs, sizeof(double));
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    for (int r = 0; r < runs; ++r) {
        for (int c = 0; c < n; ++c) {
            struct timespec t0, t1;
            pid_t pid;
            int status;
            clock_gettime(CLOCK_MONOTONIC, &t0);
            if (posix_spawn(&pid, cmds[c][0], &fa, NULL, cmds[c], environ) != 0) {
                perror(cmds[c][0]);
                return 1;
            }
            waitpid(pid, &status, 0);
            clock_gettime(CLOCK_MONOTONIC, &t1);
            times[c * runs + r] = (t1.tv_sec - t0.tv_sec) * 1e6 + (t1.tv_nsec - t0.tv_nsec) / 1e3;
        }
    }
    for (int c = 0; c < n; ++c) {
        qsort(times + c * runs, (size_t)runs, sizeof(double), cmp);
        printf("%.1f\n", times[c * runs + runs / 2]);
    }
    return 0;
}
