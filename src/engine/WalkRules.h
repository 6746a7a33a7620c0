#pragma once
#include "app/ProtectedPaths.h"

// The path rules' facts of the folder listing a walk is erasing, so that the files it hands to
// the file erasure are judged without gathering the facts again for each of them. Set for the
// listing by the walk on its own thread; empty outside a walk.
namespace engine {

class WalkRules {
public:
    explicit WalkRules(const PathRuleFacts &facts) : m_previous(s_current) { s_current = &facts; }
    ~WalkRules() { s_current = m_previous; }
    WalkRules(const WalkRules &) = delete;
    WalkRules &operator=(const WalkRules &) = delete;

    // The facts of the walk on this thread, or nullptr.
    static const PathRuleFacts *current() { return s_current; }

private:
    const PathRuleFacts *m_previous;
    static inline thread_local const PathRuleFacts *s_current = nullptr;
};

} // namespace engine
