#pragma once
// Makes every file write beyond a few bytes fail while it lives, even for root: a lowered file
// size limit with its signal ignored turns such writes into "File too large" errors.

#include <csignal>
#include <sys/resource.h>

namespace plot_test {

class FailingWrites {
public:
    explicit FailingWrites(rlim_t max_bytes = 16)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = max_bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FailingWrites()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, old_handler_);
    }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

private:
    rlimit saved_{};
    void (*old_handler_)(int) = nullptr;
};

}  // namespace plot_test
