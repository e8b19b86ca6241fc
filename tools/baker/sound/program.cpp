/*
 * Starts a child with its output and error streams joined in one pipe, reads that pipe to its end
 * and only then collects the exit status.
 */
#include "baker/sound/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace tt::bake {

std::string run_program(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int pipe_ends[2];
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    const auto [reading_end, writing_end] = pipe_ends;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writing_end, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writing_end, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child holds its own copies by now. If the parent's stayed open, read() would never
    // report the end and the loop below would wait forever.
    close(writing_end);

    std::string printed;
    char buffer[4096];
    // The pipe is emptied before waitpid(), since a child with much to print would block on a full
    // pipe and never exit.
    for (ssize_t size; (size = read(reading_end, buffer, sizeof buffer)) > 0;) printed.append(buffer, size);
    close(reading_end);

    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + arguments[0]);
    int status = 0;
    // A nonzero status covers death by a signal as well as a failing exit code.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(arguments[0] + " failed: " + printed);
    }
    return printed;
}

}  // namespace tt::bake
