#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own while the windows library loads.
// The windows' first text would otherwise read it on the main thread: about a quarter of their
// start. The windows wait for it before they make their first text, so it is never read twice.
class FontConfigurationReader {
public:
    FontConfigurationReader();
    ~FontConfigurationReader();

    void wait();

private:
    std::thread thread_;
};
