#pragma once

#include <QPointer>
#include <functional>
#include <memory>

// A window made on its first use rather than at start, then kept for the rest of the run: the
// returned function makes it the first time and gives the same window every time after. The
// window's parent deletes it at the end of the run.
template <class Window>
std::function<Window&()> keptWindow(std::function<Window*()> make) {
    auto window = std::make_shared<QPointer<Window>>();
    return [window, make = std::move(make)]() -> Window& {
        if (!*window)
            *window = make();
        return **window;
    };
}
