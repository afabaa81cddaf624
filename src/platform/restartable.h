#pragma once

#include <functional>
#include <vector>

namespace platform {

/// Remembers the initial values of class-level fields, so that one process can launch the game more than
/// once, as the tests and tools do. A class names all its mutable class-level fields in one, declared last:
///
///     static inline const platform::Restartable restartable{money, pickaxe};
class Restartable {
public:
    template <typename... Fields>
    explicit Restartable(Fields&... fields) {
        (restorers().emplace_back([&field = fields, initial = fields] { field = initial; }), ...);
    }

    /// Gives every registered field the value it had when the process began.
    static void restore_all() {
        for (const auto& restore : restorers()) restore();
    }

private:
    static std::vector<std::function<void()>>& restorers() {
        static std::vector<std::function<void()>> all;
        return all;
    }
};

}  // namespace platform
