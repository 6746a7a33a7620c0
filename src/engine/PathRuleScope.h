#pragma once
#include "app/ProtectedPaths.h"

#include <optional>

// The path rules' facts of the erasure on this thread, so that the paths an erasure judges are
// not judged with facts gathered again for each of them. A process's run sets them for the whole
// process (nothing they hold changes while it runs); a folder walk outside a process sets them
// for its listing. Empty otherwise.
namespace engine {

class PathRuleScope {
public:
    explicit PathRuleScope(const PathRuleFacts &facts) : m_previous(s_current) { s_current = &facts; }
    ~PathRuleScope() { s_current = m_previous; }
    PathRuleScope(const PathRuleScope &) = delete;
    PathRuleScope &operator=(const PathRuleScope &) = delete;

    // The facts in scope on this thread, or nullptr.
    static const PathRuleFacts *current() { return s_current; }

private:
    const PathRuleFacts *m_previous;
    static inline thread_local const PathRuleFacts *s_current = nullptr;
};

// The facts in scope; outside any scope the service's, gathered now into `local`.
const PathRuleFacts &ruleFacts(std::optional<PathRuleFacts> &local);

} // namespace engine
