/*
 * Gives other programs a temporary folder and runs them one at a time, collecting what they print
 * in a file there. A file, unlike a pipe, cannot fill up and block the child while the parent
 * waits for it.
 */
#include "core/Workbench.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace bake {

Workbench::Workbench() {
    std::string name = std::filesystem::temp_directory_path() / "bake-XXXXXX";
    // mkdtemp replaces the X's in place, so the name must be writable and is final only
    // afterwards.
    if (!mkdtemp(name.data())) {
        fail("cannot make " + name);
    }
    folder_ = name;
}

Workbench::~Workbench() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    remove_all(folder_, ignored);
}

// The command needs at least the program's name, which is looked up in PATH. Every run overwrites
// the same output file, so one workbench must not run two programs at once.
std::string Workbench::run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    const Path printed = folder_ / "printed.txt";
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, printed.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    // Must follow the opening of standard output, since it copies whatever that descriptor refers
    // to by then.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) {
        fail("cannot run " + command[0] + ": " + std::strerror(error));
    }

    int status = 0;
    // The status is zero only for a normal exit with code 0, so death by a signal fails too.
    if (waitpid(child, &status, 0) != child || status != 0) {
        fail(command[0] + " failed: " + readFile(printed));
    }
    return readFile(printed);
}

} // namespace bake
