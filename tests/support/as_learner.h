#pragma once

#include <filesystem>
#include <functional>
#include <string>

// Runs `body` in a child process that first runs `become` (false: the child
// gives up); what `body` returns (empty: all went well) comes back, or why
// the child ended otherwise.
std::string inChild(const std::function<bool()>& become, const std::function<std::string()>& body);

// Runs `body` in a child process as the owner of `folder` and of what is in
// it, whom the permissions bind as they bind a learner: when the tests run as
// root, who may read and write anything, the child becomes "nobody" and is
// given the folder.
std::string asOwnerBoundByPermissions(const std::filesystem::path& folder,
                                      const std::function<std::string()>& body);
