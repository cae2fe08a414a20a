#pragma once

namespace vorteka::platform {

// A logind "delay" lock on sleep: while it is held, the system waits (a few seconds at most) before
// it sleeps, so the save done on PrepareForSleep reaches the disk first. Taken at start and again
// after every resume; given back once the save is done. Without logind nothing is held and the
// program goes on as before.
class SleepDelay
{
public:
    SleepDelay() = default;
    ~SleepDelay() { release(); }
    SleepDelay(const SleepDelay &) = delete;
    SleepDelay &operator=(const SleepDelay &) = delete;

    bool take();
    void release();
    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace vorteka::platform
