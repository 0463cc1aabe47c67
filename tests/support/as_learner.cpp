/*
 * Forks so that a change of user stays in the child and the test process keeps its rights. The
 * body's text returns through a pipe, which the parent drains before waiting, so a long text
 * cannot block both. The permissions helper only supplies the step that gives up root.
 */
#include "support/as_learner.h"

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::string inChild(const std::function<bool()>& become, const std::function<std::string()>& body) {
    int out[2];
    if (pipe(out) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        if (!become())
            _exit(3);
        const std::string failure = body();
        if (write(out[1], failure.data(), failure.size()) < 0)
            _exit(4);
        _exit(failure.empty() ? 0 : 1);
    }
    // Without this the parent's own write end stays open and the read loop never sees the end.
    close(out[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Giving up exits with 3 and no text, reported as the raw status, 768 on Linux.
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && text.empty()))
        return "the child ended with " + std::to_string(status);
    return text;
}

std::string asOwnerBoundByPermissions(const fs::path& folder, const std::function<std::string()>& body) {
    constexpr uid_t Nobody = 65534;
    return inChild(
        [&] {
            if (geteuid() != 0)
                return true;
            if (chown(folder.c_str(), Nobody, Nobody) != 0)
                return false;
            for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder))
                if (lchown(e.path().c_str(), Nobody, Nobody) != 0)
                    return false;
            // Group first: after setuid the process may no longer change it.
            return setgid(Nobody) == 0 && setuid(Nobody) == 0;
        },
        body);
}
